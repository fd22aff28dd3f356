"""Pictures of the earlier weapons and items, which no stage uses."""

from art import *


@picture("asset/MISSULE.png", 16, 16)
def missile(c):
    with c.at(angle=63):
        c.flame((-3, 0), (-8.5, 0), 3)
        c.plate(Shape([(0, 0), (-5, -3.5), (-4, 0)]).mirrored(), GOLD)
        c.plate(limb([(-3, 0), (7, 0)], [3, 3.6, 0.5]), PEARL)


@picture("asset/NORMAL-SHOT.png", 16, 8)
def shot(c):
    c.flame((7, 0), (-8, 0), 3.4, YELLOW)


@picture("asset/twin_laser.png", 20, 12)
def twin_laser(c):
    for y in (-2.5, 2.5):
        c.neon([(-6, y), (6, y)], CYAN, 1.2)


@painting("asset/lazer.png", 16, 8)
def laser(width, height):
    return radiance(bell(grid(width, height)[1], 0.5), CYAN)


@picture("asset/OPTION.png", 24, 24)
def option(c):
    c.glow(0, 0, 12, FIRE)
    c.neon(ellipse(0, 0, 6), FIRE, 0.7, closed=True)


@sheet("asset/cupsule_ss.png", 16, 13, frames=4)
def capsule(c, frame):
    c.plate(box(-7, -5.5, 14, 11, 3.5), STEEL)
    c.eye(0, 0, (2.8, 3.2, 3.6, 3.2)[frame], RED, socket=None, halo=1.7)


@picture("asset/force_ss.png", 48, 104, centred=False)
def force_field(c):
    """Two frames of 48 x 28 above two of 46 x 24."""
    for x, y, ry, ramp in ((24, 14, 11, CYAN), (24, 42, 11, BLUE), (23, 68, 9, YELLOW), (23, 92, 9, RED)):
        c.fill(ellipse(x, y, x - 3, ry), ramp.mid, 0.2)
        c.neon(ellipse(x, y, x - 3, ry), ramp, 1, closed=True)
