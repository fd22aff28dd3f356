"""Sculpts stage 1's rock from outlines given in game units.

Everything is painted on a sheet that holds one tile, as tall as the screen, with a margin all round. Near its two ends
every sheet has the same boulders and beds, so any tiles whose outlines meet there join without a seam.
"""

import numpy as np

from art import *
from asset.cmbg._air import *

TILE, SCREEN = 320, 240  # units
ZOOM = 2  # pixels a unit
MARGIN = 48  # pixels
PERIOD = TILE * ZOOM
WIDTH, HEIGHT = PERIOD + 2 * MARGIN, SCREEN * ZOOM + 2 * MARGIN
Y, X = (np.mgrid[:HEIGHT, :WIDTH].astype(np.float32) - MARGIN) / ZOOM

SANDSTONE = ["#2a1a2c", "#57323a", "#94573c", "#c98b4c", "#eabf78", "#fdebb8"]
BASALT = ["#0c0a1c", "#211b3c", "#41345c", "#6c567c", "#a488a0", "#e2c8c4"]
TURF = ["#14291f", "#27502e", "#4f8638", "#93bb4e", "#e0eb96"]
LICHEN = ["#081e2a", "#0f3f4a", "#1a6f6c", "#3aa891", "#9ae6c4"]


def grain(cell, seed, octaves=4, roughness=0.55):
    """Noise about 0 that repeats from tile to tile."""
    return noise(PERIOD, HEIGHT, cell, seed, octaves, roughness).take(np.arange(WIDTH) - MARGIN, 1, mode="wrap") - 0.5


def in_units(draw, margin=MARGIN):
    """Lets draw(canvas) work in units on a canvas of pixels."""

    def scaled(c):
        with c.at(margin, margin, scale=ZOOM):
            draw(c)

    return scaled


def drawn(draw):
    c = Canvas(WIDTH, HEIGHT, centred=False)
    in_units(draw)(c)
    return render(c)


def shifted(field, right, down):
    return np.roll(field, (down, right), (0, 1))


def cropped(sheet, width, top, bottom):
    """The picture of a piece, a unit wider than its step."""
    return sheet[MARGIN + top * ZOOM : MARGIN + bottom * ZOOM, MARGIN : MARGIN + (width + 1) * ZOOM]


def closed(profile, y):
    """A profile carried on past the tile's ends, where it reaches them, and closed along the line `y`."""
    line = [(-40 if x == 0 else TILE + 40 if x == TILE else x, level) for x, level in profile]
    return Shape(line + [(line[-1][0], y), (line[0][0], y)])


def floor(*profile):
    return closed(profile, SCREEN + 40)


def roof(*profile):
    return closed(profile, -40)


def boulders(seed, size):
    """A wall of chiselled blocks: its relief in pixels, and a number for each block from -0.5 to 0.5."""
    relief, shade = np.full((HEIGHT, WIDTH), -40, np.float32), np.zeros((HEIGHT, WIDTH), np.float32)
    columns = round(PERIOD / size[0])
    for row in range(int(HEIGHT / size[1]) + 2):
        for column in range(-3, columns + 3):
            is_shared = not 3 <= column < columns - 3
            rng = seeded((0 if is_shared else seed) * 10007 + row * 101 + column % columns)
            x, y = MARGIN + (column + rng.random()) * PERIOD / columns, (row + rng.uniform(-0.5, 0.5)) * size[1]
            rx, ry = (side * rng.uniform(0.7, 1.35) for side in size)
            area = np.s_[max(0, int(y - ry * 1.5)) : max(0, int(y + ry * 1.5)), max(0, int(x - rx * 1.5)) : max(0, int(x + rx * 1.5))]
            u, v = (X[area] * ZOOM + MARGIN - x) / rx, (Y[area] * ZOOM + MARGIN - y) / ry
            block = 0.5 + rng.uniform(-0.3, 0.3) * u + rng.uniform(-0.15, 0.25) * v
            for side in range(6):
                dx, dy = polar(1, 30 + side * 60 + rng.uniform(-24, 24))
                block = np.minimum(block, (rng.uniform(0.75, 1) - dx * u - dy * v) * rng.uniform(1, 2.2))
            block = block * size[0] * 0.7 + rng.uniform(0, size[0] * 0.4)
            shade[area] = np.where(block > relief[area], rng.random() - 0.5, shade[area])
            relief[area] = np.maximum(relief[area], block)
    return np.maximum(relief, -6), shade


