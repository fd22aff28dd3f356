"""The platform's own panels and keys, in the family of the window. They are cut into slices and stretched, so
everything that lies across a middle slice is the same all along it."""

from art import *
from asset_ui._frames import *

FRAME, FRAME_MARGIN = 144, 8  # the margin holds what lies outside the pane's edge
KEY_SLICE, KEY_HEIGHT = 26, 60


def pane_fill(c, outline, top, bottom, lit=GLASS.dark):
    """Lit from below, with a sheen along the top."""
    c.fill(outline, c.linear((0, top), (0, bottom), [(0, GLASS.dark), (0.3, GLASS.deep), (0.6, GLASS.deep), (1, lit)]))
    sheen = [(0, GLASS.shine, 0.1), (0.3, GLASS.shine, 0), (1, GLASS.shine, 0)]
    c.fill(outline, c.linear((0, top), (0, bottom), sheen))


@picture("chrome/frame.png", FRAME, FRAME)
def frame(c):
    """Three slices by three: the corners stay as drawn, the edges and the middle stretch."""
    reach = FRAME / 2 - FRAME_MARGIN
    pane = box(-reach, -reach, 2 * reach, 2 * reach, 9)
    pane_fill(c, pane, -reach, reach, mix(GLASS.dark, GLASS.mid, 0.5))
    c.line(box(-reach + 7, -reach + 7, 2 * reach - 14, 2 * reach - 14, 5), ICE.mid, 1, 0.4, closed=True)
    rim(c, pane, width=3)
    gilt_corners(c, -reach, -reach, reach, reach, 40)


@picture("chrome/jewel.png", 32, 20)
def jewel(c):
    diamond(c, 0, 0, 7, CYAN, 1.6)


@picture("chrome/key.png", 3 * KEY_SLICE, KEY_HEIGHT)
def key(c):
    """Three slices: the two points, and a middle that stretches. The rim stays inside, so the picture is the key."""
    width, height = c.width - 10, KEY_HEIGHT - 8
    outline = lozenge(0, 0, width, height)
    pane_fill(c, outline, -height / 2, height / 2, GLASS.mid)
    c.line(lozenge(0, 0, width - 10, height - 9), ICE.mid, 0.9, 0.4, closed=True)
    rim(c, outline)
    for side in (1, -1):
        diamond(c, side * (width / 2 - 1), 0, 5, stretch=0.8)
