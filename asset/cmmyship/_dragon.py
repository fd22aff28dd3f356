"""The white dragon, facing right: its body and its wings in four poses, all in the body's coordinates."""

from typing import NamedTuple

from art import *

AZURE = Ramp("#141c5c", "#2648b4", "#3d8ff0", "#9be4ff", "#f4fdff")
IVORY = Ramp("#6b4a3a", "#cf9f62", "#f6dba0", "#fff3cf", WHITE)
HEART = (20, 9)  # the middle of the ship's hit box
SHOULDER = (11, -5)

BACK = curve((50, -8), (41, -11), (32, -8), (23, -6), (12, -8), (0, -6), (-12, -1.5), (-26, 4), (-40, 6), (-52, 2), (-63, -4))
BELLY = curve((-63, -4), (-53, 4.5), (-41, 10.5), (-26, 11), (-12, 11), (0, 13), (14, 18), (26, 15), (33, 5), (40, -1), (49, 2))


class Wing(NamedTuple):
    elbow: tuple
    wrist: tuple
    tips: list  # of the fingers, the leading one first
    flank: tuple  # where the membrane meets the body


RAISED = Wing((4, -21), (18, -37), [(-17, -63), (-33, -46), (-33, -28), (-22, -14)], (-8, -2))
HALF_RAISED = Wing((7, -16), (21, -26), [(-22, -39), (-37, -27), (-33, -16), (-22, -8)], (-8, -1))
LEVEL = Wing((12, -8), (22, -7), [(-30, -7), (-38, 1), (-29, 6), (-18, 5)], (-8, -1))
LOWERED = Wing((4, 3), (13, 13), [(-12, 32), (-29, 23), (-31, 12), (-21, 4)], (-8, -3))


def body(c):
    c.outline = 0.75
    _legs(c, PEARL.shaded(0.3), 5, -1)
    for t, size in zip(steps(0.04, 0.88, 14), (7, 8, 7, 5, 5, 6, 6, 6, 6, 6, 5.5, 5, 4.5, 4)):
        root = BACK.at(t)
        c.plate(blade(polar(2, 60, root), polar(size, BACK.heading(t) + 42, root), size * 0.55, 0.6), GOLD, 0.3, bevel=0.4)
    for tip, width in (((-72, 4), 5), ((-68, -17), 6), ((-77, -9), 7)):
        c.plate(blade((-56, 1), tip, width, 1), AZURE, 0.3)

    trunk = Shape(BACK + BELLY)
    c.plate(trunk, PEARL, gloss=0, axis=0)
    with c.inside(trunk):
        c.line(BELLY.moved(0, -3.5), PEARL.dark, 7, 0.3)
        for drop in (3, 6.2, 9.4):
            for t in steps(0.04, 0.72 - drop / 40, 20):
                x, y = BACK.at(t + drop / 200)
                c.line(arc(x, y + drop, 1.9, 110, 250), PEARL.dark, 0.45, 0.75)
        c.line(BELLY, IVORY.deep, 7.4, 0.7)
        c.line(BELLY, IVORY.mid, 6.4)
        c.line(BELLY, IVORY.dark, 2.6, 0.8)
        for t in steps(0.16, 0.98, 28):
            c.line([BELLY.at(t), polar(3.4, BELLY.heading(t) - 75, BELLY.at(t))], IVORY.deep, 0.45, 0.7)
        c.line(BACK.moved(0, 0.6), WHITE, 1.6)

    _legs(c, PEARL, 0, 0)
    with c.at(*HEART):
        c.plate(star(0, 0, 7, 3.9, 4).scaled(1.15, 0.85), GOLD, 0.5, bevel=0.5)
        c.eye(0, 0, 3, CYAN, socket=None, halo=2.6)
    with c.at(51, -3, 12, 1.08):
        _head(c)


