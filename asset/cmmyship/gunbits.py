"""The gunbits and the colour items. Each colour has its own emblems, and its own count of rays and ring arcs."""

import math

from art import *

COLOURS = {"BLUE": BLUE, "RED": RED, "GREEN": GREEN, "YELLOW": YELLOW}
RAMPS = list(COLOURS.values())
SYMMETRY = (2, 4, 3, 5)

FIN = path("M16,-3 C11,-13 -2,-17 -16,-13 L-9,-10.5 L-12,-7.5 C-2,-11 6,-8 16,-3")


@sheet("asset/cmmyship/gunbit_ss.png", 36, 34, frames=8)
def gunbit(c, frame):
    """Three fins roll about a dark crystal, which takes its colour from the glow added over it."""
    c.outline = 0.85

    def fins(in_front):
        for i in range(3):
            lift, depth = polar(1, 120 * i + 15 * frame + 7)
            if (depth > 0) == in_front:
                with c.at(scale=(1, math.copysign(max(abs(lift), 0.4), lift))):
                    c.plate(FIN, PEARL if in_front else PEARL.shaded(0.15), 0.3)
                    c.line(curve((11, -6.6), (3, -11), (-7, -12.6)), GOLD.mid, 1)

    fins(False)
    c.plate(blade((-2, 0), (14, 0), 7), GOLD)
    c.plate(ellipse(-6, 0, 9.4), GOLD, 0.5)
    c.plate(ellipse(-6, 0, 7.8), OBSIDIAN, gloss=0.3, shadow=0)
    c.disc(-8.2, -2.8, 1.4, WHITE)
    with c.inside(Shape(box(-18, -17, 36, 34) + [(-18, -17), (-18, 0)] + arc(-6, 0, 8.2, 180, -180) + [(-18, 0)])):
        fins(True)


@painting("asset/cmmyship/gunbit_add_ss.png", 256, 64)
def gunbit_glows(width, height):
    """The glow takes a new angle in every frame, so the emblems hold at any: a disc, a star, a ring, a target."""
    r, angle = polar_grid(width // 4, height)
    emblems = (
        smoothstep(0.24, 0.18, r),
        smoothstep(0.03, -0.03, r - 0.07 - 0.55 * abs(np.cos(2 * angle)) ** 10),
        bell(r - 0.24, 0.055),
        smoothstep(0.14, 0.09, r) + bell(r - 0.46, 0.05),
    )
    glows = []
    for ramp, rays, emblem in zip(RAMPS, SYMMETRY, emblems):
        spikes = (0.55 + 0.45 * np.cos(rays * angle)) ** 4 * 0.3 * (1 - r)
        strength = (0.7 * bell(r, 0.46) + spikes * smoothstep(0.1, 0.4, r)) * smoothstep(1, 0.7, r)
        glows.append(colourise(emblem, [pure(ramp.mid), mix(ramp.mid, ramp.light, 0.55)], np.maximum(strength * 1.4, emblem)))
    return np.hstack(glows)


def tail(width, height, ramp):
    return radiance(0.7 * bell(grid(width, height)[1], 0.6), ramp)


for name, colour in COLOURS.items():
    painting(f"asset/cmmyship/gunbit_tail_{name}.png", 8, 8, ramp=colour)(tail)

# What each weapon does: straight ahead, aimed, circling, fanned.
EMBLEMS = (
    [Shape([(x - 3.5, 0), (x - 8, -6), (x - 4, -6), (x + 1, 0)]).mirrored() for x in (1, 7)],
    [star(0, 0, 9, 2.6, 4)],
    [sector(0, 0, 4.2, 7.2, a, a + 95) for a in (-80, 40, 160)] + [ellipse(0, 0, 2)],
    [limb([(-6, 0), polar(14, a, (-6, 0))], [1, 4, 0]) for a in (-34, 0, 34)],
)


# The red face is garnet, with a gilded emblem, rather than the hot red and white of danger; the rings are gilded bands
# with an inlay of the colour, so that no item glows like a bullet.
FACES = [CRIMSON if ramp is RED else ramp for ramp in RAMPS]
EMBLEM_TONES = [GOLD if ramp is RED else Ramp(*[ramp.shine] * 5) for ramp in RAMPS]


@sheet("asset/cmmyship/items.png", 32, 32, frames=4)
def item(c, frame):
    ramp = FACES[frame]
    c.plate(star(0, 0, 15.5, None, 8, 22.5), GOLD, flat=True, bevel=1.2)
    face = star(0, 0, 12, None, 8, 22.5)
    c.line(face, GOLD.deep, 1.4, closed=True)
    c.fill(face, c.radial(0, 7, 19, [ramp.mid, ramp.dark, ramp.deep]))
    with c.inside(face):
        c.fill(ellipse(-4, -10, 15, 9), ramp.light, 0.3)
    for stroke in EMBLEMS[frame]:
        c.line(stroke, GOLD.deep, 1.6, closed=True)
    for stroke in EMBLEMS[frame]:
        tones = EMBLEM_TONES[frame]
        c.fill(stroke, c.linear((0, -8), (0, 8), [tones.shine, tones.light, tones.mid]))


@sheet("asset/cmmyship/items_ring.png", 64, 64, frames=4)
def item_ring(c, frame):
    ramp, count = RAMPS[frame], SYMMETRY[frame]
    for _ in c.around(count):
        band = limb(arc(0, 0, 27, 0, 290 / count), [0.5, 2.6, 3, 2.6, 0.5])
        c.line(band, GOLD.deep, 1.2, 0.8, closed=True)
        c.plate(band, GOLD, 0.6, bevel=0.6, flat=True)
        c.line(arc(0, 0, 27, 40 / count, 250 / count), ramp.mid, 1.1)
        with c.at(angle=325 / count):
            c.plate(star(27, 0, 3, None, 4), GOLD, 0)


def whole_item(c, frame):
    """As the how-to page shows it."""
    with c.at(scale=1.5):
        c.glow(0, 0, 26, RAMPS[frame], 0.5)
        item_ring(c, frame)
        with c.at(scale=1.2):
            item(c, frame)


for number, name in enumerate(COLOURS):
    picture(f"asset_ui/pages/item_{name}.png", 96, 96, twin=False, frame=number)(whole_item)
