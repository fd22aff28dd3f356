"""The Ombrax in play, facing left: the serpent of the title, with the sun that it swallowed burning in its cheek."""

from art import *
from asset_ui._serpent import HIDE, scale_row, teeth

HORN = HIDE.toward(PLUM.mid, 0.12)
EMBER = Ramp(MAGENTA.deep, MAGENTA.dark, FIRE.mid, FIRE.light, FIRE.shine)


def spike(c, root, tip, width, bend=0):
    """A barb with a keel and a smouldering point."""
    outline = blade(root, tip, width, bend)
    c.plate(outline, HORN, gloss=0.6, bevel=0.7)
    with c.inside(outline):
        c.fill(outline, c.linear(root, tip, [(0.5, MAGENTA.dark, 0), (0.85, MAGENTA.dark, 0.7), (1, MAGENTA.mid, 1)]))
        c.line(blade(root, tip, 0, bend)[:17], HIDE.deep, 0.9, 0.8)


def frill(c, root, tips, width):
    """Barbs from one root, webbed with skin that the sky shines through."""
    for a, b in zip(tips, tips[1:]):
        web = curve((*lerp(root, a, 0.9), SHARP), lerp(root, lerp(a, b, 0.5), 0.68), (*lerp(root, b, 0.9), SHARP)) + [root]
        c.fill(web, c.linear(root, lerp(a, b, 0.5), [HIDE.deep, PLUM.deep, MAGENTA.dark, MAGENTA.mid]), 0.95)
        c.line(web[:-1], HIDE.deep, 1.2)
    for tip in tips:
        spike(c, root, tip, width)


def hide(c, outline, radius, taper=1):
    """Scales over an outline, in rows across a body that narrows to `taper` of its radius."""
    left, _, right, _ = outline.bounds
    c.plate(outline, HIDE)
    with c.inside(outline):
        c.fill(outline, HIDE.dark)
        for i, x in enumerate(steps(right, left - 20, int((right - left + 20) / radius * 4.6))):
            size = radius * lerp(1, taper, max(0, (x - left) / (right - left))) / 100
            with c.at(x, 0, 0, (radius / 115, size)):
                scale_row(c, i, -0.9)


@picture("asset/st3boss2/head1.png", 272, 196)
def skull(c):
    """The hit box reaches 60 from the middle."""
    c.outline = 0.9
    frill(c, (22, 4), [(84, -78), (118, -36), (126, 8), (108, 54), (66, 88)], 13)
    c.plate(limb(curve((-14, -44), (14, -72), (52, -82), (74, -96)), [18, 15, 9, 0]), HORN.shaded(0.3))
    with c.at(-6, 0, 0, 0.66):
        teeth(c, 18, 1, (50, 16, 26, 17, 28, 16, 12), -160)
    cranium = path("M52,-10 Q52,-52 4,-56 L-40,-52 L-72,-32 L-104,-25 L-120,-17 L-132,14 L-116,8 Q-92,15 -66,11 Q-44,12 -30,28 Q-8,52 24,44 Q52,30 52,-10")
    c.scales(cranium, HIDE, 8, gloss=0.8)
    c.plate("M-132,14 L-120,-17 L-104,-25 L-92,-20 L-102,-2 L-116,8", HORN)
    c.lamp(blade((-116, -7), (-104, -15), 4), MAGENTA)
    c.plate("M-112,8 Q-92,15 -66,11 Q-44,12 -30,28 L-28,14 Q-48,0 -68,2 Q-90,5 -106,1", HORN, axis=0)
    c.neon(curve((-98, -7), (-80, -8), (-62, -7), (-44, -5), (-26, -2)), MAGENTA, 1)
    for x, y, size in ((-74, -30, 26), (-90, -25, 22), (-108, -20, 22)):
        spike(c, (x, y + 2), (x + size * 0.8, y - size), 10, 2)
    for root, tip in (((-18, 30), (40, 70)), ((0, 24), (76, 44)), ((8, 4), (92, 6)), ((2, -20), (84, -34))):
        spike(c, root, tip, 24, -2)
    c.fill("M-74,-19 Q-58,-40 -28,-39 Q-36,-12 -74,-19", HIDE.deep)
    c.fill("M-68,-21 Q-56,-30 -34,-33 Q-46,-22 -68,-21", MAGENTA.mid)
    horn = curve((-14, -44), (28, -60), (82, -58), (132, -86))
    c.plate(limb(horn, [22, 23, 13, 0]), HORN)
    for t in steps(0.16, 0.72, 9):
        with c.at(*horn.at(t), horn.heading(t)):
            half = profile([22, 23, 13, 0], t) / 2
            c.seam(curve((0, -half), (3, 0), (0, half)), HORN, 0.9)
    c.plate("M-84,-20 L-70,-42 L-38,-60 L6,-76 L-12,-52 L-28,-38 Q-58,-38 -84,-20", HORN)
    c.neon([(-66, -39), (-38, -50), (-16, -61)], MAGENTA, 0.8)
    _socket(c)


