"""The full-screen paintings. Each overhangs the 960 x 640 that the content area shows, to fill other displays too."""

import numpy as np
from art import *
from asset.cmbg._air import *
from asset.cmbg._masonry import *
from asset.cmmyship import _dragon as dragon
from asset_ui import _serpent as serpent
from asset_ui._frames import ICE, diamond, gilt_corners, rim

WIDTH, HEIGHT = 1140, 720
Y, X = np.mgrid[:HEIGHT, :WIDTH].astype(np.float32)


def layer(draw):
    c = Canvas(WIDTH, HEIGHT, centred=False)
    draw(c)
    return render(c)


def distance(point, stretch=1):
    return np.hypot((X - point[0]) / stretch, Y - point[1])


def lit(image, colour, strength):
    """Screens light of one colour over the image."""
    light = np.clip(strength, 0, 1)[..., None] * np.array(rgb(colour))
    return np.dstack([1 - (1 - image[..., :3]) * (1 - light), image[..., 3]])


def rays(sun, seed):
    fan = noise(720, 1, (16, 1), seed, 3)[0]
    return blur(smoothstep(0.35, 0.9, fan[(np.degrees(np.arctan2(Y - sun[1], X - sun[0])) * 2).astype(int)]), 2)


def rim_lit(image, sun, colour, reach):
    """Lights the edges that face the sun, less with distance."""
    alpha, away = image[..., 3], np.maximum(distance(sun), 1)
    edge = 0
    for radius, weight in ((1.2, 2.6), (5, 4)):
        down, across = np.gradient(blur(alpha, radius))
        edge = edge + weight * np.maximum(0, (across * (X - sun[0]) + down * (Y - sun[1])) / away)
    return lit(image, colour, edge * np.exp(-away / reach) * 1.5)


def basking(image, sun, shade, light):
    """Sets a bright figure into a scene: its lines take the scene's shade, and so does its side away from the sun."""
    alpha, away = image[..., 3], np.maximum(distance(sun), 1)
    down, across = np.gradient(blur(alpha, 7))
    averted = np.clip(-9 * ((across * (X - sun[0]) + down * (Y - sun[1])) / away + down), -0.3, 1)
    depth = np.clip(0.12 + averted * 0.6 + (away - away[alpha > 0.5].min()) / 900, 0, 0.8)[..., None]
    shaded = np.dstack([image[..., :3] * (1 - depth * (1 - np.array(rgb(shade)))), alpha])
    return rim_lit(lit(shaded, shade, np.full_like(alpha, 0.25)), sun, light, 700)


def stars(visible, seed):
    def draw(c):
        rng = seeded(seed)
        for x, y in scatter(box(0, 0, WIDTH, HEIGHT), 700, seed):
            c.disc(x, y, 0.5 + rng.random() ** 6 * 1.2, TEXT, rng.uniform(0.3, 1))

    return thinned(layer(draw), visible)


def cloud_bank(y, radius, colours, seed, sway=14):
    return cumulus(WIDTH, HEIGHT, ridge(WIDTH, y, radius, sway, seed), colours, seed, floor=y + sway,
                   depth=radius * 1.3)


def flying_dragon(c, x, y, angle, scale, pose=dragon.RAISED):
    with c.at(x, y, angle, scale):
        dragon.body(c)
        dragon.wings(c, pose)


def gunbit(c, trail, ramp, radius):
    for start, opacity in ((0, 0.15), (0.3, 0.2), (0.6, 0.35)):
        c.fill(limb(trail.part(start, 1), [0, radius * 0.6, radius * 1.3]), ramp.light, opacity)
    c.glow(*trail[-1], radius * 5, ramp)
    c.fill(star(*trail[-1], radius * 3.4, radius * 0.35, 4), ramp.shine)


def towers(places, stone, lights):
    def draw(c):
        for seed, (x, top, girth, lean) in enumerate(places):
            with c.at(x, HEIGHT, lean):
                tower(c, 0, top - HEIGHT, 0, girth, stone, seed, lights)

    return weathered(WIDTH, HEIGHT, draw, lights)


