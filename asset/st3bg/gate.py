"""The city's sea gate, which rushes past and hides the change from the ruins to the sunset.

One panorama at two pixels a unit, cut into nine. It is opaque from x 20 to 830, the whole field at the moment of the
change, and its plinth and causeway lie over the walls that the second scene's script places.
"""

from functools import cache

import numpy as np

from art import *
from asset.cmbg._air import *
from asset.cmbg._masonry import *

WIDTH, HEIGHT, CELL = 1316, 512, 256
STONE = RUIN.shaded(0.45)


def hall(c):
    rng = seeded(4)
    breach = [(850 + y * 0.2 + rng.uniform(0, 46) + 110 * (y < 70), y + step) for y in range(0, HEIGHT, 32) for step in (0, 30)]
    with c.inside([(8, HEIGHT), (8, 0)] + breach + [(980, HEIGHT)]):
        c.fill(box(0, 0, WIDTH, HEIGHT), STONE.deep)
        for row in range(16):
            for x in range(-32 * (row % 2), 1030, 64):
                c.fill(box(x + 1, row * 32 + 1, 62, 30), mix(STONE.dark, STONE.mid, rng.uniform(0.1, 0.7)))
        for x in (166, 426, 686):
            c.fill(arch(x, 60, 170, HEIGHT), STONE.deep, 0.7)
            c.line(arch(x, 60, 170, HEIGHT), STONE.mid, 9)
            wheel(c, x, 220, 62, STONE, lights=CYAN.dark)
    for x in (36, 296, 556, 816):
        drum(c, x, 0, 60, HEIGHT, STONE)
        for y in (70, 350):
            cornice(c, x, y, 60, STONE)


def footing(c):
    c.outline = 1.2
    for i, x in enumerate(range(544, 1300, 96)):
        c.plate(box(x, 436, 96, 80, 4), RUIN, gloss=0, bevel=3, flat=True)
        c.neon([(x + 20, 462), (x + 44, 462), (x + 52, 454 + i % 2 * 16), (x + 76, 454 + i % 2 * 16)], CYAN, 1.5)
    for x in (284, 372, 460):
        c.plate(box(x, 400, 88, 116, 4), RUIN, gloss=0, bevel=3, flat=True)
        c.neon(star(x + 44, 444, 18, None, 4), CYAN, 1.5, closed=True)
    c.plate(box(283, 376, 266, 26, 4), RUIN, gloss=0, bevel=3, flat=True)


@cache
def panorama():
    dusk = smoothstep(560, 1100, np.mgrid[:HEIGHT, :WIDTH][1])
    back = tinted(weathered(WIDTH, HEIGHT, hall, STONE.light, MOSS.dark), SUNSET.dark, dusk * 0.45)
    return over(back, tinted(weathered(WIDTH, HEIGHT, footing, RUIN.shine, MOSS.mid), SUNSET.mid, dusk * 0.22))


def piece(width, height, left, top):
    return panorama()[top : top + height, left : left + width]


# Each piece laps two pixels over the next.
for index in range(8):
    row, column = divmod(index, 4)
    painting(f"asset/st3bg/change_bg{index + 1}.png", CELL + 2, CELL + 2 - 2 * row, left=column * CELL, top=row * CELL, lean=0.6)(piece)
painting("asset/st3bg/change_bg9.png", WIDTH - 4 * CELL, CELL, left=4 * CELL, top=CELL, lean=0.6)(piece)
