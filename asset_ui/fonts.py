"""The game's font files: packaged typefaces under the names of their roles, and the number font, drawn here."""

import math
import shutil

from art import *
from asset_ui import _typefaces as faces
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


@emit("fonts/system.ttf", face=faces.PLAIN)
@emit("fonts/system-bold.ttf", face=faces.PLAIN_BOLD)
@emit("fonts/caption.ttf", face=faces.WIDE_BOLD)
@emit("fonts/panel.ttf", face=faces.WIDE)
@emit("fonts/gauge.ttf", face=faces.PIXEL)
@emit("fonts/note.ttf", face=faces.WIDE)
@emit("fonts/note-bold.ttf", face=faces.WIDE_BOLD)
def packaged(target, face):
    shutil.copyfile(face, target)


# The screens place a number by the top of its box and give generous sizes, so the digits are small and sit low in
# their em of 1000: 655 to 1015 below the top.
ASCENT, DESCENT = 1015, 60
DIGIT_HEIGHT, STROKE = 360, 72
DIGIT_ADVANCE, POINT_ADVANCE = 310, 140
SLANT = 0.16

# Centre lines on a grid 4 wide and 6 high, y down. One that ends where it starts is a loop.
STROKES = {
    "0": ["M1,0 H3 L4,1 V5 L3,6 H1 L0,5 V1 L1,0"],
    "1": ["M0.7,0 H2.1 V6", "M0.4,6 H3.8"],
    "2": ["M0.1,0 H3 L4,1 V2.2 L3.2,3 H1 L0,4 V6 H4"],
    "3": ["M0,0 H3 L4,1 V2.2 L3.2,3 H1.5", "M2.4,3 H3.2 L4,3.8 V5 L3,6 H0"],
    "4": ["M0,0 V3 L1,4 H3.6", "M3.8,0 V6"],
    "5": ["M3.8,0 H0 V2.8 H3 L4,3.8 V5 L3,6 H0"],
    "6": ["M3.5,0 H1 L0,1 V5 L1,6 H3 L4,5 V3.8 L3,2.8 H0.2"],
    "7": ["M0,0 H4 V1.6 L1.8,4 V6"],
    "8": ["M1,0 H3 L3.9,0.9 V2.1 L3,3 H1 L0.1,2.1 V0.9 L1,0", "M0.9,3 H3.1 L4,3.9 V5 L3,6 H1 L0,5 V3.9 L0.9,3"],
    "9": ["M0.5,6 H3 L4,5 V1 L3,0 H1 L0,1 V2.2 L1,3.2 H3.8"],
    ".": ["M0.3,5.9 V6"],
    "-": ["M0.6,3.2 H3.4"],
    "+": ["M0.4,3.2 H3.6", "M2,1.6 V4.8"],
    "x": ["M0.6,2.6 L3.4,5.7", "M3.4,2.6 L0.6,5.7"],
    "e": ["M3.5,6 H1 L0,5 V2.4 L1,1.4 H3 L4,2.4 V3.7 H0.2"],
    # "NONE" stands where a pop-up is given no score.
    "N": ["M0.2,6 V0", "M0.5,0.5 L3.5,5.5", "M3.8,6 V0"],
    "O": ["M1.5,0 H2.5 L4,1.5 V4.5 L2.5,6 H1.5 L0,4.5 V1.5 L1.5,0"],
    "E": ["M3.8,0 H0.2 V6 H3.8", "M0.2,3 H3"],
    " ": [],
}


def offset(line, reach, is_loop):
    """The line moved sideways by `reach`, with mitred corners."""
    moved = []
    for i, point in enumerate(line):
        before = line[i - 1] if is_loop or i else None
        after = line[(i + 1) % len(line)] if is_loop or i + 1 < len(line) else None
        arriving = bearing(before, point) if before else bearing(point, after)
        bend = ((bearing(point, after) - arriving + 180) % 360 - 180) if after else 0
        moved.append(polar(reach / math.cos(math.radians(bend / 2)), arriving + bend / 2 + 90, point))
    return Shape(moved)


def contours(data):
    """The outlines of one stroke, in font units: ink clockwise, as TrueType has it, and holes against it."""
    cell = (DIGIT_HEIGHT - STROKE) / 6
    line = path(data).scaled(cell * 0.92, -cell).moved(STROKE * 0.6, DIGIT_HEIGHT - STROKE / 2)
    if line[0] == line[-1]:
        hole, ink = sorted((offset(line[:-1], side * STROKE / 2, True) for side in (1, -1)), key=lambda s: abs(s.area))
        return [ink, hole[::-1]] if ink.area < 0 else [ink[::-1], hole]
    line[0] = polar(STROKE / 2, bearing(line[1], line[0]), line[0])
    line[-1] = polar(STROKE / 2, bearing(line[-2], line[-1]), line[-1])
    ink = Shape(offset(line, STROKE / 2, False) + offset(line, -STROKE / 2, False)[::-1])
    return [ink if ink.area < 0 else ink[::-1]]


def glyph(strokes):
    pen = TTGlyphPen(None)
    for contour in (contour for data in strokes for contour in contours(data)):
        first, *rest = [(round(x + y * SLANT), round(y)) for x, y in contour]
        pen.moveTo(first)
        for point in rest:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


@emit("fonts/ombrax.ttf", ascent=ASCENT)
@emit("fonts/ombrax-ios.ttf", ascent=ASCENT - 215)
@emit("fonts/ombrax-android.ttf", ascent=ASCENT - 440)
def number_font(target, ascent):
    """The phones' cuts sit higher by as much as the screens lower their numbers there."""
    names = {character: f"uni{ord(character):04X}" for character in STROKES}
    glyphs = {".notdef": glyph([])} | {names[character]: glyph(strokes) for character, strokes in STROKES.items()}
    font = FontBuilder(1000, isTTF=True)
    font.updateHead(created=0, modified=0)
    font.setupGlyphOrder(list(glyphs))
    font.setupCharacterMap({ord(character): name for character, name in names.items()})
    font.setupGlyf(glyphs)
    advances = {name: POINT_ADVANCE if name == names["."] else DIGIT_ADVANCE for name in glyphs}
    font.setupHorizontalMetrics({name: (advances[name], getattr(glyphs[name], "xMin", 0)) for name in glyphs})
    font.setupHorizontalHeader(ascent=ascent, descent=-DESCENT)
    font.setupNameTable({"familyName": "Ombrax", "styleName": "Regular"})
    font.setupOS2(sTypoAscender=ascent, sTypoDescender=-DESCENT, usWinAscent=ascent, usWinDescent=DESCENT)
    font.setupPost()
    font.save(target)
