"""The heavy, ornamented plating that sets the bosses apart from the small machines."""

from art import *


def inset(outline, margin):
    """The outline drawn in by about `margin` on every side."""
    outline = shape(outline)
    left, top, right, bottom = outline.bounds
    return outline.scaled(1 - 2 * margin / (right - left), 1 - 2 * margin / (bottom - top), outline.centre)


def armour(c, outline, ramp, trim=BRASS, margin=2.6, axis=None, studs=0):
    """An enamelled, battle-scratched plate in a frame of `trim`."""
    outline = shape(outline)
    face = inset(outline, margin)
    c.plate(outline, trim, bevel=1.1, shadow=2, axis=axis)
    c.plate(face, ramp, bevel=1.3, shadow=0, axis=axis)
    seed = int(abs(outline.area))
    rng = seeded(seed)
    with c.inside(face):
        for point in scatter(face, seed // 330, seed):
            c.line([point, polar(rng.uniform(2, 7), rng.uniform(-50, -10), point)], ramp.shine, 0.45, 0.3)
    ring = inset(outline, margin + 3.5)
    for i in range(studs):
        c.rivet(*ring.at((i + 0.5) / studs), 1.15, trim)


def piston(c, start, end, width):
    """A bright rod sliding in a dark sleeve."""
    c.plate(limb([start, end], width * 0.5), STEEL, bevel=0.4)
    c.plate(limb([start, lerp(start, end, 0.5)], width), GUNMETAL, bevel=0.5)
    c.plate(limb([lerp(start, end, 0.47), lerp(start, end, 0.53)], width * 1.1), BRASS, bevel=0.4)
