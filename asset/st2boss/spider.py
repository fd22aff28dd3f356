"""The spider, from above, facing left. Pieces are drawn where they lie in the clip, less their own centre."""

from art import *
from asset._armour import armour, piston

PLATING = STEEL.toward(BONE.light, 0.18)


@picture("asset/st2boss/abdomen.png", 164, 152)
def abdomen(c):
    """Centred 82 behind the core, over the block that stops shots."""
    c.outline = 0.9
    for _ in c.both_sides():
        c.plate(limb([(52, -10), (74, -15)], [15, 12, 6]), BRASS)
        for x, y in ((-26, -50), (0, -55), (26, -47), (46, -31)):
            c.plate(blade((x, y + 8), (x + 24, y - 18), 15, 3), CRIMSON)
    c.plate(ellipse(0, 0, 64, 57), GUNMETAL)
    for x, half in ((46, 38), (24, 55), (-2, 63), (-30, 59)):
        rear = curve((x + 6, -half, SHARP), (x + 17, -half * 0.55), (x + 20, -8))
        for _ in c.both_sides():
            c.neon(rear.part(0.15, 1).moved(2, 0), RED, 1.5)
            band = blob((x - 20, -half + 2, SHARP), (x - 6, -half - 1), (x + 6, -half, SHARP), (x + 17, -half * 0.55), (x + 20, -6, SHARP), (x - 24, -6, SHARP), (x - 28, -half * 0.55))
            armour(c, band, PLATING, GUNMETAL, 2, axis=0)
            c.rivets(rear.part(0.15, 0.8).moved(-6, 1), 4, 1.2, GUNMETAL)
            c.vents((x - 4, -half * 0.72), (x - 1, -half * 0.5), 3, 9, PLATING)
    armour(c, curve((-56, 0), (-46, -20), (-10, -25), (36, -17), (70, 0, SHARP)).mirrored(), OBSIDIAN, CRIMSON, 3.2, axis=0)
    for side in (-1, 1):
        c.lamp([(0, 0), (side * 27, -13), (side * 33, 0), (side * 27, 13)], RED)
    c.joint(0, 0, 6)


def burnt_socket(c):
    """Lies under the core, and shows once that has been shot out."""
    c.disc(0, 0, 42, c.radial(0, 0, 42, [FIRE.light, FIRE.dark, FIRE.deep, INK, INK]))
    for i in c.around(7):
        c.hose(curve((40, 0), (28, 5 - 3 * i), (12 + 2 * i, 6)), 4, COPPER.shaded())
    for i in c.around(11):
        c.plate([(42, -11), (27 + i % 3 * 3, i % 4 * 2 - 3), (42, 11)], GUNMETAL, flat=True)


@picture("asset/st2boss/thorax.png", 148, 132)
def thorax(c):
    c.outline = 0.9
    for _ in c.both_sides():
        c.hose(curve((-66, -14), (-54, -36), (-30, -44)), 7, COPPER)
        c.hose(curve((20, -42), (44, -42), (60, -26)), 7, COPPER)
        piston(c, (-36, -12), (-70, -9), 10)
    c.plate(ellipse(0, 0, 52), GUNMETAL)
    burnt_socket(c)
    for _ in c.around(6, 30):
        c.plate(blade((44, 0), (64, 0), 17), CRIMSON)
    for _ in c.around(6):
        c.plate(sector(0, 0, 41, 55, -26, 26), PLATING, bevel=1.2)
        c.lamp(sector(0, 0, 46.5, 49.5, -9, 9), RED)
        c.rivets(arc(0, 0, 48, -19, 19), 2, 1.3, GUNMETAL)


@picture("asset/st2boss/face.png", 84, 72)
def face(c):
    """Centred 84 ahead of the core; the muzzle is at its tip."""
    c.outline = 0.9
    c.plate(box(-37, -8, 44, 16, 2), GUNMETAL)
    for x in (-28, -21, -14):
        c.plate(box(x, -10.5, 4, 21, 1.2), COPPER, axis=0)
    c.lamp(box(-38, -5, 5, 10, 1.5), RED)
    armour(c, curve((-14, 0, SHARP), (-8, -17), (12, -28), (34, -25, SHARP), (30, -10), (38, 0, SHARP)).mirrored(), OBSIDIAN, CRIMSON, axis=0)
    for _ in c.both_sides():
        for x, y, radius in ((0, -7, 4.6), (10, -17, 3.4), (14, -6, 2.8), (22, -16, 2.4)):
            c.eye(x, y, radius, RED, STEEL, 1.5)


