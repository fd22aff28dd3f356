"""The straight flyer: a crimson hornet with beating glass wings and a jet for a sting."""

from art import *
from asset.cmenemy._parts import contoured


@sheet("asset/cmenemy/ZAKO_STRAIGHT_1_ss.png", 55, 35, frames=4)
@contoured
def hornet(c, frame):
    beat = (-36, -20, -4, -22)[frame]
    with c.at(-4, -3, beat - 14):
        c.membrane(blade((0, 0), (17, 0), 7, 1), CYAN.shaded(0.25))
    c.flame((17, 4), (27 - frame % 2 * 2, 5), 5)
    c.leg([(-6, 5), (-9, 11), (-15, 14)], 2.8, GUNMETAL)
    c.segments(curve((1, 2), (9, 3), (17, 4)), [12, 16, 13, 7], 4, [CRIMSON, BRASS])
    c.leg([(-2, 6), (2, 12), (-4, 16)], 3, STEEL)

    c.plate(ellipse(-5, 2, 8, 6.5), GUNMETAL)
    c.vents((-7, 5), (-1, 5), 3, 3, GUNMETAL, heat=FIRE, slant=20)
    c.plate("M-13,-1 C-11,-9 -2,-9 5,-5 L2,-2 L3,1 Q-5,3 -13,-1", CRIMSON)
    c.seam(curve((-5, -6.5), (-3.5, -3), (-4.5, 1)), CRIMSON)

    c.plate(blade((-15, 4), (-26, 6), 4, -2), STEEL)
    c.plate(ellipse(-15, 1.5, 6, 5), GUNMETAL)
    c.plate("M-26,0 Q-20,-8 -7,-10 L-11,-5 L-10,-1 Q-17,-4 -26,0", CRIMSON)
    c.eye(-16, 1.5, 2.9, YELLOW)

    with c.at(-2, -4, beat):
        c.membrane(blade((0, 0), (21, 0), 8, 1))
    c.joint(-2, -4, 2)
