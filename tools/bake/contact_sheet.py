#!/usr/bin/python3
"""Lays baked pictures out on one labelled sheet, and prints how many pixels they hold in memory."""

import argparse
import sys
from pathlib import Path

from PIL import Image, ImageDraw

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import art

GAP = 8
LABEL_HEIGHT = 12
BACKDROPS = {"dawn": art.DAWN, "storm": art.STORM, "depths": art.DEPTHS, "sunset": art.SUNSET, "night": art.NIGHT}


def pictures_in(places):
    files = (file for place in places for file in (sorted(place.rglob("*")) if place.is_dir() else [place]))
    return [file for file in files if file.suffix in (".png", ".jpg") and "@" not in file.name]


def sharpest(file):
    twin = file.with_stem(file.stem + "@2x")
    return Image.open(twin if twin.exists() else file).convert("RGBA")


def backdrop(name, size):
    colours = BACKDROPS[name][:4] if name in BACKDROPS else [name, name]
    return art.to_pillow(art.colourise((art.grid(*size)[1] + 1) / 2, colours))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("places", nargs="+", type=Path, help="baked folders or files")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--backdrop", default="storm", help=f"#rrggbb or one of {', '.join(BACKDROPS)}")
    parser.add_argument("--zoom", type=float, default=2, help="sheet pixels per pixel of the 1x picture")
    parser.add_argument("--width", type=int, default=1600)
    args = parser.parse_args()

    cells, pixels = [], 0
    x = y = bottom = GAP
    for file in pictures_in(args.places):
        image, (width, height) = sharpest(file), Image.open(file).size
        pixels += image.width * image.height
        zoom = min(args.zoom, (args.width - 2 * GAP) / width)
        image = image.resize((max(1, round(width * zoom)), max(1, round(height * zoom))), Image.LANCZOS)
        label = f"{file.stem} {width}x{height}"
        room = max(image.width, 6 * len(label))
        if x + room + GAP > args.width:
            x, y = GAP, bottom
        cells.append((x, y, label, image))
        x, bottom = x + room + GAP, max(bottom, y + LABEL_HEIGHT + image.height + GAP)

    page = backdrop(args.backdrop, (args.width, bottom))
    pen = ImageDraw.Draw(page)
    for x, y, label, image in cells:
        pen.rectangle((x, y, x + 6 * len(label), y + LABEL_HEIGHT - 2), art.INK)
        pen.text((x + 1, y), label, art.TEXT)
        page.alpha_composite(image, (x, y + LABEL_HEIGHT))
    page.convert("RGB").save(args.out)
    print(f"{len(cells)} pictures, {pixels / 1e6:.2f} million pixels in memory")


if __name__ == "__main__":
    main()
