"""The Ombrax as the title shows it: a body shaded scale by scale, and a head with open jaws that faces left."""

import math

from art import *

HIDE = Ramp("#030208", "#0b0918", "#1b1533", "#3f3268", "#8f78cc")


def coil(c, spine, widths, sun, spines=1):
    """A length of body, from its head end. The crest stands on the left of the line (`spines` 1) or its right (-1)."""
    ts, t = [], 0
    while t < 1:
        ts.append(t)
        t += profile(widths, t) * 0.125 / spine.length
    rings = [(spine.at(t), spine.heading(t), profile(widths, t) / 2) for t in reversed(ts)]
    for i, (centre, heading, radius) in enumerate(rings):
        if i % 3 == 0:
            with c.at(*centre, heading, (radius / 100, radius * spines / 100)):
                reach = 190 if i % 2 else 155
                c.plate(blade((-20, -70), (85, -reach), 50, 10), HIDE)
    c.fill(limb(spine, widths), HIDE.deep)
    for i, (centre, heading, radius) in enumerate(rings):
        to_sun = math.radians(bearing(centre, sun) - heading)
        with c.at(*centre, heading, (radius / 100, radius * spines / 100)):
            scale_row(c, i, math.sin(to_sun) * spines)


def scale_row(c, number, sunward):
    """One row of scales across a body of radius 100; the sun lies toward y = 100 * `sunward`."""
    for latitude in range(-84 + number % 2 * 9, 40, 18):
        facing, across = polar(1, latitude)
        lit = min(1, max(0, 0.22 + 0.55 * across * sunward + 0.3 * facing**3))
        half, x = 17 * facing + 2, 25 * facing
        scale = Shape([(-20, -half), (14, -half), (42, 0), (14, half), (-20, half)]).moved(x, across * 100)
        c.fill(scale, c.linear((x - 5, 0), (x + 40, 0), [HIDE.deep, mix(HIDE.deep, HIDE.light, lit)]))
        c.line(scale[1:4], HIDE.shine, 1.6, lit**1.5)
    belly = [(16, 60), (46, 60), (36, 84), (22, 101), (-6, 101), (8, 84)]
    c.fill(belly, c.linear((0, 60), (0, 100), [HIDE.dark, mix(PLUM.deep, PLUM.mid, 0.3 + 0.3 * sunward)]))
    c.line(belly[1:4], HIDE.deep, 4)
    if number % 2:
        c.neon([(22, 58), (40, 58)], MAGENTA, 4)


def head(c):
    """About 300 long, with the hinge of the jaw at the origin."""
    c.outline = 1
    for root, tip, width in (((20, -40), (96, -150), 26), ((30, 20), (128, 84), 26), ((30, 0), (150, 26), 30),
                             ((10, 36), (70, 118), 22)):
        c.plate(blade(root, tip, width, 8), HIDE)
    throat = path("M10,-20 L-90,-34 Q-44,14 -84,78 L10,40")
    c.fill(throat, c.radial(-56, 14, 80, [FIRE.light, MAGENTA.dark, PLUM.deep]))
    for x in (-40, -24, -10):
        c.line(curve((x - 24, -24), (x, 14), (x - 20, 60)), PLUM.deep, 3, 0.5)

    with c.at(angle=-34):
        teeth(c, 14, -1, (34, 12, 16, 12, 18, 12, 9), -158)
        c.plate("M24,-8 L-30,8 Q-90,16 -150,10 L-172,2 L-168,22 Q-140,36 -104,34 L-84,50 L-78,37 L-40,60 L-40,42 L4,62 L0,40 Q30,24 24,-8", HIDE, axis=0)
        c.neon(curve((-140, 22), (-90, 25), (-30, 22), (-4, 12)), MAGENTA, 1)
    with c.at(angle=17):
        teeth(c, -6, 1, (54, 14, 22, 15, 26, 15, 11), -176)
        c.plate("M44,6 Q54,-50 0,-62 L-60,-62 L-104,-44 L-160,-36 L-184,-28 L-204,-2 L-186,-8 Q-140,2 -96,-6 Q-50,-4 -22,12 Q10,34 44,6", HIDE, axis=0)
        for x, y in ((-166, -30), (-140, -33), (-114, -37)):
            c.plate(blade((x - 10, y + 3), (x + 34, y - 19), 15, 2), HIDE)
        c.fill(blade((-180, -17), (-160, -24), 5), BLACK)
        c.neon(curve((-150, -14), (-120, -15), (-98, -21)), MAGENTA, 1)
        for root, tip in (((-50, -8), (50, 22)), ((-46, -20), (72, -12)), ((-30, -36), (84, -42))):
            c.plate(blade(root, tip, 28, -2), HIDE)
        c.glow(-72, -30, 58, MAGENTA, 0.75, hot=False)
        c.fill("M-98,-22 Q-78,-42 -48,-42 Q-58,-16 -98,-22",
               c.radial(-72, -29, 26, [FIRE.shine, FIRE.light, MAGENTA.mid]))
        c.fill(blade((-70, -42), (-72, -19), 5), BLACK)
        c.plate("M-110,-24 L-92,-50 L-50,-72 L4,-92 L-22,-60 L-46,-41 Q-78,-38 -110,-24", HIDE)
        c.plate(limb(curve((-20, -56), (36, -88), (104, -98), (168, -140)), [26, 26, 15, 0]), HIDE)


def teeth(c, gum, down, lengths, first):
    for i, length in enumerate(lengths):
        x = first + i * 18
        c.plate(blade((x, gum - down * 6), (x + length / 6, gum + down * length), 5 + length / 5, -down * length / 14),
                BONE.toward(SUNSET.light, 0.3), 0.4)
