"""The player's weapons, flying right. They are pointed, rimless and half clear, so that none outshines a bullet."""

from art import *


def flare(c, outline, ramp, heart):
    """A shape of light that grows hotter toward the point `heart`."""
    outline = shape(outline)
    with c.blurred(0.9):
        c.line(outline, ramp.dark, 1.4, 0.45, closed=True)
    back, _, front, _ = outline.bounds
    for size, tone, opacity in ((1, mix(ramp.dark, ramp.mid, 0.7), 0.7), (0.66, ramp.mid, 0.8), (0.34, ramp.light, 1)):
        fade = c.linear((back, 0), (front, 0), [(0, tone, 0.05), (0.55, tone, opacity * 0.8), (1, tone, opacity)])
        c.fill(outline.scaled(size**0.6, size, heart), fade)


@picture("asset/cmmyship/shot_dragon.png", 48, 18)
def breath(c):
    flare(c, path("M17,0 Q11,-5 -1,-6 L3,-3.6 L-12,-4 L-6,-1.8 L-21,0").mirrored(), CYAN, (11, 0))


@picture("asset/cmmyship/shot_blue.png", 48, 20)
def lance(c):
    flare(c, path("M18,0 L3,-7 L5,-3 L-21,0").mirrored(), BLUE, (9, 0))


@picture("asset/cmmyship/shot_red.png", 48, 26)
def talon(c):
    flare(c, path("M17,0 Q9,-9 -9,-10.5 Q-1,-6 0,-3 L-20,0").mirrored(), RED._replace(light=FIRE.light), (9, 0))


@picture("asset/cmmyship/shot_yellow.png", 48, 22)
def feather(c):
    flare(c, path("M18,0 L6,-7.5 L-4,-4 L-20,0").mirrored(), YELLOW, (8, 0))


@painting("asset/cmmyship/shot_green.png", 32, 32, twin=True)
def whirl(width, height):
    r, angle = polar_grid(width, height)
    arms = (0.5 + 0.5 * np.cos(3 * angle + 9 * r)) ** 2
    strength = (0.25 * bell(r, 0.7) + arms * bell(r - 0.6, 0.25)) * smoothstep(1, 0.8, r)
    return colourise(strength, [pure(GREEN.mid)] * 4 + [GREEN.light], strength)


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
    strength *= smoothstep(1, 0.7, abs(across)) * smoothstep(1, 0.98, abs(x))
    return colourise(strength, [BLUE.dark, BLUE.dark, BLUE.mid, CYAN.light, WHITE], strength * 1.25)
