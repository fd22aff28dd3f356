"""The player's weapons, flying right. They are slim, rimless and half clear, pale at heart in a deep sheath, and fade
at both ends, so that none outshines a bullet; each gunbit colour has a shape that no bullet has."""

from art import *

HAZE = "#a7b3c6"  # what a shot's colours are washed toward, so that no shot is as saturated as a bullet
SHEATH = 1.6  # the density of the deep tone around a shot's pale heart, which shows it on the bright skies


def washed(ramp):
    return ramp.toward(HAZE, 0.35)


def flare(c, outline, ramp, heart, opacity=0.55):
    """A shape of light that grows denser toward the point `heart`, and fades away at its tail and its tip. Its pale
    heart shows on the dark stages, and its deep sheath on the bright ones."""
    outline, pale = shape(outline), washed(ramp)
    back, _, front, _ = outline.bounds
    glow = (1, mix(pale.dark, pale.mid, 0.6), 0.6), (0.62, pale.mid, 0.8), (0.3, pale.light, 0.9)
    for size, tone, density in ((1.1, ramp.deep, SHEATH), *glow):
        stops = [(0, tone, 0), (0.5, tone, 0.6 * density), (0.82, tone, density), (1, tone, 0.25 * density)]
        c.fill(outline.scaled(size**0.6, size, heart), c.linear((back, 0), (front, 0), stops), opacity)


@picture("asset/cmmyship/shot_dragon.png", 48, 18)
def breath(c):
    flare(c, path("M17,0 Q11,-3.4 -1,-4 L3,-2.4 L-12,-2.6 L-6,-1.2 L-21,0").mirrored(), CYAN, (11, 0))


# Blue: a slim lance.
@picture("asset/cmmyship/shot_blue.png", 48, 20)
def lance(c):
    flare(c, path("M20,0 L9,-2.6 L-21,0").mirrored(), BLUE, (10, 0), 0.65)


# Red: a crescent of coral, its horns trailing.
@picture("asset/cmmyship/shot_red.png", 28, 28)
def crescent(c):
    ramp = washed(RED.toward(FIRE.light, 0.3))
    horns = Shape(arc(-2, 0, 12.5, -72, 72) + arc(-16, 0, 20.8, 33, -33))
    sheath = [(0, RED.deep, 0.3 * SHEATH), (1, RED.deep, 0.6 * SHEATH)]
    with c.blurred(0.5):
        c.fill(horns.scaled(1.12, 1.12, (4, 0)), c.linear((-3, 0), (10, 0), sheath))
        c.fill(horns, c.linear((-3, 0), (10, 0), [(0, ramp.mid, 0.2), (0.6, ramp.mid, 0.7), (1, ramp.light, 0.85)]))
        c.fill(horns.scaled(0.85, 0.85, (10.5, 0)), ramp.light, 0.5)


# Yellow: a leaf with a rib.
@picture("asset/cmmyship/shot_yellow.png", 48, 22)
def leaf(c):
    outline = path("M19,0 Q4,-6.5 -19,0").mirrored()
    flare(c, outline, YELLOW, (6, 0), 0.6)
    c.line([(-16, 0), (17, 0)], c.linear((-16, 0), (17, 0), [(0, YELLOW.light, 0), (1, YELLOW.light, 0.6)]), 0.8)


@painting("asset/cmmyship/shot_green.png", 32, 32, twin=True)
def whirl(width, height):
    r, angle = polar_grid(width, height)
    arms = (0.5 + 0.5 * np.cos(3 * angle + 9 * r)) ** 2
    strength = (0.25 * bell(r, 0.7) + arms * bell(r - 0.6, 0.25)) * smoothstep(1, 0.8, r)
    green = washed(GREEN)
    return colourise(strength * 0.8, [green.dark, green.mid, green.mid, green.mid, green.light], strength * 0.45)


@painting("asset/cmmyship/boost_dragon.png", 384, 64)
def beam(width, height):
    """Stretched to any length and drawn twice, the second time additively: a core wound with two strands."""
    x, y = grid(width, height)
    girth = np.sqrt(np.clip((x + 1) / 0.2, 1e-3, 1) * np.clip((1 - x) / 0.06, 1e-3, 1))
    across = y / girth
    streaks = noise(width, height, (60, 3), seed=4, octaves=2)
    strength = 0.7 * bell(across, 0.17) + (0.18 + 0.3 * streaks) * bell(across, 0.62)
    for phase in (0, np.pi):
        strength += 0.3 * bell(across - 0.56 * np.sin(x * 17 + phase), 0.06) * (0.65 + 0.35 * np.cos(x * 17 + phase))
    strength *= smoothstep(1, 0.7, abs(across)) * smoothstep(-1, -0.9, x) * smoothstep(1, 0.88, x)
    blue, cyan = washed(BLUE), washed(CYAN)
    return colourise(strength * 0.8, [blue.dark, blue.dark, blue.mid, cyan.mid, cyan.light], strength * 0.5)
