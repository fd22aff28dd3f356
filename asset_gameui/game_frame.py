"""The frame around the game screen: a band of dark scales, 100 pixels wide, that fades into the black mask."""

from art import *
from asset_ui._frames import *

ACROSS, DOWN, BAND = 400, 240, 100  # half the opening's size


@picture("asset_gameui/game_frame.png", 2 * (ACROSS + BAND), 2 * (DOWN + BAND), twin=False)
def game_frame(c):
    def around(reach, cut=0):
        return box(-ACROSS - reach, -DOWN - reach, 2 * (ACROSS + reach), 2 * (DOWN + reach), cut)

    def band(inner, paint, opacity=1):
        c.raw(f'<path d="{around(BAND).svg()}{around(inner).svg()}" fill-rule="evenodd" fill="{paint}" opacity="{opacity}"/>')

    scale = '<path d="M0,0 Q0,12 12,18 Q24,12 24,0 M-12,-12 Q-12,0 0,6 Q12,0 12,-12 Q12,0 24,6 M-12,12 Q-12,24 0,30 Q12,24 12,12 Q12,24 24,30"'
    scales = c.define("pattern", 'width="24" height="24" patternUnits="userSpaceOnUse"',
                      f'{scale} fill="none" stroke="{GLASS.mid}"/>')
    band(0, GLASS.dark)
    band(0, scales, 0.7)
    for reach in steps(10, BAND - 4, 30):
        band(reach, BLACK, 0.06 + 0.3 * (reach / BAND) ** 3)
    c.line(around(8, 6), GOLD.dark, 1, 0.7, closed=True)
    rim(c, around(2), ICE.shaded(0.25), 2)
    for across in (1, -1):
        with c.at(scale=(across, 1)):
            for _ in c.both_sides():
                with c.at(ACROSS, DOWN):
                    c.plate("M-70,2 L-4,11 L13,13 L11,-4 L2,-70 L1,1", GOLD)
                c.plate(blade((ACROSS + 13, 6), (ACROSS + 8, 84), 9), ICE.shaded(0.2))
            diamond(c, ACROSS + 14, 0, 14, CYAN, 0.6)
