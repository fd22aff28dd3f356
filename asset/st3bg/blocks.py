"""The glyph block of the ruins and its flash. The block is also drawn additively, so its rim is its brightest part."""

from art import *

FACE = RUIN.toward(CYAN.dark, 0.2).shaded(0.45)  # dark enough, even doubled, for a white bullet to cross it
FRAME = Ramp(RUIN.deep, RUIN.dark, mix(RUIN.mid, RUIN.light, 0.4), RUIN.light, CYAN.light)


def glyph(c, width):
    c.neon(ellipse(0, 0, 21), CYAN, width, closed=True)
    c.neon(star(0, 0, 10, None, 4), CYAN, width, closed=True)
    for _ in c.around(4):
        c.neon(arc(0, 0, 36, 22, 68), CYAN, width * 0.8)
        c.neon([(-6, -33), (0, -41), (6, -33)], CYAN, width * 0.8, closed=True)


@picture("asset/st3bg/wall4.png", 128, 128)
def block(c):
    c.outline = 1.2
    c.stone(box(-62.5, -62.5, 125, 125, 5), FACE, seed=3, grain=0.09, cracks=4)
    for _ in c.around(4):
        c.plate([(-58, -62.5), (58, -62.5), (46, -49), (-46, -49)], FRAME, gloss=0, bevel=1.6, flat=True)
        c.vents((-24, -56), (24, -56), 7, 5, FRAME)
    for _ in c.around(4):
        c.plate([(-62.5, -58), (-58, -62.5), (-36, -62.5), (-36, -50), (-50, -36), (-62.5, -36)], FRAME, gloss=0, bevel=1.6, flat=True)
        c.eye(-51, -51, 3.6, CYAN, None, halo=2)
    c.plate(ellipse(0, 0, 26), FACE.shaded(0.4), gloss=0, flat=True)
    c.neon(box(-61, -61, 122, 122, 5), CYAN, 1.5, closed=True)
    glyph(c, 1.7)


@picture("asset/st3bg/wall4_light.png", 168, 168, twin=False)
def flash(c):
    with c.blurred(6):
        c.line(box(-60, -60, 120, 120, 5), CYAN.mid, 10, 0.7, closed=True)
    c.glow(0, 0, 62, CYAN, 0.35, hot=False)
    c.neon(box(-61, -61, 122, 122, 5), CYAN, 1.6, closed=True)
    glyph(c, 2.6)
