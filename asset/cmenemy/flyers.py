"""The small flyers. Those that turn to any heading are seen from above."""

from art import *
from asset.cmenemy._parts import barrel, contoured, feeler, nozzle


@sheet("asset/cmenemy/ZAKO_STRAIGHT_2_ss.png", 70, 32, frames=4)
@contoured
def assassin_bug(c, frame):
    """A lance with swept fins. The first frame is the cold engine of its braking."""
    if frame:
        c.flame((15, 0), ((29, 34, 31)[frame - 1], 0), 7 + frame % 2 * 2)
    for _ in c.both_sides():
        c.leg([(-7, -5), (-12, -12), (-22, -10)], 2.8, STEEL)
        c.plate("M-3,-6 L9,-13.4 L23,-14 L14,-10 L11,-4", STEEL)
        c.lamp([(9, -12.4), (15, -13), (13, -11.4), (8, -10.8)], FIRE)
    nozzle(c, 18, 0, 9, 10)
    c.segments([(0, 0), (12, 0)], [13, 12, 9], 3, GUNMETAL)
    c.plate(shape([(-34, 0), (-22, -2), (-20, -3.6), (-12, -3)]).mirrored(), BONE, axis=0)
    for _ in c.both_sides():
        c.plate("M-7,-1 Q-8,-10 1,-10.5 Q10,-10 17,-6 Q6,-5 -7,-1", COBALT)
        c.seam(curve((1, -9.5), (3, -7), (2, -4.5)), COBALT)
    c.plate(curve((-20, 0, SHARP), (-13, -6.5), (-3, -8, SHARP), (-4, -4, SHARP), (3, 0)).mirrored(), COBALT, axis=0)
    c.eye(-9, 0, 3.3, FIRE)


@picture("asset/cmenemy/ZAKO_STRAIGHT_3.png", 48, 48)
@contoured
def hawk_moth(c):
    """An arrowhead: wings swept far back from a sharp nose, notched between their tips."""
    c.flame((9, 0), (23, 0), 5)
    for _ in c.both_sides():
        feeler(c, (-15, -1.5), (-21, -3), (-23, -8), width=2)
        c.plate("M-14,-2 L4,-9 L21,-22 L15,-10 L19,-7 L9,-3 L6,0", COPPER)
        c.plate("M-10,-3 L2,-7 L17,-19 L12,-9 L5,-3", GOLD)
        c.plate(limb(curve((-12, -3), (3, -9), (20, -21)), [2.8, 2.2, 0]), BONE)
        c.lamp(ellipse(0, 0, 3, 1.2).turned(-38).moved(9, -10), CYAN)
    c.segments([(-4, 0), (11, 0)], [8, 8, 4], 4, [STEEL, GUNMETAL])
    c.plate(blob((-23, 0, SHARP), (-14, -4), (-4, -4.5), (1, 0, SHARP), (-4, 4.5), (-14, 4)), GOLD, axis=0)
    c.eye(-11, 0, 2.8)


@sheet("asset/cmenemy/ZAKO_SIN_1_ss.png", 52, 63, frames=2)
@contoured
def swallowtail(c, frame):
    """A butterfly whose wings are glowing panes in an armoured frame."""
    for _ in c.both_sides():
        feeler(c, (-14, -2), (-20, -4), (-24, -10))
        with c.at(0, -2, scale=(1, (1, 0.8)[frame])):
            hind = path("M0,0 Q5,-19 15,-18 Q19,-16 18,-12 L25,-11 L17,-8 Q12,-1 0,0")
            c.plate(hind, PLUM, flat=True)
            c.membrane(blade((4, -3), (16, -15), 8), FIRE, veins=2, opacity=0.95)
            c.plate("M-7,0 Q-19,-14 -14,-28 Q-4,-28 5,-21 L4,-17 L6,-14 Q4,-5 0,0", PLUM, flat=True)
            for tip in ((-11, -23), (-4.5, -23), (2, -19)):
                c.membrane(blade((-4, -3), tip, 4.6), MAGENTA, veins=0, opacity=0.95)
            c.plate(limb(curve((-7, -1), (-14.5, -14), (-14, -28.5)), [3.6, 3, 0.6]), BONE)
    c.segments([(1, 0), (18, 0)], [9, 9, 3], 5, [BRASS, GUNMETAL])
    c.plate(ellipse(-3, 0, 7.5, 6), STEEL)
    c.vents((-4, 0), (1, 0), 3, 6)
    c.eye(-11, 0, 3.8, YELLOW, BRASS)


@picture("asset/cmenemy/ZAKO_HOMING_1.png", 54, 44)
@contoured
def stag_beetle(c):
    """Chases with its long jaws open: a fork ahead of a narrow body."""
    c.flame((17, 0), (27, 0), 5)
    for _ in c.both_sides():
        c.leg([(1, -5), (3, -10), (-1, -13)], 2.4, STEEL)
        c.leg([(9, -5), (13, -10), (19, -11)], 2.4, STEEL)
        c.plate(limb(curve((-7, -4), (-17, -12), (-26, -11), (-27, -3)), [6, 5, 3.5, 0]), BONE)
        c.plate([(-16, -9.5), (-15, -5.5), (-12, -8)], BONE, shadow=0)
    c.plate(ellipse(9, 0, 10, 6), GUNMETAL)
    c.vents((8, 0), (16, 0), 4, 3.5, GUNMETAL, heat=FIRE)
    for _ in c.both_sides():
        c.plate("M-2,-0.5 L-2,-7 Q9,-10 18,-3 Q8,-2 -2,-0.5", BRASS)
        c.seam(curve((1, -5), (8, -6.5), (14, -4)), BRASS)
    c.plate(shape([(-13, -2), (-10, -6.5), (-2, -7.5), (1, -4)]).mirrored(), GUNMETAL)
    c.eye(-7, 0, 3.4, RED, BRASS)


