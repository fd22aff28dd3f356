"""The game's logotype, the maker's mark, the window icon and the title screen's small print."""

import numpy as np
from art import *
from asset_ui._frames import *
from scipy.ndimage import distance_transform_edt, gaussian_filter


def stem(x, width):
    """An upright with bracketed serifs, on a capital height of 100."""
    w = width / 2
    return path(f"M0,0 H{w + 11} Q{w},3 {w},20 V80 Q{w},97 {w + 11},100 H0").mirrored_x().moved(x, 0)


BOWL = "M20,0 H44 C84,0 86,44 48,51 L20,53 V44 H36 C60,42 60,9 36,9 H20"

# Each letter is the union of its pieces, at its distance along the word.
LETTERS = [
    (128, ["M-6,0 H28 L66,72 L98,0 H110 L60,116 L19,30 Q21,100 6,146 Q10,80 8,22 Q7,4 -6,0", stem(109, 21)]),
    (264, [stem(20, 21), BOWL, "M20,44 H46 C96,44 96,100 46,100 H20 V91 H38 C67,91 67,53 38,53 H20"]),
    (356, [stem(20, 21), BOWL, "M34,48 L57,45 C78,92 112,132 186,138 C104,152 66,112 34,48"]),
    (446, ["M56,-20 L96,84 Q100,97 110,100 H66 Q76,96 72,84 L50,24 L27,84 Q24,96 34,100 H0 Q11,97 16,84",
           "M28,66 L51,58 L76,66 L51,75"]),
    (552, ["M-22,-26 Q16,-18 38,10 L88,84 Q110,116 150,134 Q94,130 68,96 L18,20 Q2,-8 -22,-26",
           "M124,-24 Q100,-2 86,17 L32,85 Q26,96 36,100 H2 Q12,97 20,86 L74,14 Q92,-10 124,-24"]),
]
EYE = (62, 50)  # the middle of the O
WORD_ORIGIN, WORD_SCALE = (-418, -66), 1.2


def carved(mask, zoom):
    """Silver letters cut to a ridge, from their mask; the lower halves mirror a sunset."""
    depth = gaussian_filter(distance_transform_edt(mask > 0.5), zoom * 0.7)
    dy, dx = np.gradient(depth)
    _, y = grid(mask.shape[1], mask.shape[0])
    lit = np.clip(0.6 + 0.24 * dx + 0.42 * dy, 0, 1)
    silver = colourise(lit, [ICE.deep, ICE.dark, ICE.mid, ICE.light, WHITE], mask)
    gold = colourise(lit, [PLUM.dark, COPPER.mid, GOLD.mid, GOLD.light, GOLD.shine], mask * smoothstep(-0.1, 0.5, y))
    edge = colourise(lit, [ICE.light, WHITE], mask * smoothstep(1.9 * zoom, 0.7 * zoom, depth) * 0.8)
    return over(silver, gold, edge)


@painting("asset_ui/top_title.png", 900, 270, twin=True)
def logotype(width, height):
    zoom = width // 900
    letters, behind, glint = (Canvas(900, 270) for _ in range(3))
    with letters.at(*WORD_ORIGIN, scale=WORD_SCALE):
        ring = ellipse(*EYE, 62, 64).svg() + ellipse(*EYE, 39, 54).svg()
        letters.raw(f'<path d="{ring}" fill-rule="evenodd" fill="{WHITE}"/>')
        for side in (1, -1):
            letters.fill(Shape([(-13, 60), (0, 88), (13, 60)]).scaled(1, side).moved(*EYE), WHITE)
        for x, pieces in LETTERS:
            for piece in pieces:
                letters.fill(shape(piece).moved(x, 0), WHITE)
    with behind.at(*WORD_ORIGIN, scale=WORD_SCALE):
        iris = [(0, FIRE.shine), (0.25, FIRE.light), (0.5, MAGENTA.mid), (0.8, VIOLET.dark), (1, INK)]
        behind.fill(ellipse(*EYE, 44, 58), behind.radial(*EYE, 56, iris))
        for angle in range(0, 360, 9):
            behind.line([polar(14 + angle % 4 * 3, angle, EYE), polar(56, angle, EYE)], VIOLET.deep, 0.8, 0.3)
        behind.fill(path("M0,-52 Q20,0 0,52").mirrored_x().moved(*EYE), BLACK)
        glint.fill(star(-378, -52, 34, 2.5, 4), WHITE)
        glint.glow(-378, -52, 20, BLUE)

    mask = render(letters, zoom)[..., 3]
    outside = distance_transform_edt(mask < 0.5) / zoom
    shadow = colourise(mask, [NIGHT.deep] * 2, gaussian_filter(smoothstep(9, 5, outside), 5 * zoom) * 0.8)
    contour = colourise(mask, [INK] * 2, smoothstep(4, 3, outside))
    return over(shadow, render(behind, zoom), contour, carved(mask, zoom), render(glint, zoom))


