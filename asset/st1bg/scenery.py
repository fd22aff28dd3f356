"""The harmless scenery behind stage 1's land: trees, ruins, the canyon's far side and the depths of the cave."""

import numpy as np
from PIL import Image

from art import *
from asset.cmbg._masonry import *
from asset.st1bg._props import *
from asset.st1bg._rock import *

HAZE = "#d3b4bf"
MURK = "#101632"
GLIMMER = "#1d4c62"
WORN = Ramp("#55456a", "#86657c", "#bf9080", "#e8bd90", "#fde6b8")
FAR_ZOOM = 1.25  # pixels a unit: what is far is soft, and needs fewer


def near(name, width, height):
    """Declares something that stands just behind the ground, drawn in units from its top left."""

    def declare(draw):
        @painting(f"asset/st1bg/{name}.png", width * ZOOM, height * ZOOM)
        def paint(*size):
            return tinted(weathered(*size, in_units(draw, 0), DAWN.shine), HAZE, 0.3)

        return draw

    return declare


def far(name, top=0, bottom=SCREEN, lean=None, **extra):
    """Declares a backdrop one tile wide, from `top` to `bottom` of the screen; its function returns a sheet."""

    def declare(paint):
        @painting(f"asset/st1bg/{name}.png", int(TILE * FAR_ZOOM) + 2, int((bottom - top) * FAR_ZOOM), lean=lean)
        def reduced(width, height):
            area = (MARGIN, MARGIN + top * ZOOM, MARGIN + width / FAR_ZOOM * ZOOM, MARGIN + bottom * ZOOM)
            return to_pillow(paint(**extra)).resize((width, height), Image.LANCZOS, area)

        return paint

    return declare


@near("pine", 56, 50)
def lone_pine(c):
    pine(c, 27, 50, 37, 1)


@near("grove", 84, 42)
def grove(c):
    pine(c, 55, 42, 34, 5)
    pine(c, 22, 42, 26, 9)
    foliage(c, 42, 39, 40, 10, 3)


@near("colonnade", 124, 76)
def colonnade(c):
    tower(c, 102, 8, 76, 20, WORN, 4)
    arcade(c, 8, 34, 76, 21, 4, WORN, fallen=(2,))
    for x in (14, 44):
        vines(c, x, 34, 22, x)
    foliage(c, 70, 73, 30, 9, 6)


def crag(outline, seed, haze):
    face = rock(outline, seed, size=(26, 84), ink=0)
    return tinted(face, HAZE, haze + 0.3 * smoothstep(110, 235, Y))


@far("cliffs")
def cliffs():
    back = floor((4, 250), (20, 150), (30, 70), (28, 44), (110, 44), (120, 96), (210, 100), (222, 60), (290, 60), (296, 140), (316, 250))
    front = floor((50, 250), (76, 170), (88, 110), (112, 104), (120, 30), (112, -30), (226, -30), (214, 50), (226, 130), (250, 136), (276, 250))
    return over(crag(back, 1, 0.66), crag(front, 2, 0.5))


@far("archway")
def archway():
    back = floor((20, 250), (50, 150), (110, 146), (124, 112), (180, 112), (196, 170), (270, 176), (300, 250))
    span = shape([(4, 280), (22, 160), (30, 70), (52, 20), (80, -30), (250, -30), (282, 40), (294, 140), (316, 280), (236, 280), (238, 150), (220, 84), (186, 52), (136, 50), (100, 80), (84, 150), (92, 280)])
    return over(crag(back, 3, 0.68), crag(span, 4, 0.5))


@far("wreckage", 152)
def wreckage():
    def ruins(c):
        wheel(c, 104, 212, 44, WORN, 150, 350)
        tower(c, 236, 172, 240, 17, WORN, 7)

    rubble = floor((0, 215), (40, 215), (56, 203), (100, 205), (120, 214), (190, 213), (204, 198), (256, 200), (272, 215), (320, 215))
    bank = tinted(rock(rubble, 5, size=(22, 20), ink=0, turf=0), "#b596b0", 0.5)
    return over(tinted(weathered(WIDTH, HEIGHT, in_units(ruins), DAWN.shine), HAZE, 0.2), tinted(bank, WORN.deep, 0.85 * smoothstep(204, 232, Y)))


