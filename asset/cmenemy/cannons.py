"""Cannons. Deck turrets are seen from above and are pale and contoured, to stand out on a dark hull; ground cannons
stand upright."""

from art import *
from asset.cmenemy._parts import banded, barrel, contoured, footing


def turntable(c, radius, teeth):
    c.plate(star(0, 0, radius, radius - 2.2, teeth), STEEL, flat=True)
    c.plate(ellipse(0, 0, radius - 3.5), GUNMETAL, flat=True)


@picture("asset/cmenemy/CANON_BATTLESHIP_1.png", 60, 44)
@contoured
def weevil_turret(c):
    """Aims to the right."""
    turntable(c, 18.5, 16)
    for _ in c.both_sides():
        c.leg([(2, -9), (10, -18), (20, -13)], 4, BONE)
    barrel(c, (4, 0), (27, 0), 7.5)
    for _ in c.both_sides():
        c.plate("M3,-0.5 L4,-11 Q-10,-18 -20,-4 Q-8,-1 3,-0.5", COPPER)
        c.vents((-11, -7), (-4, -8.5), 3, 4.5, COPPER)
    c.plate(shape([(-4, -3), (0, -9.5), (8, -8), (13, -3.5)]).mirrored(), BONE)
    c.eye(4, 0, 3.8)


@picture("asset/cmenemy/CANON_BATTLESHIP_2.png", 88, 80)
@contoured
def hive_sprinkler(c):
    """A comb of cells with a mouth at each end."""
    turntable(c, 35, 24)
    for _ in c.around(2):
        for angle in (60, 90, 120):
            with c.at(angle=angle):
                c.plate("M22,-5 Q34,-7 38,4 Q32,1 22,5", BONE)
        barrel(c, (12, 0), (41, 0), 15)
    for _ in c.around(2):
        banded(c, sector(0, 0, 18, 29, 28, 152), BRASS, INK, 35, 8)
    c.plate(star(0, 0, 23, None, 6, 0), BONE, flat=True)
    for _ in c.around(6, 30):
        c.lamp(star(13.5, 0, 4.4, None, 6, 30), FIRE)
    c.eye(0, 0, 5.5, RED, BRASS)


def lucanid_mount(c):
    """The laser turret aims to the left; the rails on which its beam forms lie between its jaws."""
    turntable(c, 35, 28)
    for _ in c.both_sides():
        for leg in ([(0, -16), (-4, -34), (-17, -40)], [(10, -16), (20, -33), (35, -35)], [(18, -10), (35, -20), (42, -10)]):
            c.leg(leg, 6.5, BONE)
    barrel(c, (-4, 0), (-39, 0), 11, heat=RED)


@picture("asset/cmenemy/CANON_BATTLESHIP_3/parts1.png", 88, 84)
@contoured
def lucanid_mount_alone(c):
    lucanid_mount(c)


@picture("asset/cmenemy/CANON_BATTLESHIP_3/parts2.png", 92, 36, side=1)
@picture("asset/cmenemy/CANON_BATTLESHIP_3/parts3.png", 92, 36, side=-1)
def lucanid_jaw(c, side):
    """Hinged at the middle of the picture."""
    with c.at(scale=(1, side)):
        c.plate("M-8,2 L-14,12 L-18,5 L-24,12 L-27,5 L-35,11 L-36,2", STEEL)
        c.plate("M6,4 Q6,-9 -10,-10 Q-34,-10 -45,11 Q-32,1 -20,3 Q-8,10 6,4", BONE)
        c.lamp(blade((-8, -2.5), (-31, -1), 3, -1.2))
        c.joint(0, 0, 4.5)


@picture("asset/cmenemy/CANON_BATTLESHIP_3/parts4.png", 76, 60)
def lucanid_shell(c):
    c.segments([(10, 0), (33, 0)], [26, 24, 12], 4, [STEEL, GUNMETAL])
    for _ in c.both_sides():
        c.plate("M2,-3 L0,-20 Q20,-30 36,-10 L28,-11 L26,-6", CRIMSON)
        c.vents((12, -14), (24, -14), 4, 8, CRIMSON, heat=FIRE, slant=-15)
    c.plate(shape([(-19, -5), (-13, -9), (-9, -17), (4, -19), (13, -7)]).mirrored(), CRIMSON)
    for _ in c.both_sides():
        c.rivets([(-6, -14), (3, -15)], 3, 0.9, BRASS)
    c.eye(-2, 0, 7.5, RED, BRASS)


