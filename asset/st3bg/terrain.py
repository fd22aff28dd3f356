"""The solid ruins. Their walls are in lib/tarvel/stage/stage3/terrain.cpp, and must follow any change of outline."""

from art import *
from asset.st3bg._temple import *


def mass(c, rng, style):
    """A slab 129 units wide and 128 deep, with its dressed face along y 0."""
    c.fill(box(0.5, 3, 128, 125), BASALT.deep)
    for row in reversed(range(8)):
        course(c, rng, 0.5, 24 + row * 13, 128, 13, 26, BASALT.toward(LIMESTONE.mid, max(0, 0.4 - row * 0.13)).shaded(row * 0.06))
    if style == "writing":
        frieze(c, rng, 10, 9, 109, 12)
        medallion(c, rng, 64, 56, 17)
    elif style == "arcade":
        course(c, rng, 10, 9, 109, 13)
        for x in steps(22, 107, 6):
            niche = path(f"M{x - 4},21 V15 Q{x - 4},12 {x},10.5 Q{x + 4},12 {x + 4},15 V21")
            c.plate(niche, BASALT.shaded(0.6), gloss=0, flat=True)
            if rng.random() < 0.6:
                c.eye(x, 16.5, 1.5, CYAN, None, halo=3.4)
        for x in (38, 91):
            frieze(c, rng, x - 16, 50, 32, 13)
    else:
        c.plate(box(10, 9, 109, 13), BASALT.shaded(0.5), gloss=0, flat=True)
        for y in (12.6, 18):
            c.plate(box(10, y - 1.9, 109, 3.8), VERDIGRIS.shaded(0.2), axis=0)
            for x in (22, 44, 85, 107):
                c.plate(box(x - 1.3, y - 2.5, 2.6, 5), BRONZE, axis=0)
    band(c, 0.5, 21.5, 128)
    for x in (0.5, 118.5):
        for y in range(116, 0, -18):
            ashlar(c, rng, x, y, 10, 18, LIMESTONE.shaded(min(0.75, y / 130)))
    dentils(c, 0.5, 6.5, 128, 2.6)
    course(c, rng, 0.5, 0.6, 128, 6, 32)
    if style == "pipes":
        medallion(c, rng, 64, 17, 11)


@piece("wall1", 129, 128, style="writing")
@piece("wall1_arcade", 129, 128, style="arcade")
@piece("wall1_pipes", 129, 128, style="pipes")
def floor(c, rng, style):
    mass(c, rng, style)
    for x in (rng.uniform(4, 34), rng.uniform(70, 96)):
        turf(c, rng, x, x + rng.uniform(16, 30), 1.5, 9)
    barnacles(c, rng, rng.uniform(20, 110), 27)
    x = rng.choice((9, 118))
    ivy(c, rng, curve((x, 4), (x + 3, 20), (x - 2, 36), (x + 2, 58)))


@piece("wall2", 129, 130, style="writing")
@piece("wall2_arcade", 129, 130, style="arcade")
@piece("wall2_pipes", 129, 130, style="pipes")
def ceiling(c, rng, style):
    with c.at(0, 130, scale=(1, -1)):
        mass(c, rng, style)
    x = rng.uniform(14, 80)
    turf(c, rng, x, x + 30, 105, 12)
    barnacles(c, rng, rng.uniform(20, 110), 100)


def footing(c, rng, height):
    c.plate(box(6, height - 12, 32, 5, 2), LIMESTONE, gloss=0.1, axis=0)
    course(c, rng, 2, height - 7, 40, 7)


def column(c, rng, height):
    shaft(c, box(8, 14, 28, height - 22), 22, 28)
    footing(c, rng, height)
    c.plate([(3, 6), (41, 6), (36, 16), (8, 16)], LIMESTONE, gloss=0.1, axis=90)
    for x in steps(11, 33, 4):
        c.plate(blade((x, 16), (x + (x - 22) * 0.3, 6), 5.5), VERDIGRIS.toward(LIMESTONE.mid, 0.35), gloss=0.3, bevel=0.4)
    band(c, 6.5, 15.5, 31)
    ashlar(c, rng, 0.6, 0.6, 42.8, 6)
    if height > 70:
        for y in (43, 59):
            band(c, 7, y, 30, 2)
        frieze(c, rng, 8, 45, 28, 14)


