"""The darkness that the Ombrax sheds. These are multiplied into the scene, and are clear at their edges."""

from art import *

GLOOM = [VIOLET.dark, VIOLET.deep, OBSIDIAN.deep]


@painting("asset/cmeffect/ombrax_particle_b.png", 28, 28, twin=True)
def shade(width, height):
    r, _ = polar_grid(width, height)
    depth = smoothstep(0.95, 0.1, r * (1 + 0.3 * noise(width, height, width / 5, seed=6, octaves=2)))
    return colourise(depth, GLOOM, depth)


@painting("asset/cmeffect/ombrax_circle.png", 96, 96, twin=True, lean=2)
def dark_wave(width, height):
    r, _ = polar_grid(width, height)
    depth = smoothstep(0.96, 0.88, r) * smoothstep(0.3, 0.88, r) ** 2 + 0.4 * bell(r - 0.5, 0.03)
    return colourise(depth, GLOOM, depth)


@picture("asset/cmeffect/ombrax_thunder.png", 128, 128, twin=False)
def thunder(c):
    """Also drawn additively, so it keeps to middle tones that both brighten and darken."""
    rng = seeded(8)

    def bolt(point, angle, length, width):
        points = [point]
        for i in range(length):
            points.append(polar(rng.uniform(5, 9), angle + (-1) ** i * rng.uniform(10, 55), points[-1]))
            if width > 1.5 and i in (1, 3):
                bolt(points[-1], angle + rng.choice((-50, 50)), 3, width / 2)
        c.line(points, VIOLET.dark, width * 3.5, 0.35)
        c.line(points, VIOLET.mid, width * 1.3)
        c.line(points, VIOLET.light, width * 0.5)

    for angle in (-10, 110, 200):
        bolt((0, 0), angle, 8, 2.4)
