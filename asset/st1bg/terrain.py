"""Stage 1's solid land, in game units at screen height. The walls in stage1/terrain.cpp lie just inside these outlines.

Ground tiles meet at y 212, cave roofs at y 22 and the scorpion's flats at y 229.
"""

import numpy as np

from art import *
from asset.st1bg._props import *
from asset.st1bg._rock import *

DUSK = smoothstep(70, 270, X)  # from daylight into the cave


def piece(name, outline, ledges=(), gloom=0.0, turf=1.0):
    """Declares a piece from its outline, the ledges that jut out of its face, and a function that draws its fittings."""
    _, top, right, bottom = outline.bounds
    width, top, bottom = min(TILE, right + 6), max(0, top - 8), min(SCREEN, bottom + 8)
    seed = sum(name.encode())

    def declare(fittings):
        def dress(c):
            c.outline = 0.35
            fittings(c)
            sprout(c, outline, along(gloom), along(turf), seed)

        @painting(f"asset/st1bg/{name}.png", (width + 1) * ZOOM, (bottom - top) * ZOOM)
        def paint(*_):
            sheet = rock(outline, seed, gloom, turf=turf)
            for i, ledge in enumerate(ledges):
                sheet = shadowed(sheet, rock(ledge, seed + i + 1, gloom, (22, 24), 0.6, turf * 0.8))
            return cropped(shadowed(sheet, drawn(dress), 2), width, top, bottom)

        return fittings

    return declare


def along(field):
    """A number or a field, as its value at each unit of the tile's width."""
    return np.broadcast_to(field, X.shape)[0, MARGIN::ZOOM]


def sprout(c, outline, gloom_at, turf_at, seed):
    """Grass, or toadstools in the dark, wherever the outline is a level top."""
    rng = seeded(seed)
    for a, b in zip(outline, outline[1:]):
        if b[0] - a[0] > 2 * abs(b[1] - a[1]):
            for _ in range(int((b[0] - a[0]) / 9)):
                x, y = lerp(a, b, rng.random())
                if 8 < x < TILE - 8 and turf_at[int(x)] > 0.5 and outline.contains(x, y + 3):
                    if gloom_at[int(x)] < 0.5:
                        tuft(c, x, y, seed + int(x))
                    elif rng.random() < 0.35:
                        toadstools(c, x, y, seed + int(x))


def shelf(left, right, top):
    """A ledge that rises from the foot of the screen."""
    return floor((left - 12, 250), (left - 3, top + 9), (left, top), (right, top + 1), (right + 5, top + 10), (right + 16, 250))


@piece("islet", shape([(6, 10), (66, 10), (68, 19), (58, 30), (50, 34), (41, 54), (33, 46), (27, 34), (14, 28), (5, 18)]))
def islet(c):
    vines(c, 18, 13, 26, 1)
    foliage(c, 58, 11, 13, 6, 2)


@piece("island", shape([(6, 10), (120, 10), (124, 21), (112, 34), (104, 52), (95, 42), (84, 50), (70, 78), (58, 70), (48, 48), (38, 44), (30, 54), (22, 34), (8, 24)]))
def island(c):
    gear(c, 72, 36, 10)
    vines(c, 24, 13, 34, 3)
    vines(c, 88, 13, 30, 4)
    foliage(c, 113, 11, 16, 7, 5)


@piece("citadel", shape([(6, 28), (52, 28), (58, 10), (138, 10), (144, 28), (184, 28), (186, 38), (172, 52), (156, 60), (146, 74), (70, 74), (60, 62), (46, 58), (36, 66), (26, 48), (8, 40)]))
def citadel(c):
    masonry(c, 57, 139, 9.5, 3, 6)
    conduit(c, 76, 132, 54, FIRE)
    vines(c, 64, 12, 32, 7)
    vines(c, 166, 31, 28, 8)
    foliage(c, 13, 28, 15, 7, 9)


@piece("shore", floor((58, 250), (46, 226), (28, 214), (10, 202), (7, 190), (128, 190), (138, 201), (200, 201), (214, 212), (320, 212)), [shelf(112, 170, 222)])
def shore(c):
    vines(c, 22, 193, 34, 10)
    gear(c, 78, 222, 13)
    foliage(c, 134, 198, 20, 9, 11)
    foliage(c, 232, 212, 22, 8, 12)


