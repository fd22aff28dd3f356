"""The interface's one family of frames: night-blue glass, pointed at both ends, in a thin metal rim."""

from art import *

from ._lettering import *

ICE = Ramp("#101c44", "#3b5ea6", "#7fb2ee", "#d5ecff", WHITE)
GLASS = Ramp("#050a1e", "#0b1840", "#173472", "#3467b8", TEXT)


def lozenge(x, y, width, height, point=0.32):
    """A bar whose ends come to a point `point` of its height long."""
    reach, half = width / 2, height / 2
    shoulder = reach - height * point
    return Shape([(-reach, 0), (-shoulder, -half), (shoulder, -half), (reach, 0), (shoulder, half),
                  (-shoulder, half)]).moved(x, y)


def diamond(c, x, y, radius, ramp=GOLD, stretch=1.0):
    left, top, right, bottom = (x - radius * stretch, y), (x, y - radius), (x + radius * stretch, y), (x, y + radius)
    c.line([left, top, right, bottom], INK, 1.6, 0.8, closed=True)
    for a, b, tone in ((left, top, ramp.shine), (top, right, ramp.light), (right, bottom, ramp.dark),
                       (bottom, left, ramp.mid)):
        c.fill([a, b, (x, y)], tone)


def rim(c, outline, metal=ICE, width=2.4):
    _, top, _, bottom = outline.bounds
    c.line(outline, INK, width + 2.2, 0.85, closed=True)
    tones = [(0, metal.shine), (0.3, metal.mid), (0.52, metal.dark), (0.8, metal.mid), (1, metal.light)]
    c.line(outline, c.linear((0, top), (0, bottom), tones), width, closed=True)


def gilt_corners(c, left, top, right, bottom, reach):
    """A gold sliver along each corner of a pane, `reach` long each way."""
    for x, across in ((left, -1), (right, 1)):
        for y, down in ((top, -1), (bottom, 1)):
            with c.at(x, y, scale=(across * reach / 40, down * reach / 40)):
                c.plate([(-40, 0), (-10, 2.5), (2.5, -10), (0, -40), (-4, -12), (-12, -4)], GOLD)


def glass(c, outline, tint=GLASS, opacity=0.94):
    """A pane lit from below, with a sheen on its upper half."""
    left, top, right, bottom = outline.bounds
    width, height = right - left, bottom - top
    c.fill(outline, c.linear((0, top), (0, bottom), [tint.dark, tint.deep, tint.dark]), opacity)
    with c.inside(outline):
        with c.at((left + right) / 2, bottom + height * 0.1, scale=(width / height * 0.6, 0.85)):
            c.disc(0, 0, height, c.radial(0, 0, height,
                                          [(0, tint.light, 0.85), (0.5, tint.mid, 0.5), (1, tint.mid, 0)]))
        sheen = c.linear((0, top), (0, top + height / 2), [(0, tint.shine, 0.26), (1, tint.shine, 0.04)])
        c.fill(box(left, top, width, height * 0.47), sheen)


def plaque(c, tint=GLASS, metal=ICE, point=0.32):
    """Fills the picture with a button's blank."""
    width, height = c.width - 14, c.height - 10
    outline = lozenge(0, 0, width, height, point)
    c.fill(outline.moved(0, 3), BLACK, 0.4)
    glass(c, outline, tint)
    c.line(lozenge(0, 0, width - 13, height - 11, point), metal.mid, 0.9, 0.4, closed=True)
    rim(c, outline, metal)
    for side in (1, -1):
        diamond(c, side * (width / 2 - 1), 0, min(7, height / 8), stretch=0.8)


def medallion(c, radius, tint=GLASS, metal=ICE, opacity=0.94):
    """A round button's blank."""
    glass(c, ellipse(0, 0, radius), tint, opacity)
    c.line(ellipse(0, 0, radius * 0.84), metal.mid, 0.9, 0.4, closed=True)
    rim(c, ellipse(0, 0, radius), metal)


def rule(c, y, width, metal=GOLD):
    """A hairline that thins away from a jewel in its middle."""
    for side in (1, -1):
        c.fill([(side * 11, y - 1.3), (side * width / 2, y), (side * 11, y + 1.3)], metal.light)
    diamond(c, 0, y, 5, metal, 1.3)


def heading(c, text, size, ramp=ICE, halo=BLUE):
    """Fills the picture with a title over a rule."""
    words = Words(text, 0, -size * 0.2, size, ROMAN, 0.14)
    with c.blurred(size / 5):
        words.draw(c, halo.mid, size / 7, 0.6)
    words.inlay(c, ramp, size / 24)
    rule(c, size * 0.3 + 13, min(c.width - 8, words.width + 90))


def prose(c, lines, height, leading=1.9, face=ROMAN, y=0, colour=WHITE, halo=NIGHT.deep, strength=2.2):
    """Centred lines on a soft halo of the opposite value."""
    first = y - (len(lines) - 1) * height * leading / 2
    with c.haloed(halo, height / 4, strength):
        for i, line in enumerate(lines):
            Words(line, 0, first + i * height * leading, height, face, 0.04).draw(c, colour, height / 30)


def dragon_crest(c, ramp=PEARL):
    """The dragon's head as an emblem, facing right, about 60 wide."""
    c.plate(blade((-4, -9), (-25, -24), 7, 2), GOLD.shaded(0.25))
    for root, tip in (((-10, 0), (-30, -3)), ((-10, 6), (-27, 11)), ((-6, 9), (-17, 21))):
        c.plate(blade(root, tip, 9, 1), CYAN.toward(BLUE.mid, 0.4), gloss=0.4)
    c.plate("M-10,4 L8,5 L24,10 L21,13 L4,14 Q-8,15 -10,4", ramp.shaded(0.15), gloss=0.3)
    c.plate("M-14,2 Q-13,-11 0,-11 L8,-9 L13,-5 L25,-2 L30,3 L27,7 L24,5 L6,5 Q-6,12 -14,2", ramp, gloss=0.3)
    c.plate(blade((-3, -6), (-31, -15), 8, 2), GOLD)
    c.fill("M2,-5 L11,-2 L5,0.5 Q2,-1 2,-5", BLUE.dark)
    c.disc(5.5, -2, 1.2, CYAN.shine)
