"""The small enemies that walk on walls."""

from art import *
from asset.cmenemy._parts import banded, barrel, contoured


@picture("asset/cmenemy/ZAKO_JUMPER_1/parts1.png", 36, 36)
def flea_forelegs(c):
    """Like the thigh and the shin, hinged at the middle of the picture."""
    c.leg([(3, 0), (2, 8), (-2, 15)], 3.6, STEEL.shaded())
    c.leg([(0, 0), (-9, 6), (-8, 16)], 4.2, STEEL)


@picture("asset/cmenemy/ZAKO_JUMPER_1/parts2.png", 56, 52)
def flea(c):
    """A high, spined arch of a back; the long mortar on it points up and to the left, where it fires."""
    for x, y, angle, length in ((-2, -13, -75, 11), (6, -14, -55, 12), (13, -10, -30, 11), (17, -3, -5, 9)):
        c.plate(blade((x, y), polar(length, angle, (x, y)), 4.2), BONE)
    c.segments(curve((-6, 1), (2, -7), (12, -5), (18, 4)), [17, 21, 15, 7], 4, OLIVE)
    barrel(c, (-4, -3), (-22, -21), 7)
    c.plate(blade((-14, 7), (-21, 15), 4.5, 1.5), BONE)
    c.plate(ellipse(-12, 4, 7, 6.5), GUNMETAL)
    c.plate("M-21,4 Q-18,-6 -7,-9 L0,-8 L-2,-2 L-4,6 Q-10,-3 -21,4", BRASS)
    c.rivets([(-9, -6), (-4, -6)], 2)
    c.eye(-13, 4, 3.4)


@picture("asset/cmenemy/ZAKO_JUMPER_1/parts3.png", 44, 16)
def flea_thigh(c):
    """The knee is 17 pixels from the hip."""
    banded(c, limb([(0, 0), (17, 0)], [8, 10, 7, 4]), BRASS, INK, 25, 5.5)
    c.joint(0, 0, 3.6)


@picture("asset/cmenemy/ZAKO_JUMPER_1/parts4.png", 52, 16)
def flea_shin(c):
    """The toe is 22 pixels from the knee."""
    for x in (7, 11, 15):
        c.plate([(x - 2, 0), (x + 3, -5), (x + 2, 0)], BONE, shadow=0)
    c.plate(limb([(0, 0), (23, 0)], [4, 4.4, 3, 1]), STEEL)
    c.joint(0, 0, 3)


@sheet("asset/cmenemy/ZAKO_SPIDER_1_ss.png", 57, 64, frames=3)
@contoured
def spiderling(c, frame):
    """Seen from above: standing, then the two halves of its stride."""
    legs = [[(-8, -4), (-15, -15), (-25, -15)], [(-5, -5), (-8, -20), (-15, -27)],
            [(-2, -5), (3, -21), (7, -30)], [(0, -4), (13, -17), (24, -21)]]
    for side in c.both_sides():
        for i, leg in enumerate(legs):
            swing = (0, 10, -10)[frame] * side * (-1) ** i
            c.leg(shape(leg).turned(swing, leg[0]), 4.2, BONE)
        c.plate(blade((-14, -4), (-24, -1.5), 4.5, -2), CRIMSON)
    c.plate([(20, -3), (27, 0), (20, 3)], STEEL)
    c.plate(blob((0, 0), (5, -10), (14, -11.5), (23, 0), (14, 11.5), (5, 10)), CRIMSON)
    for _ in c.both_sides():
        c.seam(curve((7, -10), (9.5, -7), (10, -4)), CRIMSON)
        c.seam(curve((15, -10.5), (16.5, -7), (16, -4)), CRIMSON)
    c.lamp([(6, -3), (12, -0.8), (18, -3), (18, 3), (12, 0.8), (6, 3)], YELLOW)
    c.plate(shape([(-18, -3), (-13, -8), (-3, -8.5), (3, -3)]).mirrored(), STEEL)
    c.eye(-9, 0, 4)