def _socket(c):
    """Shut by an iris, which the sun's picture covers while the head can be hurt."""
    for _ in c.around(10, 10):
        c.plate(blade((20, 0), (36, 5), 10), HORN)
    c.plate(ellipse(0, 0, 26), HORN)
    c.disc(0, 0, 22, HIDE.deep)
    for _ in c.around(6):
        c.plate("M1,0 Q8,-10 19,-10 Q24,0 19,10 Q10,2 1,0", GUNMETAL.shaded(0.3), shadow=0)
        c.line("M0,0 Q8,-10 19,-10", MAGENTA.dark, 0.9)


@picture("asset/st3boss2/head2.png", 184, 92)
def jaw(c):
    c.outline = 0.9
    with c.at(30, -26):  # the hinge
        gullet = path("M8,-16 L-38,-18 Q-30,0 -52,14 L4,22")
        c.fill(gullet, c.radial(-36, 0, 44, [FIRE.mid, MAGENTA.dark, PLUM.deep]))
        c.plate(limb(curve((-16, 8), (-44, 2), (-66, 6), (-86, 0)), [10, 8, 5, 0]), CRIMSON.toward(MAGENTA.dark, 0.5))
        with c.at(0, 0, 0, 0.64):
            teeth(c, 16, -1, (36, 14, 20, 14, 22, 14, 10), -154)
        for x, size in ((-8, 40), (-32, 34), (-56, 26), (-80, 20), (-100, 16)):
            spike(c, (x, 24 + x * 0.06), (x + size, 26 + x * 0.06 + size * 0.8), size * 0.42, -2)
        c.scales("M18,-8 L-22,8 Q-60,14 -98,9 L-116,0 L-112,18 Q-90,28 -56,31 Q-20,44 8,34 Q26,20 18,-8", HIDE, 7, gloss=0.8)
        c.plate("M-116,0 L-112,18 L-94,24 L-90,16 L-98,9", HORN)
        c.neon(curve((-86, 18), (-56, 21), (-24, 22), (-4, 16)), MAGENTA, 1)


@picture("asset/st3boss2/head3.png", 64, 48)
def eye(c):
    c.glow(0, 0, 23, MAGENTA, 0.7, hot=False)
    c.fill("M-20,7 Q-4,-9 21,-9 Q13,12 -20,7", c.radial(1, 0, 20, [FIRE.shine, FIRE.light, FIRE.mid, MAGENTA.mid]))
    c.fill(blade((3, -9), (1, 9), 4.4), BLACK)


@picture("asset/st3boss2/head4.png", 88, 88)
def sun(c):
    c.glow(0, 0, 43, MAGENTA, 0.9, hot=False)
    with c.warped(7, 0.14, 3):
        c.fill(star(0, 0, 33, 20, 14), c.radial(0, 0, 33, [(0.55, FIRE.light), (0.75, FIRE.mid), (1, MAGENTA.mid, 0.3)]))
    c.disc(0, 0, 21, c.radial(0, 0, 21, [(0, WHITE), (0.45, FIRE.shine), (0.8, FIRE.light), (1, FIRE.mid)]))


