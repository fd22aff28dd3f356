"""The dragonfly, facing left: red lacquer and brass, which stand out against the drowned city."""

from art import *
from asset._armour import armour, piston

EYE = (-10, -2)
GLASS = CYAN.toward(WHITE, 0.25)


def gun(c, muzzle):
    x, y = muzzle
    c.plate(box(x - 8, y - 3.5, 36, 7, 1), GUNMETAL)
    for ring in (-3, 3):
        c.plate(box(x + ring, y - 5, 3.5, 10, 1), BRASS, axis=0)
    c.lamp(box(x - 9, y - 2.5, 3, 5, 1), FIRE)


def launcher(c, y):
    c.plate(blade((-14, y), (24, y * 1.3), 11), BRASS)
    c.plate(limb([(-50, y), (-38, y)], 9), GUNMETAL)
    c.lamp(ellipse(-52, y, 2, 3), GREEN)
    armour(c, curve((-47, 0, SHARP), (-45, -7, SHARP), (-22, -9), (4, 0, SHARP)).mirrored().moved(0, y), CRIMSON, margin=1.6)
    c.vents((-34, y), (-20, y), 4, 7, CRIMSON)


@picture("asset/st3boss1/parts1.png", 168, 140)
def thorax(c):
    """The head fills the hit box; its guns lie where the bullets start."""
    c.outline = 0.8
    for root, tip in (((30, -26), (62, -56)), ((46, -18), (80, -38))):
        c.plate(blade(root, tip, 13, 2), BRASS)
    c.hose(curve((-6, 40), (24, 44), (56, 22), (70, 4)), 6, COPPER)
    c.plate(blob((0, -34), (38, -36), (68, -16), (68, 10), (44, 32), (2, 40), (-14, 0)), GUNMETAL)
    for x, half in ((56, 20), (42, 30), (26, 37)):
        edge = curve((x, -half - 2, SHARP), (x + 12, -8), (x + 9, half * 0.5), (x - 2, half - 2, SHARP))
        c.neon(edge.part(0.15, 0.85).moved(1.5, 0), GREEN, 1)
        armour(c, edge + [(x - 20, half), (x - 20, -half)], CRIMSON, margin=2, axis=0)
        c.rivets(edge.part(0.2, 0.8).moved(-6, 0), 4, 1, BRASS)
    for x, y in ((6, 38), (22, 36), (38, 30), (52, 20)):
        c.joint(x, y, 7)
    for y, reach in ((-50, -22), (43, 20)):
        piston(c, (-4, reach), (-20, y), 9)
        launcher(c, y)
    gun(c, (-44, -28))
    gun(c, (-44, 22))
    for side in (-1, 1):
        c.plate(limb(curve((-34, side * 11 - 2), (-54, side * 14 - 2), (-68, side * 3 - 2)), [12, 9, 0]), BONE)
    armour(c, blob((-48, -2, SHARP), (-38, -25), (-12, -39), (24, -36, SHARP), (20, -16), (30, -2, SHARP), (20, 14), (22, 32, SHARP), (-12, 35), (-38, 21)), CRIMSON, studs=12, axis=0)
    with c.at(*EYE):
        c.plate(ellipse(0, 0, 28), BRASS)
        c.disc(0, 0, 25, INK)
        for _ in c.around(8):
            c.plate("M1,0 Q10,-10 22,-9 Q26,0 22,9 Q12,2 1,0", STEEL.shaded(0.25), shadow=0)
        c.joint(0, 0, 4.5)


@picture("asset/st3boss1/parts2.png", 104, 96)
def compound_eye(c):
    """Covers the shutter of the head while the dragonfly can be hurt."""
    with c.at(*EYE):
        c.glow(0, 0, 42, GREEN, 0.9, hot=False)
        c.eye(0, 0, 23, GREEN, None, 0)
        with c.inside(ellipse(0, 0, 23)):
            for row in range(-6, 7):
                for column in range(-6, 7):
                    cell = star((column + row % 2 / 2) * 6.06, row * 5.25, 3.5, None, 6)
                    bulged = [lerp((0, 0), p, 1.3 / (1 + (p[0] ** 2 + p[1] ** 2) / 1900) ** 0.5) for p in cell]
                    c.line(bulged, GREEN.deep, 0.55, 0.6, closed=True)
        c.glow(0, 0, 17, YELLOW)


