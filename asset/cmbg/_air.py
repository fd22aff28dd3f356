"""Painted air for the backdrops: cumulus, streaks of high cloud, and the haze of distance. All of it tiles across."""

import numpy as np

from art import *

SQUASH = 0.72  # a billow's height over its width


def rows(width, height):
    """The y of every pixel."""
    return np.broadcast_to(np.arange(height, dtype=np.float32)[:, None], (height, width))


def gradient(width, height, stops):
    """An opaque image that runs down through (y, colour) stops."""
    ys, colours = zip(*stops)
    channels = np.stack([np.interp(np.arange(height), ys, channel) for channel in zip(*map(rgb, colours))], 1)
    column = np.hstack([channels, np.ones((height, 1))])
    return np.repeat(column[:, None], width, 1)


def wash(colour, alpha):
    """One colour, as thick as the field `alpha`."""
    return colourise(alpha, [colour, colour], alpha)


def tinted(image, colour, share):
    """Moves the image toward a colour by a number or a field, leaving its alpha alone."""
    share = np.clip(np.broadcast_to(share, image.shape[:2]), 0, 1)[..., None]
    return np.dstack([image[..., :3] + (np.array(rgb(colour)) - image[..., :3]) * share, image[..., 3]])


def thinned(image, share):
    return np.dstack([image[..., :3], image[..., 3] * share])


def softened(image, radius):
    """Out of focus."""
    alpha = np.clip(blur(image[..., 3], radius), 0, 1)
    return np.dstack([blur(image[..., i] * image[..., 3], radius) / np.maximum(alpha, 1e-4) for i in range(3)] + [alpha])


def dithered(image):
    """Breaks up the bands that eight bits leave in a slow gradient."""
    grain = np.random.RandomState(0).uniform(-0.004, 0.004, image.shape[:2])
    return np.dstack([image[..., :3] + grain[..., None], image[..., 3]])


def repeated(tile, width):
    return tile.take(np.arange(width), 1, mode="wrap")


def margins(width, height, across=0.3, down=0.3):
    """1 in the middle, falling to 0 at the edges over these shares of the half-size."""
    x, y = grid(width, height)
    return smoothstep(0.99, 0.99 - across, abs(x)) * smoothstep(0.99, 0.99 - down, abs(y))


def warped(field, amount, cell, seed=0):
    """A field or an image pushed about by noise; it wraps across and is held at the top and the bottom."""
    height, width = field.shape[:2]
    y, x = np.mgrid[:height, :width]
    dx, dy = ((noise(width, height, cell, seed + i, 4, 0.6) - 0.5) * 2 * amount for i in (0, 1))
    return field[np.clip(np.rint(y + dy).astype(int), 0, height - 1), np.rint(x + dx).astype(int) % width]


def ridge(width, y, radius, sway, seed=0):
    """Heaps (x, y, radius) side by side along a rolling line."""
    rng, count = seeded(seed), max(2, round(width / radius / 1.1))
    swell = noise(count, 1, max(2, count / 3), seed, 2)[0] - 0.5
    return [((i + rng.random() / 2) * width / count, y + swell[i] * 2 * sway, radius * rng.uniform(0.6, 1.25)) for i in range(count)]


def cumulus(width, height, heaps, colours, seed=0, floor=None, depth=60, soft=1.0):
    """Heaps that bud into ever smaller billows, bright on top and sinking into `colours[0]` over `depth` pixels.

    With a `floor`, the cloud is unbroken below its heaps and below that line.
    """
    relief = np.full((height, width), -1000, np.float32)
    rng = seeded(seed)

    def bud(x, y, z, radius):
        ys = np.arange(max(0, int(y - radius)), min(height, int(y + radius) + 1))[:, None]
        xs = np.arange(int(x - radius), int(x + radius) + 1)
        inside = radius**2 - (xs - x) ** 2 - ((ys - y) / SQUASH) ** 2
        dome = np.where(inside > 0, z + np.sqrt(np.abs(inside)), -1000)
        relief[ys, xs % width] = np.maximum(relief[ys, xs % width], dome)
        for _ in range(7 if radius > 7 else 0):
            reach = rng.uniform(0.55, 0.98)
            dx, dy = polar(radius * 0.85 * reach, rng.uniform(150, 390))
            bud(x + dx, y + dy * SQUASH, z + radius * 0.8 * (1 - reach**2) ** 0.5, radius * rng.uniform(0.25, 0.5))

    for x, y, radius in heaps:
        bud(x, y, y * 0.6 - radius * 0.6, radius)
    y = rows(width, height)
    if floor is not None:
        beneath = np.maximum.accumulate((relief > -999) | (y > floor), 0)
        relief = np.where(beneath, np.maximum(relief, y * 0.6 - 26), relief)
    pad = ((48, 48), (0, 0))  # keeps the blurs from wrapping top to bottom
    relief = np.pad(warped(relief, 5 * soft, 26 * soft, seed), pad, "edge")
    body = (relief > -999).astype(np.float32)

    def smooth(radius):
        return blur(relief * body, radius) / np.maximum(blur(body, radius), 1e-3)

    tone = 0.0
    for radius, weight in ((1.3 * soft, 0.13), (3.5 * soft, 0.2), (9 * soft, 0.2)):
        form = smooth(radius)
        across, down = (np.roll(form, -1, 1) - np.roll(form, 1, 1)) / 2, np.gradient(form, axis=0) - 0.5
        tone = tone + weight * np.clip((0.55 * across + 0.85 * down) / np.sqrt(1 + across**2 + down**2), -1, 1)
    tone = tone + 0.1 * np.tanh((smooth(1.5 * soft) - smooth(10)) / 6)
    sunk = blur(np.cumsum(body, 0) - body[:48].sum(0), 7)
    tone = (tone + 0.22 + 0.62 * np.exp(-np.maximum(sunk, 0) / depth))[48:-48]
    fray = (noise(width, height, 12, seed + 5, 3) - 0.5) * 0.35
    return colourise(tone, colours, smoothstep(0.3, 0.85, blur(body, 1.6 * soft)[48:-48] + fray * 0.8))


def stratus(width, height, cover, colours, seed=0, cell=(260, 34), lit_from=-1):
    """Drawn-out cloud, as thick as `cover` (a number or a field, 0 to 1), lit from above (-1) or from below (1)."""
    density = warped(noise(width, height, cell, seed, 6, 0.56), cell[1] / 4, (cell[0] / 3, cell[1] * 1.5), seed + 9)
    density = blur(density, 0.8) + cover - 1
    edge = density - np.roll(blur(density, 2), (-5 * lit_from, 3), (0, 1))
    return colourise(0.58 + edge * 3.2 - density * 0.7, colours, smoothstep(0, 0.3, density))
