"""Dawn above the sea of cloud, at two pixels a unit. The 321-unit strips repeat every 320."""

import numpy as np

from art import *
from asset.cmbg._air import *

PERIOD = 640
HORIZON = 326
GLOW = mix(DAWN.light, DAWN.shine, 0.55)
BILLOW = ["#8a8fbf", "#a3a2cb", "#cdb6cd", "#f3cdbd", "#ffe6c2", "#fff5dc"]


@painting("asset/st1bg/bglayer1.png", PERIOD + 2, 480, lean=0.5)
def sky(width, height):
    y = rows(PERIOD, height)
    stops = [(0, "#3f73b8"), (70, DAWN.deep), (165, DAWN.dark), (240, "#d3c6d2"), (290, DAWN.light), (HORIZON, DAWN.shine), (350, DAWN.mid), (480, BILLOW[1])]
    air = gradient(PERIOD, height, stops)
    high = stratus(PERIOD, height, np.interp(y, [0, 70, 190, 260], [0.42, 0.56, 0.52, 0.2]), ["#7c98cc", "#b5b7d8", "#f2d3cc", GLOW], 4, (320, 46), 1)
    low = stratus(PERIOD, height, np.interp(y, [170, 250, 310, 330], [0.1, 0.54, 0.5, 0]), ["#bfaac8", "#e9bdb8", DAWN.light, DAWN.shine], 11, (320, 16), 1)
    anvil = [(150, 232, 34), (128, 262, 44), (182, 270, 42), (84, 300, 40), (150, 310, 56), (226, 308, 38), (470, 286, 30), (440, 314, 34), (506, 312, 30)]
    towers = cumulus(PERIOD, height, anvil + ridge(PERIOD, 332, 20, 6, 2), BILLOW, 3, depth=90)
    towers = thinned(tinted(towers, GLOW, 0.2 + 0.6 * smoothstep(255, 335, y)), 0.9 * smoothstep(350, 325, y))
    return dithered(repeated(over(air, thinned(high, 0.62), thinned(low, 0.7), towers), width))


@painting("asset/st1bg/bglayer2.png", PERIOD + 2, 73)
def far_sea(width, height):
    banks = []
    for i, (y, radius) in enumerate(((13, 8), (24, 11), (38, 14), (56, 18))):
        bank = cumulus(PERIOD, height, ridge(PERIOD, y, radius, 2 + i, i), BILLOW, i, floor=y + 3, depth=9 + 3 * i, soft=0.55)
        banks.append(tinted(bank, GLOW, 0.62 - 0.13 * i))
    return repeated(over(*banks), width)


@painting("asset/st1bg/bglayer3.png", 1280, 200, lean=0.75)
def near_sea(width, height):
    back = cumulus(width, height, ridge(width, 104, 32, 20, 21), BILLOW, 21, floor=120, depth=30)
    front = cumulus(width, height, ridge(width, 160, 42, 22, 34), BILLOW, 34, floor=180, depth=36)
    return over(tinted(back, DAWN.mid, 0.2), front)
