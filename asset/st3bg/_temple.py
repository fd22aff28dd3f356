"""The temple's stonework. Everything is drawn in game units, from the top left, and baked at two pixels a unit."""

import numpy as np

from art import *
from asset.cmbg._air import *

LIMESTONE = Ramp("#14222a", "#526160", "#a2a994", "#d8d6b6", "#fbf6dc")
BASALT = Ramp("#08141c", "#1b3038", "#395459", "#64827f", "#a9c4b6")
BRONZE = BRASS.toward(VERDIGRIS.dark, 0.2)
CORAL = Ramp("#2c1226", "#6b2c4a", "#b05670", "#df8f92", "#ffd9c6")

# Strokes on a grid from -1 to 1.
LETTERS = [
    [[(-1, 1), (-1, -1), (1, -1), (1, 0.2), (0, 0.2)]],
    [[(0, -1), (1, 0), (0, 1), (-1, 0), (0, -1)]],
    [[(-1, -1), (0, 0), (1, -1)], [(0, 0), (0, 1)], [(-1, 1), (1, 1)]],
    [[(-1, 1), (0, -1), (1, 1)], [(0, 0.7), (0, 1)]],
    [[(-1, -1), (1, -1)], [(-1, 0), (0.2, 0), (1, 1)], [(-1, 1), (-0.3, 1)]],
    [[(-1, -1), (-1, 0.4), (1, 0.4), (1, -1)], [(0, -0.5), (0, 1)]],
    [[(-1, -1), (1, -1), (1, 1), (-1, 1)], [(-1, 0), (0, 0)]],
]


def drawn(width, height, draw):
    c = Canvas(width, height, centred=False)
    c.outline = 0.9
    with c.at(scale=2):
        draw(c)
    return halved(render(c, 2))


def aged(image, seed, moss=0.42):
    """Pitted, streaked and overgrown. Lights and outlines stay as they are."""
    height, width = image.shape[:2]
    pits = noise(width, height, 22, seed, 5, 0.72)
    stains = noise(width, height, (10, 90), seed + 1, 4, 0.6)
    stony = smoothstep(0.4, 0.25, image[..., 2] - image[..., 0]) * smoothstep(0.1, 0.25, image[..., 1])
    relief = (pits - np.roll(pits, (1, 1), (0, 1))) * 1.3 + (stains - 0.55) * 0.4
    image = tinted(image, MOSS.mid, stony * moss * smoothstep(0.54, 0.68, noise(width, height, 46, seed + 2, 6, 0.72)))
    image[..., :3] *= (1 + relief * stony)[..., None]
    return image


def piece(name, width, height, **extra):
    """Declares draw(canvas, rng), a solid of `width` x `height` units."""

    def declare(draw):
        seed = sum(name.encode())

        @painting(f"asset/st3bg/{name}.png", width * 2, height * 2)
        def paint(w, h):
            return aged(drawn(w, h, lambda c: draw(c, seeded(seed), **extra)), seed)

        return draw

    return declare


def ashlar(c, rng, left, top, width, height, ramp=LIMESTONE):
    """One dressed stone, no two of quite the same tone."""
    tone = ramp.toward(rng.choice((ramp.dark, ramp.dark, OCHRE.mid, RUIN.mid)), rng.uniform(0, 0.24))
    c.plate(box(left, top, width, height, min(height / 4, rng.uniform(0.3, 1.3))), tone, gloss=0, flat=True, shadow=1.6)
    if height > 7 and rng.random() < 0.3:
        x = left + width * rng.uniform(0.25, 0.75)
        c.seam([(x + rng.uniform(-2, 2), y) for y in steps(top + 0.5, top + height * 0.7, 4)], tone, 0.4)


def course(c, rng, left, top, width, height, length=22, ramp=LIMESTONE):
    count = max(1, round(width / length + rng.uniform(-0.6, 0.6)))
    joints = [left] + [left + width * (i + rng.uniform(-0.25, 0.25)) / count for i in range(1, count)] + [left + width]
    for start, end in zip(joints, joints[1:]):
        ashlar(c, rng, start, top, end - start, height, ramp)