def pillar(c, rng, tall, hangs):
    with c.at(0, tall * hangs, scale=(1, -1 if hangs else 1)):
        column(c, rng, tall)
    if hangs:
        ivy(c, rng, curve((12, 2), (20, tall * 0.16), (32, tall * 0.26), (33, tall * 0.5)))
    else:
        turf(c, rng, 3, 24, 1.5)
        ivy(c, rng, curve((33, tall * 0.55), (26, tall * 0.7), (12, tall * 0.78), (11, tall - 6)))
        barnacles(c, rng, 31, tall - 8, 4)


for name, tall in (("short", 52), ("tall", 92)):
    piece(f"wall_pillar_{name}", 44, tall, tall=tall, hangs=False)(pillar)
    piece(f"wall_pendant_{name}", 44, tall, tall=tall, hangs=True)(pillar)


@piece("wall_stump", 76, 48)
def stump(c, rng):
    """A snapped column, and one of its drums beside it."""
    shaft(c, [(8, 40), (8, 7), (12, 1), (17, 5), (21, 3), (26, 10), (31, 8), (36, 14), (36, 40)], 22, 28)
    footing(c, rng, 48)
    c.plate(star(59, 34, 14.5, 13, 16), LIMESTONE, gloss=0, flat=True)
    c.seam(ellipse(59, 34, 9), LIMESTONE)
    c.plate(box(56, 31, 6, 6), BRONZE, flat=True)
    turf(c, rng, 52, 66, 21.5)
    turf(c, rng, 11, 24, 6, 12)
    barnacles(c, rng, 44, 44)


@piece("wall_altar", 144, 54)
def altar(c, rng):
    for inset, top in ((0.6, 36), (22, 18), (44, 0.6)):
        width = 144 - inset * 2
        course(c, rng, inset + 1.5, top + 5, width - 3, 13, 17)
        dentils(c, inset + 1.5, top + 4, width - 3, 2.2)
        course(c, rng, inset, top, width, 4.2, 28)
        turf(c, rng, inset + 2, inset + 18, top + 1)
    for x in (14, 94):
        frieze(c, rng, x, 43.5, 36, 9)
    c.plate(path("M56,54 V32 Q56,20 72,13 Q88,20 88,32 V54"), BRONZE, gloss=0.3, flat=True)
    c.plate(path("M60,54 V33 Q60,23 72,17.5 Q84,23 84,33 V54"), BASALT.shaded(0.6), gloss=0, flat=True)
    c.glow(72, 38, 18, CYAN, 0.5, hot=False)
    c.lamp(star(72, 37, 10, 5, 2), CYAN)
    barnacles(c, rng, 112, 35)


