"""The HUD. A label carries the plate that its number is drawn on, so the two stay legible over any sky."""

from art import *
from asset_ui._frames import *

BAR_WIDTH, BAR_HEIGHT = 400, 20
BOOST_THRESHOLD = 0.25  # the share of the gauge that a boost needs


def plate(c, left, top, width, height):
    outline = lozenge(left + width / 2, top + height / 2, width, height)
    glass(c, outline, GLASS.shaded(0.25), 1)
    rim(c, outline, width=1.4)


@picture("asset_gameui/display_score.png", 392, 42, centred=False, text="SCORE")
@picture("asset_gameui/display_rate.png", 236, 42, centred=False, text="RATE")
def number_plate(c, text):
    plate(c, 2, 1.5, c.width - 4, 38)
    Words(text, 20, 21, 15, spacing=0.16 if text == "SCORE" else 0.06, anchor="start", slant=0.16).inlay(c, GOLD)


@picture("asset_gameui/display_dragon.png", 140, 50, centred=False)
def reserve_plate(c):
    plate(c, 2, 10, 136, 37)
    with c.at(36, 26, scale=0.98):
        dragon_crest(c)
    with c.at(80, 29):
        times(c, 5)


@picture("asset_gameui/display_x.png", 28, 24)
def times(c, reach=7):
    for paint, width in ((INK, reach * 1.1), (GOLD.light, reach * 0.6)):
        for side in (1, -1):
            c.line([(-reach, -side * reach), (reach, side * reach)], paint, width)


@picture("asset_gameui/display_guage_base.png", BAR_WIDTH + 8, BAR_HEIGHT + 4, centred=False)
def gauge_base(c):
    c.fill(box(0, 0, c.width, c.height), c.linear((0, 0), (0, c.height), [BLACK, GLASS.deep, GLASS.dark]))


@picture("asset_gameui/display_boost.png", BAR_WIDTH, BAR_HEIGHT, centred=False, ramp=CYAN, start=BLUE)
@picture("asset_gameui/display_boost_y.png", BAR_WIDTH, BAR_HEIGHT, centred=False, ramp=YELLOW, start=FIRE)
def gauge_bar(c, ramp, start):
    bar = box(0, 0, c.width, c.height)
    c.fill(bar, c.linear((0, 0), (c.width, 0), [(0, start.mid), (0.7, ramp.mid), (0.97, ramp.light), (1, WHITE)]))
    sheen = [(0, WHITE, 0.15), (0.3, WHITE, 0.65), (0.48, WHITE, 0.1), (0.52, start.deep, 0.1), (1, start.deep, 0.45)]
    c.fill(bar, c.linear((0, 0), (0, c.height), sheen))


@picture("asset_gameui/display_guage_over.png", 650, 46, centred=False)
def gauge_frame(c):
    """The shield pips' sockets, then the rim around the bar, whose top left is at (137, 12)."""
    plate(c, 4, 3, 124, 30)
    for x in (34, 66, 98):
        c.fill(star(x, 17, 10, None, 4), BLACK, 0.7)
    plate(c, 530, 7, 116, 30)
    c.fill(box(528, 11, 12, 22), GLASS.deep)
    for i in range(1, 20):
        c.line([(137 + i * BAR_WIDTH / 20, 12), (137 + i * BAR_WIDTH / 20, 32)], GLASS.deep, 1.2, 0.55)
    rim(c, box(134, 10, BAR_WIDTH + 6, BAR_HEIGHT + 4, 4), width=2.2)
    mark = 137 + BAR_WIDTH * BOOST_THRESHOLD
    c.line([(mark, 11), (mark, 33)], GOLD.light, 1.6)
    diamond(c, mark, 8, 5)
    Words("BOOST", 588, 22, 14, spacing=0.1, slant=0.16).inlay(c, GOLD)


@sheet("asset_gameui/display_life_ss.png", 41, 48, 2)
def shield_pip(c, frame):
    """The two frames alternate at the display's rate, so they differ only a little."""
    c.glow(0, 0, 20, CYAN, 0.55 + 0.12 * frame, hot=False)
    diamond(c, 0, 0, 17, CYAN, 0.74)
    c.fill(star(-3, -5, 6 + frame, 1.2, 4), WHITE)


@picture("asset_gameui/guage_off.png", 130, 40, ramp=ICE)
@picture("asset_gameui/guage_on.png", 130, 40, ramp=GOLD.shaded(0.3))
def power_slot(c, ramp):
    c.plate(lozenge(0, 0, 126, 36), ramp, flat=True)