@piece("meadow", floor((0, 212), (56, 212), (72, 205), (150, 205), (168, 215), (256, 215), (276, 212), (320, 212)), [shelf(70, 112, 226)])
def meadow(c):
    conduit(c, 182, 250, 232)
    foliage(c, 62, 210, 20, 8, 13)
    vines(c, 136, 208, 20, 14)


@piece("terrace", floor((0, 212), (34, 212), (42, 203), (41, 190), (102, 190), (110, 180), (108, 166), (202, 166), (203, 178), (212, 192), (262, 192), (266, 204), (278, 212), (320, 212)), [shelf(128, 190, 204), shelf(84, 140, 224)])
def terrace(c):
    vines(c, 122, 169, 28, 15)
    vines(c, 192, 169, 24, 16)
    gear(c, 232, 224, 15)
    gear(c, 254, 234, 8)
    foliage(c, 104, 188, 16, 8, 17)
    foliage(c, 160, 203, 24, 8, 18)


@piece("hollow", floor((0, 212), (20, 212), (29, 204), (30, 194), (70, 194), (74, 210), (86, 222), (230, 222), (241, 212), (243, 198), (286, 198), (290, 207), (300, 212), (320, 212)))
def hollow(c):
    vines(c, 44, 197, 26, 19)
    foliage(c, 86, 220, 20, 8, 20)
    foliage(c, 232, 219, 18, 8, 21)


@piece("causeway", floor((0, 212), (28, 212), (34, 205), (286, 205), (292, 212), (320, 212)))
def causeway(c):
    masonry(c, 32, 288, 204.5, 4, 22)
    conduit(c, 120, 200, 228, FIRE)
    for x in (58, 104, 226, 270):
        vines(c, x, 206, 24, x)
    foliage(c, 30, 210, 18, 8, 23)


@piece("butte", floor((0, 212), (46, 212), (70, 198), (82, 174), (90, 156), (85, 140), (162, 140), (160, 158), (174, 178), (222, 178), (228, 198), (252, 212), (320, 212)), [shelf(98, 150, 188), shelf(140, 206, 218)])
def butte(c):
    vines(c, 100, 143, 32, 24)
    vines(c, 210, 181, 26, 25)
    foliage(c, 124, 187, 22, 8, 26)
    foliage(c, 256, 211, 20, 8, 27)


@piece("spires", floor((0, 212), (30, 212), (50, 198), (60, 178), (54, 168), (56, 160), (94, 160), (95, 170), (88, 180), (96, 200), (114, 214), (184, 214), (202, 196), (212, 170), (205, 158), (207, 148), (248, 148), (250, 160), (242, 172), (250, 196), (274, 212), (320, 212)), [shelf(204, 240, 212)])
def spires(c):
    vines(c, 66, 163, 24, 28)
    vines(c, 236, 151, 30, 29)
    gear(c, 76, 222, 12)
    foliage(c, 180, 213, 20, 8, 30)


@piece("overhang", roof((4, -10), (16, 14), (40, 24), (54, 46), (66, 42), (80, 66), (150, 66), (158, 80), (168, 52), (190, 42), (204, 20), (226, 10), (236, -10)), turf=0)
def overhang(c):
    for x, y in ((44, -2), (96, 6), (176, -2), (136, -4)):
        vines(c, x, y, 44, x)
        foliage(c, x, y + 2, 24, 10, x)


@piece("descent", floor((0, 212), (90, 212), (104, 219), (180, 220), (204, 229), (320, 229)), turf=smoothstep(220, 110, X))
def descent(c):
    foliage(c, 100, 216, 18, 7, 31)


@piece("flats1", floor((0, 229), (320, 229)), turf=0)
def paved_flats(c):
    masonry(c, 60, 230, 228.8, 2, 32)


@piece("flats2", floor((0, 229), (320, 229)), turf=0)
def bare_flats(c):
    masonry(c, 40, 96, 228.8, 2, 33)
    conduit(c, 170, 250, 237)


@piece("mouth_floor", floor((0, 212), (70, 212), (92, 204), (104, 192), (170, 192), (182, 204), (214, 212), (320, 212)), [shelf(150, 200, 222)], DUSK)
def mouth_floor(c):
    masonry(c, 103, 171, 191.5, 3, 34)
    crystals(c, 250, 226, 13, -80, 35)


