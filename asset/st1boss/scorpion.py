"""The scorpion, from the side. The body is drawn in its clip's coordinates: the ground is y 0."""

from art import *
from asset._armour import armour, piston

SHELL = VERDIGRIS
LIMB = COPPER
BODY_CENTRE = (10, -122)
CORE = (-92, -166)


def underside(c):
    c.plate(blob((-112, -70), (-60, -135), (20, -178), (120, -170), (152, -125), (120, -66), (60, -36), (-70, -36)), GUNMETAL)
    c.segments(curve((-95, -48), (-20, -43), (55, -46), (112, -68), (146, -108)), [24, 30, 32, 28, 18], 13, [BRASS.shaded(0.35), GUNMETAL])
    for sag in (0, 7):
        c.hose(curve((-70, -50), (-40, -33 + sag * 0.6), (0, -34 + sag), (34, -48)), 4.5, GUNMETAL)


def abdomen(c):
    """Five bands, each lapping over the one behind, with the furnace showing between them."""
    bands = [(146, -160, -98, 26), (122, -180, -76, 32), (92, -191, -66, 36), (58, -195, -78, 38), (22, -194, -92, 40)]
    for x, top, bottom, width in bands:
        middle, lean = (top + bottom) / 2, (x - 20) * 0.04
        c.plate(blade((x - 10, top + 14), (x + 24 + lean, top - 17 + lean), 17, 3), BONE)
        rear = [(x + width * 0.45, top + 3 + lean, SHARP), (x + width * 0.72, middle), (x + width * 0.25, bottom, SHARP)]
        front = [(x - width * 0.8, bottom - 2, SHARP), (x - width * 0.6, middle), (x - width * 0.75, top + 3, SHARP), (x - 4, top - 1)]
        edge = curve(*rear)
        c.neon(edge.part(0.12, 0.88).moved(2.2, 0), FIRE, 1.6)
        armour(c, blob(*rear, *front), SHELL, axis=0)
        c.seam(edge.part(0.1, 0.9).moved(-10, 0), SHELL, 0.9)
        c.rivets(edge.part(0.12, 0.88).moved(-6, 0), 7, 1.2, BRASS)
        c.vents((x - 3, top + 20), (x + 1, top + 38), 4, 9, SHELL, slant=15)


def hood(c):
    """Hides whichever half of the core is turned away."""
    x, y = CORE
    c.plate(sector(x, y, 31, 41, 20, 128), BRASS)
    c.plate(blade((x - 8, y + 37), (x - 46, y + 26), 11, -4), BONE)
    for reach in (0, 1):
        c.plate(blade((x + 34 + reach * 26, y - 26), (x + 74 + reach * 26, y - 52 + reach * 3), 18, 3), BONE)
    armour(c, blob((x + 30, y - 32, SHARP), (x + 70, y - 33), (x + 102, y - 20, SHARP), (x + 98, y + 20), (x + 78, y + 56, SHARP), (x + 30, y + 48, SHARP)), SHELL, axis=0, studs=9)
    c.vents((x + 72, y - 12), (x + 70, y + 22), 5, 20, SHELL, FIRE, slant=12)
    cowl = blob((x - 36, y - 29, SHARP), (x - 6, y - 42), (x + 34, y - 38), (x + 60, y - 12), (x + 54, y + 26), (x + 30, y + 46), (x - 5, y + 42, SHARP), (x - 1, y + 4), (x - 6, y - 24))
    armour(c, cowl, SHELL, margin=3.2, axis=0)
    c.plate(ellipse(x + 26, y + 2, 20), GUNMETAL)
    with c.at(x + 26, y + 2):
        c.plate(star(0, 0, 17, 13, 14), BRASS)
        for _ in c.around(6):
            c.lamp(sector(0, 0, 7.5, 10.5, -18, 18), FIRE)
        c.joint(0, 0, 5.5)
    c.rivets(arc(x + 26, y + 2, 25, -120, 110), 9, 1.2, BRASS)