@piece("wall_colossus", 96, 92)
def colossus(c, rng):
    """The head of a guardian, sunk to the chin."""
    with c.at(48, 50, -6):
        for side in (1, -1):
            with c.at(scale=(side, 1)):
                for i in reversed(range(6)):
                    c.plate(box(20, -20 + i * 11, 19 + i * 0.8, 12, 2), (LIMESTONE, VERDIGRIS.toward(BASALT.mid, 0.5))[i % 2], gloss=0.1, axis=0)
        c.plate(curve((0, -26), (27, -24, SHARP), (28, 6), (21, 30), (10, 43), (0, 45)).mirrored_x(), LIMESTONE, gloss=0.1, axis=90)
        for side in (1, -1):
            with c.at(scale=(side, 1)):
                c.plate([(8, 7), (25, 1), (23, 15), (15, 22)], LIMESTONE, gloss=0, flat=True, shadow=0.5)
                c.fill([(4, -8), (25, -12), (24, -1), (14, 3), (5, 1)], LIMESTONE.deep, 0.85)
                c.plate([(2, -11), (27, -17), (27, -10), (4, -4.5)], LIMESTONE, gloss=0, flat=True, shadow=2)
                if side < 0:
                    c.glow(15, -2, 13, CYAN, 0.6, hot=False)
                    c.lamp([(7, -1.5), (22, -6), (20, -1), (13, 0.6)], CYAN)
                    c.neon([(17, 3), (17, 12), (20, 15)], CYAN, 0.6)
        c.plate([(-2.5, -10), (2.5, -10), (7, 14), (0, 17), (-7, 14)], LIMESTONE, gloss=0.2, axis=90, shadow=2)
        c.plate(blob((-11, 27, SHARP), (0, 31.5), (11, 27, SHARP), (0, 25)), LIMESTONE, gloss=0.1)
        c.plate(blob((-12, 27.5, SHARP), (-3, 22), (0, 23), (3, 22), (12, 27.5, SHARP), (0, 26)), LIMESTONE.shaded(0.2), gloss=0.1)
        c.seam([(12, -20), (15, -8), (12, 4), (17, 14), (14, 24), (18, 33)], LIMESTONE, 0.9)
        for x in (-28, 28, -15, 15, 0):
            top = -47 + abs(x) * 0.3
            c.plate([(x - 8, -24), (x - 8, top + 5), (x, top), (x + 8, top + 5), (x + 8, -24)], LIMESTONE, gloss=0, flat=True)
            letter(c, rng, x, top + 10, 2.6, x != 15)
        band(c, -38, -26, 76, 6)
        c.eye(0, -23, 3.6, CYAN, BRONZE)
        turf(c, rng, 16, 38, -26, 14)
        ivy(c, rng, curve((-34, -22), (-37, -4), (-32, 12), (-36, 32)))
    for x, y, radius in ((11, 85, 9), (84, 84, 10), (25, 90, 7), (69, 91, 7)):
        c.plate(ellipse(x, y, radius).roughened(1.2, x), BASALT.toward(LIMESTONE.mid, 0.4), gloss=0, flat=True)
    barnacles(c, rng, 80, 80)


@piece("wall_lintel", 96, 34)
def lintel(c, rng):
    """A length of cornice that its glyphs keep afloat."""
    for x, width, depth in ((7, 20, 7), (69, 20, 7), (25, 46, 10)):
        c.plate([(x, 18), (x + width, 18), (x + width - 3, 19 + depth), (x + 3, 19 + depth)], BASALT, gloss=0, flat=True)
    c.eye(48, 26, 2.8, CYAN, BRONZE, halo=2.6)
    frieze(c, rng, 12, 7, 72, 11)
    for x in (2, 83):
        ashlar(c, rng, x, 6, 11, 13)
    band(c, 1, 18, 94)
    course(c, rng, 0.6, 0.6, 94.8, 6, 30)
    turf(c, rng, 56, 84, 1.5)
    ivy(c, rng, curve((10, 3), (13, 14), (10, 28)))


@piece("wall_bastion", 80, 60, hangs=False)
@piece("wall_keystone", 80, 60, hangs=True)
def bastion(c, rng, hangs):
    """One jamb of a doorway."""
    with c.at(0, 60 * hangs, scale=(1, -1 if hangs else 1)):
        for y in (47, 34, 21, 8):
            course(c, rng, 4, y, 72, 13, 20, LIMESTONE.shaded(0.25))
        for x in (1.5, 66.5):
            shaft(c, box(x, 8, 12, 46), x + 6, 12)
            band(c, x - 0.8, 11, 13.6)
            ashlar(c, rng, x - 0.8, 53, 13.6, 7)
        dentils(c, 1.5, 7, 77)
        course(c, rng, 0.6, 0.6, 78.8, 6.6, 26)
        medallion(c, rng, 40, 33, 18)
    turf(c, rng, 6, 34, 1.5, 12)
    barnacles(c, rng, 60, 46)
