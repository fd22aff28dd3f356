"""The window, and the headings and notes of the panels."""

from art import *
from asset_ui._frames import *


@picture("asset_ui/window.png", 936, 572, twin=False)
def window(c):
    pane = box(-458, -276, 916, 552, 22)
    c.fill(pane, c.linear((0, -276), (0, 276), [GLASS.dark, GLASS.deep, GLASS.dark]))
    with c.inside(pane), c.at(0, 330, scale=(2, 1)):
        c.glow(0, 0, 300, BLUE, 0.25, hot=False)
    c.line(box(-449, -267, 898, 534, 18), ICE.mid, 1, 0.4, closed=True)
    rim(c, pane, width=3.4)
    for across in (1, -1):
        for down in (1, -1):
            with c.at(scale=(across, down)):
                c.plate("M380,276 L436,281 L463,254 L458,198 L452,251 L433,270", GOLD)
    for y in (-276, 276):
        diamond(c, 0, y, 8, CYAN, 1.6)


@picture("asset_ui/title_selectdifficulty.png", 640, 88, text="SELECT DIFFICULTY", size=30)
@picture("asset_ui/title_pausemenu.png", 440, 150, text="PAUSE", size=54)
@picture("asset_ui/title_keyconfig.png", 460, 92, text="KEY CONFIG", size=32)
@picture("asset_ui/title_screenlayout.png", 640, 110, text="SCREEN LAYOUT", size=38)
def title(c, **style):
    heading(c, **style)


@picture("asset_ui/title_gameover.png", 900, 200)
def game_over(c):
    with c.at(scale=(4.5, 1)):
        c.disc(0, 0, 100, c.radial(0, 0, 100, [(0, INK, 0.85), (0.55, INK, 0.65), (0.8, INK, 0.2), (1, INK, 0)]))
    heading(c, "GAME OVER", 60, halo=VIOLET)


STAGE_CLEAR = {"text": "STAGE CLEAR", "size": 64, "ramp": GOLD, "halo": FIRE}


@picture("asset_ui/title_stageclear.png", 860, 180)
def stage_clear(c):
    heading(c, **STAGE_CLEAR)


@picture("asset_ui/title_stageclear_over.png", 480, 110, twin=False)
def stage_clear_flash(c):
    """Settles at full scale, so it is drawn half the size of the title that it lights."""
    with c.at(0, -6, scale=(7, 1.3)):
        c.glow(0, 0, 34, GOLD, 0.7)
    with c.faded(0.6), c.blurred(5), c.at(scale=0.5):
        heading(c, **STAGE_CLEAR)


@picture("asset_ui/title_quality.png", 220, 48)
def quality(c):
    Words("QUALITY", 0, 0, 23, ROMAN, 0.14).inlay(c, ICE, 1)


# Both end at the same place before their number, and sit as low as its digits do.
@picture("asset_ui/text_stagescore.png", 320, 48, text="STAGE SCORE")
@picture("asset_ui/text_maxrate.png", 256, 48, text="MAX RATE")
def tally_label(c, text):
    Words(text, c.width / 2 - 8, 6, 25, spacing=0.14, anchor="end", slant=0.16).inlay(c, ICE)


@picture("asset_ui/text_screenlayout.png", 660, 132)
def layout_help(c):
    pane = lozenge(0, 0, 652, 124, 0.18)
    c.fill(pane, GLASS.deep, 0.8)
    c.line(pane, ICE.mid, 1, 0.6, closed=True)
    lines = ["Drag a button to move it.", "Drag the game screen to move it,", "or pinch it to change its size."]
    prose(c, lines, 18, face=WIDE, colour=TEXT)


@picture("asset_ui/text_gameover.png", 760, 100)
def game_over_note(c):
    prose(c, ["Every flight leaves a trail of light.", "Upload yours, and others can follow it."], 20)
