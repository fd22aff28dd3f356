#!/usr/bin/python3
"""Prints how sharp baked pictures look in play: the mean edge strength of each, drawn at its scale in the default
960 x 640 window over a plain backdrop. The figure is the mean magnitude of the gradient of lightness (0 to 255), by
central differences, over the pixels that the picture covers.

    /usr/bin/python3 tools/bake/measure_edges.py build/assets/asset/st2bg --backdrop "#2a2e55"
"""

import argparse
import sys
from pathlib import Path

import numpy as np
from PIL import Image

PIXELS_A_UNIT = 2.2  # of a shot of the default window, where the game screen is drawn at 1.1
MARGIN = 4


def lightness(pixels):
    """sRGB pixels to the lightness, 0 to 255, of their relative luminance."""
    c = pixels / 255
    linear = np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4) @ np.array([0.2126, 0.7152, 0.0722])
    return 255 * np.where(linear <= 0.0031308, 12.92 * linear, 1.055 * linear ** (1 / 2.4) - 0.055)


def loaded(file):
    """The file that the default window loads in place of the plain one, as the game chooses it."""
    for stem in (file.stem + "@lean", file.stem + "@2x", file.stem):
        if file.with_stem(stem).exists():
            return Image.open(file.with_stem(stem)).convert("RGBA")
    raise FileNotFoundError(file)


def edge_strength(file, scale, backdrop):
    width, height = Image.open(file).size
    size = (max(2, round(width * scale * PIXELS_A_UNIT)), max(2, round(height * scale * PIXELS_A_UNIT)))
    picture = np.asarray(loaded(file).resize(size, Image.LANCZOS)).astype(float)
    alpha = picture[..., 3:] / 255
    scene = np.zeros((size[1] + 2 * MARGIN, size[0] + 2 * MARGIN, 3)) + backdrop
    inner = scene[MARGIN:-MARGIN, MARGIN:-MARGIN]
    inner[:] = inner * (1 - alpha) + picture[..., :3] * alpha
    light = lightness(scene)
    across, down = np.zeros_like(light), np.zeros_like(light)
    across[:, 1:-1] = (light[:, 2:] - light[:, :-2]) / 2
    down[1:-1] = (light[2:] - light[:-2]) / 2
    covered = np.zeros(light.shape, bool)
    covered[MARGIN:-MARGIN, MARGIN:-MARGIN] = alpha[..., 0] > 0.05
    return float(np.hypot(across, down)[covered].mean())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("places", nargs="+", type=Path, help="baked folders or files")
    parser.add_argument("--backdrop", default="#2a2e55", help="#rrggbb: the sky that the pictures lie on")
    parser.add_argument("--scale", type=float, default=0.5, help="the scale at which the game draws the pictures")
    args = parser.parse_args()
    backdrop = np.array([int(args.backdrop[i : i + 2], 16) for i in (1, 3, 5)], float)
    files = [f for p in args.places for f in (sorted(p.glob("*")) if p.is_dir() else [p])]
    figures = []
    for file in (f for f in files if f.suffix in (".png", ".jpg") and "@" not in f.name):
        figures.append(edge_strength(file, args.scale, backdrop))
        print(f"{file.name:28} {figures[-1]:6.2f}")
    if figures:
        print(f"{'mean':28} {np.mean(figures):6.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
