"""Motes of dawn light. The star field stretches them into streaks and adds them to the sky."""

import numpy as np

from art import *
from asset.cmbg._air import margins, wash

MOTES = [(DAWN.shine, 0.3, 6), (WHITE, 0.22, 4), (DAWN.light, 0.26, 8), (DAWN.dark, 0.3, 6), (WHITE, 0.15, 8)]


def mote(width, height, colour, strength):
    x, y = grid(width, height)
    return wash(colour, strength * np.exp(-((y * 2.6) ** 2)) * (1 - x) / 2 * margins(width, height, 0.4, 0.1))


for number, (colour, strength, length) in enumerate(MOTES, 1):
    painting(f"asset/cmbg/bg_star{number}.png", length, 2, twin=True, colour=colour, strength=strength)(mote)
