"""The old civilisation's buildings as scenery: flat-toned towers and arcades, and the weathering that ages them."""

import numpy as np

from art import *
from asset.cmbg._air import *


def arch(x, top, width, bottom):
    """A pointed opening."""
    half, spring = width / 2, top + width * 0.75
    return path(f"M{x - half},{bottom} V{spring} Q{x - half},{top + half * 0.5} {x},{top} Q{x + half},{top + half * 0.5} {x + half},{spring} V{bottom}")


def drum(c, x, top, width, bottom, ramp):
    """A length of round shaft."""
    tones = [(0, ramp.mid), (0.16, ramp.light), (0.5, ramp.mid), (0.85, ramp.dark), (1, mix(ramp.dark, ramp.mid, 0.4))]
    c.fill(box(x - width / 2, top, width, bottom - top), c.linear((x - width / 2, 0), (x + width / 2, 0), tones))


def cornice(c, x, y, width, ramp):
    thick = max(2, width * 0.06)
    shade = c.linear((0, y), (0, y + thick * 4), [(0, ramp.deep, 0.7), (1, ramp.deep, 0)])
    c.fill(box(x - width / 2, y, width, thick * 4), shade)
    drum(c, x, y, width * 1.06, y + thick, ramp)
    drum(c, x, y - thick * 0.7, width * 1.14, y + 0.2, ramp.toward(ramp.light, 0.3))


def tower(c, x, top, bottom, width, ramp, seed=0, lights=None):
    """Storeys of arched windows that narrow toward a broken crown. A few windows still burn in the colour `lights`."""
    rng = seeded(seed)
    slope = rng.choice((-1, 1)) * width * 0.45
    crown = [(x + t * width, top + width * 0.45 + t * slope * 1.6 + rng.uniform(-0.16, 0.16) * width) for t in steps(-0.7, 0.7, 13)]
    for rib in rng.sample(crown[4:9], 3):
        c.line([(rib[0], rib[1] + width * 0.3), (rib[0] + rng.uniform(-2, 2), rib[1] - width * rng.uniform(0.2, 0.55))], ramp.dark, width * 0.025)
    with c.inside(crown + [(x + width, bottom), (x - width, bottom)]):
        y, ledges = bottom, []
        while y > top - width * 0.3:
            girth = width * lerp(1, 0.66, min(1, (bottom - y) / (bottom - top)))
            storey, bays = width * rng.choice((0.45, 0.8, 1.2)), rng.choice((4, 5, 7))
            drum(c, x, y - storey, girth, y, ramp)
            for turn in steps(-66, 66, bays):
                facing, aside = polar(1, turn)
                window = arch(x + aside * girth * 0.46, y - storey * 0.74, girth * facing * 0.62 / bays, y - storey * 0.14)
                burning = lights and rng.random() < 0.1
                c.fill(window.moved(girth * 0.014, girth * 0.01), ramp.light, 0.5)
                c.fill(window, lights if burning else ramp.deep, 0.8)
            ledges.append((y - storey, girth))
            y -= storey
        for y, girth in ledges:
            cornice(c, x, y, girth, ramp)


def arcade(c, left, top, bottom, span, bays, ramp, fallen=()):
    """An aqueduct, without the bays numbered in `fallen`."""
    pier = span * 0.22
    for bay in range(bays):
        x = left + span * (bay + 0.5)
        if bay not in fallen:
            opening = arch(x, top + span * 0.32, span - pier, top + span * 1.1)
            c.fill(Shape([(x - span / 2 - 0.5, top + span * 1.1)] + opening + [(x + span / 2 + 0.5, top + span * 1.1), (x + span / 2 + 0.5, top), (x - span / 2 - 0.5, top)]), ramp.mid)
            c.line(opening, ramp.dark, span * 0.05)
            c.fill(box(x - span / 2, top, span, span * 0.04), ramp.light)
            for slot in steps(-0.33, 0.33, 5):
                c.fill(arch(x + slot * span, top + span * 0.09, span * 0.08, top + span * 0.23), ramp.deep, 0.7)
    for bay in range(bays + 1):
        drum(c, left + span * bay, top - span * 0.08, pier, bottom, ramp)
        cornice(c, left + span * bay, top + span * 0.9, pier, ramp)


def wheel(c, x, y, radius, ramp, start=0, end=360, lights=None):
    """One of the great toothed rings, standing from the angle `start` to `end`."""
    for angle in range(start + 4, end - 8, 15):
        c.fill(sector(x, y, radius * 0.95, radius * 1.07, angle, angle + 8), ramp.mid)
    c.fill(sector(x, y, radius * 0.74, radius, start, end), c.linear((x - radius, y - radius), (x + radius, y + radius), [ramp.light, ramp.mid, ramp.dark]))
    c.fill(sector(x, y, radius * 0.68, radius * 0.76, start + 6, end - 5), ramp.dark)
    c.line(arc(x, y, radius * 0.95, start, end), ramp.dark, radius * 0.012)
    for angle in range(start + 8, end - 8, 15):
        c.line([polar(radius * 0.76, angle - 7.5, (x, y)), polar(radius, angle - 7.5, (x, y))], ramp.deep, radius * 0.008, 0.7)
        c.fill(sector(x, y, radius * 0.83, radius * 0.88, angle - 3.5, angle + 3.5), lights if lights and angle % 4 else ramp.deep, 0.7)


def weed(c, x, y, length, ramp, seed=0):
    """A tuft of strands that hang from a ledge, or rise from it when `length` is negative."""
    rng = seeded(seed)
    for _ in range(7):
        root, reach, sway = x + rng.uniform(-9, 9), length * rng.uniform(0.35, 1), rng.uniform(-6, 6)
        strand = curve((root, y), (root + sway, y + reach * 0.35), (root - sway * 0.4, y + reach * 0.7), (root + sway * 1.3, y + reach))
        c.fill(limb(strand, [4, 3, 3.5, 0]), rng.choice((ramp.dark, ramp.mid)))


def weathered(width, height, draw, rim, moss=None, seed=0, tiled=False):
    """Renders draw(canvas), from the top left, then chips, stains and rim-lights it."""
    c = Canvas(width, height, centred=False)
    for shift in (-width, 0, width) if tiled else (0,):
        with c.at(shift):
            draw(c)
    # The filters wrap around, so without a margin the foot of a picture would leave a line along its top.
    margin = 8
    image = np.pad(render(c), ((margin, margin), (0, 0), (0, 0)), "edge")
    image = softened(warped(image, 1.2, 14, seed), 0.5)[margin:-margin]
    pits = noise(width, height, 26, seed + 2, 5, 0.62)
    stains = noise(width, height, (9, 110), seed + 3, 3)
    image[..., :3] *= (1 + (pits - np.roll(pits, (2, 1), (0, 1))) * 0.8 + (stains - 0.5) * 0.22)[..., None]
    if moss:
        image = tinted(image, mix(moss, RUIN.dark, 0.45), 0.6 * smoothstep(0.5, 0.7, noise(width, height, 70, seed + 4, 6, 0.7)))
    edge = image[..., 3] - np.roll(blur(image[..., 3], 1), (2, 2), (0, 1))
    return tinted(image, rim, edge * 0.6)
