"""The white dragon, facing right: its body and its wings in four poses, all in the body's coordinates."""

import math
from contextlib import nullcontext
from typing import NamedTuple

from art import *

HIDE = Ramp("#27306b", "#a3b6e8", "#eef4ff", WHITE, WHITE)
FAR_HIDE = HIDE.toward(COBALT.mid, 0.4)
AZURE = Ramp("#141c5c", "#2648b4", "#3d8ff0", "#9be4ff", "#f4fdff")
IVORY = Ramp("#8a5a34", "#e3ad5c", "#fbe3a6", "#fff3cf", WHITE)
HEART = (20, 9)  # the middle of the ship's hit box
SHOULDER = (10, -3)

BACK = curve((53, -8), (44, -12.5), (35, -9), (26, -4), (14, -6.5), (2, -5), (-12, -1), (-26, 5), (-40, 7.5), (-53, 3), (-64, -3))
BELLY = curve((-64, -3), (-54, 5.5), (-41, 11.5), (-26, 11), (-12, 10), (0, 12), (14, 17), (27, 14), (35, 3), (43, -3.5), (52, 1))


class Wing(NamedTuple):
    elbow: tuple
    wrist: tuple
    tips: list  # of the fingers, the leading one first
    flank: tuple  # where the membrane meets the body


RAISED = Wing((5, -19), (19, -37), [(-24, -71), (-38, -48), (-36, -28), (-25, -13)], (-11, 0))
HALF_RAISED = Wing((7, -14), (21, -25), [(-38, -42), (-44, -26), (-36, -14), (-24, -6)], (-11, 0))
LEVEL = Wing((14, -5), (23, -7), [(-47, -9), (-42, 1), (-32, 6), (-20, 6)], (-11, 1))
LOWERED = Wing((4, 4), (12, 14), [(-22, 37), (-35, 24), (-33, 13), (-23, 5)], (-11, -1))


def body(c):
    c.outline = 0.7
    with c.at(5, -1):
        _legs(c, FAR_HIDE)
    for t, size in zip(steps(0.1, 0.88, 15), (9, 8, 6, 6, 7, 8, 8, 8, 8, 7.5, 7, 6.5, 6, 5.5, 5)):
        root = BACK.at(t)
        c.plate(blade(polar(2, 40, root), polar(size, BACK.heading(t) + 30, root), size * 0.4, -0.4), GOLD, 0.3, bevel=0.4)
    for tip, width, bend in (((-74, 7), 4, -1.5), ((-72, -18), 4.5, 1.5), ((-81, -7), 5.5, -1.2)):
        _plume(c, (-55, 3), tip, width, bend)
    for t, tip in ((0, (35, -23)), (0.03, (29, -18)), (0.07, (25, -12))):
        _plume(c, BACK.at(t), tip, 4.5, -1)

    trunk = Shape(BACK + BELLY)
    c.plate(trunk, HIDE, gloss=0, axis=0)
    with c.inside(trunk):
        c.line(BELLY, HIDE.dark, 11, 0.35)
        for drop in (3.5, 6.7, 9.9):
            for t in steps(0.04, 0.72 - drop / 40, 20):
                x, y = BACK.at(t + drop / 200)
                c.line(arc(x, y + drop, 1.9, 110, 250), HIDE.dark, 0.45, 0.8)
        underside = BELLY.part(0.22, 1, 60)
        c.plate(limb(underside, [0, 4, 5, 7, 8, 6, 5]), IVORY, 0, shadow=0, axis=0)
        for t in steps(0.12, 0.98, 24):
            c.line([underside.at(t), polar(2.4, underside.heading(t) - 70, underside.at(t))], IVORY.deep, 0.4, 0.7)
        c.line(BACK.moved(0, 0.6), WHITE, 1.8)

    _legs(c, HIDE)
    with c.at(*HEART):
        for turn in (-155, -25):
            c.plate(blade((0, 0), polar(9.5, turn), 3.6, 0.8 if turn < -90 else -0.8), GOLD, 0.3, bevel=0.4)
        c.plate(star(0, 0.4, 5.6, None, 4), GOLD, 0.3, bevel=0.5)
        c.eye(0, 0.2, 2.9, CYAN, socket=None, halo=2)
    with c.at(53, -4.5, 12, 1.06):
        _head(c)


def wings(c, pose):
    """The near wing, and the far one where it shows above the back."""
    if pose in (RAISED, HALF_RAISED):
        with c.at(*SHOULDER, 16, 0.92), c.at(2 - SHOULDER[0], -2 - SHOULDER[1]):
            _wing(c, pose, AZURE.toward(AZURE.dark, 0.5), FAR_HIDE)
    _wing(c, pose, AZURE, HIDE)


