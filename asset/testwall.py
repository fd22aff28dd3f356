"""The test wall: a slab of rock that covers its box, (5, 30) to (150, 60) at half size."""

from art import *


@picture("asset/_testwall.png", 310, 130, twin=False, centred=False)
def slab(c):
    c.outline = 1.2
    c.stone(box(6, 56, 298, 68, 6).roughened(2.5, 1, 14), OCHRE, seed=2, strata=3, cracks=6)
