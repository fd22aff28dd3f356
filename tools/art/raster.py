"""Painting with arrays. An image is floats from 0 to 1, shaped (height, width, 4), with straight alpha."""

import io
import subprocess

import numpy as np
from PIL import Image

from .palette import rgb


def render(canvas, zoom=1):
    """A canvas as an image."""
    command = ["rsvg-convert", "--unlimited", "--zoom", str(zoom)]
    png = subprocess.run(command, input=canvas.document().encode(), stdout=subprocess.PIPE, check=True).stdout
    return from_pillow(Image.open(io.BytesIO(png)))


def from_pillow(image):
    return np.asarray(image.convert("RGBA"), np.float32) / 255


def to_pillow(image):
    return Image.fromarray((np.clip(image, 0, 1) * 255 + 0.5).astype(np.uint8))


def halved(image):
    """Half the size, with colours weighted by their alpha so that edges keep no dark fringe."""

    def mean(a):
        return (a[::2, ::2] + a[1::2, ::2] + a[::2, 1::2] + a[1::2, 1::2]) / 4

    alpha = mean(image[..., 3:])
    return np.dstack([mean(image[..., :3] * image[..., 3:]) / np.maximum(alpha, 1e-6), alpha])


def resampled(image, width, height):
    """Any smaller size, as sharp as it can be. Colours are weighted as in `halved`."""
    weighted = np.dstack([image[..., :3] * image[..., 3:], image[..., 3]]).astype(np.float32)
    small = np.dstack([Image.fromarray(weighted[..., i]).resize((width, height), Image.LANCZOS) for i in range(4)])
    alpha = small[..., 3:]
    return np.dstack([small[..., :3] / np.maximum(alpha, 1e-6) * (alpha > 0.5 / 255), alpha])


def grid(width, height):
    """The x and the y of every pixel, each from -1 to 1."""
    return np.meshgrid((np.arange(width) + 0.5) / width * 2 - 1, (np.arange(height) + 0.5) / height * 2 - 1)


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def noise(width, height, cell, seed=0, octaves=5, roughness=0.5):
    """Fractal noise from 0 to 1 that tiles both ways. `cell` is the size of its largest features, or (across, down)."""
    rng = np.random.RandomState(seed)
    cell_x, cell_y = cell if isinstance(cell, tuple) else (cell, cell)
    total = np.zeros((height, width), np.float32)
    for octave in range(octaves):
        columns, rows = (max(1, round(n / c)) * 2**octave for n, c in ((width, cell_x), (height, cell_y)))
        layer = rng.rand(rows, columns) - 0.5
        for axis, pixels, cells in ((1, width, columns), (0, height, rows)):
            place = np.arange(pixels) * cells / pixels + rng.rand() * cells
            share = np.expand_dims(smoothstep(0, 1, place % 1), 1 - axis)
            first, second = (layer.take(place.astype(int) + i, axis, mode="wrap") for i in (0, 1))
            layer = first + (second - first) * share
        total += layer * roughness**octave
    return (total - total.min()) / (np.ptp(total) or 1)


def blur(field, radius):
    """A Gaussian blur of a two-dimensional array that wraps at the edges."""
    fy, fx = np.fft.fftfreq(field.shape[0])[:, None], np.fft.rfftfreq(field.shape[1])
    return np.fft.irfft2(np.fft.rfft2(field) * np.exp(-2 * (np.pi * radius) ** 2 * (fx**2 + fy**2)), field.shape)


def colourise(field, colours, alpha=1.0):
    """Maps a field from 0 to 1 through evenly spaced colours, such as a Ramp."""
    places = np.linspace(0, 1, len(colours))
    channels = [np.interp(field, places, channel) for channel in zip(*map(rgb, colours))]
    return np.dstack([*channels, np.broadcast_to(np.clip(alpha, 0, 1), field.shape)])


def over(bottom, *layers):
    """Stacks images of one size, the last on top."""
    for top in layers:
        showing = bottom[..., 3:] * (1 - top[..., 3:])
        alpha = top[..., 3:] + showing
        colour = (top[..., :3] * top[..., 3:] + bottom[..., :3] * showing) / np.maximum(alpha, 1e-6)
        bottom = np.dstack([colour, alpha])
    return bottom


def polar_grid(width, height):
    """Every pixel's distance from the middle (1 at the edges) and its angle in radians."""
    x, y = grid(width, height)
    return np.hypot(x, y), np.arctan2(y, x)


def bell(offset, width):
    """1 where `offset` is 0, and all but gone at twice `width`."""
    return np.exp(-((offset / width) ** 2))


def radiance(strength, ramp):
    """Light of a ramp's hue: clear where `strength` is 0, saturated about 0.5, white-hot from 1."""
    return colourise(strength, [ramp.dark, ramp.mid, ramp.mid, ramp.light, ramp.shine], strength * 1.7)