@picture("asset/cmenemy/CANON_BATTLESHIP_3.png", 68, 52)
@contoured
def lucanid_in_one_piece(c):
    """The heavy laser turret: the same machine, aiming to the right and shrunk to its smaller hit box."""
    with c.at(scale=(-0.58, 0.58)):
        lucanid_mount(c)
        for side in (1, -1):
            with c.at(-8, -15 * side):
                lucanid_jaw(c, side)
        lucanid_shell(c)


@picture("asset/cmenemy/CANON_NORMAL_1.png", 56, 52)
def tick_base(c):
    """The gun turns behind its body."""
    footing(c, 44, 14, 24)
    for side in (1, -1):
        with c.at(scale=(side, 1)):
            c.leg([(8, 0), (22, -2), (26, 23)], 5, BONE)
            c.leg([(6, 8), (16, 10), (16, 24)], 4.4, STEEL)
    c.segments([(0, 2), (0, 16)], [24, 22, 15], 3, GUNMETAL)
    c.plate("M-16,7 C-19,-20 19,-20 16,7 L9,5 L0,11 L-9,5", COBALT)
    for x in (-1, 1):
        c.seam(curve((5 * x, -12), (10 * x, -5), (10.5 * x, 4)), COBALT)
    c.eye(0, -1, 4.8, FIRE, BRASS)


@picture("asset/cmenemy/CANON_NORMAL_1_GUN.png", 56, 20)
def tick_gun(c):
    barrel(c, (0, 0), (25, 0), 7.5)
    for _ in c.both_sides():
        c.plate(blade((6, -4), (19, -6.5), 4), BRASS)


@picture("asset/cmenemy/CANON_NORMAL_2.png", 96, 92)
def antlion(c):
    """Rears out of its pit; the beam rises between its pincers."""
    footing(c, 84, 28, 43)
    for side in (1, -1):
        with c.at(scale=(side, 1)):
            c.hose(curve((14, 16), (27, 20), (28, 31)), 5)
            c.leg([(16, 4), (38, 0), (45, 41)], 8, STEEL)
            c.plate("M20,-18 L8,-22 L19,-27 L9,-33 L20,-35", STEEL)
            c.plate("M12,-2 Q44,-6 36,-26 Q30,-42 8,-45 Q24,-34 20,-22 Q17,-15 10,-14", BONE)
            c.lamp(blade((28, -13), (24, -34), 3.4, 1.6), RED)
    barrel(c, (0, 0), (0, -30), 12, heat=RED)
    c.segments([(0, 6), (0, 32)], [44, 42, 30], 4, [PLUM, GUNMETAL])
    c.plate(shape([(-6, -16), (-12, -13), (-25, -8), (-27, 6), (-12, 13), (0, 20)]).mirrored_x(), PLUM)
    for side in (1, -1):
        c.vents((14 * side, 1), (22 * side, -1), 3, 9, PLUM)
    c.eye(0, 1, 7.5, RED, BRASS)


@picture("asset/cmenemy/CANON_NORMAL_3.png", 52, 56)
def stinger(c):
    """A wasp's abdomen, planted with its sting in the air."""
    footing(c, 44, 14, 24)
    for side in (1, -1):
        with c.at(scale=(side, 1)):
            c.plate(blade((9, 14), (24, -10), 8, -3), BONE)
    c.plate([(-3, -12), (0, -27), (3, -12)], STEEL)
    c.segments([(0, 12), (0, -14)], [27, 27, 9], 5, [BRASS, GUNMETAL])
    c.plate("M-15,18 Q-14,5 0,4 Q14,5 15,18", CRIMSON)
    c.eye(0, 11, 4.2, YELLOW)