@painting("asset_ui/top_bg.jpg", WIDTH, HEIGHT)
def title(width, height):
    """The Ombrax drinks the sun, and the dragon climbs to meet it."""
    sun, throat = (600, 250), (744, 244)
    away = distance(sun)
    eaten = smoothstep(620, 1060, X + (noise(width, height, 200, 4) - 0.5) * 260)
    glow = np.exp(-distance(sun, 1.35) / 250) * (1 - 0.6 * eaten)
    sky = colourise(glow, [NIGHT.deep, "#1b1c55", SUNSET.deep, SUNSET.dark, SUNSET.mid, SUNSET.light, SUNSET.shine,
                           WHITE])
    veil = stratus(width, height, 0.56, [NIGHT.dark, SUNSET.deep, SUNSET.dark, SUNSET.mid], 21, (420, 60), 1)
    sky = over(sky, stars(smoothstep(0.3, 0.08, glow), 2),
               thinned(lit(veil, SUNSET.light, glow**2 * 2), 0.2 + glow * 0.7))
    sky = lit(sky, SUNSET.light, rays(sun, 5) * np.exp(-away / 260) * 0.55 * (1 - eaten))
    sky = tinted(sky, "#fffbe8", smoothstep(57, 53, away))

    def far_coils(c):
        serpent.coil(c, curve((470, 470), (420, 372), (340, 368), (290, 470)), [36, 32], sun, -1)
        serpent.coil(c, curve((236, 470), (190, 392), (130, 390), (84, 340), (110, 290)), [30, 26, 16, 2], sun, -1)
        serpent.coil(c, curve((780, 480), (720, 376), (620, 366), (548, 480)), [52, 44], sun, -1)

    def near_coil(c):
        neck = curve((800, 214), (880, 160), (974, 186), (1004, 290), (936, 392), (896, 480), (950, 600))
        serpent.coil(c, neck, [92, 104, 116, 128], sun)
        with c.at(790, 228, -4, 1.02):
            serpent.head(c)

    def stolen_light(c):
        rng = seeded(3)
        for _ in range(46):
            angle = rng.uniform(-110, 110)
            start = polar(rng.uniform(48, 60), angle, sun)
            stream = curve(start, (lerp(start[0], throat[0], 0.5), lerp(start[1], throat[1], rng.uniform(0.5, 0.9))),
                           throat)
            c.fill(limb(stream, [0, rng.uniform(1, 6), 0]), rng.choice((FIRE.shine, FIRE.light)), 0.55)
        c.glow(*throat, 44, FIRE, 0.9)

    def gunbits(c):
        gunbit(c, curve((120, 330), (250, 350), (380, 330), (462, 286)), RED, 7)
        gunbit(c, curve((300, 62), (380, 70), (436, 94), (466, 120)), BLUE, 7)

    def in_sunlight(bank, strength):
        return lit(tinted(bank, NIGHT.dark, 0.55 * smoothstep(120, 560, abs(X - 540))), SUNSET.light,
                   strength * np.exp(-distance((sun[0], 380), 2) / 90))

    dusk = [NIGHT.dark, SUNSET.deep, SUNSET.dark, SUNSET.mid, SUNSET.light]
    night = [NIGHT.deep, NIGHT.dark, "#262a66", SUNSET.deep, SUNSET.dark]
    scene = over(
        sky,
        in_sunlight(cloud_bank(408, 22, dusk, 1, 6), 0.8),
        tinted(rim_lit(layer(far_coils), sun, SUNSET.light, 700), SUNSET.deep, 0.4),
        in_sunlight(cloud_bank(452, 38, dusk, 2), 0.5),
        layer(stolen_light),
        rim_lit(layer(near_coil), sun, SUNSET.light, 520),
        in_sunlight(cloud_bank(540, 62, night, 3), 0.2),
        tinted(cloud_bank(650, 84, night, 4, 26), NIGHT.deep, 0.45),
    )
    scene = lit(scene, SUNSET.shine, np.exp(-away / 70) * 0.6)
    white = layer(lambda c: flying_dragon(c, 318, 246, -13, 2.55))
    scene = lit(scene, BLUE.light, blur(white[..., 3], 22) * 0.55)
    return dithered(over(scene, basking(white, sun, "#6a58b8", SUNSET.shine), layer(gunbits)))


