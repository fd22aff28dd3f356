"""The middle enemies. Their parts are drawn to fit the poses of their motion tables."""

from contextlib import contextmanager

from art import *
from asset.cmenemy._parts import banded, barrel, nozzle


@picture("asset/cmenemy/COMMON_FIRE.png", 44, 24)
def exhaust(c):
    c.glow(-8, 0, 12, FIRE, hot=False)
    with c.blurred(0.4):
        for size, tone in ((1, FIRE.dark), (0.9, FIRE.mid), (0.74, FIRE.light), (0.56, FIRE.shine)):
            c.fill(blade((-20, 0), (42 * size - 20, 0), 15 * size), tone, 0.9)


@picture("asset/cmenemy/MIDDLE_FORTRESS_1.png", 136, 112)
def rhinoceros_beetle(c):
    """A flying hive: the whirligigs leave by the lit bay in its flank."""
    with c.at(-10, 0):  # the hull's place in the clip
        c.leg([(-10, 26), (-20, 42), (-36, 44)], 7, STEEL.shaded())
        c.leg([(14, 28), (22, 44), (8, 52)], 7, STEEL.shaded())
        for x, y, tip in ((-4, -38, (8, -54)), (10, -37, (26, -51)), (22, -33, (42, -43))):
            c.plate(blade((x, y), tip, 9, 1), BONE)
        for y in (-13, 19):
            nozzle(c, 35, y, 20, 17)
        c.segments([(10, 3), (43, 3)], [22, 15, 7], 5, [BRASS, GUNMETAL])
        c.plate(blob((-36, 0), (-24, -28), (8, -34), (24, -18), (24, 22), (6, 38), (-24, 30)), GUNMETAL, gloss=0.4)
        c.segments(curve((-24, 25), (2, 31), (33, 33)), [16, 18, 9], 6, STEEL)
        c.hose(curve((8, -12), (20, -4), (20, 8), (12, 20)), 4, COPPER)

        c.plate(star(-1, 4, 20, None, 6, 0), BRASS, flat=True)
        c.fill(star(-1, 4, 16.5, None, 6, 0), INK)
        for x, y in [(-1, 4)] + [polar(9.4, angle, (-1, 4)) for angle in range(30, 390, 60)]:
            c.lamp(star(x, y, 4.3, None, 6, 0), FIRE)

        case = path("M-16,-12 Q-18,-42 4,-42 Q30,-41 43,-22 L31,-24 L27,-18 L17,-19 L12,-11 Q-2,-16 -16,-12")
        c.plate(case, VERDIGRIS)
        c.seam(curve((14, -40), (19, -30), (17, -20)), VERDIGRIS)
        c.vents((-3, -26), (11, -25), 4, 10, VERDIGRIS, heat=FIRE, slant=12)
        c.rivets(curve((22, -35), (30, -30), (35, -26)), 3, 1, BRASS)

        c.plate(blade((-38, 20), (-54, 28), 8, -3), BONE)
        c.plate(ellipse(-34, 10, 14, 14), GUNMETAL)
        c.plate("M-34,2 Q-46,-4 -46,-22 L-42,-32 L-49,-27 L-53,-38 Q-62,-6 -45,14", BONE)
        c.plate("M-42,-2 Q-40,-20 -32,-28 Q-34,-38 -44,-43 Q-22,-44 -9,-32 Q-10,-16 -19,-6 L-21,8 Q-28,-4 -42,-2", VERDIGRIS)
        c.seam(curve((-31, -27), (-24, -21), (-15, -19)), VERDIGRIS)
        c.rivets([(-35, -8), (-23, -10)], 4, 1, BRASS)
        c.eye(-34, 11, 6.5, RED, BRASS)
        c.leg([(-18, 27), (-30, 37), (-47, 36)], 7, BONE)
        c.leg([(2, 32), (0, 46), (-18, 52)], 7, BONE)


@picture("asset/cmenemy/MIDDLE_LASER_1.png", 60, 88)
def stalk_eyed_fly(c):
    """A gun at the tip of each stalk, 31 pixels from its axis."""
    for side in c.both_sides():
        nozzle(c, 10, -22 + side, 14, 12)
        c.hose(curve((2, -6), (-9, -16), (-5, -28)), 3.2, BRASS)
        barrel(c, (0, -31), (-23, -31), 7, heat=MAGENTA)
        c.plate("M-9,-6 L-4,-18 L-7,-29 L4,-29 L3,-18 L8,-5", STEEL)
        c.vents((-0.5, -12), (-1, -23), 4, 4.5, heat=CYAN)
        c.plate("M-14,-33 Q-8,-40 4,-39 L21,-43 L11,-33 L13,-29 Q-2,-24 -12,-28", COBALT)
        c.lamp(blade((-8, -32), (5, -34), 3), CYAN)
        c.plate(blade((-10, -6), (-25, -3), 6, -2.5), BONE)
    c.segments([(4, 0), (24, 0)], [17, 15, 4], 4, [COBALT, BRASS])
    c.plate(curve((-18, 0), (-12, -9), (0, -12.5), (11, -11, SHARP), (6, -5, SHARP), (10, 0)).mirrored(), COBALT)
    c.eye(-5, 0, 5.5, RED, BRASS)


