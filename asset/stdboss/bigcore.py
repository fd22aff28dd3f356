"""The bigcore: a stag beetle whose horns are guns. The core and its shields show through the gap between them."""

from art import *
from asset._armour import armour

CORE_X = 1.7


@picture("asset/stdboss/bigcore_parts0.png", 112, 72)
def body(c):
    c.outline = 0.4
    for _ in c.both_sides():
        c.flame((38, -8), (54, -9), 7, CYAN)
        c.plate(box(30, -12, 11, 8, 1.5), GUNMETAL, bevel=0.4)
        for x in (2, 14, 25):
            c.leg([(x, -18), (x + 3, -30), (x + 14, -32)], 3.6, GUNMETAL)
        c.plate(limb([(-33, -24), (-8, -22)], [2.6, 4]), STEEL, bevel=0.4)
        c.lamp(box(-34.5, -25, 2.4, 2), CYAN)
        c.plate(limb(curve((-24, -13), (-40, -14), (-52, -9)), [11, 7, 0]), BRASS, bevel=0.5)
        c.plate(box(-34, -9, 28, 4.5, 1), GUNMETAL, bevel=0.4)
        c.vents((-31, -6.8), (-10, -6.8), 7, 2.2, GUNMETAL, CYAN)
    c.segments([(12, 0), (36, 0)], [16, 18, 10], 4, GUNMETAL)
    for _ in c.both_sides():
        armour(c, blob((2, -24, SHARP), (20, -26), (34, -18), (39, -5, SHARP), (16, -4, SHARP), (4, -12)), PLUM, margin=1.1, axis=0)
        for y in (-19, -14, -9):
            c.seam(curve((14, y - 2), (24, y - 1), (33 - (y + 9) * -0.4, y + 2)), PLUM, 0.4)
        armour(c, blob((-37, -12, SHARP), (-28, -21), (-8, -26), (12, -23, SHARP), (6, -11, SHARP), (-12, -8), (-26, -8.5)), PLUM, margin=1.1, axis=0)
        c.vents((-12, -18), (2, -18), 5, 5, PLUM, slant=20)
        c.eye(-23, -14.5, 2.2, CYAN, BRASS)
        c.plate(sector(CORE_X, 0, 7.6, 11.5, -145, 0), BRASS, bevel=0.5)
        c.rivets(arc(CORE_X, 0, 9.6, -130, -15), 5, 0.55, GUNMETAL)


@picture("asset/stdboss/bigcore_parts1.png", 8, 14)
def shield(c):
    c.outline = 0.3
    c.lamp([(-1.6, 0), (0, -4.6), (1.6, -4.6), (0.6, 0), (1.6, 4.6), (0, 4.6)], CYAN)


@picture("asset/stdboss/bigcore_parts2.png", 12, 14)
def inner_shield(c):
    c.outline = 0.35
    c.plate([(-4, 0), (-1, -5), (3.5, -5), (2, 0), (3.5, 5), (-1, 5)], STEEL, bevel=0.5)
    c.eye(-0.4, 0, 1.4, CYAN, None)


@picture("asset/stdboss/bigcore_parts3.png", 28, 28)
def open_core(c):
    c.eye(0, 0, 7.4, FIRE, None, 1.8)


@picture("asset/stdboss/bigcore_parts4.png", 28, 28)
def closed_core(c):
    c.outline = 0.3
    c.disc(0, 0, 8, INK)
    for _ in c.around(6):
        c.plate(curve((0.4, 0.2, SHARP), (4, -1.5), (8, 0, SHARP), polar(8, 30), (*polar(8, 60), SHARP), (2.6, 2.6)), STEEL, bevel=0.4)
