"""The test walls: slabs of rock that cover their boxes at half size, the first (5, 30) to (150, 60)."""

from art import *


@picture("asset/_testwall.png", 310, 130, twin=False, centred=False)
def slab(c):
    c.outline = 1.2
    c.stone(box(6, 56, 298, 68, 6).roughened(2.5, 1, 14), OCHRE, seed=2, strata=3, cracks=6)


@picture("asset/_nouse/_testwall.png", 304, 148, twin=False, centred=False)
def tour_slab(c):
    """The enemy tour lays its box 10 units in and 33 down, 136 by 34."""
    c.outline = 1.2
    c.stone(box(17, 63, 278, 76, 6).roughened(2.5, 2, 14), SLATE, seed=3, strata=3, cracks=6)