@picture("asset/st3boss2/body.png", 188, 232)
def segment(c):
    """Each laps over the one behind it, so only its rear half shows. The barbs fill out the thin ones' hit boxes."""
    c.outline = 1.1
    frill(c, (-2, -40), [(26, -114), (66, -98), (86, -70)], 19)
    frill(c, (4, 44), [(40, 106), (74, 82)], 17)
    rear = curve((64, -56), (81, -32), (89, 0, SHARP), (81, 32), (64, 56))
    shell = Shape(curve((64, 56), (14, 63), (-46, 52), (-76, 0), (-46, -52), (14, -63), (64, -56)) + rear)
    hide(c, shell, 62)
    c.neon(rear.part(0.08, 0.92), MAGENTA, 1.1)
    c.plate("M-30,-52 Q14,-72 78,-61 L54,-48 L62,-38 Q14,-46 -30,-52", HORN)
    spike(c, (-2, -4), (80, -8), 25)
    c.lamp(blade((22, -5), (52, -7), 6), EMBER)


@picture("asset/st3boss2/sinew.png", 384, 116, lean=0.75)
def sinew(c):
    """The bare body, stretched between two segments that speed has torn apart."""
    c.outline = 1.1
    hide(c, box(-230, -54, 460, 108), 56)
    c.neon([(-230, -5), (230, -5)], MAGENTA, 1)


@picture("asset/st3boss2/tail.png", 248, 168)
def tail(c):
    """The hit box is the first 90 of its length."""
    c.outline = 1.1
    for _ in c.both_sides():
        frill(c, (-96, -12), [(-56, -66), (-22, -42)], 12)
        frill(c, (6, 0), [(66, -80), (104, -46), (122, 0)], 11)
    hide(c, curve((-123, 0), (-112, -27), (-50, -27), (10, -12), (50, 0, SHARP)).mirrored(), 33, 0.25)
    spike(c, (8, 0), (122, 0), 24)
    c.lamp(blade((26, 0), (70, 0), 7), EMBER)


@sheet("asset/st3boss2/gunbit_ss.png", 75, 67, 8)
def gunbit(c, frame):
    """A black pearl in a spinning cage of claws. The game sets the colour's glow 16 to the right of the middle."""
    c.outline = 0.8
    claws = sorted((polar(1, frame * 90 / 8 + 90 * i) for i in range(4)), key=lambda claw: claw[0])

    def claw(depth, across):
        spine = curve((26, 8 * across), (10, 27 * across), (-14, 24 * across), (-35, 9 * across))
        c.plate(limb(spine, [5, 11, 8, 0]), HORN.shaded(max(0, -depth) * 0.6))
        c.neon(spine.part(0.3, 0.6), MAGENTA, 0.6)

    for depth, across in claws[:2]:
        claw(depth, across)
    for _ in c.both_sides():
        spike(c, (16, -8), (36, -28), 10)
    c.plate(ellipse(13, 0, 20), HIDE)
    for depth, across in claws[2:]:
        claw(depth, across)
    c.eye(14, 0, 9, OBSIDIAN, HORN, 0)


@painting("asset/st3boss2/shield.png", 112, 160)
def shield(width, height):
    """A bow of light before the snout."""
    x, y = grid(width, height)
    r = ((x - 0.9) ** 2 / 2.5 + y**2 * 1.25) ** 0.5
    ripples = 0.5 * bell(r - 0.84, 0.03) + 0.3 * bell(r - 0.7, 0.03) + 0.4 * smoothstep(0.4, 1, r) * (r < 1)
    return radiance((bell(r - 1, 0.05) + ripples) * smoothstep(0.8, -0.5, x), VIOLET)


@painting("asset/st3boss2/boost_dragon.png", 512, 96)
def beam(width, height):
    """Multiplied at 2.1 times the hit box's height and added at 1.4, so its heart burns and its fringe darkens."""
    x, y = grid(width, height)
    girth = smoothstep(-1.02, -0.86, x) ** 0.5 * (0.14 + 0.86 * smoothstep(1, 0.45, x)) + 1e-3
    streaks = noise(width, height, (110, 7), seed=4, octaves=3)
    depth = 1 - abs(y) / girth * (0.95 + 0.5 * noise(width, height, (40, 24), seed=2, octaves=3))
    heat = smoothstep(0.2, 1, depth + 0.7 * (streaks - 0.5))
    alpha = smoothstep(0, 0.25, depth) * smoothstep(1, 0.93, abs(x)) * smoothstep(1, 0.9, abs(y))
    return colourise(heat, [OBSIDIAN.deep, VIOLET.deep, VIOLET.dark, MAGENTA.mid, MAGENTA.light, WHITE], alpha)
