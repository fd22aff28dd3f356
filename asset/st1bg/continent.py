"""The continent: mesas that stand out of the cloud sea, modelled as height fields and seen from a little above."""

import numpy as np

from art import *
from asset.cmbg._air import *
from asset.cmbg._masonry import *

ROCK = ["#55507f", "#7d668c", "#b9867f", "#e6ae80", "#fbd9a0"]
MIST = ["#9c9bc6", "#c3b2cd", "#ecc9c0", "#ffe6c2", "#fff5dc"]
HAZE = "#d9c3cc"
TILT = 0.2  # pixels down the picture for each step toward the viewer


def mesas(width, height, ground, buttes, seed):
    """Each butte is (x, radius, rise) and stands on the line `ground`."""
    steps_deep = 260
    z, x = np.mgrid[:steps_deep, :width].astype(np.float32)
    erosion = noise(width, steps_deep, 52, seed, 5, 0.55) - 0.5
    land = np.zeros_like(x)
    for i, (middle, radius, rise) in enumerate(buttes):
        reach = np.hypot(x - middle, (z - 130 - (i % 3 - 1) * 26) * max(1, radius / 70)) / radius + erosion * 0.62
        land = np.maximum(land, rise * np.interp(reach, [0, 0.42, 0.5, 0.6, 0.7, 0.86, 1.35], [1.02, 1, 0.76, 0.71, 0.36, 0.24, 0]))
    land = blur(land + erosion * 6, 0.7)
    toward, across = np.gradient(blur(land, 0.8))
    length = np.sqrt(1 + across**2 + toward**2)
    sunlit = np.clip((0.8 * across - 0.3 * toward + 0.55) / length, 0, 1)
    shadow = np.max([np.roll(land, (-step // 4, step), (0, 1)) - step * 0.9 for step in range(3, 90, 3)], 0)
    sunlit = sunlit * smoothstep(8, -2, shadow - land) + 0.22 * np.tanh((land - blur(land, 6)) / 14)

    # Looking from the front, a pixel shows the nearest step whose top reaches it.
    skyline = np.minimum.accumulate((ground + (z - 130) * TILT - land)[::-1], 0)
    y = rows(width, height)
    nearest = np.stack([np.searchsorted(-skyline[:, column], -y[:, 0]) for column in range(width)], 1)
    seen = np.clip(steps_deep - 1 - nearest, 0, None), np.arange(width)
    altitude = ground + (seen[0] - 130) * TILT - y
    beds = noise(1, 400, (1, 12), seed, 3, 0.7)[np.clip(altitude + erosion[seen] * 8, 0, 399).astype(int), 0]
    crags = noise(width, height, (14, 22), seed + 1, 4, 0.6)
    tone = 0.2 + 0.68 * sunlit[seen] + 0.24 * (beds - 0.5) + 0.6 * (crags - np.roll(crags, (2, 2), (0, 1)))
    rock = colourise(tone, ROCK, (nearest < steps_deep) * smoothstep(4, 26, altitude))
    turf = smoothstep(0.6, 0.9, 1 / length[seen]) * smoothstep(20, 40, altitude)
    rock = tinted(rock, mix(MOSS.light, DAWN.light, 0.25), turf * (0.3 + 0.6 * crags))
    return softened(tinted(rock, HAZE, 0.6 * smoothstep(70, 0, altitude)), 0.55)


def mist(width, height, y, radius, seed):
    """The cloud that laps at the foot of the land."""
    heaps = [(x, level + (2 * x / width - 1) ** 4 * radius * 2, size) for x, level, size in ridge(width, y, radius, 7, seed)]
    return cumulus(width, height, heaps, MIST, seed, floor=y + radius * 0.4, depth=34)


def islanded(image):
    height, width = image.shape[:2]
    return thinned(image, margins(width, height, 70 / width, 0.001))


@painting("asset/st1bg/ground_bg1.png", 777, 317)
def highland(width, height):
    def relics(c):
        stone = Ramp(*ROCK)
        wheel(c, 326, 76, 52, stone, 100, 410)
        tower(c, 398, 8, 200, 24, stone, 3)
        tower(c, 250, 52, 140, 17, stone, 8)
        arcade(c, 430, 122, 250, 26, 6, stone, fallen=(3,))

    far = mesas(width, height, 222, [(150, 70, 112), (480, 90, 150), (660, 60, 96), (240, 36, 150)], 3)
    near = mesas(width, height, 262, [(330, 170, 158), (610, 84, 128), (130, 66, 84), (700, 34, 70)], 8)
    built = thinned(weathered(width, height, relics, DAWN.shine), smoothstep(250, 190, rows(width, height)))
    land = over(tinted(far, HAZE, 0.58), tinted(built, HAZE, 0.36), tinted(near, HAZE, 0.27))
    return islanded(over(land, mist(width, height, 268, 28, 5)))


@painting("asset/st1bg/ground_bg2.png", 360, 155, buttes=[(150, 92, 112), (266, 46, 84), (70, 30, 62)], seed=14)
@painting("asset/st1bg/ground_bg3.png", 282, 122, buttes=[(104, 44, 104), (176, 62, 72)], seed=27)
def outlier(width, height, buttes, seed):
    land = tinted(mesas(width, height, height - 10, buttes, seed), HAZE, 0.2)
    return islanded(over(land, mist(width, height, height - 14, 18, seed)))
