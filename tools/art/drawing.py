"""Plain drawing onto an SVG document: fills, lines, gradients, placement, clipping and filters."""

import math
from contextlib import contextmanager
from xml.sax.saxutils import escape

from .geometry import Shape, polar, shape
from .palette import INK


class Drawing:
    """Shapes are placed here rather than by SVG, so that materials see them as the one light does."""

    def __init__(self, width, height, centred=True):
        self.width, self.height = width, height
        self.left, self.top = (-width / 2, -height / 2) if centred else (0, 0)
        self._definitions = []
        self._body = []
        self._matrix = (1, 0, 0, 1, 0, 0)

    def document(self):
        view = f"{self.left} {self.top} {self.width} {self.height}"
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" viewBox="{view}" '
            'stroke-linejoin="round" stroke-linecap="round" color-interpolation-filters="sRGB">'
            f'<defs>{"".join(self._definitions)}</defs>{"".join(self._body)}</svg>'
        )

    def define(self, tag, attributes, content=""):
        """Adds a gradient, filter, mask or pattern, and returns the "url(#...)" that names it."""
        name = f"d{len(self._definitions)}"
        self._definitions.append(f'<{tag} id="{name}" {attributes}>{content}</{tag}>')
        return f"url(#{name})"

    def raw(self, markup):
        """Any SVG, in the current placement."""
        self._body.append(f'<g transform="{self._transform}">{markup}</g>')

    def fill(self, outline, paint, opacity=1):
        self.raw(f'<path d="{shape(outline).svg()}" fill="{paint}" fill-opacity="{opacity:.3f}"/>')

    def line(self, points, paint=INK, width=1, opacity=1, closed=False):
        stroke = f'stroke="{paint}" stroke-width="{width:.3f}" stroke-opacity="{opacity:.3f}"'
        self.raw(f'<path d="{shape(points).svg(closed)}" fill="none" {stroke}/>')

    def disc(self, x, y, radius, paint, opacity=1):
        self.raw(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius:.2f}" fill="{paint}" fill-opacity="{opacity:.3f}"/>')

    def text(self, x, y, words, size, paint, family, anchor="middle", attributes=""):
        style = f'font-family="{family}" font-size="{size}" text-anchor="{anchor}" fill="{paint}" {attributes}'
        self.raw(f'<text x="{x}" y="{y}" {style}>{escape(words)}</text>')

    def linear(self, start, end, stops):
        """A gradient paint. A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity)."""
        ends = f'x1="{start[0]:.2f}" y1="{start[1]:.2f}" x2="{end[0]:.2f}" y2="{end[1]:.2f}"'
        return self.define("linearGradient", f'gradientUnits="userSpaceOnUse" {ends}', _stops(stops))

    def radial(self, x, y, radius, stops, focus=None):
        fx, fy = focus or (x, y)
        circle = f'cx="{x:.2f}" cy="{y:.2f}" r="{radius:.2f}" fx="{fx:.2f}" fy="{fy:.2f}"'
        return self.define("radialGradient", f'gradientUnits="userSpaceOnUse" {circle}', _stops(stops))

    @contextmanager
    def at(self, x=0, y=0, angle=0, scale=1):
        """Draws the block moved, turned and scaled; `scale` may be (sx, sy), negative to mirror."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        cos, sin = polar(1, angle)
        a, b, c, d, _, _ = self._matrix
        axes = [(a * u + c * v, b * u + d * v) for u, v in ((cos * sx, sin * sx), (-sin * sy, cos * sy))]
        with self._placement((*axes[0], *axes[1], *self._placed([(x, y)])[0])):
            yield

    def both_sides(self, y=0):
        """`for side in c.both_sides():` draws its body as written (1), then mirrored about the line `y` (-1)."""
        for side in (1, -1):
            with self.at(0, y - side * y, scale=(1, side)):
                yield side

    def around(self, count, angle=0):
        """`for i in c.around(6):` draws its body turned evenly about the origin."""
        for i in range(count):
            with self.at(angle=angle + 360 * i / count):
                yield i

    @contextmanager
    def group(self, attributes):
        self._body.append(f"<g {attributes}>")
        yield
        self._body.append("</g>")

    def inside(self, outline):
        """Clips the block to an outline."""
        return self._clipped([self._placed(outline)])

    def faded(self, opacity):
        return self.group(f'opacity="{opacity:.3f}"')

    def fading(self, clear, solid):
        """Fades the block in from the point `clear` to the point `solid`: a limb growing out of a body."""
        ramp = self.linear(*self._placed([clear, solid]), ["#000000", "#ffffff"])
        name = self.define("mask", f'maskUnits="userSpaceOnUse" {self._region}', f'<rect {self._region} fill="{ramp}"/>')
        return self.group(f'mask="{name}"')

    def filtered(self, primitives):
        """Passes the block through SVG filter primitives. Each use costs a pass over the whole picture."""
        name = self.define("filter", f'filterUnits="userSpaceOnUse" {self._region}', primitives)
        return self.group(f'filter="{name}"')

    def blurred(self, radius):
        return self.filtered(f'<feGaussianBlur stdDeviation="{radius * self._scale}"/>')

    def warped(self, amount, frequency=0.05, seed=0, octaves=3):
        """Displaces the block by noise: flames, smoke, torn edges."""
        return self.filtered(
            f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" seed="{seed}"/>'
            '<feColorMatrix values="1 0 0 0 0  0 1 0 0 0  0 0 1 0 0  0 0 0 0 1"/>'
            f'<feDisplacementMap in="SourceGraphic" scale="{amount}" xChannelSelector="R" yChannelSelector="G"/>'
        )

    def haloed(self, colour, radius, strength=1):
        """Puts a soft halo behind the block; a small radius with a high strength makes a contour."""
        return self.filtered(
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{radius * self._scale}"/>'
            f'<feComponentTransfer result="a"><feFuncA type="linear" slope="{strength}"/></feComponentTransfer>'
            f'<feFlood flood-color="{colour}"/><feComposite in2="a" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
        )

    @contextmanager
    def _placement(self, matrix=(1, 0, 0, 1, 0, 0)):
        outer, self._matrix = self._matrix, matrix
        yield
        self._matrix = outer

    def _placed(self, outline):
        a, b, c, d, e, f = self._matrix
        return Shape((a * x + c * y + e, b * x + d * y + f) for x, y in shape(outline))

    def _clipped(self, placed_outlines):
        data = "".join((o if o.area > 0 else Shape(o[::-1])).svg() for o in placed_outlines)
        name = self.define("clipPath", "", f'<path d="{data}"/>')
        return self.group(f'clip-path="{name}"')

    @property
    def _region(self):
        return f'x="{self.left}" y="{self.top}" width="{self.width}" height="{self.height}"'

    @property
    def _scale(self):
        a, b, c, d, _, _ = self._matrix
        return math.sqrt(abs(a * d - b * c))

    @property
    def _transform(self):
        return "matrix(" + " ".join(f"{n:.5f}" for n in self._matrix) + ")"


def _stops(stops):
    markup = ""
    for i, stop in enumerate(stops):
        offset, colour, opacity = (i / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        markup += f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity:.3f}"/>'
    return markup