def rings(c, spans):
    """Armoured lengths of abdomen, each (left, right, half its height), from the rear."""
    for left, right, half in spans:
        c.plate(blade((left + 6, -half + 3), (right + 6, -half - 11), 8, 1), BRASS)
        c.plate(box(right - 6, -half * 0.7, 12, half * 1.4, 2), GUNMETAL, axis=0)
        outline = curve((left - 4, 0), (left, -half * 0.85), (lerp(left, right, 0.5), -half), (right, -half * 0.85, SHARP), (right + 2, 0))
        armour(c, outline.mirrored(), CRIMSON, margin=1.8, axis=0)
        c.lamp(box(left + 8, 1, right - left - 13, 3.4, 1), GREEN)


@picture("asset/st3boss1/parts4.png", 112, 64)
def abdomen(c):
    c.outline = 0.8
    rings(c, [(17, 44, 13), (-14, 15, 15), (-46, -16, 18)])


@picture("asset/st3boss1/parts3.png", 144, 64)
def tail(c):
    c.outline = 0.8
    for _ in c.both_sides():
        c.plate(limb(curve((18, -4), (44, -18), (69, -7)), [9, 9, 0]), BRASS)
    c.flame((22, 0), (62, 0), 11, GREEN)
    rings(c, [(0, 24, 9), (-27, -2, 10), (-56, -29, 11.5)])


@picture("asset/st3boss1/parts5.png", 20, 68)
def leg(c):
    """From its joint at the top; the next joint lies about three quarters of the way down."""
    for y in (-12, 0):
        c.plate(blade((-2, y), (-9.5, y + 14), 4), GUNMETAL)
    c.plate(limb([(0, -4), (0, 28)], 4.5), STEEL.shaded(0.2))
    c.plate(limb([(0, -26), (0, 8)], [8, 11, 8, 6]), CRIMSON.shaded(0.25))
    c.plate(box(-4, 6, 8, 4, 1), BRASS)
    c.joint(0, -27.5, 5.5)


@picture("asset/st3boss1/sinew.png", 64, 12)
def hip(c):
    """A piston, drawn out when the body runs away from a leg."""
    c.plate(limb([(-40, 0), (29, 0)], 4.5), STEEL.shaded(0.2))
    c.plate(limb([(4, 0), (28, 0)], 8), CRIMSON.shaded(0.25))


@picture("asset/st3boss1/parts6.png", 28, 72)
def claw(c):
    c.plate(limb(curve((0, 2), (-7, 12), (-10, 24)), [4, 4, 0]), BRASS)
    c.plate(limb(curve((0, 0), (5, 16), (0, 34)), [8, 7, 0]), BRASS)
    c.joint(0, 0, 5)


def wing_outline(length):
    return blob((0, 0, SHARP), (length * 0.35, -10), (length * 0.8, -13), (length, -2), (length * 0.82, 14), (length * 0.4, 17), (length * 0.12, 7))


WINGS = ((-30, 158), (-62, 160))  # bearing and length of the hind and the fore wing


@picture("asset/st3boss1/parts7.png", 200, 184, twin=False)
def wings(c):
    for angle, length in WINGS:
        with c.at(-54, 60, angle):
            outline = wing_outline(length)
            c.membrane(outline, GLASS, veins=7, opacity=0.42)
            with c.inside(outline):
                for x in range(22, length, 11):
                    c.line([(x + 3, -14), (x, -3), (x + 4, 5), (x - 3, 18)], GLASS.shine, 0.6, 0.55)
            c.plate(limb(curve((0, 0), (length * 0.35, -10), (length * 0.8, -13), (length * 0.97, -6)), [6, 4, 3, 0]), BRASS)
            c.lamp(box(length * 0.76, -11, 16, 4.5, 1), RED)
    c.joint(-54, 60, 8)


@picture("asset/st3boss1/parts8.png", 200, 184, twin=False)
def wing_blur(c):
    for angle, length in WINGS:
        for turn in (-4, 5, 14):
            with c.at(-68, 53, angle + turn):
                outline = wing_outline(length - 4)
                c.fill(outline, c.linear((0, 0), (length, 0), [(0, VIOLET.mid, 0), (0.6, CYAN.mid, 0.07), (1, CYAN.light, 0.14)]))
                c.line(outline.part(0.3, 0.6), GLASS.shine, 0.8, 0.2)


@picture("asset/st3boss1/shield.png", 192, 192, twin=False)
def shield(c):
    c.disc(0, 0, 94, c.radial(0, 0, 94, [(0.4, CYAN.dark, 0), (0.82, CYAN.mid, 0.4), (0.9, CYAN.shine, 0.9), (1, CYAN.mid, 0)]))
    for _ in c.around(18):
        c.line(star(70, 0, 13, None, 6, 0), CYAN.light, 1.2, 0.6, closed=True)