def _wing(c, pose, skin, bone):
    sweep = 1 if pose.tips[0][1] < pose.flank[1] else -1
    fingers = [_bowed(pose.wrist, tip, -sweep * bow) for tip, bow in zip(pose.tips, (0.11, 0.09, 0.06, 0.03))]
    ribs = [*fingers, Shape([pose.wrist, pose.elbow, SHOULDER, pose.flank])]
    tones = [(0.12, skin.shine), (0.4, mix(skin.light, skin.shine, 0.6)), (0.58, skin.light), (0.8, skin.mid), (1, skin.dark)]

    with nullcontext() if pose is LEVEL else c.fading((0, pose.flank[1]), (0, pose.flank[1] - sweep * 2.5)):
        for ahead, behind in reversed(list(zip(ribs, ribs[1:]))):
            hem = curve(ahead[-1], lerp(lerp(ahead[-1], behind[-1], 0.5), pose.wrist, 0.17), behind[-1])
            panel = Shape(ahead + hem + behind[::-1])
            c.line(hem, mix(skin.deep, INK), 1.9)
            c.fill(panel, c.radial(*pose.wrist, ahead.length, tones))
            with c.inside(panel):
                for width in (8, 5):
                    c.line(ahead, skin.mid, width, 0.2)
                c.line(hem, skin.mid, 4.5, 0.45)
                c.line(hem, skin.shine, 1, 0.7)
    for finger in fingers[1:]:
        c.line(finger.moved(0.2, 0.4), skin.dark, 1.6)
        c.fill(limb(finger, [2, 1.4, 1, 0.3]), bone.light)

    c.plate(blade(pose.wrist, polar(9, -40 * sweep, pose.wrist), 2.8, -sweep), GOLD, 0.3)
    c.plate(limb(fingers[0], [4.2, 3.2, 2, 0.1]), bone, 0, bevel=0.5, shadow=0)
    c.line(fingers[0].part(0.08, 0.85), GOLD.mid, 0.8)
    with c.fading(polar(-2, bearing(SHOULDER, pose.elbow), SHOULDER), lerp(SHOULDER, pose.elbow, 0.3)):
        c.plate(limb(curve(SHOULDER, pose.elbow, pose.wrist), [9, 5.6, 4.6, 3.4, 4.6]), bone, 0, shadow=0)


def _bowed(start, end, share):
    return curve(start, polar(math.dist(start, end) * share, bearing(start, end) - 90, lerp(start, end, 0.45)), end)


def _plume(c, root, tip, width, bend):
    feather = blade(root, tip, width, bend)
    c.line(feather, mix(AZURE.deep, INK), 1.2, closed=True)
    c.fill(feather, c.linear(root, tip, [AZURE.shine, AZURE.light, AZURE.mid, AZURE.dark]))
    c.fill(blade(root, lerp(root, tip, 0.85), width * 0.25, bend), AZURE.shine, 0.8)


def _legs(c, hide):
    for foot, toes in (((-27, 19), ((-35, 20), (-33, 23.5))), ((20, 22), ((26.5, 25), (22.5, 28)))):
        for toe in toes:
            c.plate(blade(foot, toe, 2, 0.8), GOLD, 0, bevel=0.4)
    with c.fading((-9, 2), (-10, 8)):
        c.plate("M-16,3 C-6,-2 0,6 -4,14 Q-6,18 -11,17.6 L-19,17.2 Q-23,19 -26,21.4 L-29.5,19 L-21,13.2 L-15,13 Q-18,8 -16,3", hide, 0)
    with c.fading((11, 7), (10, 12)):
        c.plate("M8,6 L15,7 Q15,13 11.6,17.6 L19,19.4 Q23,20 22,23.6 L17,22.8 L3.5,21 L6.6,17.4 Q6,11 8,6", hide, 0)


def _head(c):
    c.plate(limb(curve((3, -4), (-4, -11), (-12, -15.5), (-15, -20)), [3.2, 2.8, 1.8, 0]), GOLD.shaded(0.15), 0.3)
    c.fill([(4, 1), (16, 1), (14, 5), (4, 5)], AZURE.deep)
    c.glow(13, 3.4, 6, CYAN)
    c.plate("M-3,2 L6,3 Q11,5 16.5,5.4 Q15,7.4 11,7 L6,6.8 L0,9.6 L1,6.8 L-6,7.6 Z", HIDE, 0)
    with c.fading((-8, -1), (-4, -1)):
        c.plate("M-8,-3 C-4,-7.5 4,-7.6 9,-4.6 Q14,-3.2 17,-2.8 Q20.5,-1.4 21.5,2.4 L18,1.4 Q12,1.2 7,2.6 Q1,5.4 -8,3.6 Z", HIDE, 0, axis=0)
    c.fill([(14.5, 1.4), (15.6, 3.8), (16.5, 1.4)], WHITE)
    c.line([(16, -1.3), (17.4, -0.8)], HIDE.deep, 0.6)
    c.fill("M1.5,-4 Q7,-4 11,-0.7 Q4,1.2 1.5,-4", INK)
    c.fill("M3.4,-2.9 Q6.6,-2.7 8.8,-1.1 Q4.8,-0.2 3.4,-2.9", CYAN.mid)
    c.disc(6, -1.8, 0.75, WHITE)
    _plume(c, (1, 1.5), (-13, 5), 3.4, -0.8)
    c.plate(limb(curve((11, -3.8), (2, -6), (-7, -8), (-15, -8), (-23, -12)), [0.4, 3.2, 3.6, 2.4, 0]), GOLD, 0.5)