@piece("mouth_roof", roof((22, -10), (34, 16), (58, 28), (72, 54), (88, 50), (102, 76), (114, 56), (170, 56), (182, 70), (194, 44), (236, 36), (246, 52), (258, 30), (286, 22), (320, 22)), gloom=DUSK, turf=0)
def mouth_roof(c):
    gear(c, 140, 22, 20)
    for x in (52, 84, 112):
        vines(c, x, -2, 52, x)
        foliage(c, x, 1, 26, 10, x)


@piece("exit_floor", floor((0, 212), (90, 212), (120, 204), (132, 196), (196, 196), (210, 206), (240, 212), (320, 212)), [shelf(110, 160, 222)], 1 - DUSK)
def exit_floor(c):
    crystals(c, 56, 227, 13, -100, 36)
    foliage(c, 236, 211, 22, 8, 37)


@piece("exit_roof", roof((0, 22), (36, 22), (62, 32), (72, 52), (84, 36), (130, 44), (142, 66), (154, 50), (206, 50), (218, 62), (232, 38), (262, 26), (284, 12), (294, -10)), gloom=1 - DUSK, turf=0)
def exit_roof(c):
    conduit(c, 90, 170, 20, FIRE)
    for x in (222, 258):
        vines(c, x, -2, 44, x)
        foliage(c, x, 1, 26, 10, x)


@piece("grotto", floor((0, 212), (36, 212), (50, 202), (60, 174), (68, 198), (80, 206), (160, 206), (172, 196), (180, 180), (188, 200), (200, 214), (270, 214), (286, 212), (320, 212)), [shelf(150, 190, 224)], 1.0)
def grotto(c):
    crystals(c, 62, 220, 18, -95, 38)
    crystals(c, 250, 232, 12, -70, 39)


@piece("stair", floor((0, 212), (30, 212), (42, 192), (92, 192), (100, 180), (102, 164), (190, 164), (200, 150), (208, 174), (216, 188), (262, 188), (270, 204), (286, 212), (320, 212)), [shelf(70, 124, 216)], 1.0)
def stair(c):
    gear(c, 166, 204, 19)
    gear(c, 194, 224, 11)
    crystals(c, 122, 192, 16, -110, 40)
    crystals(c, 244, 218, 14, -70, 41)


@piece("basin", floor((0, 212), (26, 212), (40, 216), (280, 216), (294, 212), (320, 212)), gloom=1.0)
def basin(c):
    conduit(c, 56, 140, 231, FIRE)
    conduit(c, 190, 262, 229, FIRE)
    gear(c, 165, 236, 11)


@piece("vault", roof((0, 22), (24, 22), (36, 28), (43, 46), (52, 26), (150, 26), (158, 32), (164, 44), (172, 26), (270, 26), (280, 38), (290, 22), (320, 22)), gloom=1.0, turf=0)
def vault(c):
    conduit(c, 72, 136, 13, FIRE)
    crystals(c, 236, 8, 13, 80, 42)
    vines(c, 190, 4, 24, 43, LICHEN)


@piece("fangs", roof((0, 22), (26, 22), (40, 34), (52, 72), (64, 38), (76, 32), (110, 32), (120, 48), (132, 92), (146, 50), (156, 60), (166, 32), (216, 32), (228, 44), (240, 78), (252, 40), (266, 50), (276, 26), (296, 22), (320, 22)), gloom=1.0, turf=0)
def fangs(c):
    crystals(c, 134, 22, 20, 95, 44)
    crystals(c, 242, 16, 14, 75, 45)
    vines(c, 60, 4, 34, 46, LICHEN)


@piece("keel", roof((0, 22), (28, 22), (52, 36), (62, 60), (74, 52), (92, 86), (200, 86), (208, 100), (218, 72), (238, 58), (248, 66), (260, 36), (290, 22), (320, 22)), gloom=1.0, turf=0)
def keel(c):
    gear(c, 140, 34, 24)
    gear(c, 176, 22, 13)
    conduit(c, 106, 190, 71, FIRE)
    crystals(c, 226, 30, 16, 70, 47)
    vines(c, 84, 10, 40, 48, LICHEN)
