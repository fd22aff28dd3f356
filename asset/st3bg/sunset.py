"""The sunset sea and its broken towers. The layer is drawn at half size; its horizon lies at y 363 of 480.

On high quality the backdrop is added once more over everything, at first in full. So what stands in front of it is
painted dark, and the sky holds little blue, which makes the glare gold and not pink.
"""

import numpy as np

from art import *
from asset.cmbg._air import *
from asset.cmbg._masonry import *

HORIZON = 363
SUN = (406, 338)
EMBER = ["#56326a", "#80406a", "#bc5660", "#ec824e", "#fbb870"]
SWELL = ["#28204e", "#42285a", "#783a58", "#c0644a", "#f0a868"]
STONE = Ramp("#2c1e48", "#402858", "#583260", "#904860", SUNSET.light)


# The ending shows it at half its own size behind the whole screen.
@painting("asset/st3bg/sunset_bg1.jpg", 1150, 690, lean=0.5)
def backdrop(width, height):
    zoom = width / 800
    y, x = np.mgrid[:height, :width] / zoom
    stops = [(0, "#43306a"), (95, "#7a3c68"), (205, "#c4565a"), (300, "#e87c46"), (HORIZON - 1, "#f2a052"), (HORIZON + 1, "#c4664e"), (400, "#8c465a"), (480, "#4c3060")]
    air = gradient(width, height, [(level * zoom, colour) for level, colour in stops])
    aloft = y < HORIZON
    from_sun = np.hypot(x - SUN[0], y - SUN[1])
    bloom = np.exp(-np.hypot((x - SUN[0]) / 1.9, y - SUN[1]) / 95)
    fan = noise(720, 1, (26, 1), 3, 2)[0][(np.degrees(np.arctan2(y - SUN[1], x - SUN[0])) * 2).astype(int)]
    air = tinted(air, "#ffcc78", bloom * np.where(aloft, 0.85, 0.45) + blur(fan, 3) * aloft * 0.16 * smoothstep(460, 40, from_sun))
    air = tinted(air, "#fff6d8", smoothstep(47, 44, from_sun) * aloft * 0.92)
    high = stratus(width, height, np.interp(y, [0, 90, 220, 280], [0.62, 0.58, 0.48, 0.1]), EMBER, 8, (380 * zoom, 46 * zoom), 1)
    bars = stratus(width, height, np.interp(y, [200, 290, 345, HORIZON], [0.1, 0.52, 0.5, 0]), EMBER[1:], 15, (400 * zoom, 14 * zoom), 1)
    heaps = [(40, 270, 44), (92, 306, 42), (20, 326, 50), (156, 338, 32), (90, 350, 40), (214, 356, 20), (260, 362, 12)]
    heaps += [(752, 296, 38), (700, 328, 34), (784, 336, 44), (640, 350, 24), (720, 356, 30), (588, 361, 14)]
    banks = cumulus(width, height, [tuple(n * zoom for n in heap) for heap in heaps], EMBER, 6, depth=60 * zoom, soft=zoom * 0.8)
    banks = thinned(tinted(banks, "#ec8858", 0.3 + 0.55 * smoothstep(290, HORIZON, y)), aloft * 0.92)
    return dithered(over(air, thinned(tinted(high, "#ffcc78", bloom), 0.75), thinned(tinted(bars, SUNSET.light, bloom * 0.8), 0.7), banks))


@painting("asset/st3bg/sunset_bg2.jpg", 575, 345, twin=True, lean=1)
def afterglow(width, height):
    """Added over the ending's sky, where it lies exactly on the backdrop."""
    y, x = np.mgrid[:height, :width] * 800 / width
    from_sun = np.hypot(x - SUN[0], y - SUN[1])
    fan = noise(720, 1, (14, 1), 5, 2)[0][(np.degrees(np.arctan2(y - SUN[1], x - SUN[0])) * 2).astype(int)]
    rays = blur(smoothstep(0.3, 0.9, fan), 1.5) * smoothstep(190, 40, from_sun) * 0.26
    bloom = np.exp(-np.hypot((x - SUN[0]) / 2.6, y - SUN[1]) / 52)
    light = colourise(bloom + rays, ["#00002c", "#1c0c2c", "#64302a", "#a86c30", "#c8a050"])
    return dithered(tinted(light, "#a09060", smoothstep(47, 44, from_sun) * 0.7))


