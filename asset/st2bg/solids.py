"""The parts of the battleship that can be flown into. Their wall boxes are in lib/tarvel/stage/stage2/terrain.cpp."""

from art import *
from asset.st2bg._ship import *

ARMOUR = STEEL.toward(STEEL.light, 0.14)


def solid(name, width, height, hanging=None, **extra):
    """Declares a piece that stands on a floor, and under the name `hanging` its mirror image for a ceiling."""

    def declare(draw):
        def mirrored(c, **keywords):
            with c.at(0, height, scale=(1, -1)):
                draw(c, **keywords)

        if hanging:
            piece(f"{hanging}.png", width, height, **extra)(mirrored)
        return piece(f"{name}.png", width, height, **extra)(draw)

    return declare


@solid("deck1", 129, 40, "keel1", ducted=False)
@solid("deck2", 129, 40, "keel2", ducted=True)
def deck(c, ducted):
    c.fill(box(0, 2, 129, 38), GUNMETAL.deep)
    plating(c, 0, 28, 129, 12, 1, ducted, GUNMETAL)
    if ducted:
        pipe(c, (0, 15), (129, 15), 6, COPPER, 5)
        c.hose([(0, 23), (129, 23)], 5)
    else:
        plating(c, 0, 7, 129, 22, 1, 3, ARMOUR)
    for x in (0, 64):
        c.plate([(x, 6), (x + 26, 6), (x + 20, 33), (x + 6, 33)], ARMOUR, flat=True)
        c.rivets([(x + 5, 11), (x + 21, 11)], 3, 0.8)
        beacon(c, x + 13, 21)
    stripes(c, -4, 4, 137, 4)
    pipe(c, (-4, 2.3), (133, 2.3), 3.4, ARMOUR)


@solid("deck_nose", 49, 40, "keel_nose", facing=1)
@solid("deck_tail", 49, 40, "keel_tail", facing=-1)
def deck_end(c, facing):
    with c.at(24.5, 0, scale=(facing, 1)), c.at(-24.5, 0):
        c.plate([(1, 39), (4, 24), (26, 1), (52, 1), (52, 39)], ARMOUR, flat=True)
        c.plate([(10, 34), (11, 26), (28, 9), (36, 9), (22, 34)], CRIMSON, flat=True)
        c.vents((32, 27), (44, 27), 4, 10)
        c.rivets([(32, 5), (45, 5)], 3, 0.8)


@solid("main_gun", 176, 58)
def main_gun(c):
    """A turret of the main battery, too slow to follow a dragon."""
    panel(c, 84, 42, 80, 17, GUNMETAL)
    stripes(c, 86, 49, 76, 5)
    for y, muzzle in ((17, 12), (30, 2)):
        pipe(c, (muzzle, y), (80, y), 7, ARMOUR)
        pipe(c, (48, y), (80, y), 10.5, ARMOUR, 2)
        c.plate(box(muzzle, y - 5, 14, 10, 1.5), GUNMETAL, axis=0)
        c.vents((muzzle + 4, y), (muzzle + 10, y), 3, 5, GUNMETAL)
    c.plate(box(68, 8, 20, 32, 5), GUNMETAL)
    house = shape("M76 45 L78 20 L94 1 L158 1 Q174 6 175 26 L170 45 Z")
    c.plate(house, ARMOUR, gloss=0.7, bevel=1.1, axis=0)
    with c.inside(house):
        c.plate([(104, 0), (118, 0), (104, 46), (90, 46)], CRIMSON, gloss=0.5, axis=0)
    c.seam([(148, 2), (150, 44)])
    c.vents((122, 32), (142, 32), 5, 11, heat=FIRE)
    c.rivets([(122, 7), (144, 7)], 4, 0.9)
    c.joint(161, 24, 6)
    beacon(c, 132, 17)


