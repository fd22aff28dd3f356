"""The item carrier: a white and gold bee, the one machine that looks like good news, and the egg in its claws."""

from art import *
from asset.cmenemy._parts import feeler


@sheet("asset/cmmyship/carrier_ss.png", 64, 64, frames=4)
def bee(c, frame):
    beat, lift = (-72, -48, -20, 8)[frame], (1, 0.5, -0.3, -1)[frame]
    with c.at(-4, -10 + lift, beat - 26):
        c.membrane(blade((0, 0), (21, 0), 12, 1), CYAN.shaded(0.15), opacity=0.8)
    c.leg([(-7, 0), (-16, 10), (-10, 22)], 3.8, GOLD)
    c.leg([(5, 0), (16, 10), (10, 22)], 3.8, GOLD)
    with c.at(0, lift):
        c.segments(curve((3, -5), (15, -4), (26, 4)), [17, 21, 7], 5, [PEARL, GOLD])
        c.plate(ellipse(-4, -4, 10.5, 9.5), GOLD)
        c.vents((-7, 0), (1, 0), 3, 4, GOLD, slant=15)
        c.plate("M-14,-7 Q-8,-19 7,-12 L4,-5 Q-5,-9 -14,-7", PEARL)
        feeler(c, (-19, -9), (-23, -18), (-30, -18), width=2, ramp=GOLD)
        c.plate(blob((-28, 0, SHARP), (-22, -9), (-13, -10), (-11, -2), (-17, 4)), PEARL)
        c.eye(-19, -3, 3.8, GREEN, GOLD)
        with c.at(0, -11, beat):
            c.membrane(blade((0, 0), (21 + frame * 3, 0), 14, 1.5), opacity=0.8)
        c.joint(0, -11, 2.6, GOLD)


@picture("asset/cmmyship/carrier_egg.png", 48, 48)
def egg(c):
    c.glow(0, 1, 23, YELLOW, hot=False)
    shell = blob((0, -16), (10, -8), (13, 5), (0, 17), (-13, 5), (-10, -8))
    c.plate(shell, PEARL, gloss=0.5)
    with c.inside(shell):
        c.plate(path("M-14,-1 Q0,4 14,-1 L14,7 Q0,12 -14,7"), GOLD)
    for x, y, ramp in ((-8.4, 4.4, BLUE), (-2.8, 5.6, RED), (2.8, 5.6, GREEN), (8.4, 4.4, YELLOW)):
        c.lamp(ellipse(x, y, 2.1), ramp)
