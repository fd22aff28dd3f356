"""What grows on stage 1's rock and what lies buried in it. Sizes are game units."""

from art import *
from asset.st1bg._rock import LICHEN, TURF

RELIC = BRASS.toward(OCHRE.dark, 0.3)
PIPE = VERDIGRIS.toward(OCHRE.dark, 0.3)
ASHLAR = BONE.toward(OCHRE.light, 0.4)
AMETHYST = PLUM.toward(COBALT.mid, 0.25)


def foliage(c, x, y, width, height, seed, colours=TURF):
    """A cushion of leaves, lit from the upper left."""
    rng = seeded(seed)
    for i, colour in enumerate(colours[1:]):
        crown = ellipse(x - i * width * 0.05, y - i * height * 0.13, width * (0.5 - i * 0.08), height * (0.5 - i * 0.1))
        for point in scatter(crown, int(width * height / (2.2 + i * i * 1.6)) + 2, seed + i):
            c.fill(ellipse(0, 0, rng.uniform(1, 2), 0.9).turned(rng.uniform(-40, 20)).moved(*point), colour)


def vines(c, x, y, length, seed, colours=TURF):
    rng = seeded(seed)
    for _ in range(4):
        root, reach = x + rng.uniform(-6, 6), length * rng.uniform(0.4, 1)
        strand = curve((root, y), (root + rng.uniform(-2, 2), y + reach / 2), (root + rng.uniform(-2, 2), y + reach))
        c.line(strand, colours[0], 0.9)
        for t in steps(0, 1, int(reach / 1.5)):
            c.fill(blade(strand.at(t), polar(3 - t, rng.choice((35, 145)), strand.at(t)), 1.5), rng.choice(colours[1:4]))


def tuft(c, x, y, seed):
    rng = seeded(seed)
    for _ in range(6):
        c.fill(blade((x + rng.uniform(-2, 2), y + 1.5), polar(rng.uniform(2.5, 5), rng.uniform(-125, -55), (x, y + 1)), 0.9), rng.choice(TURF[2:]))
    if rng.random() < 0.4:
        for _ in range(3):
            c.disc(x + rng.uniform(-4, 4), y + rng.uniform(-1, 2), 0.6, rng.choice((DAWN.shine, SUNSET.mid)))


def toadstools(c, x, y, seed):
    rng = seeded(seed)
    c.glow(x, y - 1, 9, VERDIGRIS, 0.5, hot=False)
    for _ in range(3):
        foot, size = x + rng.uniform(-4, 4), rng.uniform(1.1, 2.2)
        c.line([(foot, y + 2), (foot + 0.4, y - size)], LICHEN[3], 0.6)
        c.fill(arc(foot + 0.4, y - size, size, 180, 360).scaled(1, 0.7, (0, y - size)), LICHEN[4])


def crystals(c, x, y, size, angle, seed):
    rng = seeded(seed)
    c.glow(*polar(size * 0.4, angle, (x, y)), size * 1.5, VIOLET, 0.4, hot=False)
    for turn, share in ((-52, 0.55), (48, 0.6), (-24, 0.85), (22, 0.75), (0, 1)):
        length, half = size * share * rng.uniform(0.85, 1.1), size * 0.13
        with c.at(x, y, angle + turn):
            prism = [(0, -half * 0.6), (length * 0.75, -half), (length, 0), (length * 0.75, half), (0, half * 0.6)]
            c.line(prism, INK, 0.7, closed=True)
            c.fill(prism, c.linear((0, 0), (length, 0), [AMETHYST.dark, AMETHYST.mid, AMETHYST.light]))
            c.fill(prism[:3] + [(length * 0.72, 0), (0, 0)], AMETHYST.shine, 0.45)


