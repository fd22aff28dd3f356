"""The explosion: a flash, billows of fire that cool into smoke and break up, and flying sparks and scrap.

Small enemies show only the sixth frame onward, so the fire is at its fullest there. The last five are multiplied.
Their blasts also take one of two designs of their own, drawn at half the detail, as they are shown at half size: a
core that bursts in sparks, and a machine that breaks apart in three blasts.
"""

from art import *

FRAMES = 15
SIZE = 128
FLAME = [SMOKE.deep, FIRE.deep, FIRE.dark, FIRE.mid, FIRE.light, FIRE.shine]

# By frame: the size of the cloud, its temperature, and how much of it has thinned away.
SPREAD = (0.3, 0.52, 0.68, 0.79, 0.87, 0.93, 0.97, 1.0, 1.02, 1.04, 1.06, 1.07, 1.08, 1.09, 1.1)
HEAT = (1.6, 1.3, 1.14, 1.06, 1.01, 0.97, 0.92, 0.85, 0.75, 0.62, 0.48, 0.34, 0.2, 0.0, 0.0)
DECAY = (0, 0, 0, 0, 0, 0, 0, 0.07, 0.15, 0.23, 0.31, 0.39, 0.47, 0.56, 0.68)


def billows(size, frame):
    """The height of the nearest of many swelling spheres, and how far each pixel is from that sphere's rim."""
    x, y = (axis / SPREAD[frame] for axis in grid(size, size))
    churn = 0.12 + 0.01 * frame
    x, y = (axis + churn * (noise(size, size, size / 8, seed, 4, 0.6) - 0.5) for axis, seed in ((x, 1), (y, 2)))
    height, dome, rng = np.full(x.shape, -1.0), np.zeros(x.shape), seeded(5)
    for i in range(60):
        out = 0.64 * (i / 59) ** 0.55 * rng.uniform(0.82, 1.14)
        cx, cy = polar(out * (0.92 + 0.01 * frame), i * 137.5 + rng.uniform(-18, 18))
        radius = rng.uniform(0.17, 0.31) * (1 - 0.72 * out)
        rise = np.sqrt(np.clip(1 - ((x - cx) ** 2 + (y - cy) ** 2) / radius**2, 0, 1))
        top = np.where(rise > 0, rise * radius + 0.3 * (0.6 - out**2) + rng.uniform(0, 0.06), -1)
        dome, height = np.where(top > height, rise, dome), np.maximum(top, height)
    return np.maximum(height, 0), dome, np.hypot(x, y)


def fireball(size, frame):
    height, dome, r = billows(size, frame)
    grain = noise(size, size, size / 9, seed=3, octaves=4, roughness=0.6)
    # Young fire is brightest on the crowns of the billows; as they crust over with soot it survives in the clefts.
    crust = smoothstep(5, 10, frame) * smoothstep(0.3, 0.7, noise(size, size, size / 4, seed=8, octaves=2) + 0.25 * r)
    heat = HEAT[frame] * (0.42 + 0.5 * dome) * (1.2 - 0.7 * r**2) + 0.4 * (grain - 0.5)
    heat += crust * (min(1, HEAT[frame] * 2) * 0.4 * smoothstep(0.8, 0.3, blur(dome, size / 120)) * smoothstep(0.85, 0.4, r) - 0.36 * dome)
    slope_y, slope_x = np.gradient(blur(height + 0.05 * grain, size / 160))
    lit = np.clip(0.16 + 0.25 * dome + (slope_x * 0.5 + slope_y * 0.87) * size * 0.12 + 0.3 * DECAY[frame], 0, 1)
    body = blur(dome, size / 70) * (0.35 + 0.65 * grain) * (1 - DECAY[frame] * bell(r, 0.45))
    cover = smoothstep(0.62 * DECAY[frame], DECAY[frame] + 0.24, body - 0.02)
    cover *= 1 - 0.5 * DECAY[frame]  # thin enough that bullets show through
    return over(colourise(lit, SMOKE, cover), colourise(heat, FLAME, cover * smoothstep(0.14, 0.34, heat)))


def fragments(frame):
    c, rng = Canvas(SIZE, SIZE), seeded(9)
    age = frame / (FRAMES - 1)
    flight = 1 - (1 - age) ** 3.6
    for i in range(22):
        angle, reach, size = i * 137.5, rng.uniform(50, 61), rng.uniform(0.6, 1.2)
        tip = polar(12 + (reach - 12) * flight, angle)
        if i % 3 == 0 and 2 < frame < 13:
            with c.at(*tip, angle + frame * 38, size * (1.2 - 0.7 * age)):
                c.plate([(-3, -2), (3.5, -1), (1, 2.5), (-2, 1.5)], GUNMETAL, flat=True)
        elif 0 < frame < 7 + size * 4:
            c.flame(tip, polar(-18 * (1 - age) * size, angle, tip), 2.2 * size * (1 - 0.6 * age))
    if frame < 3:
        c.glow(0, 0, 42 + 10 * frame, Ramp(*FIRE[1:], WHITE), 1 - 0.38 * frame)
        c.fill(star(0, 0, 40 + 10 * frame, 5, 6, 15), FIRE.shine, 1 - 0.5 * frame)
    if 0 < frame < 5:
        wave = 26 + 8.5 * frame
        strength = 0.7 - 0.16 * frame
        c.disc(0, 0, wave, c.radial(0, 0, wave, [(0.86, FIRE.mid, 0), (0.96, FIRE.light, strength), (1, FIRE.shine, 0)]))
    return c


