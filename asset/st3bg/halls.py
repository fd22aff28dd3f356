"""What stands behind play in the ruins. None of it is solid, so all of it is dim and without an outline."""

from art import *
from asset.cmbg._masonry import arch, wheel
from asset.st3bg._temple import *

MURK = "#082836"
KELP = MOSS.toward(DEPTHS.light, 0.3)


def scenery(name, width, height, murk=0.6, lean=None, **extra):
    """Declares draw(canvas, rng), seen through water that swallows the share `murk` of it."""

    def declare(draw):
        seed = sum(name.encode())

        @painting(f"asset/st3bg/wall_{name}.png", width * 2, height * 2, lean=lean)
        def paint(w, h):
            image = aged(drawn(w, h, lambda c: draw(c, seeded(seed), **extra)), seed, 0.3)
            glowing = smoothstep(0.25, 0.6, image[..., 2] - image[..., 0])
            return tinted(image, MURK, murk * (1 - 0.12 * glowing))

        return draw

    return declare


def piers(c, rng, top):
    """Half a column at either side, which the neighbouring bays complete."""
    for x in (0, 128):
        shaft(c, box(x - 11, top, 22, 240), x, 22, LIMESTONE.shaded(0.25))
        for y in (top, 190):
            c.plate(box(x - 14, y, 28, 7, 1), LIMESTONE.shaded(0.25), gloss=0, axis=0)
            band(c, x - 12, y + 7, 24)


def voussoirs(c, rng, opening):
    c.line(opening, BASALT.deep, 9)
    c.line(opening, LIMESTONE.dark, 7.4)
    c.line(opening.moved(-1, -1), LIMESTONE.mid, 2, 0.6)
    for t in steps(0, 1, int(opening.length / 10)):
        c.seam([polar(side * 3.7, opening.heading(t) + 90, opening.at(t)) for side in (1, -1)], BASALT)


@scenery("hall_window", 129, 240, 0.78, lean=0.75, window=True)
@scenery("hall_tablet", 129, 240, 0.78, lean=0.6, window=False)
def hall(c, rng, window):
    opening = arch(64, 44, 72, 186)
    face = [(64, 241), (-1, 241), (-1, -1), (130, -1), (130, 241), (64, 241)]
    with c.inside([(64, 186), *opening[::-1], (64, 186), *face] if window else face):
        c.fill(box(0, 0, 129, 240), BASALT.deep)
        for y in range(0, 240, 15):
            course(c, rng, -8, y, 146, 15, 28, BASALT)
    if window:
        for x in (46, 82):
            c.line(arch(x, 92, 36, 186), LIMESTONE.dark, 2.6)
        c.line(ellipse(64, 79, 15), LIMESTONE.dark, 2.6, closed=True)
        c.line(star(64, 79, 14, 4.5, 4), LIMESTONE.dark, 1.3, closed=True)
    else:
        c.fill(opening, BASALT.deep, 0.85)
        c.glow(64, 120, 56, CYAN, 0.12, hot=False)
        medallion(c, rng, 64, 80, 17)
        for y in steps(110, 174, 6):
            for x in steps(42, 86, 5):
                letter(c, rng, x, y, 3.4, rng.random() < 0.45)
    voussoirs(c, rng, opening)
    course(c, rng, 20, 184, 88, 7, 30, LIMESTONE.shaded(0.3))
    ivy(c, rng, curve((30, 10), (24, 50), (29, 80), (23, 124)))
    piers(c, rng, 30)


@scenery("colonnade", 129, 240, 0.72, lean=0.75)
def colonnade(c, rng):
    opening = arch(64, 22, 112, 108)
    with c.inside([(-1, 108), *opening, (130, 108), (130, -1), (-1, -1)]):
        for y in range(0, 110, 13):
            course(c, rng, -8, y, 146, 13, 24, LIMESTONE.shaded(0.4))
    voussoirs(c, rng, opening)
    medallion(c, rng, 64, 19, 9)
    piers(c, rng, 104)
    for x, length in ((30, 50), (39, 32), (92, 62)):
        ivy(c, rng, curve((x, 26), (x + 2, 26 + length * 0.5), (x - 1, 30 + length)))


