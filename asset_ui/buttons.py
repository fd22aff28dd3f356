"""Every button of the menus and panels. They are shown at half scale, and light up by being added to themselves."""

from art import *
from asset_ui._frames import *


def stained(ramp):
    return Ramp(mix(ramp.deep, INK, 0.55), ramp.deep, mix(ramp.deep, ramp.dark, 0.6), ramp.dark, ramp.light)


@picture("asset_ui/button_howtoplay.png", 376, 84, label="HOW TO PLAY")
@picture("asset_ui/button_viewreplay.png", 376, 84, label="VIEW REPLAY")
@picture("asset_ui/button_leaderboard.png", 376, 84, label="LEADERBOARD")
@picture("asset_ui/button_achievements.png", 376, 84, label="ACHIEVEMENTS")
@picture("asset_ui/button_officialsite.png", 376, 68, label="OFFICIAL SITE", size=18)
@picture("asset_ui/button_buyfullversion.png", 376, 68, label="BUY FULL VERSION", size=18, metal=GOLD)
@picture("asset_ui/button_resume.png", 420, 100, label="RESUME", size=30, metal=GOLD)
@picture("asset_ui/button_layout.png", 324, 80, label="LAYOUT")
@picture("asset_ui/button_quitgame.png", 324, 80, label="QUIT GAME", tint=stained(CRIMSON))
@picture("asset_ui/button_back.png", 240, 72, label="BACK")
@picture("asset_ui/button_skip.png", 160, 60, label="SKIP", size=17)
@picture("asset_ui/button_title.png", 420, 88, label="BACK TO TITLE", size=24, metal=GOLD)
@picture("asset_ui/button_uploadreplay.png", 420, 88, label="UPLOAD REPLAY", size=24)
@picture("asset_ui/button_q_low.png", 200, 68, label="LOW", size=19)
@picture("asset_ui/button_q_high.png", 200, 68, label="HIGH", size=19)
def labelled(c, label, size=21, tint=GLASS, metal=ICE):
    plaque(c, tint, metal)
    Words(label, 0, 0, size, spacing=0.14).inlay(c, metal)


@picture("asset_ui/button_common.png", 420, 88)
@picture("asset_ui/button_radio_off.png", 250, 88)
def blank(c):
    plaque(c)


@picture("asset_ui/button_radio_on.png", 250, 88)
def chosen(c):
    """Lies over the caption, so it is only a lit rim and a tint."""
    outline = lozenge(0, 0, c.width - 14, c.height - 10)
    c.fill(outline, c.linear((0, -40), (0, 40), [(0.6, GOLD.mid, 0), (1, GOLD.mid, 0.55)]))
    rim(c, outline, GOLD, 6)


@picture("asset_ui/button_gamestart.png", 600, 124)
def game_start(c):
    for side in (1, -1):
        with c.at(scale=(side, 1)):
            for y, reach in ((22, 268), (4, 284), (-18, 297)):
                c.plate(blade((196, y * 0.6 + 8), (reach, y * 1.7 - 14), 24, -3), GOLD)
    outline = lozenge(0, 0, 490, 104)
    glass(c, outline, GLASS.toward(BLUE.mid, 0.15), 1)
    c.line(lozenge(0, 0, 474, 90), GOLD.mid, 1, 0.55, closed=True)
    rim(c, outline, GOLD, 3.6)
    for y in (-52, 52):
        diamond(c, 0, y, 8, CYAN, 1.5)
    Words("GAME START", 0, 0, 35, spacing=0.14).inlay(c, GOLD)


@picture("asset_ui/button_diff_easy.png", 280, 128, label="EASY", note="a calm flight", rank=1, ramp=GREEN)
@picture("asset_ui/button_diff_normal.png", 280, 128, label="NORMAL", note="the true journey", rank=2, ramp=BLUE)
@picture("asset_ui/button_diff_hard.png", 280, 128, label="HARD", note="for keen wings", rank=3, ramp=YELLOW)
@picture("asset_ui/button_diff_vhard.png", 280, 128, label="VERY HARD", note="they fire back", rank=4, ramp=RED)
@picture("asset_ui/button_diff_insane.png", 280, 128, label="INSANE", note="no light, no mercy", rank=5, ramp=VIOLET)
def difficulty(c, label, note, rank, ramp):
    """The note is as tall as the smallest text that reads at half scale: capitals of 18 pixels."""
    plaque(c, stained(ramp), point=0.2)
    Words(label, 0, -7, 23, spacing=0.08).inlay(c, ICE)
    with c.haloed(NIGHT.deep, 1.5, 1.6):
        Words(note, 0, 30, 18, WIDE, 0).draw(c, mix(ramp.light, WHITE, 0.75), 0.4)
    for i in range(5):
        diamond(c, (i - 2) * 20, -40, 7, ramp if i < rank else GUNMETAL.shaded())


@picture("asset_ui/button_close.png", 72, 72)
def close(c):
    medallion(c, 30, metal=GOLD, opacity=1)
    for _ in c.around(4, 45):
        c.line([(0, 0), (14, 0)], ICE.light, 5)


def pause_mark(c):
    for x in (-12, 4):
        c.fill(box(x, -13, 8, 26, 1.5), WHITE)


@picture("asset_ui/button_pause.png", 80, 80)
def pause(c):
    medallion(c, 33)
    pause_mark(c)


# The touch buttons lie over the play, so they are rings that the action shows through, and light up when held.
def ring(c, radius, metal=ICE, veil=0.18):
    c.fill(ellipse(0, 0, radius), GLASS.deep, veil)
    c.line(ellipse(0, 0, radius * 0.84), metal.mid, 0.9, 0.3, closed=True)
    rim(c, ellipse(0, 0, radius), metal, 2)


@picture("asset_gameui/button_pause.png", 80, 80)
def pause_in_play(c):
    ring(c, 33)
    with c.faded(0.8):
        pause_mark(c)


@picture("asset_gameui/button_boost.png", 150, 150)
def boost(c):
    ring(c, 66, GOLD, 0.1)
    for _ in c.around(4):
        diamond(c, 0, -66, 7, CYAN)
    with c.faded(0.65):
        for x, tone in ((-31, CYAN.dark), (-11, CYAN.mid), (9, CYAN.shine)):
            chevron = Shape([(0, -20), (11, -20), (27, 0), (11, 20), (0, 20), (16, 0)]).moved(x, -13)
            c.line(chevron, NIGHT.deep, 3, 0.6, closed=True)
            c.fill(chevron, tone)
        Words("BOOST", 0, 27, 16).inlay(c, ICE)


@picture("asset_ui/button_shoot.png", 120, 120)
def shoot(c):
    medallion(c, 53, stained(CRIMSON), opacity=0.6)
    with c.at(0, -11):
        c.line(ellipse(0, 0, 14), FIRE.light, 3, closed=True)
        c.disc(0, 0, 4, WHITE)
        for _ in c.around(4):
            c.line([(10, 0), (21, 0)], WHITE, 3)
    Words("SHOT", 0, 25, 14).inlay(c, ICE)


@picture("asset_ui/rowArrowWhite.png", 22, 30)
def row_arrow(c):
    for paint, width, opacity in ((INK, 8, 0.45), (WHITE, 5, 1)):
        c.line([(-5, -10), (5, 0), (-5, 10)], paint, width, opacity)