def letter(c, rng, x, y, size, lit=True, ramp=BASALT):
    for stroke in rng.choice(LETTERS):
        points = Shape(stroke).scaled(size * 0.8, size).moved(x, y)
        if lit:
            c.neon(points, CYAN, size * 0.2)
        else:
            c.seam(points, ramp, size * 0.26)


def frieze(c, rng, left, top, width, height):
    """A sunken line of writing, most of it still alight."""
    c.plate(box(left, top, width, height), BASALT.shaded(0.3), gloss=0, flat=True)
    for x in steps(left + height * 0.55, left + width - height * 0.55, int(width / height * 1.25)):
        letter(c, rng, x, top + height / 2, height * 0.26, rng.random() < 0.7)


def dentils(c, left, top, width, height=3):
    c.fill(box(left, top, width, height), BASALT.deep)
    for x in steps(left + 1, left + width - 3.6, int(width / 5)):
        c.plate(box(x, top, 2.6, height), LIMESTONE, gloss=0, bevel=0.5, flat=True)


def band(c, left, top, width, height=2.4):
    c.plate(box(left, top, width, height, height / 4), BRONZE, gloss=0.7, axis=0)


def shaft(c, outline, x, width, ramp=LIMESTONE):
    """A fluted column within an outline."""
    outline = shape(outline)
    _, top, _, bottom = outline.bounds
    c.plate(outline, ramp, gloss=0.15, axis=90)
    with c.inside(outline):
        for turn in steps(-62, 62, 6):
            at = x + polar(width / 2, turn)[1]
            c.line([(at, top), (at, bottom)], ramp.deep, 1.5 * polar(1, turn)[0], 0.42)
            c.line([(at + 1.1, top), (at + 1.1, bottom)], ramp.shine, 0.5, 0.35)
        for y in range(int(top) + 17, int(bottom) - 6, 19):
            c.seam(curve((x - width, y - 1), (x, y + 1), (x + width, y - 1)), ramp, 0.5)


def medallion(c, rng, x, y, radius):
    c.plate(star(x, y, radius, radius * 0.86, 14), BRONZE, gloss=0.4, bevel=0.5)
    c.plate(ellipse(x, y, radius * 0.7), BASALT.shaded(0.4), gloss=0, flat=True)
    c.glow(x, y, radius * 0.9, CYAN, 0.35, hot=False)
    letter(c, rng, x, y, radius * 0.36)


def turf(c, rng, left, right, y, drop=7):
    """Moss along a ledge, spilling over it."""
    for _ in range(int((right - left) / 3)):
        x = rng.triangular(left, right)
        strand = curve((x, y), (x + rng.uniform(-1, 1), y + drop * 0.3), (x + rng.uniform(-1, 1), y + drop * rng.uniform(0.4, 1.3)))
        c.fill(limb(strand, [2.2, 1.6, 0]), rng.choice((MOSS.deep, MOSS.dark, MOSS.dark)))
    for tone, lift in ((MOSS.dark, 1.2), (MOSS.mid, 0.3), (MOSS.light, -0.4)):
        for _ in range(int(right - left)):
            c.disc(rng.triangular(left, right), y + lift + rng.uniform(-0.4, 0.9), rng.uniform(0.4, 1) + lift * 0.6, tone)


def barnacles(c, rng, x, y, spread=5):
    for _ in range(7):
        at, radius = (x + rng.uniform(-spread, spread), y + rng.uniform(-spread, spread) / 2), rng.uniform(1, 2.1)
        c.plate(ellipse(*at, radius), CORAL, gloss=0.2, bevel=0.4)
        c.disc(*at, radius * 0.4, CORAL.deep)


def ivy(c, rng, stem, ramp=MOSS):
    c.line(stem, ramp.deep, 0.9)
    for t in steps(0, 1, int(stem.length / 2.2)):
        root = stem.at(t)
        c.fill(blade(root, polar(rng.uniform(3, 5), rng.uniform(0, 180), root), 2.6), rng.choice((ramp.dark, ramp.mid, ramp.mid, ramp.light)))
