"""The materials and machine parts, all lit from the upper left however they are turned or mirrored."""

import math

from .drawing import Drawing
from .geometry import *
from .palette import *

LIGHT = (-0.5, -0.87)


class Canvas(Drawing):
    """What a picture's function draws on. Lengths are pixels of the 1x picture."""

    def __init__(self, width, height, centred=True):
        super().__init__(width, height, centred)
        self.outline = 0.6  # width of the dark line around every solid
        self._solids = []

    def plate(self, outline, ramp=STEEL, gloss=1.0, bevel=0.8, shadow=1.0, flat=False, axis=None):
        """Armour: a sharp horizon that follows the form, a lit bevel, a rim light, and a shadow on what is beneath.

        `gloss` 0 is matte hide or bone; `flat` is a hull panel, which has bevels but no roundness.
        A plate is shaded as a cylinder along its length, or along the angle `axis`.
        """
        solid = self._placed(outline)
        toward, lit_end, dark_end = _cross_section(solid, None if axis is None else self._placed([(0, 0), polar(1, axis)]))
        depth = math.dist(lit_end, dark_end)
        edge = min(bevel * self._scale, depth / 5)
        with self._placement():
            self._seat(solid, ramp, shadow * min(2.2, 0.6 + depth / 9))
            if flat:
                tones = [mix(ramp.mid, ramp.light, 0.45), ramp.mid, mix(ramp.mid, ramp.dark, 0.55)]
            else:
                tones = [(0, mix(ramp.light, ramp.shine, 0.3)), (0.2, ramp.light), (0.55, ramp.mid), (1, ramp.dark)]
            self.fill(solid, self.linear(lit_end, dark_end, tones))
            with self._clipped([solid]):
                if not flat:
                    self._round_off(solid, ramp, toward, depth, gloss)
                self._crescent(solid, LIGHT, edge * 1.7, ramp.deep, 0.55 if flat else 0.3)
                self._crescent(solid, LIGHT, edge * 0.8, mix(ramp.mid, RIM, 0.45), 0.2 if flat else 0.75)
                self._crescent(solid, LIGHT, -edge, ramp.shine, 0.55 + 0.35 * gloss)

    def scales(self, outline, ramp=PEARL, size=4, angle=0, gloss=0.4):
        """Hide covered in overlapping scales, whose free edges point along `angle`."""
        outline = shape(outline)
        self.plate(outline, ramp, gloss)
        left, top, right, bottom = outline.turned(-angle).bounds
        with self.inside(outline), self.at(angle=angle):
            for column in range(int((right - left) / size / 0.7) + 2):
                for row in range(int((bottom - top) / size) + 2):
                    x, y = left + column * size * 0.7, top + (row - column % 2 / 2) * size
                    self.line(arc(x, y, size * 0.55, -65, 65), ramp.deep, size * 0.1, 0.4)
                    self.line(arc(x, y, size * 0.42, -65, 10), ramp.shine, size * 0.1, 0.45)

    def stone(self, outline, ramp=OCHRE, seed=0, grain=0.06, strata=1.0, cracks=3):
        """Rough rock. `grain` is the frequency of its bumps; `strata` above 1 stretches them into beds."""
        outline = shape(outline)
        self.plate(outline, ramp, gloss=0, bevel=1.6, flat=True)
        left, top, right, bottom = outline.bounds
        relief = (
            f'<feTurbulence type="fractalNoise" baseFrequency="{grain / strata} {grain}" numOctaves="4" seed="{seed}" '
            'result="a"/><feOffset dx="0.8" dy="1.3"/>'
            '<feComposite in2="a" operator="arithmetic" k2="-1.6" k3="1.6" k4="0.5"/>'
            '<feColorMatrix values="0 0 0 1 0  0 0 0 1 0  0 0 0 1 0  0 0 0 0 1"/>'
            '<feComposite in2="SourceAlpha" operator="in" result="relief"/>'
            '<feBlend in="relief" in2="SourceGraphic" mode="hard-light"/>'
        )
        rng = seeded(seed)
        with self.inside(outline):
            with self.faded(0.8), self.filtered(relief):
                tones = [ramp.light, ramp.mid, ramp.dark]
                self.fill(outline, self.linear((left, top), (lerp(left, right, 0.2), bottom), tones))
            for point in scatter(outline, cracks, seed):
                crack, heading = [point], rng.uniform(40, 140)
                for _ in range(4):
                    crack.append(polar(min(right - left, bottom - top) / 11, heading + rng.uniform(-50, 50), crack[-1]))
                self.seam(crack, ramp)

    def cloud(self, outline, ramp=CLOUD, puff=10, seed=0):
        """A heap of billows about `puff` in radius that fills an outline: cloud or smoke."""
        outline, rng = shape(outline), seeded(seed)
        centres = scatter(outline, 4 + int(abs(outline.area) / puff**2 * 1.2), seed)
        with self.blurred(puff / 22), self.warped(puff * 0.8, 1.1 / puff, seed):
            for x, y in sorted(centres, key=lambda point: point[1]):
                radius = puff * rng.uniform(0.6, 1.3)
                tones = [(0, ramp.shine), (0.4, ramp.light), (0.7, ramp.mid), (1, ramp.dark)]
                self.disc(x, y, radius, self.radial(x - radius * 0.3, y - radius * 0.55, radius * 1.6, tones))

    def glow(self, x, y, radius, ramp=FIRE, opacity=1, hot=True):
        """Soft light that is gone at `radius`; `hot` gives it a white heart."""
        heart = [(0, ramp.shine, 1), (0.14, ramp.light, 0.95)] if hot else [(0, ramp.mid, 0.9)]
        falloff = [(0.32, ramp.mid, 0.62), (0.55, ramp.mid, 0.24), (0.78, ramp.dark, 0.07), (1, ramp.dark, 0)]
        self.disc(x, y, radius, self.radial(x, y, radius, heart + falloff), opacity)

    def neon(self, points, ramp=CYAN, width=1, closed=False):
        """A line of light with its halo: glyphs, power seams, lightning."""
        for spread, opacity in ((5, 0.08), (3.4, 0.16), (2.1, 0.4)):
            self.line(points, ramp.mid, width * spread, opacity, closed)
        self.line(points, ramp.light, width, 1, closed)
        self.line(points, ramp.shine, width * 0.45, 1, closed)

    def eye(self, x, y, radius, ramp=RED, socket=GUNMETAL, halo=2.4):
        """A hot lens in a metal socket (or None); at boss size, a core."""
        if socket:
            self.plate(ellipse(x, y, radius * 1.3), socket, bevel=0.5)
        self.disc(x, y, radius * 1.08, INK)
        tones = [(0, ramp.shine), (0.25, ramp.light), (0.55, ramp.mid), (0.85, ramp.dark), (1, ramp.deep)]
        self.disc(x, y, radius, self.radial(x, y, radius, tones))
        if halo:
            self.glow(x, y, radius * halo, ramp, 0.6, hot=False)
        self.glow(x, y, radius * 0.9, ramp)
        (centre,), size = self._placed([(x, y)]), radius * self._scale
        with self._placement():
            self.fill(blade(polar(size * 0.75, 185, centre), polar(size * 0.75, 275, centre), size * 0.25, size * 0.15), WHITE, 0.85)

    def lamp(self, outline, ramp=RED):
        """A lit slot or window of any shape."""
        outline = shape(outline)
        self.line(outline, INK, self.outline * 2, closed=True)
        for width in (4.5, 2.8):
            self.line(outline, ramp.mid, width, 0.16, closed=True)
        self.fill(outline, ramp.mid)
        self.fill(outline.shrunk(0.72), ramp.light)
        self.fill(outline.shrunk(0.4), ramp.shine)

    def membrane(self, outline, ramp=CYAN, root=None, veins=4, opacity=0.6):
        """An insect's glassy wing, veined from `root` (by default the outline's first point)."""
        outline = shape(outline)
        root = root or outline[0]
        tip = max(outline, key=lambda point: math.dist(point, root))
        self.fill(outline, self.linear(root, tip, [ramp.dark, ramp.mid, ramp.light, ramp.shine]), opacity)
        with self.inside(outline):
            for t in steps(0.3, 0.7, veins):
                self.line([root, outline.at(t)], ramp.deep, 0.4, 0.6)
            self.line(outline.moved(0.4, 0.7), ramp.shine, 0.7, 0.8, closed=True)
        self.line(outline, ramp.deep, self.outline, 0.9, closed=True)

    def segments(self, spine, widths, count, ramp=STEEL, gloss=1.0):
        """An abdomen or tail: shells along a line, each lapping over the next. `ramp` may be a list to alternate."""
        spine = shape(spine)
        ramps = [ramp] if isinstance(ramp, Ramp) else ramp
        for i in reversed(range(count)):
            start, end = spine.at(i / count), spine.at((i + 1) / count)
            span = math.dist(start, end)
            near, far = (profile(widths, t / count) / 2 for t in (i, i + 0.8))
            half = [(-0.35 * span, 0), (-0.15 * span, -near * 0.8), (0.5 * span, -(near + far) * 0.52)]
            half += [(1.15 * span, -far, SHARP), (1.15 * span + min(span * 0.3, far * 0.4), 0)]
            shell = curve(*half).mirrored().turned(bearing(start, end)).moved(*start)
            self.plate(shell, ramps[i % len(ramps)], gloss, axis=bearing(start, end))

    def leg(self, points, width, ramp=STEEL, joints=GUNMETAL):
        """A jointed leg through the points, from the hip to a claw."""
        bones = list(zip(points, points[1:]))
        for i, bone in reversed(list(enumerate(bones))):
            size = width * 0.82**i
            last = i == len(bones) - 1
            self.plate(limb(bone, [size * 0.7, size, size * 0.55, 0] if last else [size * 0.7, size * 1.1, size * 0.8, size * 0.55]), ramp)
        for i, point in enumerate(points[:-1]):
            self.joint(*point, width * 0.5 * 0.85**i, joints)

    def joint(self, x, y, radius, ramp=GUNMETAL, pin=BRASS):
        self.plate(ellipse(x, y, radius), ramp, bevel=0.5, shadow=0.6)
        self.disc(x, y, radius * 0.58, ramp.deep)
        self.rivet(x, y, radius * 0.4, pin)

    def rivet(self, x, y, radius=0.7, ramp=STEEL):
        ((x, y),), radius = self._placed([(x, y)]), radius * self._scale
        with self._placement():
            self.disc(x + radius * 0.2, y + radius * 0.3, radius * 1.25, ramp.deep, 0.8)
            self.disc(x, y, radius, ramp.mid)
            self.disc(x - radius * 0.25, y - radius * 0.3, radius * 0.55, ramp.shine)

    def rivets(self, line, count, radius=0.7, ramp=STEEL):
        for t in steps(0, 1, count):
            self.rivet(*shape(line).at(t), radius, ramp)

    def seam(self, points, ramp=STEEL, width=0.6):
        """An engraved panel line."""
        groove, width = self._placed(points), width * self._scale
        with self._placement():
            self.line(groove.moved(0.3, 0.55), ramp.shine, width, 0.45)
            self.line(groove, ramp.deep, width, 0.9)

    def vents(self, start, end, count, length, ramp=STEEL, heat=None, slant=0):
        """A row of slots across the line from `start` to `end`, glowing if `heat` is a ramp."""
        width = math.dist(start, end) / max(1, count - 1) * 0.45
        for point in steps(start, end, count):
            slot = [polar(side * length / 2, bearing(start, end) + 90 + slant, point) for side in (1, -1)]
            self.seam(slot, ramp, width * 1.2)
            if heat:
                self.neon(Shape(slot).shrunk(0.8), heat, width * 0.45)

    def hose(self, spine, width, ramp=GUNMETAL):
        """A ribbed cable."""
        spine = shape(spine)
        self.plate(limb(spine, width), ramp, gloss=0.5)
        for t in steps(0, 1, int(spine.length / width * 1.6) + 2):
            rib = [polar(side * width / 2, spine.heading(t) + 90, spine.at(t)) for side in (1, -1)]
            self.line(rib, ramp.deep, width * 0.16, 0.8)

    def flame(self, root, tip, width, ramp=FIRE):
        """A jet of exhaust."""
        self.glow(*lerp(root, tip, 0.2), width * 1.3, ramp, 0.7, hot=False)
        for size, tone, opacity in ((1, ramp.mid, 0.75), (0.72, ramp.light, 0.95), (0.45, ramp.shine, 1)):
            self.fill(blade(root, lerp(root, tip, size), width * size), tone, opacity)

    def _seat(self, solid, ramp, drop):
        """Casts the solid's shadow on the solids that it overlaps, and outlines it."""
        left, top, right, bottom = solid.bounds
        beneath = [s for s, b in self._solids if b[0] < right + drop and b[2] > left and b[1] < bottom + drop and b[3] > top]
        if beneath and drop:
            with self._clipped(beneath):
                for reach in (1, 0.55):
                    cast = solid.moved(-LIGHT[0] * drop * reach, -LIGHT[1] * drop * reach)
                    self.raw(f'<path d="{cast.svg()}" fill="{mix(ramp.deep, INK)}" fill-opacity="0.24"/>')
        self._solids.append((solid, solid.bounds))
        self.line(solid, mix(ramp.deep, INK, 0.6), self.outline * 2, closed=True)

    def _round_off(self, solid, ramp, toward, depth, gloss):
        for reach in steps(0.08, 0.5, 6):
            self._crescent(solid, toward, depth * reach, ramp.dark, 0.1 - 0.05 * gloss)
        if not gloss:
            return
        self._crescent(solid, toward, depth * 0.42, mix(ramp.dark, ramp.deep, 0.45), 0.5 * gloss)
        self._crescent(solid, toward, depth * 0.2, mix(ramp.mid, ramp.dark, 0.3), 0.4 * gloss)
        streak = solid.shrunk(0.76).moved(LIGHT[0] * depth * 0.04, LIGHT[1] * depth * 0.04)
        with self._clipped([streak]):
            self._crescent(streak, LIGHT, -depth * 0.11, ramp.shine, 0.6 * gloss)

    def _crescent(self, solid, direction, reach, colour, opacity):
        """Within a clip to `solid`, paints the part that a shifted copy of it leaves uncovered."""
        left, top, right, bottom = solid.bounds
        cover = box(left - 1, top - 1, right - left + 2, bottom - top + 2)
        data = cover.svg() + solid.moved(direction[0] * reach, direction[1] * reach).svg()
        self._body.append(f'<path d="{data}" fill-rule="evenodd" fill="{colour}" fill-opacity="{opacity:.3f}"/>')


def _cross_section(solid, axis):
    """The way across a solid toward the light, and its two ends that way: a long limb is shaded as a cylinder."""
    cx, cy = solid.centre
    xx = yy = xy = 0
    for a, b in zip(solid, solid[1:] + solid[:1]):
        weight = math.dist(a, b) / 2
        for x, y in (a, b):
            xx, yy, xy = xx + weight * (x - cx) ** 2, yy + weight * (y - cy) ** 2, xy + weight * (x - cx) * (y - cy)
    across = polar(1, 90 + (bearing(*axis) if axis else math.degrees(math.atan2(2 * xy, xx - yy)) / 2))
    if across[0] * LIGHT[0] + across[1] * LIGHT[1] < 0:
        across = (-across[0], -across[1])
    slenderness = 0.85 if axis else min(1, 1.3 * math.hypot(2 * xy, xx - yy) / (xx + yy or 1))
    angle = bearing((0, 0), lerp(LIGHT, across, slenderness))
    toward = polar(1, angle)
    reaches = [(x - cx) * toward[0] + (y - cy) * toward[1] for x, y in solid]
    return toward, polar(max(reaches), angle, (cx, cy)), polar(min(reaches), angle, (cx, cy))
