"""Words as outlines, taken from the packaged typefaces."""

from functools import cache

from art import *
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from ._typefaces import *

ANCHORS = {"start": 0, "middle": 0.5, "end": 1}


@cache
def _typeface(face):
    font = TTFont(face)
    glyphs, names = font.getGlyphSet(), font.getBestCmap()
    capital = BoundsPen(glyphs)
    glyphs["H"].draw(capital)
    return glyphs, names, capital.bounds[3]


class Words:
    """One line whose capitals are `height` tall and centred on `y`. `spacing` and `slant` are shares of that height."""

    def __init__(self, text, x, y, height, face=WIDE_BOLD, spacing=0.08, anchor="middle", slant=0):
        glyphs, names, capital = _typeface(face)
        scale, gap = height / capital, spacing * height
        letters = [glyphs[names[ord(character)]] for character in text]
        self.width = sum(letter.width * scale + gap for letter in letters) - gap
        self.left = x - self.width * ANCHORS[anchor]
        self.top, self.bottom = y - height / 2, y + height / 2
        pen, cursor = SVGPathPen(glyphs, ntos="{:.2f}".format), self.left
        for letter in letters:
            letter.draw(TransformPen(pen, (scale, 0, slant * scale, -scale, cursor, self.bottom)))
            cursor += letter.width * scale + gap
        self._data = pen.getCommands()

    def draw(self, c, paint, weight=0, opacity=1, drop=0):
        """`weight` thickens every stroke; `drop` lowers the whole, for a shadow."""
        stroke = f'stroke="{paint}" stroke-width="{weight}"' if weight else ""
        c.raw(f'<path d="{self._data}" transform="translate(0 {drop})" fill="{paint}" {stroke} opacity="{opacity}"/>')

    def inlay(self, c, ramp, weight=0):
        """Polished letters with a dark rim, legible on anything."""
        rim = weight + 1.5 + (self.bottom - self.top) / 14
        self.draw(c, INK, rim, 0.55, drop=rim / 3)
        self.draw(c, mix(ramp.deep, INK), rim)
        tones = [(0, ramp.shine), (0.48, ramp.light), (0.56, mix(ramp.mid, ramp.light, 0.35)), (1, ramp.light)]
        self.draw(c, c.linear((0, self.top), (0, self.bottom), tones), weight)