def rock(outline, seed=0, gloom=0.0, size=(30, 40), ink=0.9, turf=1.0):
    """Sunlit sandstone under turf where `gloom` (a number or a field) is 0, basalt under lichen where it is 1.

    `turf`, also a number or a field, is the thickness of that cover.
    """
    relief, shade = boulders(seed, size)
    bed = Y * ZOOM + grain((320, 200), 1, 2) * 22 + shade * 5
    levels = np.clip(bed + 100, 0, 799).astype(int)
    ledges, bands = (noise(1, 800, (1, cell), 2 + cell, 2, 0.5)[levels, 0] for cell in (11, 34))
    relief = relief + 2.2 * smoothstep(0.42, 0.56, ledges) + grain(16, 3) * 2.6

    # Clefts notch the flanks and undersides; the tops stay level for whatever stands on them.
    nominal = blur(drawn(lambda c: c.fill(outline, WHITE))[..., 3], 3.5)
    level = smoothstep(0.04, 0.1, np.gradient(nominal, axis=0))
    notches = np.tanh((blur(relief, 1) - blur(relief, 7)) / 4) * (0.38 - 0.32 * level)
    body = np.clip(blur((nominal + notches + grain(20, 4) * 0.26 > 0.47).astype(np.float32), 0.7) * 1.5 - 0.25, 0, 1)

    form = blur(relief, 0.6) + 12 * blur(body, 4) + 30 * blur(body, 15)
    down, across = np.gradient(form)
    sun = (0.58 * across + 0.66 * down + 0.5) / np.sqrt(1 + across**2 + down**2)
    shadow = np.max([shifted(form, step * 2 // 3, step) - step * 0.75 for step in range(2, 16, 2)], 0) - form
    hollow = np.tanh((blur(relief, 3) - relief) / 2.5)
    tone = 0.36 + 0.42 * sun - 0.15 * smoothstep(0, 2.5, shadow) - 0.13 * hollow + 0.1 * shade + 0.16 * (bands - 0.5)
    tone = tone + 0.06 - 0.2 * smoothstep(0.6, 1, blur(shifted(body, 8, 12), 18)) + 0.07 * gloom * smoothstep(130, 90, Y)

    cap = np.zeros_like(body)
    if np.any(turf):
        reach = turf * (8 + grain((46, 200), 5, 2) * 13 + grain((5, 200), 6, 2) * 9) * smoothstep(0.25, 0.7, blur(level * 4 * nominal * (1 - nominal), 5) * 2.2)
        sunk = sum(shifted(body, 0, step) for step in range(22))
        cap = smoothstep(0.7, -0.7, sunk - reach) * body * smoothstep(0, 0.3, turf)
        tone = tone - 0.26 * blur(shifted(cap, 1, 3), 1.2)
        green = 0.98 - 0.6 * sunk / np.maximum(reach, 4) + grain((4, 9), 7, 2) * 0.5 + grain(60, 8) * 0.3

    def coloured(field, day, night):
        share = np.broadcast_to(gloom, body.shape)[..., None]
        return colourise(field, day) * (1 - share) + colourise(field, night) * share

    image = tinted(coloured(tone, SANDSTONE, BASALT), "#a4483a", 0.24 * smoothstep(0.5, 0.7, bands) * (1 - gloom))
    bounce = np.clip(body - blur(shifted(body, -2, -4), 1.5), 0, 1)
    image = tinted(tinted(image, RIM, bounce * 0.34), CYAN.mid, bounce * 0.4 * gloom)
    if np.any(turf):
        image = over(image, thinned(coloured(green, TURF, LICHEN), cap))
    return over(wash(mix(OCHRE.deep, INK), ink * smoothstep(0.06, 0.3, blur(body, 1.2))), thinned(image, body))


def shadowed(back, front, reach=5):
    """`front` over `back`, casting a shadow on it."""
    return over(tinted(back, BASALT[0], 0.6 * blur(shifted(front[..., 3], reach // 2, reach // 2), reach)), front)
