"""The battleship's body and skyline: scenery that the dragon flies in front of."""

from art import *
from asset.st2bg._ship import *

TILE, DEPTH = 128, 256
SEARCHLIGHT = "#bfe0ff"
BELLY_SHADE = [(0, 0), (0.45, 0.05), (0.75, 0.22), (1, 0.45)]


def strakes(c, left, width, seed):
    """The bands that run the ship's whole length, above and below the armour belt."""
    right = left + width
    c.fill(box(left, 0, width, DEPTH), HOLLOW)
    for top in (58, 180):
        for x in range(left + 4, right, 8):
            c.fill(box(x, top, 3, 18), FRAME.dark)
    pipe(c, (left - 4, 64), (right + 4, 64), 5, PIPE, 3)
    pipe(c, (left - 4, 70.5), (right + 4, 70.5), 3, FRAME)
    pipe(c, (left - 4, 190), (right + 4, 190), 8, FRAME, 4)
    for top, tall in ((236, 20), (218, 20), (198, 22)):
        plating(c, left, top, width, tall, 1, seed + top)
    plating(c, left, 10, width, 14, 1, seed)
    c.plate(box(left - 4, 24, width + 8, 18), HULL.shaded(0.2), gloss=0.2, flat=True)
    windows(c, left + 22, right - 10, 31, width // 10, seed)
    c.plate(box(left - 4, 42, width + 8, 16), LIVERY, gloss=0.2, flat=True)
    c.line([(left, 53), (right, 53)], BONE.mid, 1.2, 0.5)
    pipe(c, (left - 4, 5), (right + 4, 5), 10, HULL)
    c.line([(left, 1), (right, 1)], HULL.shine, 1, 0.7)
    pipe(c, (left - 4, DEPTH - 3), (right + 4, DEPTH - 3), 6, HULL.toward(RIM, 0.3))


def rib(c, x):
    """A frame of the hull; it hides the join between two tiles."""
    for top, tall in ((196, 60), (0, 60)):
        panel(c, x + 1, top, 8, tall, FRAME)
    c.plate(Shape([(x, 52), (x + 10, 52), (x + 14, 76)]).mirrored(128), HULL.shaded(0.15), gloss=0.3, axis=90)
    c.vents((x + 7, 100), (x + 7, 156), 12, 6, HULL)
    for y in (84, 172):
        beacon(c, x + 7, y, 7)


def carapace(c, seed):
    plating(c, 0, 74, TILE + 1, 108, 4, seed, HULL.shaded(0.2))
    for x in (66, 8):
        shell = curve((x - 8, 77, SHARP), (x + 42, 77, SHARP), (x + 55, 100), (x + 60, 128)).mirrored(128)
        c.plate(shell, HULL, gloss=0.25, bevel=0.9, shadow=2, axis=0)
        inner = curve((x + 36, 83), (x + 48, 103), (x + 53, 128), (x + 48, 153), (x + 36, 173))
        c.seam(inner, HULL)
        c.rivets(inner.moved(-4, 0), 9, 0.8, HULL)


def battery(c, seed):
    plating(c, 0, 74, TILE + 1, 108, 5, seed)


def floodlit(c, seed):
    battery(c, seed)
    for x in (46, 98):
        floodlight(c, x, 78, 90, 100)


def hangar_bay(c, seed):
    battery(c, seed)
    bay = box(28, 92, 88, 72, 9)
    c.plate(box(22, 86, 100, 84, 12), FRAME, flat=True)
    c.fill(bay, c.linear((0, 92), (0, 164), [HOLLOW, "#3c2428", "#b46a34"]))
    with c.inside(bay):
        for size in (0.85, 0.66, 0.5):
            c.line(bay.shrunk(size), HOLLOW, 4 * size, 0.7, closed=True)
        for x in steps(30, 114, 7):
            c.line([(x, 164), (lerp(x, 72, 0.5), 146)], CABIN_LIGHT, 0.5, 0.45)
        windows(c, 58, 86, 122, 5, seed, 2)
        truss(c, 26, 100, 92, 6, 8)
        for x, drop in ((44, 16), (100, 26)):
            c.line([(x, 106), (x, 106 + drop)], HOLLOW, 0.8)
            c.segments([(x, 106 + drop), (x, 124 + drop)], [7, 11, 3], 4, FRAME, 0.3)
    stripes(c, 38, 164, 68, 4, BRASS.shaded(0.4))


def cooler(c, seed):
    battery(c, seed)
    panel(c, 24, 82, 94, 92, FRAME, 14)
    fan(c, 71, 128, 41, RED.shaded(0.15))


for number, belt in enumerate((carapace, floodlit, hangar_bay, cooler), 1):

    @piece(f"hull{number}.jpg", TILE + 1, DEPTH, HAZE, SOFT, belt=belt, seed=number)
    def hull(c, belt, seed):
        strakes(c, 0, TILE + 1, seed)
        belt(c, seed)
        rib(c, 0)
        shade(c, box(0, 0, TILE + 1, DEPTH), 0, DEPTH, BELLY_SHADE)


def horn(c, spine, width):
    """A crimson point in a jointed sheath."""
    c.plate(limb(spine, [width, width * 0.6, width * 0.36, 0]), LIVERY, gloss=0.9)
    c.segments(spine.part(0, 0.6), [width * 1.1, width * 0.8, width * 0.52], 5, HULL, 0.7)


@piece("bow.png", 401, DEPTH + 44, HAZE, SOFT)
def bow(c):
    """A beetle's head, with a horn for a ram. The deck lies 44 below the picture's top."""
    top = curve((30, 112), (96, 70), (190, 22), (290, 0, SHARP), (401, 0))
    bottom = curve((401, DEPTH), (330, DEPTH, SHARP), (220, 226), (120, 172), (30, 124))
    body = Shape(top + bottom)
    with c.at(0, 44):
        for x, tall in ((318, 30), (346, 38), (374, 26)):
            c.plate(blade((x, 8), (x + 22, -tall), 13, 3), LIVERY, gloss=0.4)
        c.plate(blade((150, 26), (162, -26), 14, -4), LIVERY, gloss=0.8)
        horn(c, curve((236, 44), (160, 26), (96, 2), (58, -38)), 50)
        horn(c, curve((220, 200), (130, 200), (70, 188), (26, 160)), 42)
        with c.inside(body):
            strakes(c, 272, 129, 9)
            plating(c, 272, 74, 129, 108, 5, 9)
            for x, ramp in ((322, HULL), (276, LIVERY), (258, HULL), (186, HULL.shaded(0.15)), (120, HULL)):
                edge = curve((x - 34, -8), (x + 4, 56), (x + 18, 120), (x + 4, 190), (x - 34, 264))
                c.plate(edge + [(x - 130, 264), (x - 130, -8)], ramp, gloss=0.15, bevel=1.1, shadow=2.4, axis=0)
                if ramp is not LIVERY:
                    c.seam(edge.moved(-9, 0), ramp)
                    c.rivets(edge.moved(-4.5, 0), 30, 0.8, ramp)
            for end in (26, 204):
                c.seam(curve((40, 118), (150, lerp(118, end, 0.5)), (300, end)), HULL, 0.8)
            c.vents((150, 158), (236, 184), 12, 14, HULL, RED.shaded(0.45), 20)
            windows(c, 290, 322, 70, 4, 2)
            shade(c, body, 0, DEPTH, BELLY_SHADE)
        c.line(top.moved(0, 1.2), HULL.shine, 1.6, 0.7)
        c.line(bottom.moved(0, -1.2), RIM, 1.4, 0.35)
        c.line(body, HULL.deep, 1.1, closed=True)
        visor = shape("M132 92 L226 54 L246 62 L236 82 Q190 98 132 92")
        c.plate(visor.shrunk(1.2), FRAME, flat=True)
        c.fill(visor, c.linear((140, 96), (236, 58), [RED.deep, RED.dark, RED.mid, RED.dark]))
        with c.inside(visor):
            for x in steps(150, 236, 8):
                c.line([(x, 50), (x - 10, 100)], HOLLOW, 1.6)
        c.glow(204, 76, 52, RED, 0.3, hot=False)
        c.plate(shape("M112 92 L224 42 L258 50 L228 52 Z"), HULL, gloss=0.5)
        c.plate(shape("M1 118 L70 104 L150 110 L166 118 L150 127 L70 132 Z"), LIVERY, gloss=0.9, axis=0)
        c.segments([(166, 118), (66, 118)], [20, 30, 27], 4, HULL, 0.8)
        for x in (78, 103, 128):
            beacon(c, x, 118)


def mast(c, x, foot, tip):
    pipe(c, (x, foot), (x, tip), 2.2, FRAME)
    for share, reach in ((0.55, 13), (0.72, 9), (0.86, 5)):
        y = lerp(foot, tip, share)
        pipe(c, (x - reach, y), (x + reach, y), 1.3, FRAME)
    for side in (-1, 1):
        c.line([(x + 13 * side, lerp(foot, tip, 0.55)), (x + 22 * side, foot)], FRAME.mid, 0.4)
    beacon(c, x, tip, 7)


def storey(c, left, right, top, bottom, seed):
    """One level of a tower, raked toward the stern, under an overhanging roof."""
    outline = [(left, bottom), (left + 8, top), (right - 3, top), (right, bottom)]
    c.plate(outline, HULL, flat=True)
    with c.inside(outline):
        plating(c, left, top + 14, right - left, bottom - top - 14, max(1, (bottom - top) // 22), seed)
        windows(c, left + 16, right - 10, top + 7, (right - left) // 9, seed)
        c.fill(outline, c.linear((left, 0), (right, 0), [(0, HOLLOW, 0), (0.6, HOLLOW, 0.1), (1, HOLLOW, 0.55)]))
    c.plate([(left - 6, top - 3), (right + 4, top - 3), (right, top + 3), (left + 2, top + 3)], HULL, gloss=0.5, axis=0)
    beacon(c, left + 2, top, 7)


@piece("tower.png", 224, 440, HAZE, SOFT)
def tower(c):
    mast(c, 128, 70, 8)
    for root, tip, width in (((160, 110), (212, 34), 24), ((164, 226), (218, 150), 24), ((170, 330), (222, 256), 26)):
        c.plate(blade(root, tip, width, 6), LIVERY, gloss=0.4)
    for x in (186, 196):
        pipe(c, (x, 400), (x, 316 + x % 20), 6, PIPE, 4)
    for level, (left, right) in enumerate(((72, 160), (58, 170), (66, 162), (42, 180), (52, 176), (8, 216))):
        storey(c, left, right, 105 + 56 * level, 161 + 56 * level, level)
    for x, y in ((62, 212), (48, 324)):
        floodlight(c, x, y, 228, 66, 9, SEARCHLIGHT)
    head = shape("M30 92 L66 64 L150 58 Q178 62 180 84 L166 112 L72 112 Z")
    c.plate(head, HULL, gloss=0.5, bevel=1.1, shadow=2, axis=0)
    c.plate(shape("M18 86 L62 56 L120 50 L156 58 L70 70 Z"), LIVERY, gloss=0.5)
    glass = shape("M44 90 L68 76 L104 74 L100 92 Z")
    c.lamp(glass, FIRE.shaded(0.35))
    for x in steps(58, 94, 5):
        c.line([(x + 3, 74), (x, 92)], HOLLOW, 1.4)
    c.vents((84, 103), (156, 103), 14, 6, HULL)


@piece("funnels.png", 160, 130, HAZE, SOFT)
def funnels(c):
    for x, top in ((88, 30), (34, 8)):
        stack = [(x - 12, 112), (x + 8, top), (x + 44, top + 6), (x + 36, 112)]
        c.plate(stack, HULL, gloss=0.4, axis=100)
        with c.inside(stack), c.at(x, top, 9):
            c.plate(box(-10, 12, 70, 10), LIVERY, flat=True)
            c.vents((16, 38), (40, 38), 6, 16, HULL)
        c.plate(limb([(x + 7, top), (x + 45, top + 6)], 6), FRAME)
    storey(c, 8, 154, 96, 131, 5)


@piece("masts.png", 128, 130, HAZE, SOFT)
def masts(c):
    mast(c, 44, 96, 8)
    floodlight(c, 112, 104, 258, 102, 7, SEARCHLIGHT)
    pipe(c, (94, 110), (94, 78), 5, FRAME)
    c.line([(94, 76), (76, 58)], FRAME.light, 1)
    c.plate(sector(80, 62, 17, 24, -20, 110), HULL, gloss=0.5)
    storey(c, 20, 72, 84, 108, 6)
    storey(c, 8, 122, 108, 131, 7)


@piece("fins.png", 144, 110, HAZE, SOFT)
def fins(c):
    for x, drop in ((76, 76), (26, 106)):
        fin = [(x - 20, -2), (x + 32, -2), (x + 62, drop), (x + 42, drop - 6)]
        c.plate(fin, HULL, gloss=0.3, flat=True)
        with c.inside(fin):
            plating(c, x - 20, 0, 84, drop - 30, 4, x)
            c.plate(box(x, drop - 30, 70, 12), LIVERY, flat=True)
        pipe(c, (x - 20, -2), (x + 42, drop - 6), 4, HULL)
        beacon(c, x + 52, drop - 8, 7)


@piece("socket.png", 64, 64, HAZE, SOFT)
def socket(c):
    """What a turret stands in; drawn smaller under the small ones."""
    with c.at(32, 32):
        c.plate(star(0, 0, 33, None, 8, 22.5), HULL, gloss=0.3, flat=True)
        c.plate(ellipse(0, 0, 26), FRAME, flat=True)
        c.disc(0, 0, 20, HOLLOW)
        for _ in c.around(8, 22.5):
            c.rivet(29, 0, 1.1, HULL)
            c.fill(sector(0, 0, 21.5, 24.5, -11, 11), BRASS.dark)


@piece("far_ship.png", 300, 100, 0.4)
def far_ship(c):
    """The whole ship, keeping pace beyond the rain."""
    dim = Ramp(STORM.deep, STORM.deep, "#171b38", STORM.dark, STORM.light)
    c.outline = 0.2
    with c.blurred(0.25):
        for y in (60, 80):
            c.flame((266, y), (298, y), 7, BLUE.toward(STORM.light, 0.4))
        tail, ram = ((236, 56), (268, 22), 17), ((40, 60), (14, 38), 8)
        for root, tip, width in (tail, ram, ((150, 74), (168, 94), 9), ((172, 74), (188, 91), 8)):
            c.plate(blade(root, tip, width, 2), dim, gloss=0.2)
        c.line([(131, 24), (131, 6)], dim.dark, 0.8)
        guns = (70, 47, 16), (92, 45, 16)
        for left, top, width in ((122, 26, 16), (118, 34, 24), (112, 43, 36), (114, 19, 24), *guns):
            c.plate(box(left, top, width, 9, 2), dim, flat=True)
        for x in (164, 178, 204):
            c.plate([(x, 54), (x + 4, 36), (x + 11, 37), (x + 10, 54)], dim, flat=True)
        for x, y in ((70, 49), (92, 47)):
            c.line([(x, y), (x - 12, y - 2)], dim.dark, 1.3)
        body = shape("M2 64 Q40 52 64 52 L250 52 L268 55 L268 66 L240 77 L70 77 Q36 75 2 64")
        c.plate(body, dim, gloss=0.3, axis=0)
        c.plate(box(218, 71, 50, 17, 4), dim, gloss=0.3)
        c.line(body.part(0, 0.5, 60), STORM.shine, 0.6, 0.6)
        c.line([(60, 58), (262, 58)], LIVERY.mid, 1.4, 0.6)
        for x in steps(58, 238, 13):
            c.line([(x, 53), (x, 76)], dim.deep, 0.7, 0.5)
        for x, y in scatter(box(66, 61, 180, 9), 46, 3) + scatter(box(122, 22, 15, 26), 10, 4):
            c.fill(box(x, round(y / 3) * 3, 1.3, 0.7), CABIN_LIGHT, 0.9)
        c.glow(36, 61, 8, RED, 0.9, hot=False)
