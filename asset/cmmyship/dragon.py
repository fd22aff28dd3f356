"""The ship: the parts that myship_tl animates, and the same dragon as a flat sheet."""

from art import *
from asset.cmmyship._dragon import HALF_RAISED, LEVEL, LOWERED, RAISED, SHOULDER, body, wings


@picture("asset/cmmyship/dragon/parts1.png", 168, 64, lean=2)
def trunk(c):
    with c.haloed(NIGHT.mid, 0.8, 1.1):  # keeps a white body apart from white cloud
        body(c)


# `root` is the height in the picture that the table's scales and offsets hold still against the body.
@picture("asset/cmmyship/dragon/parts2.png", 104, 108, pose=RAISED, root=20, lean=2)
@picture("asset/cmmyship/dragon/parts3.png", 100, 80, pose=HALF_RAISED, root=14, lean=2)
@picture("asset/cmmyship/dragon/parts4.png", 104, 40, pose=LEVEL, root=-1.5, lean=2)
@picture("asset/cmmyship/dragon/parts5.png", 100, 64, pose=LOWERED, root=-11, lean=2)
def wing_pose(c, pose, root):
    with c.at(0, root - SHOULDER[1]):
        wings(c, pose)


@sheet("asset/cmmyship/dragon_ss.png", 133, 64, frames=4, twin=False)
def whole(c, frame):
    with c.at(0, 9.5, scale=0.55):
        body(c)
        wings(c, (RAISED, HALF_RAISED, LEVEL, LOWERED)[frame])


@picture("asset_ui/pages/dragon.png", 200, 140, twin=False)
def portrait(c):
    """As the how-to page shows it."""
    with c.at(0, 32, scale=1.2):
        body(c)
        wings(c, RAISED)