def morning(sun):
    """The sky, the ruins and the sea of cloud at sunrise."""
    stops = [(0, "#12235e"), (190, "#2b4d9c"), (330, DAWN.deep), (430, "#d9b4c0"), (500, DAWN.light),
             (HEIGHT, DAWN.shine)]
    away = distance(sun)
    sky = over(gradient(WIDTH, HEIGHT, stops), stars(smoothstep(260, 0, Y), 7))
    high = stratus(WIDTH, HEIGHT, np.interp(Y, [120, 330, 480], [0.3, 0.5, 0.55]),
                   [DAWN.deep, CLOUD.dark, SUNSET.light, DAWN.shine], 4, (420, 36), 1)
    sky = lit(over(sky, thinned(high, 0.7 * smoothstep(150, 460, Y))), SUNSET.light,
              np.exp(-distance(sun, 1.8) / 130) + rays(sun, 9) * np.exp(-away / 300) * 0.6)
    tones = ["#4c5596", CLOUD.deep, "#d5a6b4", DAWN.light, DAWN.shine]
    stone = Ramp("#2e3270", "#474a8a", "#6a659f", "#b892ae", DAWN.light)
    scene = over(
        tinted(sky, WHITE, smoothstep(46, 41, away)),
        tinted(cloud_bank(522, 18, tones, 5, 4), DAWN.light, 0.4),
        tinted(towers([(900, 440, 26, 2), (950, 396, 34, -3), (1010, 452, 28, 4), (470, 470, 20, -2)], stone,
                      DAWN.light), DAWN.mid, 0.35),
        cloud_bank(570, 36, tones, 6),
        towers([(130, 400, 66, -5), (222, 490, 44, 3)], stone, DAWN.light),
        cloud_bank(668, 66, tones, 8, 22),
    )
    return lit(scene, DAWN.shine, np.exp(-distance(sun, 1.5) / 90) * 0.9)


@painting("asset_ui/ending_bg.jpg", WIDTH, HEIGHT)
def ending(width, height):
    """The dragon flies into the sunrise, among the last motes of the serpent. The upper half is left for the words."""
    sun = (742, 484)

    def motes(c):
        rng = seeded(5)
        for t in steps(0, 1, 150):
            x, y = curve((700, 520), (900, 470), (1010, 330), (960, 190), (1060, 40)).at(t)
            c.glow(rng.gauss(x, 8 + 36 * t), rng.gauss(y, 8 + 30 * t), rng.uniform(2, 8),
                   CLOUD._replace(mid=DAWN.shine, dark=DAWN.shine), 1 - t * 0.5)
        gunbit(c, curve((250, 570), (380, 574), (500, 548)), RED, 3.5)
        gunbit(c, curve((420, 440), (470, 444), (524, 462)), BLUE, 3.5)

    hero = basking(layer(lambda c: flying_dragon(c, 410, 506, -7, 1.35)), sun, CLOUD.deep, GOLD.light)
    return dithered(over(morning(sun), hero, layer(motes)))


@painting("asset_ui/ending_digest_bg.jpg", WIDTH, HEIGHT)
def digest(width, height):
    """What lies ahead. It is shown under a deep shade, so it is painted bright."""
    sun = (570, 470)

    def lurker(c):
        serpent.coil(c, curve((950, 250), (1030, 230), (1090, 330), (1040, 480), (1090, 760)), [100, 120, 140], sun)
        with c.at(940, 262, -24, 1.1):
            serpent.head(c)

    hero = basking(layer(lambda c: flying_dragon(c, 260, 470, -14, 1.9)), sun, CLOUD.deep, GOLD.light)
    return dithered(over(morning(sun), rim_lit(layer(lurker), sun, GOLD.light, 900), hero))


@painting("asset_ui/replay_bg.jpg", WIDTH, HEIGHT)
def replay_list(width, height):
    """Two panes below the bar: frosted glass under the dark categories, and night under the white results, which
    begin 400 pixels into the content area."""
    left, top = (width - 960) // 2, (height - 640) // 2 + 88
    divide = left + 400
    day = morning((300, 484))
    night = colourise(day[..., :3].mean(2) ** 2 * 0.62, NIGHT[:4])
    night = over(night, stars(smoothstep(460, 100, Y) * 0.5, 3),
                 thinned(tinted(layer(lambda c: flying_dragon(c, 850, 400, -10, 2.2)), NIGHT.light, 0.6), 0.25))
    # The frosted pane is the family's ice glass: pale, cooler toward its foot.
    frost = tinted(tinted(day, "#e3eefc", 0.78), ICE.light, smoothstep(top, height, Y) * 0.5)
    scene = np.where((X < divide)[..., None], frost, night)

    def frames(c):
        for l, r in ((left + 4, divide - 4), (divide + 4, left + 956)):
            pane = box(l, top + 4, r - l, 640 - 88 - 8, 10)
            c.line(box(l + 7, top + 11, r - l - 14, 640 - 88 - 22, 6), ICE.mid, 1, 0.45, closed=True)
            rim(c, pane, width=3)
            gilt_corners(c, l, top + 4, r, top + 640 - 88 - 4, 44)
            diamond(c, (l + r) / 2, top + 640 - 88 - 4, 7, CYAN, 1.6)

    return dithered(over(scene, layer(frames)))