@scenery("pier", 32, 240, 0.72)
def pier(c, rng):
    """The pier that closes a run of bays."""
    for y in range(0, 240, 15):
        course(c, rng, 1, y, 30, 15, 20, LIMESTONE.shaded(0.35))
    frieze(c, rng, 1, 105, 30, 14)


@scenery("seal", 216, 216, 0.6, lean=0.75)
def seal(c, rng):
    """The temple's great lock. Turrets sit in its hub and in the four sockets 72 units from it."""
    with c.at(108, 108):
        wheel(c, 0, 0, 100, LIMESTONE.shaded(0.3))
        c.plate(ellipse(0, 0, 92), BASALT, gloss=0, flat=True)
        for _ in c.around(24):
            c.plate(sector(0, 0, 60, 88, -7.2, 7.2), BASALT.shaded(rng.uniform(0, 0.4)), gloss=0, flat=True)
            letter(c, rng, 0, -74, 5, rng.random() < 0.7)
        c.plate(star(0, 0, 58, 52, 24), BRONZE.shaded(0.3), gloss=0.2)
        c.plate(ellipse(0, 0, 48), BASALT.shaded(0.4), gloss=0, flat=True)
        for turn in (0, 45):
            c.neon(star(0, 0, 46, None, 4, turn), CYAN, 0.7, closed=True)
        for x, y in [(0, 0)] + [polar(72, angle) for angle in range(45, 360, 90)]:
            c.plate(ellipse(x, y, 21), BRONZE.shaded(0.3), gloss=0.2)
            c.plate(ellipse(x, y, 17), BASALT.shaded(0.6), gloss=0, flat=True)


def track(c, rng, length):
    c.plate(box(0, -9, length, 18, 2), BASALT.shaded(0.6), gloss=0, flat=True)
    for y in (-9, 6.6):
        band(c, 0, y, length)
    for x in range(5, length, 9):
        c.neon([(x, -2.6), (x, 2.6)], CYAN, 0.8)


@scenery("rail_upright", 20, 240, 0.4)
def upright_rail(c, rng):
    with c.at(10, 0, 90):
        track(c, rng, 240)


@scenery("rail_level", 108, 20, 0.4)
def level_rail(c, rng):
    with c.at(0, 10):
        track(c, rng, 108)


@scenery("kelp", 56, 84, 0.4)
def kelp(c, rng):
    for i in range(9):
        x, top = 12 + i * 4, rng.uniform(6, 50)
        stem = curve(*((x + rng.uniform(-5, 5), y) for y in steps(84, top, 5)))
        tone = rng.choice((KELP.dark, KELP.mid, KELP.mid))
        c.line(stem, tone, 1.1)
        for j, t in enumerate(steps(0.1, 1, int(stem.length / 5))):
            c.fill(blade(stem.at(t), polar(8, -90 + (40, -40)[j % 2], stem.at(t)), 3, 1), mix(tone, KELP.light, t * 0.6))


@scenery("coral", 60, 44, 0.42)
def coral(c, rng):
    def branch(root, angle, length, ramp):
        tip = polar(length, angle, root)
        c.line([root, tip], mix(ramp.light, ramp.dark, length / 12), length * 0.24)
        for turn in (-26, 24) if length > 3.4 else ():
            branch(tip, angle + turn + rng.uniform(-12, 12), length * rng.uniform(0.66, 0.8), ramp)

    for x, length, ramp in ((41, 8, PLUM), (25, 12, CORAL), (47, 5.5, BRASS)):
        branch((x, 44), -90, length, ramp)


@scenery("vines", 64, 60, 0.4)
def vines(c, rng):
    for x in (8, 15, 24, 44, 55):
        ivy(c, rng, curve(*((x + rng.uniform(-2, 2), y) for y in steps(0, rng.uniform(18, 52), 4))), KELP)
    ivy(c, rng, curve((10, 0), (32, 15), (58, 0)), KELP)
