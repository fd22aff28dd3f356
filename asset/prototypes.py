"""The three prototype enemies: machines still in bare steel."""

from art import *
from asset.cmenemy._parts import barrel, feeler


@picture("asset/_testenemy1.png", 52, 40)
def silverfish(c):
    for y in (-9, 0, 9):
        feeler(c, (12, 0), (19, y * 0.4), (25, y), width=2.2)
    for _ in c.both_sides():
        feeler(c, (-16, -3), (-22, -8), (-24, -16))
        for x in (-8, -1, 6):
            c.leg([(x, -5), (x + 2, -13), (x + 9, -17)], 3, GUNMETAL)
    c.segments([(-14, 0), (15, 0)], [19, 19, 6], 6)
    c.eye(-13, 0, 4)


@picture("asset/_nouse/_testenemy2.png", 44, 44)
def wheel_mite(c):
    """A hub on three spokes in a toothed rim: a wheel with windows, which it spins."""
    for _ in c.around(6, 30):
        c.plate([(12, -3.5), (19.5, -1), (19.5, 1), (12, 3.5)], BRASS)
    c.plate(sector(0, 0, 10, 14.5, 0, 360), STEEL, flat=True)
    for _ in c.around(3, 90):
        c.plate(box(3, -2, 9, 4), GUNMETAL, flat=True)
    c.plate(ellipse(0, 0, 6))
    c.eye(0, 0, 3.4)


@picture("asset/_testenemy3.png", 60, 60)
def barnacle(c):
    for _ in c.around(4):
        barrel(c, (10, 0), (28, 0), 7)
    c.plate(ellipse(0, 0, 18), GUNMETAL)
    for _ in c.around(4, 45):
        c.plate("M8,-5 L16,-12 Q23,-8 29,0 Q23,8 16,12 L8,5")
        c.vents((14, 0), (21, 0), 3, 7, heat=FIRE)
    c.eye(0, 0, 6.5, RED, BRASS)