@picture("asset/st2boss/faceplate.png", 144, 64)
def face_plate(c):
    """The upper jaw, hinged at the middle of the picture; the lower one is its mirror image."""
    c.outline = 0.9
    c.plate(limb(curve((-36, 4), (-56, 10), (-67, 26)), [17, 12, 0]), BONE)
    for x, y in ((-38, 12), (-47, 15)):
        c.plate(blade((x, y - 4), (x + 1, y + 8), 6), BONE)
    c.plate(blade((-10, -6), (16, -22), 13, 2), CRIMSON)
    armour(c, blob((10, -2), (-8, -13), (-34, -10), (-52, 4, SHARP), (-40, 14, SHARP), (-24, 6), (0, 8)), PLATING, CRIMSON, 2.2)
    c.vents((-34, 0), (-16, -3), 4, 8, PLATING, slant=15)
    c.joint(0, -1, 6)


@picture("asset/st2boss/leg.png", 196, 112)
def leg(c):
    """From the hip at (-80, 0) to the foot at (80, 0)."""
    c.outline = 0.9
    hip, knee, ankle, foot = (-80, 0), (-14, -34), (42, -23), (88, 3)
    c.plate(limb(curve(ankle, (68, -12), foot), [11, 8, 0]), CRIMSON)
    piston(c, (-56, -1), (10, -27), 6)
    c.plate(limb([hip, knee], [10, 12, 9]), GUNMETAL)
    armour(c, limb([lerp(hip, knee, 0.25), lerp(hip, knee, 0.8)], [12, 17, 11]), PLATING, GUNMETAL, 1.4)
    c.vents(lerp(hip, knee, 0.38), lerp(hip, knee, 0.68), 4, 8, PLATING)
    c.joint(*ankle, 6)
    c.plate(blade((-10, -36), (-36, -50), 9, -2), CRIMSON)
    armour(c, blob((-22, -40, SHARP), (6, -41), (32, -33), (51, -21, SHARP), (20, -22), (-12, -26)), PLATING, GUNMETAL, 1.6)
    c.neon([(4, -33), (30, -27)], RED, 1.4)
    c.joint(*knee, 8)
    c.eye(*knee, 3, RED, None, 1.8)
    c.joint(*hip, 10)


@picture("asset/st2boss/hips.png", 132, 132)
def hips(c):
    c.outline = 0.9
    c.plate(star(0, 0, 61, 55, 24), BRASS.shaded(0.3))
    c.plate(ellipse(0, 0, 53), GUNMETAL)


@picture("asset/st2boss/core_well.png", 92, 92)
def core_well(c):
    c.plate(ellipse(0, 0, 41), OBSIDIAN, gloss=0)
    for _ in c.around(16):
        c.lamp(sector(0, 0, 30, 36, -4, 4), FIRE)


@picture("asset/st2boss/core_heart.png", 64, 64)
def core_heart(c):
    c.eye(0, 0, 27, FIRE, None, 0)
    for _ in c.around(5):
        c.line(curve((7, 0), (15, 6), (18, 17)), FIRE.shine, 1.2, 0.6)
    c.glow(0, 0, 26, YELLOW)


@picture("asset/st2boss/core_lid.png", 92, 92)
def core_lid(c):
    """The upper half; the lower is the same, turned."""
    c.outline = 0.9
    teeth = [(39, 0), (22, 0), (18, 4), (4, 4), (0, 0), (-4, -4), (-18, -4), (-22, 0)]
    armour(c, arc(0, 0, 40, 180, 360) + teeth, COBALT.toward(STEEL.mid, 0.45), STEEL, axis=0)
    c.seam(arc(0, 0, 22, 200, 345), STEEL, 1)
    for angle in (225, 270, 315):
        c.seam([polar(22, angle), polar(36, angle)], STEEL, 1)
    c.rivets(arc(0, 0, 30, 202, 338), 4, 1.6)


@picture("asset/st2boss/flare.png", 64, 64)
def flare(c):
    c.glow(0, 0, 31, RED)
    for _ in c.around(2):
        with c.at(scale=(1, 0.1)):
            c.glow(0, 0, 31, RED)


@picture("asset/st2boss/ring.png", 128, 128, lean=1)
def ring(c):
    c.disc(0, 0, 63, c.radial(0, 0, 63, [(0.5, RED.dark, 0), (0.82, RED.mid, 0.6), (0.87, RED.shine, 1), (0.91, RED.mid, 0.6), (1, RED.dark, 0)]))


@picture("asset/st2boss/line.png", 64, 16)
def laser_line(c):
    c.fill(box(-32, -8, 64, 16), c.linear((0, -8), (0, 8), [(0, RED.dark, 0), (0.36, RED.mid, 0.5), (0.5, RED.shine, 1), (0.64, RED.mid, 0.5), (1, RED.dark, 0)]))
