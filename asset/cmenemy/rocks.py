"""Rocks. A hot seam or a buried machine tells one that can be shot from the scenery."""

from art import *


def boulder(c, radii, ramp, seed):
    """Facets round a raised face; returns the outline."""
    rng = seeded(seed)
    rim = Shape(polar(r, 360 * (i + rng.uniform(-0.25, 0.25)) / len(radii)) for i, r in enumerate(radii))
    outline = rim.roughened(max(radii) / 32, seed, 5)
    crown = Shape(lerp((-3, -4), point, rng.uniform(0.5, 0.7)) for point in rim)
    c.outline = 1.1
    c.stone(outline, ramp, seed, grain=0.08, cracks=5)
    with c.inside(outline):
        for i in range(len(rim)):
            facet = Shape([crown[i - 1], lerp((0, 0), rim[i - 1], 1.2), lerp((0, 0), rim[i], 1.2), crown[i]])
            light = math.cos(math.radians(bearing((0, 0), facet.centre) + 120)) + rng.uniform(-0.3, 0.3)
            c.fill(facet, ramp.shine if light > 0 else ramp.deep, abs(light) * 0.42)
            c.line(facet[:2], ramp.deep, 0.6, 0.45)
            c.line([crown[i - 1], crown[i]], ramp.shine, 0.8, 0.5)
    c.outline = 0.6
    return outline


def ember(c, points):
    c.line(points, INK, 3.4, 0.85)
    c.neon(points, FIRE, 1.2)


@picture("asset/cmenemy/ZAKO_ROCK_1A.png", 50, 50)
def thrown_rock(c):
    c.glow(0, 0, 25, FIRE, hot=False)
    boulder(c, [22, 18, 22, 19, 21, 17, 22], OCHRE.toward(FIRE.dark, 0.3), 3)
    ember(c, [(-16, -6), (-7, -4), (-1, 2), (7, 0), (15, 8)])
    ember(c, [(7, 0), (3, 9), (-4, 15)])
    ember(c, [(-7, -4), (-2, -10), (6, -14)])


def buried_eye(c):
    for _ in c.around(5, 12):
        ember(c, [(10, 0), (19, 4), (25, -1), (34, 3)])
        c.plate(sector(0, 0, 9, 17, 10, 62), STEEL)
    c.eye(0, 0, 7, FIRE)


def buried_grub(c):
    spine = arc(0, 0, 18, -150, 110)
    c.fill(limb(spine, [23, 20, 8]), INK, 0.6)
    ember(c, [(-38, 12), (-26, 8), (-18, 15), (-4, 4), (3, 0)])
    c.segments(spine, [17, 16, 4], 9, [STEEL, GUNMETAL])
    c.eye(*spine[0], 5, FIRE)


def buried_legs(c):
    c.fill(ellipse(2, 2, 19, 15).roughened(2, 5), INK, 0.85)
    c.glow(2, 2, 24)
    for _ in c.both_sides(2):
        for leg in ([(-8, -2), (-22, -15), (-36, -6)], [(0, -4), (-3, -24), (-18, -33)], [(8, -3), (21, -19), (36, -16)]):
            c.leg(leg, 6, STEEL)
    c.segments([(4, 2), (24, 2)], [16, 14, 6], 3, [STEEL, GUNMETAL])
    c.eye(-4, 2, 6, FIRE)


def buried_hull(c):
    ember(c, [(-34, -20), (-22, -16), (-12, -25), (2, -20), (12, -34)])
    ember(c, [(-16, 34), (-6, 24), (8, 28), (18, 18), (35, 18)])
    with c.at(angle=-18):
        c.plate([(-30, -6), (-20, -13), (18, -12), (30, -2), (24, 4), (27, 11), (-16, 13), (-22, 5)], STEEL, flat=True)
        c.vents((0, 0), (18, 0), 5, 12, heat=FIRE)
        c.rivets([(-18, -9.5), (16, -9)], 6)
        c.eye(-12, 1, 5, FIRE)


for number, (radii, relic) in enumerate([
    ([52, 47, 53, 44, 52, 49, 45, 53, 46], buried_eye),
    ([54, 50, 43, 52, 47, 54, 42, 50], buried_grub),
    ([46, 54, 41, 52, 53, 43, 54, 44, 53, 49], buried_legs),
    ([54, 48, 45, 54, 53, 44, 51], buried_hull),
], 1):

    @picture(f"asset/cmenemy/MIDDLE_ROCK_1_{number}.png", 114, 114, radii=radii, relic=relic, seed=number)
    def drifting_rock(c, radii, relic, seed):
        with c.inside(boulder(c, radii, OCHRE.toward(SMOKE.mid, 0.25), seed)):
            relic(c)
