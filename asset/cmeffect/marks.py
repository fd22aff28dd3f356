"""The effects that are drawn as things: the warning sign, a cannon's crater, dust and the dragon's wounds."""

from art import *


@picture("asset/cmeffect/alert.png", 120, 112)
def alert(c):
    def triangle(size):
        corners = star(0, 12, size, None, 3)
        return [lerp(corners[i], corners[(i + side) % 3], 0.08) for i in range(3) for side in (-1, 1)]

    with c.haloed(RED.mid, 3.5, 1.3):
        c.plate(triangle(63), RED, flat=True, bevel=1.6)
    c.fill(triangle(52), INK)
    c.fill(triangle(46), c.linear((0, -30), (0, 36), [YELLOW.light, YELLOW.mid, FIRE.mid]))
    c.fill([(-4, -17), (4, -17), (6.5, -11), (3, 15), (-3, 15), (-6.5, -11)], INK)
    c.fill(star(0, 24.5, 7, None, 4), INK)


@picture("asset/cmeffect/canon_mark.png", 96, 96)
def crater(c):
    rng = seeded(3)
    with c.warped(14, 0.09, 2):
        c.disc(0, 0, 42, c.radial(0, 0, 42, [(0.45, INK, 0.9), (1, INK, 0)]))
    for _ in c.around(11):
        reach = rng.uniform(25, 33)
        c.plate([(15, -6), (reach - 4, -6.5), (reach, rng.uniform(-3, 3)), (reach - 7, 6), (15, 5)], GUNMETAL, flat=True)
    hole = ellipse(0, 0, 18).roughened(2.6, 4)
    c.neon(hole, FIRE.shaded(0.3), 1.3, closed=True)
    c.fill(hole, c.radial(0, 0, 20, [(0.5, BLACK), (1, FIRE.deep)]))
    for spine in (curve((-17, -5), (-7, -2), (-3, 7)), curve((14, 10), (8, 3), (9, -6))):
        c.hose(spine, 3)
        c.glow(*spine[-1], 4.5)


@painting("asset/cmeffect/dust.png", 64, 64)
def dust(width, height):
    r, _ = polar_grid(width, height)
    lumps = noise(width, height, 14, seed=7, octaves=4)
    relief = 0.55 + 1.6 * (np.roll(lumps, (-2, -1), (0, 1)) - lumps)
    return colourise(relief, OCHRE.toward(SMOKE.shine, 0.45)[1:], 0.75 * smoothstep(0.95, 0.35, r + 0.45 * (1 - lumps)))


@picture("asset/cmeffect/blood_myship.png", 56, 56)
def wound(c):
    rng = seeded(2)
    with c.warped(12, 0.14, 1):
        c.glow(0, 0, 22, RED, 0.9, hot=False)
        c.disc(0, 0, 11, c.radial(0, 0, 11, [(0.3, RED.mid), (1, RED.dark)]))
    for i in c.around(9):
        start = rng.uniform(3, 10)
        c.fill(limb([(start, 0), (start + rng.uniform(8, 15), rng.uniform(-4, 4))], [0.8, 2.2, 5]), RED.deep if i % 2 else RED.dark)
    for _ in c.around(3, 20):
        c.plate(blade((10, 3), (19, 8), 4.5), PEARL, 0)


@picture("asset/cmeffect/empty.png", 2, 2, twin=False)
def empty(_):
    """Marks a point in a motion table."""