@picture("asset_ui/top_title_digest.png", 340, 52)
def trial_mark(c):
    plaque(c, metal=GOLD)
    Words("TRIAL EDITION", 0, 0, 17, spacing=0.3).inlay(c, GOLD)


# The prompt pulses between two states that both read: lit in ice, and at rest in a dimmer steel blue. The lit one
# fades in and out over the one at rest, which stands still on its dark band.
PROMPT = dict(text="TOUCH THE SCREEN", x=0, y=0, height=20, spacing=0.16)
RESTING = Ramp(ICE.deep, ICE.dark, ICE.dark, mix(ICE.dark, ICE.mid, 0.85), ICE.mid)


@picture("asset_ui/top_touchthescreen.png", 390, 60)
def touch_prompt(c):
    """The lit state, drawn over the one at rest. It ends short of the display's right edge."""
    with c.haloed(NIGHT.deep, 3, 2.5):
        Words(**PROMPT).inlay(c, ICE)


@picture("asset_ui/top_touchthescreen_rest.png", 390, 60)
def resting_prompt(c):
    """On a dark band, so that it reads over the brightest sky."""
    with c.blurred(5):
        c.fill(lozenge(0, 0, 360, 38, 0.6), NIGHT.deep, 0.7)
    with c.haloed(NIGHT.deep, 3, 2.5):
        Words(**PROMPT).inlay(c, RESTING)


@picture("asset_ui/top_copy.png", 640, 36)
def footer(c):
    with c.haloed(NIGHT.deep, 3, 2):
        Words("A  QUORVI  GAME", 0, 0, 13, WIDE, 0.5).draw(c, TEXT, 0.4)
    for side in (1, -1):
        c.fill([(side * 140, -1), (side * 300, 0), (side * 140, 1)], GOLD.light, 0.8)


@picture("asset_ui/logo_quorvi.png", 520, 360)
def makers_mark(c):
    """A folded-paper crow with a berry of light, over lettering of circles and stems."""
    with c.at(0, -62):
        for facet, tone in (
            ([(-4, 6), (34, -92), (44, -4)], NIGHT.light),
            ([(-20, 34), (-112, 84), (-92, 48), (-118, 44), (-40, 8)], NIGHT.mid),
            ([(-40, 8), (46, -14), (40, 28), (-20, 46)], NIGHT.dark),
            ([(30, -10), (58, -40), (76, -34), (68, -4), (40, 28)], NIGHT.mid),
            ([(74, -35), (112, -20), (70, -14)], NIGHT.light),
            ([(-36, 12), (-92, -98), (24, -8)], BLUE.dark),
            ([(-92, -98), (-14, -62), (24, -8)], BLUE.mid),
        ):
            c.fill(facet, tone)
        c.disc(64, -27, 3.2, WHITE)
        c.disc(122, -16, 8, GOLD.mid)
    with c.at(-196, 92):
        for stroke in (
            arc(28, 0, 28, 0, 360), "M56,-28 V58",
            Shape([(84, -28)] + arc(110, 2, 26, 180, 0) + [(136, -28)]),
            arc(190, 0, 28, 0, 360),
            Shape([(244, 28)] + arc(272, 0, 28, 180, 275)),
            "M298,-28 L324,28 L350,-28",
            "M378,-28 V28",
        ):
            c.line(stroke, NIGHT.dark, 11)
        c.disc(378, -52, 8, GOLD.mid)


@picture("Icon.png", 128, 128)
def icon(c):
    tile = box(-61, -61, 122, 122, 16)
    c.fill(tile, c.radial(14, -6, 92, [SUNSET.light, SUNSET.dark, NIGHT.mid, NIGHT.deep]))
    with c.inside(tile):
        c.glow(10, -6, 76, GOLD, 0.9)
        c.disc(10, -6, 41, GOLD.shine)
        c.disc(8, -5, 40, INK)
        c.scales(limb(curve((-12, 8), (-26, 36), (-18, 76)), [30, 34, 44]), size=9, angle=90)
        with c.at(2, 2, scale=1.75):
            dragon_crest(c)
    rim(c, tile, GOLD, 3)
