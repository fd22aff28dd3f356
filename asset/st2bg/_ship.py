"""The battleship's materials and fittings. What can be hit is bright steel with warning stripes; the rest is dim."""

from functools import wraps

from art import *

HULL = Ramp("#0a0f1e", "#1d2a44", "#405574", "#7b96b5", "#c9def0")
FRAME = GUNMETAL.toward(STORM.dark, 0.2)
LIVERY = CRIMSON.toward(SLATE.dark, 0.22)
PIPE = COPPER.toward(SLATE.dark, 0.4)
HOLLOW = "#090a16"
CABIN_LIGHT = "#e9a850"
# What lies behind the play is seen through the storm's air: dim, flat and out of focus, so that only what can be hit
# looks solid.
HAZE, SOFT = 0.56, 1.1
AIR = "#141a3a"


def piece(name, width, height, haze=0.0, soft=0.0, **extra):
    """Declares a picture drawn in game units from its top left, streaked by rain, dimmed by `haze` and blurred by
    `soft` units."""

    def declare(draw):
        @wraps(draw)
        def weathered(c, **keywords):
            c.outline = 0.35 if haze else 1.1
            with c.filtered(_weather(haze, sum(name.encode()), 2 * soft)), c.at(scale=2):
                draw(c, **keywords)

        picture(f"asset/st2bg/{name}", 2 * width, 2 * height, twin=False, centred=False, **extra)(weathered)
        return draw

    return declare


def _weather(haze, seed, soft):
    return (
        _softened(soft)
        + f'<feTurbulence type="fractalNoise" baseFrequency="0.07 0.012" numOctaves="4" seed="{seed}"/>'
        f'<feColorMatrix values="0 0 0 0 0.05  0 0 0 0 0.04  0 0 0 0 0.1  0.7 0 0 0 {-0.27 if haze else -0.36}"/>'
        f'<feComposite in2="{"softened" if soft else "SourceGraphic"}" operator="atop" result="stained"/>'
        + _hazed(haze, "stained")
    )


def distant(haze, soft):
    """Filter primitives that blur a picture by `soft` pixels and dim it by `haze`, as the air behind the play does."""
    return _softened(soft) + _hazed(haze, "softened")


def _softened(soft):
    # The blur keeps the picture's own outline, and its edges take only what lies inside them, so tiles still meet.
    return (
        f'<feGaussianBlur in="SourceGraphic" stdDeviation="{soft}"/>'
        '<feComponentTransfer><feFuncA type="linear" slope="0" intercept="1"/></feComponentTransfer>'
        '<feComposite in2="SourceGraphic" operator="in" result="softened"/>'
        if soft
        else '<feOffset result="softened"/>'
    )


def _hazed(haze, picture):
    return f'<feFlood flood-color="{AIR}" flood-opacity="{haze}"/><feComposite in2="{picture}" operator="atop"/>'


def panel(c, left, top, width, height, ramp=HULL, cut=1.5):
    """A flat plate, riveted at its corners."""
    c.plate(box(left, top, width, height, cut), ramp, gloss=0.3, bevel=0.55, flat=True)
    for y in (top + 2.8, top + height - 2.8):
        c.rivets([(left + 3, y), (left + width - 3, y)], 2, 0.6, ramp)


def plating(c, left, top, width, height, rows, seed, ramp=HULL):
    """Courses of panels of uneven length and tone."""
    rng = seeded(seed)
    tall = height / rows
    for y in steps(top, top + height - tall, rows):
        x = left
        while x < left + width:
            long = rng.uniform(20, 46)
            if left + width - x - long < 16:
                long = left + width - x
            panel(c, x, y, long, tall, ramp.shaded(rng.uniform(0, 0.22)), 0.8)
            if rng.random() < 0.22:
                c.vents((x + long / 2 - 5, y + tall / 2), (x + long / 2 + 5, y + tall / 2), 5, tall * 0.36, ramp)
            x += long