def sea_row(width, height, number):
    """Rows run from the nearest to the farthest, and each melts into the one before it."""
    size = 1 - (number - 1) * 0.16
    waves = warped(noise(width, height, (110 * size, 11 * size + 1), number, 4, 0.55), 3 * size, (50 * size, 20), number)
    waves = blur(waves, 0.6)
    crests = (waves - np.roll(waves, 2, 0)) * 1.5
    tone = 0.2 + 0.075 * number + (waves - 0.5) * 0.3 + crests
    y = rows(width, height) / height
    return colourise(tone, SWELL, smoothstep(0, 0.18, y + (waves - 0.7) * 0.2) * (1 if number == 1 else smoothstep(1, 0.62, y)) * 0.88)


for number, height in enumerate((48, 40, 34, 26, 20, 12), 1):
    painting(f"asset/st3bg/sunset_sea{number}.png", 800, height, number=number)(sea_row)


@painting("asset/st3bg/sunset_sea_waterface.png", 240, 124)
def glitter(width, height):
    x, y = grid(width, height)
    road = np.exp(-((x / (0.42 + 0.16 * y)) ** 2))
    sparks = smoothstep(0.4, 0.8, noise(width, height, (26, 2.6), 2, 2))
    return wash("#ffcf8a", road * (0.3 + 0.55 * sparks) * margins(width, height, 0.3, 0.08))


def cloud(width, height, seed):
    x, y = grid(width, height)
    lens = 0.95 - 0.85 * np.hypot(x, y * 1.1)
    return thinned(stratus(width, height, lens, EMBER, seed, (150, 26), 1), 0.55 * margins(width, height))


for number in range(1, 7):
    painting(f"asset/st3bg/sunset_cloud{number}.png", 150 + number * 14, 30 + number % 3 * 8, twin=True, seed=number * 7, lean=1.25)(cloud)


def standing_in_the_sea(width, height, waterline, draw, haze):
    """The drawing above the waterline, and its rippled reflection below."""
    y = rows(width, height)
    built = tinted(weathered(width, height, draw, SUNSET.light, seed=width), "#a8524e", haze + 0.3 * smoothstep(waterline - 110, waterline, y))
    mirrored = built[np.clip(2 * waterline - np.arange(height), 0, height - 1)]
    mirrored = softened(warped(mirrored, 7, (200, 4), 3), 0.8)
    reflection = thinned(tinted(mirrored, STONE.deep, 0.45), 0.6 * smoothstep(min(height, waterline + 90), waterline, y))
    return thinned(np.where((y < waterline)[..., None], built, reflection), margins(width, height, 0.03, 0.001))


@painting("asset/st3bg/sunset_build1.png", 340, 220)
def skyline(width, height):
    def draw(c):
        arcade(c, 40, 104, 130, 20, 13, STONE, fallen=(3, 8, 9))
        for i, (x, top, girth) in enumerate(((50, 70, 18), (104, 28, 24), (140, 66, 16), (206, 8, 26), (244, 54, 20), (296, 84, 16))):
            tower(c, x, top, 130, girth, STONE, i)

    return standing_in_the_sea(width, height, 128, draw, 0.1)


@painting("asset/st3bg/sunset_build2.png", 280, 340)
def sunken_wheel(width, height):
    def draw(c):
        wheel(c, 160, 176, 92, STONE, 130, 335)
        with c.at(62, 236, -5):
            tower(c, 0, -206, 0, 44, STONE, 5)
        tower(c, 236, 160, 236, 30, STONE, 9)

    return standing_in_the_sea(width, height, 228, draw, 0.24)


@painting("asset/st3bg/sunset_build3.png", 240, 560)
def leaning_tower(width, height):
    def draw(c):
        arcade(c, 30, 208, 290, 46, 2, STONE)
        with c.at(126, 296, 9):
            tower(c, 0, -262, 0, 72, STONE, 17, SUNSET.light)

    return standing_in_the_sea(width, height, 280, draw, 0.12)


@painting("asset/st3bg/sunset_build4.png", 90, 250, twin=True, lean=2)
def near_tower(width, height):
    def draw(c):
        with c.at(104, 310, -5):
            tower(c, 0, -290, 0, 78, STONE, 23, SUNSET.light)

    return standing_in_the_sea(width, height, 290, draw, 0.06)
