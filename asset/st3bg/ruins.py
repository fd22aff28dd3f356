"""The drowned city. It is drawn at half size and turns, so every row is as tall as the field's diagonal."""

import numpy as np

from art import *
from asset.cmbg._air import *
from asset.cmbg._masonry import *

TALL = 1040
PERIOD = 512
WATER = [(0, "#358f92"), (260, "#24747e"), (430, "#155464"), (600, "#0d3d50"), (780, "#07222f"), (TALL, DEPTHS.deep)]
STONE = RUIN.shaded(0.25)
GLYPH = mix(CYAN.mid, DEPTHS.light, 0.35)
KELP = MOSS.toward(DEPTHS.dark, 0.5)


def drowned(image, murk, silt=0.0):
    """Seen through water, which swallows the share `murk` of it, and `silt` more toward the bottom."""
    height, width = image.shape[:2]
    share = (murk + silt * smoothstep(480, 800, rows(width, height)))[..., None]
    return np.dstack([image[..., :3] + (gradient(width, height, WATER) - image)[..., :3] * np.minimum(share, 1), image[..., 3]])


def sunbeams(width, height, spacing, seed):
    """Shafts that slant down from the upper left."""
    beams = smoothstep(0.42, 0.95, noise(width, 1, (spacing, 1), seed, 3, 0.6)[0])
    return blur(np.stack([np.roll(beams, int(y * 0.32)) for y in range(height)]), 2.5)


# Its copies stand one period apart and overlap, so that even the first covers the field to its left.
@painting("asset/st3bg/bglayer1.png", TALL, TALL, lean=0.35)
def city(width, height):
    def far(c):
        for i, (x, top, girth) in enumerate(((20, 400, 40), (96, 452, 30), (168, 318, 52), (250, 430, 34), (330, 372, 44), (410, 470, 28), (462, 424, 32))):
            tower(c, x, top, TALL, girth, STONE, i, GLYPH)
        arcade(c, 0, 540, TALL, PERIOD / 12, 12, STONE, fallen=(2, 7, 8))

    def middle(c):
        wheel(c, 330, 560, 104, STONE, 120, 400, GLYPH)
        with c.at(104, TALL, -3):
            tower(c, 0, -640, 0, 76, STONE, 12, GLYPH)
        arcade(c, 0, 628, TALL, PERIOD / 6, 6, STONE, fallen=(4,))

    def near(c):
        for i, (x, top, girth) in enumerate(((40, 700, 70), (210, 668, 88), (400, 716, 110))):
            tower(c, x, top, TALL, girth, STONE, 30 + i, GLYPH)
        for i in range(9):
            weed(c, i * PERIOD / 9, 830, -130 - i * 37 % 70, KELP, i)

    y = rows(PERIOD, height)
    far, middle, near = (weathered(PERIOD, height, draw, DEPTHS.shine, MOSS.dark, i, tiled=True) for i, draw in enumerate((far, middle, near)))
    ripples = smoothstep(0.1, 0, abs(noise(PERIOD, height, (64, 18), 4, 2) - 0.5)) * smoothstep(400, 200, y)
    specks = blur((np.random.RandomState(2).rand(height, PERIOD) > 0.9993) * 1.0, 0.9)
    scene = over(
        gradient(PERIOD, height, WATER),
        wash(DEPTHS.shine, blur(ripples, 1.5) * 0.13),
        drowned(softened(far, 1.1), 0.66, 0.3),
        wash(DEPTHS.shine, sunbeams(PERIOD, height, 90, 5) * smoothstep(800, 200, y) * 0.26),
        drowned(softened(middle, 0.6), 0.46, 0.3),
        drowned(near, 0.42, 0.25),
        wash(DEPTHS.shine, specks * 1.5),
    )
    return repeated(dithered(scene), width)


# Rows 2 and 3 come round again just beyond the field's edge: any wider and they would be seen to appear.
@painting("asset/st3bg/bglayer2.png", 396, TALL, lean=0.7)
def gateway(width, height):
    def draw(c):
        dark = STONE.shaded(0.3)
        arcade(c, 62, 236, TALL, 272, 1, dark)
        for x in (62, 334):
            tower(c, x, 60, TALL, 86, dark, x, mix(GLYPH, dark.mid))
        for i, x in enumerate((120, 150, 176, 236, 268)):
            weed(c, x, 322 + abs(x - 198) * 0.62, 70 + i * 29 % 50, KELP, i)
        wheel(c, 198, 296, 40, STONE, lights=GLYPH)
        for i, x in enumerate((36, 104, 292, 362)):
            weed(c, x, 860, -210, KELP, 9 + i)

    return drowned(weathered(width, height, draw, DEPTHS.shine, MOSS.dark, 6), 0.34, 0.15)


@painting("asset/st3bg/bglayer3.png", 196, TALL, lean=0.6)
def column(width, height):
    def draw(c):
        dark = STONE.shaded(0.4)
        drum(c, 98, 0, 64, TALL, dark)
        for turn in steps(-70, 70, 7):
            x = 98 + polar(30, turn)[1]
            c.line([(x, 0), (x, TALL)], dark.deep, 2.4, 0.5)
        for i, y in enumerate((110, 340, 690, 930)):
            drum(c, 98, y, 74, y + 34, dark)
            for x in steps(74, 122, 4):
                c.line([(x - 3, y + 27), (x - 3, y + 14), (x + 3, y + 14 + (x + i * 5) % 9)], GLYPH, 2, 0.55)
            for ledge in (y, y + 34):
                cornice(c, 98, ledge, 74, dark)
            weed(c, 68 + i % 2 * 58, y + 36, 130, KELP, i)
        for x in (46, 146):
            weed(c, x, 900, -260, KELP, x)

    return drowned(softened(weathered(width, height, draw, DEPTHS.light, KELP.mid, 8), 1.2), 0.3)


@painting("asset/st3bg/bgover1.png", 250, 128, lean=0.5)
def shafts(width, height):
    """Laid over the city it is light; multiplied over the whole field it is a faint sea-green cast."""
    fall = np.interp(rows(width, height), [0, height], [1, 0.1])
    return wash("#8fe0d2", (0.03 + 0.13 * sunbeams(width, height, 45, 12)) * fall * margins(width, height, 0.3, 0.3))
