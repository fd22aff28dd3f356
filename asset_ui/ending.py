"""The words of the endings and the staff roll."""

from art import *
from asset_ui._frames import *

STORY = [
    "The serpent fell, and its long night broke open.",
    "Out poured every dawn it had ever swallowed.",
    "No one was left below to give thanks.",
    "The little dragon had not come for thanks.",
    "It had only missed the morning.",
]

CREDITS = [
    ("A GAME BY", ["quorvi"]),
    ("GAME DESIGN", ["Three stages, four bosses", "and five ways to face them"]),
    ("PROGRAMMING", ["Sixty frames a second,", "every one of them remembered"]),
    ("ART AND ANIMATION", ["Each scale, rivet and cloud", "drawn for this game"]),
    ("MUSIC AND SOUND", ["Played on the MuseScore General sound bank", "through FluidSynth"]),
    ("BUILT ON FREE SOFTWARE", ["SDL, FreeType and Ogg Vorbis", "curl, libmicrohttpd, SQLite and Gumbo",
                                "JSON for Modern C++"]),
    ("DRAWN WITH", ["Python, NumPy, SciPy and Pillow", "librsvg and fontTools"]),
    ("TYPEFACES", ["Quattrocento, Play, Open Sans", "and Proggy"]),
    ("WITH THANKS TO", ["All who give their work away", "and you, who flew all the way"]),
]


def story_line(c, line):
    """Dark on the pale dawn that it is told over, which is brightest where the sun rises behind it. The halo is dense
    enough to read over the deeper blue high in the sky, where the first lines stand."""
    prose(c, [line], 22, colour=NIGHT.deep, halo=mix(WHITE, GOLD.light, 0.2), strength=4)


CREDIT_ROOM = 36


def credit(c, craft, lines):
    """On a soft dark band, with dense halos: the roll rises across the setting sun. The picture leaves room for the
    band's blur above and below."""
    top = -c.height / 2 + CREDIT_ROOM
    with c.blurred(12):
        c.fill(box(-c.width / 2 + 90, top + 12, c.width - 180, c.height - 2 * CREDIT_ROOM - 12, 24), NIGHT.deep, 0.6)
    with c.haloed(NIGHT.deep, 6, 4):
        Words(craft, 0, top + 24, 19, spacing=0.3).inlay(c, GOLD)
        rule(c, top + 50, 420)
    prose(c, lines, 23, y=30, strength=5)


for number, line in enumerate(STORY, 1):
    picture(f"asset_ui/ending_text{number}.png", 780, 60, line=line)(story_line)

for number, (craft, lines) in enumerate(CREDITS, 1):
    picture(f"asset_ui/ending_staff_{number:02}.png", 800, 84 + 44 * len(lines) + 2 * CREDIT_ROOM, craft=craft,
            lines=lines)(credit)


@picture("asset_ui/ending_staff_10.png", 860, 104)
def farewell(c):
    heading(c, "THANK YOU FOR PLAYING", 36, GOLD, NIGHT)


@picture("asset_ui/ending_digest_text1.png", 860, 170)
def digest_text(c):
    prose(c, ["One guardian has fallen, but the sun still fades.", "Beyond the storm and the drowned ruins,",
              "the serpent is waiting."], 22, 2.1)