@picture("asset/cmenemy/MIDDLE_HATCH_1/parts1.png", 124, 132)
def nest(c):
    """Its flue and ribs fill the hit box while the dome is open."""
    for side in (1, -1):
        with c.at(scale=(side, 1)):
            c.leg([(40, 6), (56, -10), (60, 21)], 8, BONE)
            c.plate(limb(curve((32, -12), (33, -36), (19, -56)), [8, 7, 0]), BONE)
    c.glow(0, -48, 17, FIRE)
    c.segments([(0, -44), (0, -12)], [17, 22, 34], 4, [STEEL, GUNMETAL])
    c.plate(ellipse(0, -47, 11.5, 5), BRASS)
    c.lamp(ellipse(0, -47.5, 8, 2.6), FIRE)
    c.plate(shape([(-52, 21), (-50, -4), (-41, -14), (-24, -14), (-16, -8)]).mirrored_x(), GUNMETAL, flat=True)
    banded(c, box(-49, 12, 98, 8, 1), BRASS, INK, 35, 10)
    for side in (1, -1):
        with c.at(scale=(side, 1)):
            c.plate([(16, -7), (24, -16), (42, -16), (51, -5), (51, 9), (21, 9)], STEEL)
            c.vents((27, -2), (43, -2), 4, 11, heat=FIRE)
    c.plate(star(0, -2, 19, None, 6, 0), BRASS)
    c.eye(0, -2, 9.5, FIRE)


@picture("asset/cmenemy/MIDDLE_HATCH_1/parts2.png", 72, 52)
def nest_leaf(c):
    """One of six that fan out into a dome; its root lies toward the nest's eye."""
    with c.at(angle=-19):
        c.plate("M10,-5 L22,0 L10,5", BONE)
        c.plate("M-34,-4 L7,-15 Q17,0 7,15 L-34,4", COPPER, axis=0)
        c.plate("M2,-13.6 L7,-15 Q17,0 7,15 L2,13.6 Q9,0 2,-13.6", STEEL)
        c.lamp(blade((0, 0), (-18, 0), 4), YELLOW)


@picture("asset/cmenemy/MIDDLE_ROLLER_1/parts1.png", 96, 84)
def pill_bug(c):
    """The soft body and gun, which the three shells hide until it unrolls."""
    for leg in ([(-12, 14), (-22, 26), (-33, 25)], [(-6, 16), (-14, 31), (-25, 34)], [(2, 18), (-2, 33), (-13, 39)]):
        c.leg(leg, 5.5, BONE)
    c.plate(ellipse(-2, 2, 29, 27), GUNMETAL, gloss=0.4)
    c.segments(arc(0, 0, 19, 135, 20), [14, 14, 10], 6, [CRIMSON, GUNMETAL])
    barrel(c, (-16, 11), (-47, 9), 11, heat=MAGENTA)
    c.plate(star(-18, 13, 14, 12, 10), BRASS)
    c.eye(-18, 13, 8, MAGENTA)


@contextmanager
def rolled_up(c, x, y, rotation):
    """Draws in the frame of the whole ball, for the part that has this folded pose."""
    with c.at(angle=-rotation), c.at(-x, -y):
        yield


@picture("asset/cmenemy/MIDDLE_ROLLER_1/parts3.png", 88, 72, pose=(4, 28, -132), start=56, end=152, bands=3)
@picture("asset/cmenemy/MIDDLE_ROLLER_1/parts2.png", 64, 108, pose=(-23, -6, -141), start=146, end=274, bands=4)
@picture("asset/cmenemy/MIDDLE_ROLLER_1/parts4.png", 112, 112, pose=(19, -16, -51), start=268, end=422, bands=5)
def pill_bug_shell(c, pose, start, end, bands):
    span = (end - start) / bands
    with rolled_up(c, *pose):
        for i in reversed(range(bands)):
            with c.at(angle=start + span * i):
                rim = curve(polar(40, 0), polar(43, span * 0.55), (*polar(48, span + 6), SHARP), polar(30, span + 7), polar(4, span))
                c.plate([(3, 0)] + rim, STEEL, axis=span / 2)
                with c.inside([(3, 0)] + rim):
                    c.plate(sector(0, 0, 29, 50, -4, span + 9), PLUM, axis=span / 2 + 90)
                c.lamp(sector(0, 0, 34, 37, 11, span - 3), MAGENTA)
                c.rivet(*polar(23, span * 0.65), 1.3, BRASS)
        c.plate(sector(0, 0, 0.5, 13, start, end), BRASS)
