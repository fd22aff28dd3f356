"""The storm front, at two pixels a unit."""

import numpy as np

from art import *
from asset.cmbg._air import *

THUNDERHEAD = [STORM.deep, STORM.dark, STORM.mid, mix(STORM.mid, STORM.light, 0.65), mix(STORM.light, STORM.shine, 0.35)]
SHEET_LIGHTNING = "#6f6fb4"


@painting("asset/st2bg/bglayer1.png", 512, 480, lean=0.5)
def storm(width, height):
    y = rows(width, height)
    air = gradient(width, height, [(0, STORM.deep), (130, STORM.dark), (215, "#4b4f84"), (270, "#7a6b94"), (340, STORM.mid), (480, STORM.dark)])
    veil = stratus(width, height, np.interp(y, [0, 200, 300], [0.8, 0.56, 0.3]), THUNDERHEAD[:4], 6, (256, 40), 1)
    anvil = [(150, 176, 40), (112, 206, 36), (186, 222, 44), (130, 262, 54), (220, 280, 36), (410, 246, 32), (380, 284, 36), (446, 282, 34)] + ridge(width, 326, 40, 4)
    towers = tinted(cumulus(width, height, anvil, THUNDERHEAD, 5, depth=110), "#565488", 0.42)
    layers = [air, thinned(veil, 0.6), towers]
    for i, (level, radius, sway) in enumerate(((292, 30, 26), (352, 44, 30), (432, 58, 26))):
        bank = cumulus(width, height, ridge(width, level, radius, sway, 40 + i), THUNDERHEAD, i, level + sway, 46 + 8 * i, 1.3)
        layers.append(tinted(bank, "#474a7e", 0.5 - 0.2 * i))
    for i, (level, radius) in enumerate(((92, 40), (30, 54))):
        roof = cumulus(width, height, ridge(width, level + 200, radius, 22, 50 + i), THUNDERHEAD[:4], 7 + i, level + 220, 40, 1.5)
        hanging = np.roll(roof, height - 2 * level - 200, 0)
        hanging[: height - 2 * level - 200, :, 3] = 0
        layers.append(tinted(hanging[::-1], STORM.dark, 0.4 - 0.2 * i))
    flicker = smoothstep(0.45, 1, noise(width, height, (256, 120), 3, 3)) * np.exp(-(((y - 250) / 110) ** 2))
    return dithered(tinted(over(*layers), SHEET_LIGHTNING, flicker * 0.22))


@painting("asset/st2bg/bglayer2.png", 512, 480, lean=0.75)
def scud(width, height):
    """Also flies past in front at two and a half times the size, where only its clear middle is in view."""
    y = rows(width, height)
    cover = np.interp(y, [0, 70, 150, 330, 410, 480], [0.74, 0.5, 0.33, 0.36, 0.52, 0.8])
    # Neighbouring strips overlap by a unit now and then, which would show as a line in anything half clear.
    rags = thinned(stratus(width, height, cover, THUNDERHEAD, 19, (256, 44)), margins(width, height, 0.35, 0.001))
    rain = smoothstep(0.8, 1, noise(width, height, (90, 1.6), 5, 1))
    rain = np.stack([np.roll(rain[:, x], -x * height // width // 4) for x in range(width)], 1) * margins(width, height, 0.3, 0.01)
    return over(thinned(softened(rags, 1), 0.5), wash(STORM.shine, blur(rain, 0.5) * 0.07))


@picture("asset/st2bg/wall1.jpg", 64, 64, twin=False)
def hull_panel(c):
    c.fill(box(-32, -32, 64, 64), GUNMETAL.deep)
    c.plate(box(-31, -31, 62, 62, 3), GUNMETAL, flat=True)
    c.vents((-14, 0), (14, 0), 5, 26, GUNMETAL)
    for y in (-25, 25):
        c.rivets([(-25, y), (25, y)], 5, 1.3)
