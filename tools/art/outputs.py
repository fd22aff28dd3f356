"""The decorators with which a source declares its files.

Each returns the function unchanged and hands it any extra keywords, so they stack to make a family.

`twin` adds the "@2x" file. `lean` adds the "@lean" file, so many times the plain size, which the default window loads
in place of the others to save memory.
"""

from typing import Callable, NamedTuple

import numpy as np
from PIL import Image

from .canvas import Canvas
from .raster import from_pillow, halved, render, resampled, to_pillow

SUPERSAMPLED_BELOW = 200 * 200  # pixels; finer detail than a pixel matters only in small pictures
# A sprite's twin has nearly two texels to a pixel of the default window, and looks the same with fewer.
LEAN_TWIN = 1.375
LEAN_TWIN_FROM = 48 * 48  # pixels; smaller ones would save next to nothing


class Output(NamedTuple):
    paths: list  # relative to the baked folder
    write: Callable  # takes one target file per path


declared = []


def picture(path, width, height, *, twin=True, lean=None, centred=True, **extra):
    """Declares draw(canvas). The origin is the middle, or else the top left."""

    def declare(draw):
        _declare_image(path, width, height, twin, lean,
                       lambda zoom: _drawn(draw, width, height, centred, zoom, (), extra))
        return draw

    return declare


def sheet(path, width, height, frames, *, columns=None, twin=True, lean=None, centred=True, **extra):
    """Declares draw(canvas, frame), from frame 0, for frames of `width` x `height` in one row or in `columns`."""
    columns = columns or frames
    rows = -(-frames // columns)

    def declare(draw):
        def paint(zoom):
            cells = [_drawn(draw, width, height, centred, zoom, (frame,), extra) for frame in range(frames)]
            cells += [np.zeros_like(cells[0])] * (rows * columns - frames)
            return np.vstack([np.hstack(cells[row * columns : (row + 1) * columns]) for row in range(rows)])

        _declare_image(path, width * columns, height * rows, twin, lean, paint, columns, rows)
        return draw

    return declare


def painting(path, width, height, *, twin=False, lean=None, **extra):
    """Declares paint(width, height), which returns an array or a Pillow image; a twin is painted at double size."""

    def declare(paint):
        _declare_image(path, width, height, twin, lean, lambda zoom: paint(width * zoom, height * zoom, **extra))
        return paint

    return declare


def emit(path, **extra):
    """Declares write(target), which makes any other file."""

    def declare(write):
        declared.append(Output([path], lambda target: write(target, **extra)))
        return write

    return declare


def _drawn(draw, width, height, centred, zoom, arguments, extra):
    canvas = Canvas(width, height, centred)
    draw(canvas, *arguments, **extra)
    return halved(render(canvas, zoom * 2)) if width * height < SUPERSAMPLED_BELOW else render(canvas, zoom)


def _reduced(image, share, columns, rows):
    """Frame by frame, so that none bleeds into its neighbour."""
    width, height = round(image.shape[1] / columns * share), round(image.shape[0] / rows * share)
    return np.vstack([np.hstack([resampled(cell, width, height) for cell in np.hsplit(row, columns)])
                      for row in np.vsplit(image, rows)])


def _declare_image(path, width, height, twin, lean, paint, columns=1, rows=1):
    zoom = 2 if twin else 1
    stem, extension = path.rsplit(".", 1)
    if lean is None and twin and path.startswith("asset/") and width * height >= LEAN_TWIN_FROM:
        lean = LEAN_TWIN

    versions = {"": halved, "@2x": np.asarray} if twin else {"": np.asarray}
    if lean and lean < zoom:
        versions["@lean"] = lambda image: _reduced(image, lean / zoom, columns, rows)

    def write(*targets):
        image = paint(zoom)
        image = from_pillow(image) if isinstance(image, Image.Image) else image
        if image.shape != (height * zoom, width * zoom, 4):
            raise ValueError(f"{path} was painted with the shape {image.shape}")
        for target, version in zip(targets, versions.values()):
            if extension == "jpg":
                to_pillow(version(image)).convert("RGB").save(target, "JPEG", quality=93, subsampling=0)
            else:
                to_pillow(version(image)).save(target, "PNG")

    declared.append(Output([f"{stem}{suffix}.{extension}" for suffix in versions], write))
