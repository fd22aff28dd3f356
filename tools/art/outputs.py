"""The decorators with which a source declares its files.

Each returns the function unchanged and hands it any extra keywords, so they stack to make a family.
"""

from typing import Callable, NamedTuple

import numpy as np
from PIL import Image

from .canvas import Canvas
from .raster import from_pillow, halved, render, to_pillow

SUPERSAMPLED_BELOW = 200 * 200  # pixels; finer detail than a pixel matters only in small pictures


class Output(NamedTuple):
    paths: list  # relative to the baked folder
    write: Callable  # takes one target file per path


declared = []


def picture(path, width, height, *, twin=True, centred=True, **extra):
    """Declares draw(canvas). `twin` adds the "@2x" file; the origin is the middle, or else the top left."""

    def declare(draw):
        _declare_image(path, width, height, twin, lambda zoom: _drawn(draw, width, height, centred, zoom, (), extra))
        return draw

    return declare


def sheet(path, width, height, frames, *, columns=None, twin=True, centred=True, **extra):
    """Declares draw(canvas, frame), from frame 0, for frames of `width` x `height` in one row or in `columns`."""
    columns = columns or frames
    rows = -(-frames // columns)

    def declare(draw):
        def paint(zoom):
            cells = [_drawn(draw, width, height, centred, zoom, (frame,), extra) for frame in range(frames)]
            cells += [np.zeros_like(cells[0])] * (rows * columns - frames)
            return np.vstack([np.hstack(cells[row * columns : (row + 1) * columns]) for row in range(rows)])

        _declare_image(path, width * columns, height * rows, twin, paint)
        return draw

    return declare


def painting(path, width, height, *, twin=False, **extra):
    """Declares paint(width, height), which returns an array or a Pillow image; a twin is painted at double size."""

    def declare(paint):
        _declare_image(path, width, height, twin, lambda zoom: paint(width * zoom, height * zoom, **extra))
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


def _declare_image(path, width, height, twin, paint):
    zoom = 2 if twin else 1
    stem, extension = path.rsplit(".", 1)

    def write(*targets):
        image = paint(zoom)
        image = from_pillow(image) if isinstance(image, Image.Image) else image
        if image.shape != (height * zoom, width * zoom, 4):
            raise ValueError(f"{path} was painted with the shape {image.shape}")
        for target, version in zip(targets, [halved(image), image] if twin else [image]):
            if extension == "jpg":
                to_pillow(version).convert("RGB").save(target, "JPEG", quality=93, subsampling=0)
            else:
                to_pillow(version).save(target, "PNG")

    declared.append(Output([path, f"{stem}@2x.{extension}"] if twin else [path], write))
