"""The spider's arena: the battleship's great turbine, and the four solid blocks that ride its rail."""

from art import *
from asset._armour import armour
from asset.st2bg._ship import distant

RAIL = 166.5
FLOOR = SLATE.toward(STORM.deep, 0.74)
FRAME = SLATE.toward(STORM.deep, 0.58)
DIM_LAMP = RED.toward(STORM.deep, 0.5)


def rotor(c):
    c.disc(0, 0, 206, mix(STORM.deep, INK, 0.6))
    c.disc(0, 0, 150, c.radial(0, 0, 150, [(0.2, RED.dark, 0.7), (1, RED.deep, 0.2)]))
    for _ in c.around(24):
        c.plate(curve((44, -4, SHARP), (96, -5), (146, 12, SHARP), (141, 42, SHARP), (94, 15), (44, 5, SHARP)), FLOOR, gloss=0.2, bevel=0.4)


def web(c):
    """Girders and stays, strung as a spider would."""
    for radius in (74, 100, 126):
        for _ in c.around(8):
            c.hose(curve((radius, 0), polar(radius * 0.88, 22.5), polar(radius, 45)), 2.6, FRAME)
    for _ in c.around(8):
        c.plate([(30, -7), (150, -4.5), (150, 4.5), (30, 7)], FRAME, gloss=0.2, bevel=0.5, flat=True, shadow=2)
        c.vents((54, 0), (140, 0), 14, 4, FLOOR, slant=30)


def rim(c):
    for _ in c.around(48):
        c.plate(box(198, -7, 18, 14, 3), FLOOR, gloss=0, bevel=0.5, flat=True)
    for _ in c.around(16):
        c.plate(sector(0, 0, 146, 188, -11.1, 11.1), FLOOR, gloss=0, bevel=0.5, flat=True)
        c.plate(sector(0, 0, 188, 206, 0.2, 22.3), FRAME, gloss=0, bevel=0.5, flat=True)
        c.rivets(arc(0, 0, 197, 3, 19.5), 4, 0.9, FRAME)
        c.lamp(sector(0, 0, 149.5, 151.5, -3, 3), DIM_LAMP)
    c.line(ellipse(0, 0, RAIL), INK, 15, 0.6, closed=True)
    for _ in c.around(96):
        c.line([(RAIL - 6, 0), (RAIL + 6, 0)], FRAME.mid, 2.2)
    for offset in (-8, 8):
        c.line(ellipse(0, 0, RAIL + offset), FRAME.light, 1.2, closed=True)


def hub(c):
    c.plate(ellipse(0, 0, 46), FRAME, gloss=0, bevel=0.5, flat=True)
    for _ in c.around(12):
        c.lamp(sector(0, 0, 34, 38, -9, 9), DIM_LAMP)
    c.disc(0, 0, 28, c.radial(0, 0, 28, [RED.dark, RED.deep, INK]))
    for _ in c.around(8):
        c.plate(box(6, -2, 24, 4), FLOOR, gloss=0, bevel=0.4, flat=True)
    c.plate(ellipse(0, 0, 9), FRAME, gloss=0, bevel=0.5, flat=True)


@picture("asset/st2boss/arena_frame.png", 220, 220, lean=2)
def frame(c):
    """The lower right quarter, with a pixel to spare along both cuts so that the four close without a crack. It lies
    behind the play, and only the blocks on its rail are solid."""
    c.outline = 0.4
    with c.filtered(distant(0.55, 0)), c.at(-109, -109):
        for part in (rotor, web, rim, hub):
            part(c)


@picture("asset/st2boss/arena_wall.png", 72, 112, lean=2)
def wall(c):
    """Covers a pair of hit boxes; the middle of the arena lies to the left."""
    for _ in c.both_sides():
        for x in (-12, 12):
            c.joint(x, -46, 6.5)
    armour(c, box(-28, -48, 56, 96, 11), GUNMETAL, STEEL, 2, studs=0)
    for _ in c.both_sides():
        band = box(-19, -43, 38, 9, 2)
        c.plate(band, BRASS, flat=True)
        with c.inside(band):
            for x in steps(-24, 20, 6):
                c.fill([(x, -34), (x + 4.4, -34), (x + 11.4, -43), (x + 7, -43)], INK, 0.85)
        c.plate([(-24, -31), (24, -31), (24, -4), (17, -4), (9, -15), (-9, -15), (-17, -4), (-24, -4)], STEEL, flat=True)
        c.vents((-12, -23), (12, -23), 7, 8)
        c.rivets([(-20, -27), (20, -27)], 2, 1)
        c.rivets([(-21, -8), (21, -8)], 2, 1)
    c.lamp(box(-5, -5, 10, 10, 2.5), RED)


@picture("asset/st2boss/arena_light.png", 96, 96, lean=2)
def wall_light(c):
    c.glow(0, 0, 22, RED, 0.7)
    for _ in c.around(2):
        c.fill([(0, 0), (46, -13), (46, 13)], c.radial(0, 0, 46, [(0, RED.light, 0.8), (1, RED.mid, 0)]))


@picture("asset/st2boss/arena_glow.png", 128, 128, twin=False)
def hub_glow(c):
    c.glow(0, 0, 63, RED, hot=False)
