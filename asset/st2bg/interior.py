"""The walls behind the play inside the battleship: the intake duct, the engine room and the turbine's chamber."""

from art import *
from asset.st2bg._ship import *

TILE, HEIGHT = 128, 240
WALL = HULL.shaded(0.3)
EMBER = FIRE.shaded(0.15)


def vault(c, width=TILE + 1):
    shade(c, box(0, 0, width, HEIGHT), 0, HEIGHT, [(0, 0.7), (0.3, 0.22), (0.7, 0.22), (1, 0.7)])


def pillar(c):
    panel(c, 0, -4, 14, HEIGHT + 8, FRAME)
    for y in range(12, HEIGHT, 18):
        c.fill(box(4, y, 6, 11, 2), HOLLOW)


@piece("duct.jpg", TILE + 1, HEIGHT, HAZE, SOFT, lean=0.75)
def duct(c):
    """A tube seen from within: its staves narrow toward the top and the bottom."""
    edges = [HEIGHT / 2 + polar(HEIGHT / 2, angle)[1] for angle in steps(-90, 90, 15)]
    for top, bottom in zip(edges, edges[1:]):
        plating(c, 0, top, TILE + 1, bottom - top, 1, int(top), WALL)
    for x in (8, 72):
        hoop = curve((x, -6), (x + 20, 60), (x + 26, 120), (x + 20, 180), (x, 246))
        c.plate(limb(hoop, [8, 15, 8]), FRAME, gloss=0.4, shadow=2)
        c.rivets(hoop, 24, 0.8, FRAME)
    for y in (68, 172):
        c.neon([(44, y), (76, y)], RED.shaded(0.2), 1.2)
        c.glow(60, y, 34, RED, 0.16, hot=False)
    vault(c)


def boiler(c):
    c.glow(71, 150, 66, EMBER, 0.5, hot=False)
    for x in (50, 71, 92):
        pipe(c, (x, 0), (x, 70), 8, PIPE, 2)
    drum = box(30, 58, 82, 170, 16)
    c.plate(drum, WALL, gloss=0.5, shadow=2, axis=90)
    for y in (80, 112, 186):
        c.plate(box(28, y, 86, 6, 1), PIPE, gloss=0.4, axis=90)
        c.rivets([(33, y + 3), (109, y + 3)], 12, 0.7, PIPE)
    for x in (56, 71, 86):
        c.joint(x, 99, 5, FRAME, PIPE)
    grate = box(48, 130, 46, 44, 9)
    c.plate(grate.shrunk(1.2), FRAME, flat=True)
    c.fill(grate, c.radial(71, 170, 46, [EMBER.mid, EMBER.dark, EMBER.deep]))
    for x in steps(54, 88, 6):
        c.line([(x, 130), (x, 174)], HOLLOW, 2.6)


def flywheel(c):
    for x, width in ((24, 6), (116, 9)):
        pipe(c, (x, 0), (x, HEIGHT), width, PIPE, 5)
    c.glow(70, 124, 60, EMBER, 0.45, hot=False)
    for x, y, radius, teeth in ((88, 68, 24, 12), (68, 128, 46, 22)):
        with c.at(x, y):
            for _ in c.around(teeth):
                c.plate(box(radius - 5, -3.2, 8, 6.4, 1.4), WALL, gloss=0.2, flat=True)
            for _ in c.around(6, 15):
                c.plate(box(0, -radius / 12, radius - 6, radius / 6), FRAME, gloss=0.3)
            c.plate(sector(0, 0, radius * 0.74, radius - 2, 0, 360), WALL, gloss=0.3, flat=True)
            c.joint(0, 0, radius / 4, WALL, PIPE)
    c.plate(limb([(48, 152), (76, 226)], [10, 7, 12]), WALL, gloss=0.6)
    c.joint(48, 152, 6, FRAME, PIPE)


def gallery(c):
    for x, width, ramp in ((30, 12, FRAME), (44, 6, PIPE), (112, 14, PIPE)):
        pipe(c, (x, 0), (x, HEIGHT), width, ramp, 4)
    for y in (92, 164):
        panel(c, 56, y - 36, 44, 24, FRAME, 3)
        windows(c, 64, 92, y - 29, 5, y, 9)
        truss(c, 10, y, TILE - 8, 8, 8)
        c.line([(10, y - 8), (TILE + 1, y - 8)], FRAME.light, 0.6)
        for x in steps(20, 120, 8):
            c.line([(x, y - 8), (x, y)], FRAME.light, 0.6)
    floodlight(c, 78, 104, 90, 70, 28)
    for sag in (16, 26):
        c.hose(curve((12, 104), (70, 104 + sag), (130, 104)), 3, FRAME)


for number, machine in enumerate((boiler, flywheel, gallery), 1):

    @piece(f"engine_room{number}.jpg", TILE + 1, HEIGHT, HAZE, SOFT, lean=0.75, machine=machine, seed=number)
    def engine_room(c, machine, seed):
        plating(c, 0, 0, TILE + 1, HEIGHT, 9, seed, WALL.shaded(0.45))
        machine(c)
        pillar(c)
        vault(c)
        furnace = [(0, EMBER.dark, 0), (0.6, EMBER.dark, 0.12), (1, EMBER.mid, 0.3)]
        c.fill(box(0, 100, TILE + 1, 140), c.linear((0, 100), (0, 220), furnace))


@piece("chamber.jpg", 97, HEIGHT, HAZE, SOFT, lean=0.75)
def chamber(c):
    """Only its corners show, past the turbine."""
    plating(c, 0, 0, 97, HEIGHT, 10, 8, WALL)
    for _ in c.both_sides(HEIGHT / 2):
        pipe(c, (-4, 10), (101, 10), 9, PIPE, 3)
        pipe(c, (-4, 21), (101, 21), 5, FRAME, 2)
        c.vents((30, 42), (80, 42), 9, 12, WALL, RED.shaded(0.45))
    pillar(c)
    shade(c, box(0, 0, 97, HEIGHT), 0, HEIGHT, [(0, 0.3), (0.5, 0.55), (1, 0.3)])


@piece("portal.png", 56, HEIGHT, HAZE, SOFT)
def portal(c):
    """The frame between two rooms."""
    plating(c, 1, 0, 54, HEIGHT, 8, 2, WALL)
    for x in (6, 50):
        pipe(c, (x, -4), (x, HEIGHT + 4), 10, FRAME, 6)
    for y in steps(60, 180, 5):
        c.fill([(19, y - 9), (27, y - 9), (37, y), (27, y + 9), (19, y + 9), (29, y)], LIVERY.mid)
    vault(c, 56)