def gear(c, x, y, radius, ramp=RELIC):
    """A wheel of the old machines, in the hollow that weather has opened around it."""
    hollow = ellipse(x, y, radius + 3).roughened(1.1, int(x), 5)
    c.line(hollow.moved(0.5, 0.7), ramp.light, 0.8, 0.5, closed=True)
    c.fill(hollow, mix(ramp.deep, INK))
    with c.inside(hollow), c.at(x + radius * 0.1, y + radius * 0.16, x * 7):
        for _ in c.around(int(radius * 0.5) + 7):
            c.plate(box(radius * 0.85, -1.9, radius * 0.15 + 2.6, 3.8, 0.7), ramp, 0.3, 0.4)
        c.plate(ellipse(0, 0, radius), ramp, 0.3, 0.5, flat=True)
        for _ in c.around(6):
            c.fill(sector(0, 0, radius * 0.36, radius * 0.74, 10, 50), ramp.deep)
            c.rivet(radius * 0.86, 0, 0.6, ramp)
        c.joint(0, 0, radius * 0.24, PIPE)
    c.fill(hollow, c.linear((x - radius * 0.6, y - radius), (x + radius * 0.2, y + radius * 0.4), [(0, INK, 0.75), (1, INK, 0)]))


def conduit(c, left, right, y, lamp=None):
    """A pipe that comes out of the rock and goes back in."""
    c.plate(box(left, y - 2.6, right - left, 5.2), PIPE, 0.6, 0.4, axis=0)
    for x in steps(left, right, int((right - left) / 17) + 2):
        c.plate(box(x - 1.4, y - 3.6, 2.8, 7.2, 0.5), RELIC, 0.5, 0.3, axis=0)
    for x in (left, right):
        c.plate(box(x - 5, y - 5.5, 10, 11, 2), GUNMETAL.toward(OCHRE.dark, 0.25), 0.3, 0.5, flat=True)
        if lamp:
            c.glow(x, y, 15, lamp, 0.4, hot=False)
        c.vents((x - 2.4, y), (x + 2.4, y), 3, 6, GUNMETAL, lamp)


def masonry(c, left, right, top, courses, seed):
    """A paved terrace whose lower courses have fallen away at the ends."""
    rng = seeded(seed)
    for course in reversed(range(courses)):
        x, end = left + course * rng.uniform(3, 9), right - course * rng.uniform(3, 9)
        while x < end - 4:
            width = min(rng.uniform(11, 20), end - x)
            ramp = ASHLAR.shaded(rng.uniform(0, 0.12) + course * 0.09)
            c.plate(box(x, top + course * 7, width, 7, 0.8).roughened(0.22, seed + int(x), 2), ramp, 0, 0.5, flat=True)
            if course == 0 and width > 10:
                c.seam([(x + 3, top + 5), (x + 3, top + 2.4), (x + width - 3, top + 2.4), (x + width - 3, top + 4.6), (x + 6, top + 4.6)], ramp, 0.4)
            elif rng.random() < 0.4:
                c.seam([(x + width * 0.4, top + course * 7), (x + width * 0.5, top + course * 7 + 3), (x + width * 0.42, top + course * 7 + 5)], ramp, 0.3)
            x += width


def pine(c, x, y, height, seed):
    """A tree bent by the wind, with flat crowns."""
    rng = seeded(seed)
    trunk = curve((x, y), (x + height * 0.1, y - height * 0.3), (x - height * 0.04, y - height * 0.6), (x - height * 0.14, y - height * 0.88))
    c.fill(limb(trunk, [height * 0.13, height * 0.07, height * 0.05, 0.6]), OCHRE.dark)
    c.line(trunk.moved(-height * 0.02, 0), OCHRE.light, height * 0.018)
    for i, t in enumerate((0.42, 0.58, 0.76, 1)):
        fork = trunk.at(t)
        tip = (fork[0] + (-1) ** i * height * (1.05 - t) * rng.uniform(0.45, 0.65), fork[1] - height * 0.06)
        c.line([fork, tip], OCHRE.dark, height * 0.03)
        foliage(c, tip[0], tip[1] - 1, height * rng.uniform(0.45, 0.62), height * 0.17, seed + i)
