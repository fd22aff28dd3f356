"""Enemy bullets. Every one has a rim of the opposite value, so that it reads against any sky."""

from art import *


def orb(c, rings, halo, opacity):
    """Rings of (radius, tone) from the outside in, within a soft halo that fades to nothing at the frame's edge."""
    outer = rings[0][0]
    c.disc(0, 0, 9.8, c.radial(0, 0, 9.8, [(outer / 9.8, halo, opacity), (0.86, halo, opacity * 0.35), (1, halo, 0)]))
    c.disc(0, 0, outer, c.radial(0, 0, outer, [(r / outer, tone) for r, tone in reversed(rings)]))


# A dark body in a broad white band, itself edged with ink so that the band holds on a pale sky.
@sheet("asset/cmenemy/BULLET.png", 20, 20, frames=2, columns=1)
def dark(c, frame):
    ember = (MAGENTA.dark, MAGENTA.mid)[frame]
    rings = [(7.6, INK), (7.1, INK), (6.7, WHITE), (5.1, WHITE), (4.6, INK), (2.8, INK), (1.8, MAGENTA.deep)]
    rings.append((0.6, ember))
    orb(c, rings, WHITE, 0.55)


# A broad white heart in an ink band, in a halo of colour that parts the band from a dark wall.
@sheet("asset/cmenemy/BULLET_2.png", 20, 20, frames=2, columns=1)
def white(c, frame):
    core = 4.3 + 0.5 * frame
    rings = [(7.6, INK), (5.7, INK), (5.3, MAGENTA.light), (core, WHITE)]
    orb(c, rings, MAGENTA.mid, 0.75)


# Drawn at two and a half times their size, so they fill little of their frames.
@sheet("asset/cmenemy/BULLET_3.png", 20, 20, frames=2, columns=1, ramp=VIOLET, outline="M4,0 C4,-4 -1,-4 -7,0")
@sheet("asset/cmenemy/BULLET_5.png", 20, 20, frames=2, columns=1, ramp=MAGENTA, outline="M5,0 L-1,-3.8 L-1.5,-2.2 L-6,-2.8 L-3.5,0")
def seeker(c, frame, ramp, outline):
    dart = path(outline).mirrored()
    with c.at(scale=(1, 0.7)):
        c.glow(0, 0, 9.5, ramp, 0.6, hot=False)
    c.line(dart, INK, 1.6, closed=True)
    c.fill(dart, ramp.light)
    c.fill(dart.scaled(0.75 + 0.08 * frame), WHITE)


# Each is drawn by multiplying, which leaves the dark body, and then added, which lights the core and the pale rim.
@picture("asset/cmenemy/BULLET_LAST_YELLOW.png", 96, 52, ramp=YELLOW)
@picture("asset/cmenemy/BULLET_LAST_BLUE.png", 96, 52, ramp=BLUE)
@picture("asset/cmenemy/BULLET_LAST_RED.png", 96, 52, ramp=RED)
def comet(c, ramp):
    head = (-25, 0)  # over the hit box
    outline = path("M-44,0 C-42,-17 -26,-23 -6,-19 L12,-17 L2,-11 Q22,-6 46,0").mirrored()
    with c.blurred(0.8):
        c.line(outline, c.linear(head, (30, 0), [(0, WHITE, 0.95), (0.5, WHITE, 0.6), (1, WHITE, 0)]), 6, closed=True)
        c.fill(outline, c.linear(head, (46, 0), [(0, INK), (0.4, INK, 0.95), (1, ramp.deep, 0.3)]))
        for size, tone in ((0.62, ramp.dark), (0.5, ramp.mid), (0.32, ramp.shine)):
            c.fill(outline.scaled(size, about=head), tone)


@picture("asset/cmenemy/BULLET_LAST_GREEN.png", 56, 68)
def mine(c):
    with c.at(scale=(1, 1.25)), c.blurred(0.6):
        c.fill(star(0, 0, 26, 16, 8), INK)
        c.fill(star(0, 0, 16, 10.5, 8), GREEN.dark)
        c.disc(0, 0, 9.5, GREEN.mid)
        c.disc(0, 0, 5.5, GREEN.shine)


@painting("asset/cmenemy/BULLET_4.png", 128, 38)
def beam_segment(width, height):
    """Many overlap to make one beam, so each is faint enough to leave its edges red."""
    x, y = grid(width, height)
    across = y / np.sqrt(np.clip(1 - x**2, 1e-3, 1))
    streaks = noise(width, height, (48, 3), seed=2, octaves=2)
    strength = 0.6 * bell(across, 0.2) + (0.3 + 0.2 * streaks) * smoothstep(0.95, 0.45, abs(across))
    return radiance(strength * smoothstep(1, 0.6, abs(x)), RED)


@painting("asset/cmenemy/BULLET_7.png", 160, 16, twin=True)
def rolling_bar(width, height):
    x, y = grid(width, height)
    across = y / np.clip((1 - abs(x)) * 4, 1e-3, 1) ** 0.7
    strength = 0.7 * bell(across, 0.22) + 0.45 * bell(across, 0.65) + 0.7 * bell(x, 0.07)
    return radiance(strength * smoothstep(1, 0.7, abs(across)), MAGENTA)


@picture("asset/cmenemy/BULLET_BOMB_1.png", 128, 128, twin=False)
def ground_bomb(c):
    c.glow(0, 0, 60, RED, 0.8, hot=False)
    for _ in c.around(4, 45):
        c.neon(arc(0, 0, 50, -32, 32), RED, 4.5)
        c.fill([(24, 0), (42, -9), (42, 9)], FIRE.light)
    c.glow(0, 0, 36, FIRE)