@painting("asset/cmeffect/explosion1_ss.png", 3 * SIZE, 5 * SIZE, twin=True, lean=1)
def explosion(width, _):
    size = width // 3
    r, _ = polar_grid(size, size)
    cells = []
    for frame in range(FRAMES):
        halo = colourise(r, [FIRE.light, FIRE.mid], 0.7 * min(1, HEAT[frame]) ** 2 * smoothstep(1, 0.3, r / min(1, SPREAD[frame] * 1.2)))
        cells.append(over(halo, fireball(size, frame), render(fragments(frame), size / SIZE)))
    return np.vstack([np.hstack(cells[row : row + 3]) for row in range(0, FRAMES, 3)])


@painting("asset/explosion_zako1_ss.png", 64, 16)
def small_explosion(*_):
    return np.hstack([halved(halved(fireball(64, frame))) for frame in (1, 5, 8, 11)])


SMALL = 64  # the cell of a small blast; it is shown stretched to the large one's size
SMALL_SHOWN = FRAMES - 5


def core_burst(frame):
    """A core that bursts: a white-blue flash and a shock ring, a short fire, then sparks flung wide that cool and fall,
    and a wisp of smoke. Little stays to hide what lies beneath."""
    c, rng = Canvas(SMALL, SMALL), seeded(31)
    age = frame / (SMALL_SHOWN - 1)
    flight = 1 - (1 - age) ** 2.2
    if frame < 5:
        with c.blurred(2 + frame):
            for i, (dx, dy) in enumerate(((-3, 1), (3, -2), (0, 3))):
                c.disc(dx * (1 + age), dy - 5 * age, 4 + 4 * age + i, SMOKE.mid, 0.5 - 0.09 * frame)
    if frame < 4:
        c.glow(0, 0, 21 - 3 * frame, FIRE, 0.9 - 0.22 * frame)
    if frame < 2:
        c.glow(0, 0, 27 + 4 * frame, Ramp(*CYAN[1:], WHITE), 1 - 0.4 * frame)
        c.fill(star(0, 0, 20 + 8 * frame, 2.6, 4, 45 + 20 * frame), WHITE, 1 - 0.45 * frame)
    if frame < 4:
        c.line(arc(0, 0, 12 + 6 * frame, 0, 360), CYAN.light, 2.6 - 0.6 * frame, 0.8 - 0.19 * frame)
    for i in range(16):
        angle, reach = i * 137.5 + rng.uniform(-10, 10), rng.uniform(21, 30)
        tip = polar(3 + reach * flight, angle)
        tip = (tip[0], tip[1] + 5 * age**2)  # the sparks fall as they cool
        tail = polar(3 + reach * flight * (0.5 + 0.35 * age), angle)
        heat = FIRE.shine if age < 0.3 else FIRE.light if age < 0.6 else FIRE.mid
        if age < 0.7 + 0.15 * (i % 3):
            c.line([tail, tip], heat, 1.7 * (1.1 - age), 1 - 0.6 * age)
    return c


def broken_apart(frame, zoom):
    """A machine that breaks apart: three blasts at its joints, one after the other, and plates flung off them."""
    cells, full = [], SMALL * zoom
    for (dx, dy), delay, share in (((-7, 3), 0, 0.62), ((8, -5), 1, 0.5), ((2, 9), 2, 0.42)):
        size = round(full * share)
        cell = np.zeros((full, full, 4))
        if frame >= delay:
            left, top = (full - size) // 2 + dx * zoom, (full - size) // 2 + dy * zoom
            cell[top : top + size, left : left + size] = fireball(size, min(FRAMES - 1, 5 + frame - delay))
        cells.append(cell)
    plates, rng = Canvas(SMALL, SMALL), seeded(33)
    age = frame / (SMALL_SHOWN - 1)
    for i in range(5):
        angle, reach = i * 72 + rng.uniform(-20, 20), rng.uniform(20, 28)
        at = polar(4 + reach * (1 - (1 - age) ** 2), angle)
        if age < 0.9:
            with plates.at(at[0], at[1] + 4 * age**2, angle + frame * 45, 0.75 - 0.35 * age):
                plates.plate([(-3, -2), (3.5, -1), (1, 2.5), (-2, 1.5)], GUNMETAL, flat=True)
    return over(cells[2], cells[1], cells[0], render(plates, zoom))


@painting("asset/cmeffect/explosion_small_ss.png", 5 * SMALL, 4 * SMALL, twin=True)
def small_blasts(width, _):
    zoom = width // (5 * SMALL)
    cells = [render(core_burst(frame), zoom) for frame in range(SMALL_SHOWN)]
    cells += [broken_apart(frame, zoom) for frame in range(SMALL_SHOWN)]
    return np.vstack([np.hstack(cells[row : row + 5]) for row in range(0, 2 * SMALL_SHOWN, 5)])
