"""Pieces that several enemies have in common."""

import functools

from art import *


def contoured(draw):
    """Gives a small flyer a pale line outside its dark one, so that it stands out from the dark stages too."""

    @functools.wraps(draw)
    def with_contour(c, *frame):
        with c.haloed(BONE.shine, 0.6, 3.2):
            draw(c, *frame)

    return with_contour


def barrel(c, breech, muzzle, width, ramp=STEEL, heat=FIRE):
    """A gun with cooling rings, a flared muzzle and a hot bore."""
    length, r = math.dist(breech, muzzle), width / 2
    with c.at(*breech, bearing(breech, muzzle)):
        c.plate(box(0, -r * 0.75, length, r * 1.5), ramp, axis=0)
        for x in (0.42, 0.58):
            c.plate(box(length * x, -r, length * 0.08, width, 0.4), GUNMETAL, axis=0)
        c.plate(shape([(length * 0.74, -r * 0.8), (length * 0.82, -r * 1.2), (length, -r * 1.1)]).mirrored(), ramp, axis=0)
        c.lamp(ellipse(length, 0, r * 0.3, r * 0.75), heat)


def nozzle(c, x, y, length, width, ramp=STEEL):
    """An exhaust bell whose mouth is at (x, y) and opens to the right."""
    r = width / 2
    with c.at(x, y):
        c.plate(curve((-length, -r * 0.6), (-length * 0.45, -r), (0, -r * 0.85)).mirrored(), ramp, axis=0)
        c.seam([(-length * 0.3, -r * 0.9), (-length * 0.3, r * 0.9)], ramp)
        c.lamp(ellipse(0, 0, r * 0.2, r * 0.65), FIRE)


def feeler(c, *points, width=1.6, ramp=BRASS):
    c.plate(limb(curve(*points), [width, width * 0.8, width * 0.3]), ramp, shadow=0.4)


def banded(c, outline, ramp, band, angle=0, every=7):
    """A plate painted with warning bands of the colour `band`."""
    outline = shape(outline)
    c.plate(outline, ramp)
    left, top, right, bottom = outline.turned(-angle).bounds
    with c.inside(outline), c.at(angle=angle):
        for i in range(int((right - left) / every)):
            c.fill(box(left + (i + 0.6) * every, top, every * 0.42, bottom - top), band, 0.72)


def footing(c, width, top, bottom):
    """The bolted plinth under a ground cannon."""
    half, slope = width / 2, (bottom - top) * 0.55
    c.plate(shape([(-half, bottom), (-half, bottom - 2), (slope - half, top)]).mirrored_x(), GUNMETAL, flat=True)
    middle = (top + bottom) / 2
    c.rivets([(slope + 1 - half, middle), (half - slope - 1, middle)], int(width / 8), 0.9, BRASS)