@picture("asset/cmenemy/ZAKO_UTURN_1.png", 48, 48)
@contoured
def whirligig(c):
    """Three long sickles round an eye, with the sky between them; it is always spinning."""
    for _ in c.around(3):
        c.leg([(3, 5), (7, 10), (13, 9)], 2.6, GUNMETAL)
    for _ in c.around(3):
        sickle = limb(curve((4, -7), (-2, -17), (-13, -20), (-21, -14)), [6.5, 5, 3, 0])
        c.plate(sickle, COPPER)
        c.plate(limb(curve((2, -9), (-3, -16.5), (-12, -19)), [2.2, 1.6, 0]), BONE)
    c.plate(star(0, 0, 9, 7.6, 9), STEEL)
    c.eye(0, 0, 4.4, GREEN)


@picture("asset/cmenemy/ZAKO_HOMING_2.png", 48, 48)
@contoured
def caltrop(c):
    """A grapnel of four hooked arms round a square shell, for the flyer that turns square; it spins too."""
    for _ in c.around(4, 45):
        c.leg([(5, 0), (10, 3), (14, 1)], 2.4, GUNMETAL)
    for _ in c.around(4):
        c.plate(limb([(4, 0), (17, 0)], [7, 4.5, 4]), VERDIGRIS)
        for _ in c.both_sides():
            c.plate(limb(curve((16, -1), (20, -4), (19.5, -8), (16, -10.5)), [4.5, 3.4, 2, 0]), VERDIGRIS)
        c.plate(limb([(6, -1.2), (15, -1.2)], [1.8, 1.3, 0]), BONE)
        c.lamp(ellipse(17.5, 0, 1.6, 2.6), CYAN)
    c.plate(box(-8, -8, 16, 16, 4), STEEL, axis=0)
    c.seam(box(-5, -5, 10, 10, 2.5), STEEL)
    c.eye(0, 0, 3.6, RED)


@picture("asset/cmenemy/ZAKO_BULLET_DEST.png", 44, 44)
def burr(c):
    """The shot that can be shot down: armoured, unlike a true bullet, but as bright as one."""
    c.glow(0, 0, 22, FIRE, 0.9, hot=False)
    for _ in c.around(4, 45):
        c.plate([(8, -5), (21, 0), (8, 5)], BONE)
    c.disc(0, 0, 14.5, INK)
    c.disc(0, 0, 13, FIRE.light)
    for _ in c.around(4):
        c.plate(sector(0, 0, 8, 14.5, -33, 33), CRIMSON)
    c.eye(0, 0, 7, FIRE, None)


@picture("asset/cmenemy/ZAKO_LASER_1/parts1.png", 88, 40)
def cicada_wings(c):
    """Hinged at the middle of the picture, as its gun and wing case are."""
    for angle, length in ((14, 33), (0, 41)):
        with c.at(angle=angle):
            c.membrane(blade((0, 0), (length, 0), 11, 1.5), YELLOW, opacity=0.75)
    c.line([(0, 0), (24, -5)], INK, 1.2)


@picture("asset/cmenemy/ZAKO_LASER_1/parts2.png", 64, 20)
def cicada_gun(c):
    barrel(c, (-2, 0), (-28, 0), 7, heat=MAGENTA)
    c.plate(box(-11, -4.5, 18, 9, 2.5), BRASS)
    c.joint(0, 0, 3)


@picture("asset/cmenemy/ZAKO_LASER_1/parts3.png", 88, 44)
def cicada(c):
    c.flame((30, 1), (44, 1), 8)
    nozzle(c, 33, 1, 9, 11)
    c.segments([(-2, 0), (27, 1)], [22, 22, 11], 5, [STEEL, GUNMETAL])
    c.vents((4, -4), (20, -3), 5, 5, GUNMETAL, heat=CYAN)
    c.plate(ellipse(-11, 0, 13, 12), GUNMETAL)
    c.plate(blade((-26, 5), (-39, 7), 6, -2), BONE)
    c.plate(ellipse(-25, 0, 9, 8.5), GUNMETAL)
    feeler(c, (-27, -7), (-32, -15), (-23, -20))
    c.plate("M-38,-1 Q-31,-13 -17,-13 L-18,-4 Q-28,-8 -38,-1", CRIMSON)
    c.plate("M-21,-5 Q-22,-16 -8,-16 L0,-18 L-3,-9 L-5,3 Q-16,4 -21,-5", BONE)
    c.seam(curve((-12, -15), (-10, -7), (-12, 2)), BONE)
    c.rivets([(-16, -10), (-15.5, -2)], 3)
    c.eye(-26, 1, 4.2, CYAN)


@picture("asset/cmenemy/ZAKO_LASER_1/parts4.png", 68, 28)
def cicada_keel(c):
    c.plate("M-4,-3 Q14,0 31,-5 Q26,8 6,8 Q-3,6 -4,-3", CRIMSON)
    c.vents((9, 3), (20, 2), 4, 4, CRIMSON, slant=20)
    c.joint(0, 1, 2.6)


@picture("asset/cmenemy/ZAKO_LASER_1/parts5.png", 84, 36)
def cicada_wing_case(c):
    case = path("M-4,2 Q-3,-8 10,-7 Q28,-5 39,10 Q18,14 3,10 Q-3,8 -4,2")
    c.plate(case, BONE)
    with c.inside(case):
        c.plate("M19,-9 L42,0 L42,16 L17,16 L24,4", CRIMSON)
    c.seam(curve((4, -1), (12, 0), (20, 3)), BONE)
    c.joint(0, 1, 3.2)