def thorax(c):
    piston(c, (118, -84), (74, -58), 9)
    armour(c, blob((14, -122, SHARP), (60, -130), (104, -112, SHARP), (98, -82), (72, -60, SHARP), (14, -58, SHARP)), SHELL, axis=0, studs=10)
    c.plate(box(42, -116, 44, 32, 7), GUNMETAL, flat=True)
    c.lamp(box(47, -111, 34, 22, 4), FIRE)
    for x in steps(52, 76, 5):
        c.plate(box(x - 1.6, -114, 3.2, 28, 1), GUNMETAL, bevel=0.5)
    armour(c, blob((-62, -124, SHARP), (-14, -132), (32, -120, SHARP), (37, -92), (24, -58, SHARP), (-62, -56, SHARP)), SHELL, axis=0, studs=10)
    c.vents((14, -110), (14, -80), 5, 13, SHELL, slant=-10)
    c.plate(ellipse(-20, -100, 19), BRASS)
    c.rivets(arc(-20, -100, 16, 0, 324), 10, 1.1, GUNMETAL)
    c.plate(ellipse(-20, -100, 13), GUNMETAL)
    for angle in (-90, 30, 150):
        c.eye(*polar(6.6, angle, (-20, -100)), 3.2, FIRE, None, 1.6)
    armour(c, blob((-100, -120, SHARP), (-70, -128), (-48, -122, SHARP), (-43, -92), (-54, -54, SHARP), (-100, -54, SHARP)), SHELL, axis=0, studs=7)


def head(c):
    for drop, ramp in ((-5, BONE.shaded(0.4)), (4, BONE)):
        c.plate(limb(curve((-122, -66 + drop), (-148, -62 + drop), (-158, -44 + drop)), [13, 10, 0]), ramp)
    c.plate(blob((-144, -72, SHARP), (-100, -96), (-76, -76), (-84, -50), (-124, -50)), GUNMETAL)
    c.vents((-128, -60), (-98, -60), 6, 10, GUNMETAL, FIRE, slant=15)
    armour(c, blob((-156, -74, SHARP), (-140, -100), (-104, -120), (-64, -120, SHARP), (-76, -96), (-70, -66, SHARP), (-104, -70), (-128, -72)), SHELL, axis=-15)
    c.plate(blob((-142, -84, SHARP), (-118, -99), (-86, -103, SHARP), (-98, -82), (-120, -78)), OBSIDIAN, gloss=0.3)
    for x, y, radius in ((-132, -85, 2.6), (-100, -94, 3.2), (-116, -88, 6)):
        c.eye(x, y, radius, FIRE, None, 1.8)
    c.plate(blade((-140, -90), (-70, -116), 10, 4), BRASS)


@picture("asset/st1boss/boss1_body.png", 360, 204)
def body(c):
    c.outline = 0.9
    with c.at(-BODY_CENTRE[0], -BODY_CENTRE[1]):
        for part in (underside, abdomen, hood, thorax, head):
            part(c)


@picture("asset/st1boss/boss1_eye.png", 96, 64)
def eye(c):
    c.glow(0, 0, 30, FIRE, 0.9)
    with c.at(angle=-12, scale=(1, 0.12)):
        c.glow(0, 0, 47, FIRE)


@picture("asset/st1boss/boss1_core.png", 84, 84)
def core(c):
    """Bare on the left and shuttered on the right: half a turn shuts it."""
    c.outline = 0.9
    with c.inside(box(-42, -42, 42, 84)):
        c.glow(-8, 0, 34, FIRE, hot=False)
    c.eye(0, 0, 29, FIRE, None, 0)
    with c.inside(ellipse(0, 0, 29)):
        c.glow(-15, 0, 27, YELLOW)
        for angle in steps(110, 250, 6):
            c.line([polar(24, angle), polar(29, angle)], FIRE.deep, 1.4, 0.7)
        c.line(arc(0, 0, 24, 90, 270), FIRE.shine, 0.8, 0.7)
    for start in (-90, 54, -54, 18, -18):
        c.plate(sector(0, 0, 1, 32, start - 1, start + 37), STEEL, shadow=1.5)
        c.rivet(*polar(26, start + 18), 1.5, GUNMETAL)
    c.plate(sector(0, 0, 1, 14, -90, 90), GUNMETAL)


@picture("asset/st1boss/boss1_leg.png", 132, 124)
def leg(c):
    """From the hip at (-44, 0) to the foot at (44, 0)."""
    c.outline = 0.9
    hip, knee, ankle, foot = (-44, 0), (-22, -38), (20, -22), (46, 1)
    piston(c, (-38, 0), (2, -27), 6)
    c.plate(limb([hip, knee], [13, 19, 13]), GUNMETAL)
    c.plate(limb([lerp(hip, knee, 0.25), lerp(hip, knee, 0.75)], [12, 15, 11]), LIMB)
    c.plate(limb(curve(ankle, (36, -13), foot), [13, 10, 0]), BONE)
    c.joint(*ankle, 6.5)
    c.plate(blade((-18, -40), (-42, -53), 9, -2), BONE)
    armour(c, blob((-32, -44, SHARP), (-8, -49), (14, -38), (27, -25, SHARP), (4, -23), (-22, -27)), LIMB, GUNMETAL, 1.8)
    c.vents((-8, -38), (10, -31), 4, 7, LIMB, slant=20)
    c.joint(*knee, 7.5)
    c.joint(*hip, 11)


