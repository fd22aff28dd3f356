"""Shapes as lists of points. y runs down and angles are degrees, clockwise, as in the game."""

import math
import random
import re


def lerp(a, b, t):
    """Between two numbers or two points."""
    if isinstance(a, (tuple, list)):
        return tuple(x + (y - x) * t for x, y in zip(a, b))
    return a + (b - a) * t


def polar(radius, angle, centre=(0, 0)):
    turn = math.radians(angle)
    return (centre[0] + radius * math.cos(turn), centre[1] + radius * math.sin(turn))


def bearing(a, b):
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


def steps(first, last, count):
    """`count` evenly spaced numbers or points, both ends included."""
    return [lerp(first, last, i / max(1, count - 1)) for i in range(count)]


def seeded(seed):
    """A random generator that gives the same picture at every bake."""
    return random.Random(seed)


class Shape(list):
    """An outline, or an open line, as its points. The methods return new shapes."""

    def moved(self, dx, dy):
        return Shape((x + dx, y + dy) for x, y in self)

    def scaled(self, sx, sy=None, about=(0, 0)):
        sy = sx if sy is None else sy
        return Shape((about[0] + (x - about[0]) * sx, about[1] + (y - about[1]) * sy) for x, y in self)

    def turned(self, angle, about=(0, 0)):
        cos, sin = polar(1, angle)
        local = self.moved(-about[0], -about[1])
        return Shape((x * cos - y * sin, x * sin + y * cos) for x, y in local).moved(*about)

    def shrunk(self, share):
        """Scaled about its own middle."""
        return self.scaled(share, about=self.centre)

    def mirrored(self, y=0):
        """Completes an upper half into a whole that is symmetric about the horizontal line `y`."""
        return Shape(self + self.scaled(1, -1, (0, y))[::-1])

    def mirrored_x(self, x=0):
        return Shape(self + self.scaled(-1, 1, (x, 0))[::-1])

    def roughened(self, amount, seed=0, every=6):
        """The closed outline broken up, with a displaced point about `every` pixels."""
        rng = seeded(seed)
        ring = Shape(self + self[:1])
        points = [ring.at(t) for t in steps(0, 1, max(4, int(ring.length / every)))[:-1]]
        return Shape((x + rng.uniform(-amount, amount), y + rng.uniform(-amount, amount)) for x, y in points)

    @property
    def bounds(self):
        xs, ys = zip(*self)
        return min(xs), min(ys), max(xs), max(ys)

    @property
    def centre(self):
        left, top, right, bottom = self.bounds
        return (left + right) / 2, (top + bottom) / 2

    @property
    def length(self):
        return sum(map(math.dist, self, self[1:]))

    @property
    def area(self):
        """Positive for a clockwise outline."""
        return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(self, self[1:] + self[:1])) / 2

    def at(self, t):
        """The point that lies the share `t` along the line."""
        left = max(0, t) * self.length
        for a, b in zip(self, self[1:]):
            span = math.dist(a, b)
            if 0 < span >= left:
                return lerp(a, b, left / span)
            left -= span
        return self[-1]

    def heading(self, t):
        return bearing(self.at(t - 0.01), self.at(t + 0.01))

    def part(self, start, end, count=16):
        return Shape(self.at(t) for t in steps(start, end, count))

    def contains(self, x, y):
        edges = zip(self, self[1:] + self[:1])
        crossings = (a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]) for a, b in edges if (a[1] > y) != (b[1] > y))
        return sum(x < crossing for crossing in crossings) % 2 == 1

    def svg(self, closed=True):
        return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in self) + ("Z" if closed else "")


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [lerp(a, b, t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def path(data):
    """One SVG subpath, in the absolute commands M, L, H, V, Q, C and Z."""
    if unknown := re.search(r"[^MLHVQCZe\d\s,.+-]", data):
        raise ValueError(f"path command {unknown[0]!r} is not supported")
    points = Shape()
    for command, text in re.findall(r"([MLHVQC])([^MLHVQCZ]*)", data):
        numbers = [float(n) for n in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?", text)]
        pairs = list(zip(numbers[::2], numbers[1::2]))
        if command in "ML":
            points += pairs
        elif command == "H":
            points.append((numbers[0], points[-1][1]))
        elif command == "V":
            points.append((points[-1][0], numbers[0]))
        else:
            order = 2 if command == "Q" else 3
            for i in range(0, len(pairs), order):
                controls = [points[-1], *pairs[i : i + order]]
                points += [_bezier(controls, t) for t in steps(0, 1, 15)[1:]]
    return points


def shape(source):
    """A Shape from path data or from points."""
    return path(source) if isinstance(source, str) else Shape(tuple(point) for point in source)


def curve(*points, closed=False):
    """A smooth line through the points. A point written (x, y, SHARP) is a corner."""
    count = len(points)

    def handle(i, side):
        x, y, *corner = points[i]
        before = points[(i - 1) % count if closed else max(i - 1, 0)]
        after = points[(i + 1) % count if closed else min(i + 1, count - 1)]
        if corner:
            return x, y
        reach = math.dist((x, y), (after if side > 0 else before)[:2]) / 2.8
        return polar(side * reach, bearing(before, after), (x, y))

    line = Shape([tuple(points[0][:2])])
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        controls = [points[i][:2], handle(i, 1), handle(j, -1), points[j][:2]]
        line += [_bezier(controls, t) for t in steps(0, 1, 11)[1:]]
    return line


SHARP = True


def blob(*points):
    """A smooth closed outline through the points."""
    return curve(*points, closed=True)


def arc(x, y, radius, start, end):
    return Shape(polar(radius, a, (x, y)) for a in steps(start, end, 3 + int(abs(end - start) / 5)))


def ellipse(x, y, rx, ry=None):
    return Shape(arc(0, 0, 1, 0, 360)[:-1]).scaled(rx, ry).moved(x, y)


def sector(x, y, inner, outer, start, end):
    """A piece of a ring."""
    return Shape(arc(x, y, outer, start, end) + arc(x, y, inner, end, start))


def box(left, top, width, height, cut=0):
    """A rectangle whose corners are chamfered by `cut`."""
    x, y = width / 2, height / 2
    return Shape([(-x, cut - y), (cut - x, -y), (x - cut, -y), (x, cut - y)]).mirrored().moved(left + x, top + y)


def star(x, y, outer, inner, points, angle=-90):
    """With `inner` None, a regular polygon."""
    radii = [outer] * points if inner is None else [outer, inner] * points
    return Shape(polar(r, angle + 360 * i / len(radii), (x, y)) for i, r in enumerate(radii))


def profile(values, t):
    """The value at the share `t` along a smooth curve through evenly spaced values."""
    if not isinstance(values, (tuple, list)):
        return values
    place = min(max(t, 0), 1) * (len(values) - 1)
    i = min(int(place), len(values) - 2)
    before, a, b, after = (values[min(max(j, 0), len(values) - 1)] for j in range(i - 1, i + 3))
    leaving, arriving = (b - before) / (2 if i else 1), (after - a) / (2 if i + 2 < len(values) else 1)
    return max(min(values), _bezier([a, a + leaving / 3, b - arriving / 3, b], place - i))


def limb(spine, widths):
    """A body around a line, with round ends. `widths` are spread evenly along it; end on 0 for a horn or claw."""
    spine = shape(spine)
    ts = steps(0, 1, 25)
    ribs = [(spine.at(t), spine.heading(t), profile(widths, t) / 2) for t in ts]
    (start, start_angle, start_radius), (end, end_angle, end_radius) = ribs[0], ribs[-1]
    return Shape(
        [polar(radius, angle - 90, point) for point, angle, radius in ribs]
        + arc(*end, end_radius, end_angle - 90, end_angle + 90)
        + [polar(radius, angle + 90, point) for point, angle, radius in ribs[::-1]]
        + arc(*start, start_radius, start_angle + 90, start_angle + 270)
    )


def blade(root, tip, width, bend=0):
    """A fin, feather or mandible: widest near the root, pointed at the tip, bowed sideways by `bend` pixels."""
    side = bearing(root, tip) - 90
    belly = lerp(root, tip, 0.35)
    edges = [[_bezier([root, polar(2 * bend + s * width, side, belly), tip], t) for t in steps(0, 1, 17)] for s in (1, -1)]
    return Shape(edges[0] + edges[1][::-1])


def scatter(outline, count, seed=0):
    """`count` points inside an outline."""
    outline, rng, points = shape(outline), seeded(seed), []
    left, top, right, bottom = outline.bounds
    while len(points) < count:
        point = (rng.uniform(left, right), rng.uniform(top, bottom))
        if outline.contains(*point):
            points.append(point)
    return points