def wing(c, pose, far=False):
    c.outline = 0.7
    skin, bone = (AZURE.shaded(0.25), PEARL.shaded(0.25)) if far else (AZURE, PEARL)
    sweep = 1 if pose.tips[0][1] < pose.flank[1] else -1
    fingers = [_bowed(pose.wrist, tip, -sweep * bow) for tip, bow in zip(pose.tips, (0.17, 0.12, 0.08, 0.04))]
    ribs = fingers + [Shape([pose.wrist, pose.elbow, SHOULDER, pose.flank])]
    reach = max(finger.length for finger in fingers)
    tones = [(0.1, bone.shine), (0.36, mix(skin.light, bone.shine, 0.55)), (0.62, skin.light), (0.85, skin.mid), (1, skin.dark)]

    for ahead, behind in reversed(list(zip(ribs, ribs[1:]))):
        hem = curve(ahead[-1], lerp(lerp(ahead[-1], behind[-1], 0.5), pose.wrist, 0.15), behind[-1])
        panel = Shape(ahead + hem + behind[::-1])
        c.line(panel, mix(skin.deep, INK), c.outline * 2, closed=True)
        c.fill(panel, c.radial(*pose.wrist, min(reach, ahead.length * 1.03), tones))
        with c.inside(panel):
            for width in (7, 4):
                c.line(ahead, skin.dark, width, 0.16)
            c.line(hem, skin.mid, 4.5, 0.45)
            c.line(hem, skin.shine, 1, 0.7)
    for i, finger in reversed(list(enumerate(fingers))):
        c.outline = 0.45 if i else 0.7
        c.plate(limb(finger, [2.2, 1.5, 1.1, 0.2] if i else [4, 3, 2, 0.2]), bone, 0, bevel=0.5, shadow=0)
    c.plate(blade(pose.wrist, polar(8, -25 * sweep, pose.wrist), 2.8, -sweep), GOLD, 0.3)
    c.plate(limb(curve(SHOULDER, pose.elbow, pose.wrist), [7.5, 5.5, 4, 4.2]), bone, 0.2)
    if not far:
        c.plate(blade(polar(6, 0, SHOULDER), polar(11, 186, SHOULDER), 8.5), PEARL, 0.4)
        c.line([polar(3, 0, SHOULDER), polar(6, 186, SHOULDER)], GOLD.mid, 1.2)


def wings(c, pose):
    """The near wing, and the far one where it shows above the back."""
    if pose in (RAISED, HALF_RAISED):
        with c.inside(box(-80, -80, 160, 72)), c.at(*SHOULDER, 17, 0.9), c.at(3 - SHOULDER[0], -SHOULDER[1]):
            wing(c, pose, far=True)
    wing(c, pose)


def _bowed(start, end, share):
    span = Shape([start, end]).length
    return curve(start, polar(span * share, bearing(start, end) - 90, lerp(start, end, 0.45)), end)


def _legs(c, hide, dx, dy):
    with c.at(dx, dy):
        for toe in ((-33, 20), (-32, 24), (-28, 26)):
            c.plate(blade((-24, 19), toe, 2.4, 0.6), GOLD, 0, bevel=0.4)
        c.plate(limb(curve((-8, 15), (-17, 16.5), (-25, 20)), [6, 4, 3.4]), hide, 0)
        c.plate(blob((-16, 4), (-7, 2.5), (-2, 9), (-5, 17.5), (-12, 14)), hide, 0.2)
        for toe in ((28, 25), (24, 27.5), (30, 21.5)):
            c.plate(blade((22, 21), toe, 2.2, 0.8), GOLD, 0, bevel=0.4)
        c.plate(limb([(13, 20), (23, 21.5)], [4.2, 3]), hide, 0)
        c.plate(limb([(10, 11), (12, 19.5)], [7, 6, 4]), hide, 0)


def _head(c):
    c.plate(limb(curve((3, -5), (-3, -12), (-12, -17)), [3.4, 2.4, 0]), GOLD.shaded(0.2), 0.3)
    for tip in ((-13, 9), (-16, 3)):
        c.plate(blade((0, 2), tip, 4.5, 0.8), AZURE, 0.3)
    c.fill([(4, 1), (18, 1), (16, 5.5), (4, 5)], CRIMSON.deep)
    c.glow(14, 3.6, 6, CYAN, 0.9)
    c.plate("M-3,2 L6,3.2 Q12,5.6 17.5,6 Q16,8.4 11,8 L4,7.6 L-1,9 L0,7 Q-3,5 -3,2", PEARL, 0)
    c.plate("M-6,-2 C-4,-8 4,-8.5 9,-5 C13,-3.4 17,-3.8 20,-1.6 Q22,0.6 20.5,3.6 L18.5,1.8 Q12,1.4 7,2.8 Q1,6 -7,5 L-4,2 Z", PEARL, 0.15, axis=0)
    c.fill([(14.5, 1.8), (15.6, 4.2), (16.5, 1.8)], WHITE)
    c.disc(17.6, -1, 0.55, PEARL.deep)
    c.fill("M2,-3.8 Q7,-4.6 10.4,-0.9 Q4,1 2,-3.8", INK)
    c.fill("M3.6,-3 Q6.8,-3.2 8.8,-1.3 Q4.8,-0.4 3.6,-3", CYAN.mid)
    c.disc(6, -2.1, 0.8, WHITE)
    c.plate(limb(curve((3, -5.5), (-6, -8.5), (-14, -9), (-22, -13)), [3.6, 4, 2.6, 0]), GOLD, 0.5)
    c.plate(blade((13, -3.2), (9, -8.5), 2.2, -0.4), GOLD, 0, bevel=0.4)