@picture("asset/st1boss/boss1_claw_far.png", 240, 76, shade=0.42)
@picture("asset/st1boss/boss1_claw.png", 240, 76, shade=0)
def claw(c, shade):
    """The shoulder is the middle of the picture."""
    c.outline = 0.9
    shell, brass, bone, iron = (ramp.shaded(shade) for ramp in (LIMB, BRASS, BONE, GUNMETAL))
    if not shade:
        c.plate(limb([(0, 0), (-16, 18)], [15, 18, 13]), iron)
        c.joint(0, 0, 10)
    c.plate(limb([(-16, 18), (-36, 10)], [13, 17]), iron)
    c.joint(-16, 18, 8, iron, brass)
    c.plate(limb(curve((-58, 19), (-84, 29), (-108, 17)), [15, 11, 0]), brass)
    for x, y in ((-80, 2), (-88, 2), (-96, 3)):
        c.plate(blade((x, y - 4), (x + 3, y + 5), 6), bone)
    c.plate(blade((-44, -4), (-22, -19), 11, 2), bone)
    pincer = blob((-27, 10), (-38, -7), (-62, -12), (-92, -8), (-116, 11, SHARP), (-92, 1), (-70, 6), (-66, 24, SHARP), (-44, 26))
    armour(c, pincer, shell, brass, 2.2, axis=0)
    c.seam(curve((-66, -8), (-62, 2), (-60, 12)), shell, 0.9)
    c.rivets(curve((-70, -4), (-84, -5), (-98, -1)), 4, 1.1, brass)
    c.vents((-53, 6), (-39, 8), 4, 14, shell, None if shade else FIRE, slant=12)
    c.joint(-63, 18, 6, iron, brass)


@picture("asset/st1boss/boss1_tail1.png", 76, 84)
def tail_segment(c):
    """Points up, toward the sting."""
    c.outline = 1.1
    c.hose([(0, -28), (0, 28)], 22)
    c.plate(blade((14, 4), (36, -20), 15, -2), BONE)
    c.plate(blob((-25, -18, SHARP), (-8, -20), (-8, 24), (-17, 20, SHARP), (-24, 2)), BRASS.shaded(0.25))
    c.vents((-18, -11), (-15, 13), 4, 10, BRASS)
    armour(c, blob((-15, -23, SHARP), (4, -21), (24, -26, SHARP), (24, 0), (15, 24, SHARP), (2, 28), (-10, 24, SHARP), (-15, 0)), SHELL, axis=90)
    c.seam(curve((-11, -13), (4, -11), (20, -15)), SHELL, 1)
    c.lamp(blade((4, -5), (3, 19), 7), FIRE)


@picture("asset/st1boss/boss1_sinew.png", 64, 28)
def sinew(c):
    """Stretched between two segments."""
    c.outline = 1.1
    c.hose([(-48, 0), (48, 0)], 22)


@picture("asset/st1boss/boss1_tail2.png", 128, 84)
def sting(c):
    """The joint is at (27, 0). Its venom is violet, so that nobody takes it for the core."""
    c.outline = 1
    c.plate(limb(curve((6, -4), (-22, -7), (-46, 9)), [27, 15, 0]), BONE)
    c.neon(curve((-4, -4), (-22, -6), (-38, 3)), VIOLET, 1.2)
    c.plate(blade((8, 12), (-20, 24), 10, -3), BONE)
    for x in (18, 34):
        c.plate(blade((x, -16), (x + 22, -38 + x * 0.2), 14, 2), BONE)
    armour(c, blob((-4, -17, SHARP), (22, -27), (48, -18), (55, 2), (44, 22), (20, 26), (-4, 14, SHARP)), SHELL, axis=0, studs=10)
    c.plate(box(-9, -19, 9, 35, 3), BRASS, axis=0)
    c.plate(blob((4, 0, SHARP), (24, -13), (45, 0), (24, 12)), GUNMETAL)
    c.lamp(blob((9, 0, SHARP), (25, -9), (41, 0), (25, 8)), VIOLET)
    for x in (17, 26, 35):
        c.plate(limb(curve((x - 2, -13), (x + 1, 0), (x - 2, 12)), 3.4), BRASS, bevel=0.5)