def pipe(c, start, end, width, ramp=PIPE, collars=0):
    """A straight tube, level or upright."""
    length, angle = Shape([start, end]).length, bearing(start, end)
    with c.at(*start, angle):
        c.plate(box(0, -width / 2, length, width), ramp, gloss=0.6, bevel=0.4, axis=0)
        for i in range(collars):
            x = length * (i + 0.5) / collars
            c.plate(box(x - 1.5, -width / 2 - 1, 3, width + 2, 0.5), FRAME, bevel=0.4, axis=0)


def windows(c, left, right, y, count, seed=0, height=3):
    rng = seeded(seed)
    for x in steps(left, right, count):
        c.fill(box(x - 2.4, y - 0.7, 4.8, height + 1.4, 0.6), HOLLOW)
        c.fill(box(x - 1.7, y, 3.4, height), CABIN_LIGHT, rng.choice((0.12, 0.5, 0.75, 0.9)))


def beacon(c, x, y, reach=10):
    c.glow(x, y, reach, RED, 0.45, hot=False)
    c.lamp(box(x - 2.4, y - 0.9, 4.8, 1.8, 0.5), RED)


def floodlight(c, x, y, angle, reach, spread=16, colour=CABIN_LIGHT):
    """A lamp and the cone that it throws."""
    beam = c.radial(x, y, reach, [(0, colour, 0.3), (0.45, colour, 0.09), (1, colour, 0)])
    for share in (1, 0.75, 0.5):
        c.fill(sector(x, y, 0, reach, angle - spread * share, angle + spread * share), beam, 0.7)
    with c.at(x, y, angle):
        c.plate(box(-3, -2.6, 4, 5.2, 0.8), FRAME, flat=True)
        c.fill(box(0.4, -2, 1, 4), mix(colour, WHITE))


def stripes(c, left, top, width, height, ramp=BRASS):
    """A warning band. Its pitch divides a tile's width."""
    band = box(left, top, width, height)
    c.plate(band, ramp, bevel=0.4, flat=True)
    with c.inside(band):
        for x in range(int(left - height) // 8 * 8, int(left + width), 8):
            c.fill([(x, top + height), (x + 4, top + height), (x + 4 + height, top), (x + height, top)], INK, 0.85)


def truss(c, left, top, width, height, bays, ramp=FRAME):
    """A level lattice girder."""
    zigzag = [(x, top + height * (i % 2)) for i, x in enumerate(steps(left, left + width, 2 * bays + 1))]
    for paint, thick in ((ramp.deep, 2.4), (ramp.mid, 1.3)):
        c.line(zigzag, paint, thick)
    for y in (top, top + height):
        pipe(c, (left, y), (left + width, y), 2.4, ramp)


def fan(c, x, y, radius, heat=None, ramp=HULL):
    """A turbine in its ring, lit from behind if `heat` is a ramp."""
    with c.at(x, y):
        c.plate(ellipse(0, 0, radius), ramp, gloss=0.3, flat=True)
        c.disc(0, 0, radius * 0.84, HOLLOW)
        if heat:
            c.glow(0, 0, radius * 1.15, heat, 0.9, hot=False)
        for _ in c.around(11):
            vane = blade((radius * 0.1, 0), polar(radius * 0.84, 22), radius * 0.24, radius * 0.08)
            c.plate(vane, FRAME, gloss=0.3, bevel=0.4)
        c.line(ellipse(0, 0, radius * 0.84), ramp.deep, 1.4, closed=True)
        c.joint(0, 0, radius * 0.2, ramp, ramp)
        for _ in c.around(16):
            c.rivet(radius * 0.92, 0, 0.7, ramp)


def shade(c, outline, top, bottom, stops):
    """Darkens an outline from top to bottom by (offset, opacity) pairs."""
    c.fill(outline, c.linear((0, top), (0, bottom), [(offset, HOLLOW, opacity) for offset, opacity in stops]))