@solid("buttress", 40, 84, "hanging_buttress")
def buttress(c):
    c.plate(box(3, 4, 34, 84), GUNMETAL, flat=True)
    for x in (13, 27):
        pipe(c, (x, 10), (x, 84), 6, COPPER, 3)
    for top in (62, 38):
        c.plate([(1, top), (39, top), (39, top + 12), (30, top + 20), (10, top + 20), (1, top + 12)], ARMOUR, flat=True)
        c.vents((12, top + 9), (28, top + 9), 5, 8)
    panel(c, 1, 1, 38, 30, ARMOUR, 4)
    stripes(c, 5, 5, 30, 5)
    beacon(c, 20, 19)


@solid("piston", 56, 64, "hanging_piston")
def piston(c):
    for x, width, ramp in ((8, 7, COPPER), (48, 7, COPPER), (28, 26, ARMOUR)):
        pipe(c, (x, 10), (x, 64), width, ramp)
    for y in steps(22, 36, 4):
        c.plate(box(11, y, 34, 3.2, 1.2), BRASS, bevel=0.4)
    panel(c, 1, 43, 54, 22, ARMOUR, 3)
    c.vents((13, 54), (43, 54), 7, 10, heat=FIRE)
    panel(c, 1, 1, 54, 17, ARMOUR, 3)
    stripes(c, 8, 6, 40, 6)


@piece("hangar.png", 128, 48)
def hangar(c):
    """A gondola under the keel; a launch hatch hangs from its flat belly."""
    shell = shape("M1 -2 L127 -2 L126 24 L104 47 L24 47 L2 24 Z")
    c.plate(shell, ARMOUR, gloss=0.6, bevel=1.1, axis=0)
    with c.inside(shell):
        c.plate(box(-2, 5, 132, 7), CRIMSON, flat=True)
    c.plate(box(26, 16, 76, 18, 4), GUNMETAL, flat=True)
    for x in steps(31, 87, 5):
        c.lamp(box(x, 21, 10, 8, 1.5), FIRE.shaded(0.2))
    stripes(c, 26, 40, 76, 5)
    for x in (14, 114):
        c.joint(x, 21, 4.5)


@piece("engine.png", 256, 88)
def engine(c):
    """A nacelle on its pylon. The exhaust is only light."""
    with c.blurred(1.5), c.faded(0.7):
        c.flame((160, 57), (252, 57), 22, BLUE)
    c.plate([(48, -2), (120, -2), (128, 36), (56, 36)], ARMOUR, flat=True)
    c.vents((66, 14), (110, 14), 8, 14, slant=-12)
    c.plate(shape("M1 57 Q8 47 24 44 L24 70 Q8 67 1 57"), BRASS, axis=0)
    c.plate([(140, 35), (172, 41), (172, 73), (140, 79)], GUNMETAL, axis=0)
    c.vents((164, 46), (164, 68), 5, 10, GUNMETAL, CYAN)
    cowls = (116, 36, 50, ARMOUR), (76, 44, 58, ARMOUR), (34, 46, 60, ARMOUR), (18, 20, 56, CRIMSON)
    for left, width, tall, ramp in cowls:
        c.plate(box(left, 57 - tall / 2, width, tall, 4), ramp, bevel=1, axis=0)
        c.rivets([(left + width - 4, 63 - tall / 2), (left + width - 4, 51 + tall / 2)], 7, 0.8)
    c.vents((86, 57), (108, 57), 5, 20, heat=CYAN)
    stripes(c, 42, 70, 30, 5)
    beacon(c, 56, 50)


@solid("intake_floor", 129, 68, "intake_roof")
def intake(c):
    """A lip of the main engine's mouth."""
    lip = shape("M1 70 L2 40 Q6 4 44 1 L92 1 L129 36 L129 70 Z")
    c.plate(lip, ARMOUR, gloss=0.7, bevel=1.2, axis=0)
    with c.inside(lip):
        band = curve((22, 72), (24, 36), (50, 0, SHARP), (66, 0, SHARP), (40, 38), (38, 72))
        c.plate(band, CRIMSON, gloss=0.5, axis=0)
        stripes(c, 68, 5, 40, 6)
        plating(c, 52, 44, 78, 26, 2, 4, ARMOUR)
    c.vents((62, 28), (100, 28), 8, 13, heat=FIRE, slant=20)
    c.rivets(curve((9, 62), (11, 36), (30, 10)), 7, 0.9)
