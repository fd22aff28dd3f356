"""Additive flashes, rings and sparks. All fade to nothing before their edges."""

from art import *


def rays(angle, count, seed):
    """Spikes of uneven width and length around the circle: the reach of each direction, from 0 to 1."""
    rng, reach = seeded(seed), np.zeros_like(angle)
    for i in range(count):
        off = np.angle(np.exp(1j * (angle - (i + rng.uniform(-0.35, 0.35)) * 2 * np.pi / count)))
        reach = np.maximum(reach, rng.uniform(0.45, 1) * np.exp(-abs(off) * count * rng.uniform(0.5, 1)))
    return reach


# The spark of the dragon's beam burns less hot than the others: it must not outshine a bullet.
@painting("asset/cmeffect/boss_crash_center.png", 176, 176, ramp=FIRE, count=26)
@painting("asset/cmeffect/hitboost.png", 88, 88, ramp=CYAN, count=11, heat=0.6)
@painting("asset/cmeffect/hitenemylaser.png", 72, 72, ramp=RED, count=13)
def burst(width, height, ramp, count, heat=1):
    r, angle = polar_grid(width, height)
    spikes = np.clip(1 - r / (0.25 + 0.85 * rays(angle, count, count)), 0, 1)
    return radiance(heat * (1.1 * spikes**1.7 + 0.5 * bell(r, 0.52)) * smoothstep(1, 0.75, r), ramp)


@painting("asset/cmeffect/boss_crash_ring.png", 128, 128, twin=True, ramp=FIRE, rim=0.018, lean=2)
@painting("asset/cmeffect/enemy_blue_ring.png", 96, 96, ramp=BLUE, rim=0.06)
@painting("asset/cmeffect/enemy_red_ring.png", 96, 96, ramp=RED, rim=0.05)
@painting("asset/cmeffect/light_circle.png", 64, 64, twin=True, ramp=CYAN, rim=0.035, lean=2)
def shock_ring(width, height, ramp, rim):
    r, angle = polar_grid(width, height)
    wake = np.exp(-abs(r - 0.84) / np.where(r < 0.84, (1.6 + 2.6 * rays(angle, 40, 1)) * rim, rim))
    return radiance((0.55 * bell(r - 0.84, rim) + 0.45 * wake) * smoothstep(1, 0.9, r), ramp)


# The flash of an item taken is drawn at the dragon, six times its size: it glows, but not white-hot, so that the
# bullets around the dragon show through it.
@painting("asset/cmeffect/light_rhombus.png", 64, 64, twin=True, ramp=CYAN, lean=2, heat=0.45)
@painting("asset/cmeffect/hitshot.png", 40, 40, ramp=CYAN)
@painting("asset/cmeffect/enemy_red_flare.png", 48, 48, ramp=RED)
def glint(width, height, ramp, heat=1):
    x, y = grid(width, height)
    r = np.hypot(x, y)
    strength = 1.9 * np.clip(1 - abs(x) ** 0.55 - abs(y) ** 0.55, 0, 1) + 0.3 * bell(r, 0.4) * smoothstep(1, 0.7, r)
    return radiance(heat * strength, ramp)


@painting("asset/cmeffect/boss_crash_flare.png", 48, 24)
def ember(width, height):
    x, y = grid(width, height)
    return radiance((bell(x, 0.6) * bell(y, 0.18) + 0.45 * bell(np.hypot(x, y), 0.5)) * smoothstep(1, 0.7, np.hypot(x, y)), FIRE)


@painting("asset/cmeffect/boss_crash_light.png", 48, 192)
def shaft(width, height):
    """Fans upward from the middle of its bottom edge."""
    x, y = grid(width, height)
    out = (1 - y) / 2
    across = x / (0.04 + 0.92 * out)
    strength = smoothstep(1, 0.4, abs(across)) * (0.8 + 0.2 * np.cos(across * 9)) * (1 - out) ** 1.1
    return colourise(strength, [FIRE.mid, FIRE.light, FIRE.shine], strength * smoothstep(0, 0.03, out))


@painting("asset/cmeffect/ombrax_particle_w.png", 64, 64)
def mote(width, height):
    r, _ = polar_grid(width, height)
    return colourise(r, [WHITE, TEXT], bell(r, 0.45) * smoothstep(1, 0.7, r))
