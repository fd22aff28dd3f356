#!/usr/bin/python3
"""Measures the text that a player must read, in the real renderer's screenshots at 960 x 640: the height of its
capitals and its contrast against what lies behind it (the worst twentieth of what lies around its letters). Each
line should reach 18 pixels and 4.5:1.

    tools/legibility.py build/ombrax-drive
    tools/legibility.py build/ombrax-drive --blink    # the title's prompt through one whole blink
"""

import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image

# The screens, as the driver reaches them.
SCREENS = {
    "title": ["show TITLE", "step 60"],
    "title at rest": ["show TITLE", "step 110"],
    "menu": ["show MAINMENU", "step 200"],
    "difficulty": ["show MAINMENU", "step 200", "press asset_ui/button_gamestart.png", "step 80"],
    "achievements": ["step 10", "show MAINMENU", "step 200", "press asset_ui/button_achievements.png", "step 30"],
    "howto": ["show MAINMENU", "step 200", "press asset_ui/button_howtoplay.png", "step 60"],
    "ending": ["show ENDING", "step 1500"],
    "roll": ["show ENDING", "step 3300"],
}

PROMPT = (585, 5, 950, 45)
# The prompt's blink lasts 120 frames; it is lit for the first 60 after the title is shown.
BLINK = range(60, 181, 4)

# (what, screen, box of the line in pixels as (left, top, right, bottom), "light" or "dark" text).
LINES = [
    ("title: TOUCH THE SCREEN", "title", PROMPT, "light"),
    ("title: the prompt at rest", "title at rest", PROMPT, "light"),
    ("menu: revision", "menu", (34, 530, 200, 575), "light"),
    ("difficulty: EASY note", "difficulty", (250, 246, 420, 282), "light"),
    ("difficulty: INSANE note", "difficulty", (660, 390, 884, 426), "light"),
    ("achievements: description", "achievements", (160, 428, 860, 462), "light"),
    ("how to play: a paragraph", "howto", (262, 160, 900, 192), "light"),
    ("ending: The serpent fell", "ending", (90, 94, 870, 131), "dark"),
    ("ending: the morning", "ending", (212, 292, 750, 331), "dark"),
    ("staff roll: over the sun", "roll", (250, 543, 720, 582), "light"),
]


def luminance(rgb):
    """Relative luminance, as contrast ratios count it."""
    c = rgb / 255.0
    linear = np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    return linear @ np.array([0.2126, 0.7152, 0.0722])


def ink_mask(lum, polarity):
    """The letters: the pixels past the middle between the line's ink and its ground."""
    ink, ground = (np.percentile(lum, 99), np.percentile(lum, 20)) if polarity == "light" else (
        np.percentile(lum, 1), np.percentile(lum, 80))
    middle = (ink + ground) / 2
    return lum > middle if polarity == "light" else lum < middle


def within(mask, reach):
    """The pixels that lie no more than `reach` pixels across or down from the mask."""
    grown = mask.copy()
    for _ in range(reach):
        step = grown.copy()
        for axis in (0, 1):
            for shift in (-1, 1):
                step |= np.roll(grown, shift, axis)
        grown = step
    return grown


def measure(image, line, polarity):
    """The height from the line's baseline to the top of its tallest letters (capitals, or ascenders where it has
    none), and the contrast of the letters with what lies from two to six pixels around them, halo included."""
    lum = luminance(np.asarray(image.convert("RGB"), dtype=np.float64))[line[1]:line[3], line[0]:line[2]]
    letters = ink_mask(lum, polarity)
    columns = np.flatnonzero(letters.any(axis=0))
    tops = [np.flatnonzero(letters[:, x])[0] for x in columns]
    bottoms = [np.flatnonzero(letters[:, x])[-1] for x in columns]
    baseline = np.bincount(bottoms).argmax()  # most letters stand on it; descenders reach below
    height = baseline - min(tops) + 1 if columns.size else 0

    ink = np.percentile(lum[letters], 90 if polarity == "light" else 10)
    around = within(letters, 6) & ~within(letters, 2)
    ground = np.percentile(lum[around], 95 if polarity == "light" else 5)
    bright, dark = max(ink, ground), min(ink, ground)
    return height, (bright + 0.05) / (dark + 0.05)


def blink(drive):
    """The prompt's contrast in frames through its blink, all measured on the letters as its lit state shows them."""
    with tempfile.TemporaryDirectory() as folder:
        commands = ["show TITLE", f"step {BLINK[0]}"]
        for frame in BLINK:
            commands += [f"shot {Path(folder, f'{frame}.png')}", f"step {BLINK.step}"]
        subprocess.run([drive], input="\n".join(commands) + "\n", text=True, check=True, capture_output=True)
        left, top, right, bottom = PROMPT
        lums = [luminance(np.asarray(Image.open(Path(folder, f"{frame}.png")).convert("RGB"), dtype=np.float64))
                [top:bottom, left:right] for frame in BLINK]
    letters = ink_mask(max(lums, key=lambda lum: np.percentile(lum, 99)), "light")
    around = within(letters, 6) & ~within(letters, 2)
    ratios = [(np.percentile(lum[letters], 90) + 0.05) / (np.percentile(lum[around], 95) + 0.05) for lum in lums]
    for frame, ratio in zip(BLINK, ratios):
        print(f"frame {frame:4} {ratio:7.1f}:1")
    print(f"lowest {min(ratios):.1f}:1, highest {max(ratios):.1f}:1")
    sys.exit(1 if min(ratios) < 4.5 else 0)


def main():
    drive = sys.argv[1] if len(sys.argv) > 1 else "build/ombrax-drive"
    if "--blink" in sys.argv:
        blink(drive)
    with tempfile.TemporaryDirectory() as folder:
        shots = {}
        for name, commands in SCREENS.items():
            shots[name] = Path(folder, name + ".png")
            script = "\n".join(commands + [f"shot {shots[name]}"]) + "\n"
            subprocess.run([drive], input=script, text=True, check=True, capture_output=True)
        print(f"{'line':32} {'capitals':>9} {'contrast':>9}")
        failures = 0
        for what, screen, line, polarity in LINES:
            height, ratio = measure(Image.open(shots[screen]), line, polarity)
            failures += height < 18 or ratio < 4.5
            print(f"{what:32} {height:6} px {ratio:7.1f}:1")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