@far("skerries", 30, 150)
def skerries():
    """Far islands, which tell of the land ahead."""
    isle = shape([(-30, 0), (30, 0), (31, 7), (20, 16), (15, 28), (8, 21), (0, 42), (-9, 24), (-18, 20), (-22, 26), (-31, 8)])
    sheet = wash(HAZE, np.zeros_like(X))
    for i, (x, y, size) in enumerate(((36, 104, 0.45), (284, 70, 0.4), (226, 116, 0.6), (126, 72, 1))):
        def crown(c):
            with c.at(x, y, scale=size):
                if size == 1:
                    tower(c, 12, -34, 2, 11, WORN, 5)
                pine(c, -12, 2, 20, i)

        land = over(drawn(crown), rock(isle.scaled(size * (-1) ** i, size).moved(x, y), i, size=(16, 26), ink=0, turf=size * 0.7))
        sheet = over(sheet, tinted(land, mix(DAWN.dark, HAZE, y / 170), 0.78 - 0.24 * size))
    return sheet


def pillar(x, waist, lean):
    """A stalactite and a stalagmite that have met."""
    girths = ((-30, 4.2), (30, 2.6), (70, 1.4), (115, 1), (160, 1.5), (200, 2.8), (270, 4.4))
    left, right = ([(x + lean * (y - 120) / 120 + side * waist * girth, y) for y, girth in girths] for side in (-1, 1))
    return Shape(left + right[::-1])


def dripstone(seed, reach):
    """Rows of far teeth from above and below, as a mask."""
    above, below = (np.abs(grain((70, 2000), seed + i, 3, 0.6)[:1]) for i in (0, 1))
    return np.maximum(smoothstep(1, -1, Y - reach * (1.15 - 2.4 * above)), smoothstep(1, -1, SCREEN - Y - reach * (1.05 - 2.2 * below)))


def cavern(pillars, seed, ruins=None):
    air = colourise(bell(Y - 135, 75) * (0.85 + grain(320, 20, 3) * 0.5), [MURK, "#162c4a", GLIMMER])
    sheet = over(air, wash("#15284a", 0.7 * dripstone(21, 92)))
    if ruins:
        sheet = over(sheet, tinted(weathered(WIDTH, HEIGHT, in_units(ruins), RUIN.light), "#173450", 0.52))
    sheet = over(sheet, wash("#111a38", 0.9 * dripstone(31, 62)))
    for i, outline in enumerate(pillars):
        stone = rock(outline, seed + i, 1.0, (18, 70), 0, 0)
        sheet = over(sheet, tinted(tinted(stone, "#16264a", 0.72), MURK, 0.5 * (1 - bell(Y - 125, 90))))
    return dithered(sheet)


@far("cavern", lean=0.7)
def pillared_cavern():
    def aqueduct(c):
        arcade(c, 84, 124, 240, 32, 5, RUIN, fallen=(3,))

    return cavern([pillar(74, 9, 8), pillar(246, 13, -6)], 6, aqueduct)


@far("engine_hall", lean=0.7)
def engine_hall():
    def engine(c):
        c.glow(160, 128, 110, RUIN.toward(CYAN.dark, 0.4), 0.8, hot=False)
        tower(c, 160, 60, 250, 30, RUIN, 2, FIRE.light)
        wheel(c, 160, 128, 84, RUIN, lights=FIRE.mid)

    return cavern([pillar(48, 7, -4), pillar(276, 6, 5)], 9, engine)


@far("cave_mouth", inward=1)
@far("cave_exit", inward=-1)
def opening(inward):
    """The mountain's flank, which darkens into the cave."""
    edge = [(20, -30), (44, 30), (84, 70), (98, 120), (88, 165), (56, 205), (30, 270), (360, 270), (360, -30)]
    flank = crag(Shape(edge).scaled(inward, 1, (TILE / 2, 0)), 11, 0.25)
    depth = TILE / 2 + (X - TILE / 2) * inward - 40 * bell(Y - 125, 80) + grain((60, 200), 12) * 40
    flank = tinted(flank, "#1b1c40", 0.92 * smoothstep(30, 150, depth))
    return over(flank, thinned(cavern([], 0), smoothstep(130, 250, depth)))
