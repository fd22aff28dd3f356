#!/usr/bin/python3
"""Plays a whole game through the driver, and measures how each enemy bullet and each of the dragon's shots stands out
from what lies around it. Fails unless, in every stage, the bullets stand out the most.

    /usr/bin/python3 tools/bake/measure_contrast.py [--shots FOLDER]
"""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image

FRAMES_A_SECOND = 60
RING = 20  # pixels around a picture's box that count as what lies around it
SHARE = 0.1  # of a picture's own pixels that must stand out at least as much as its figure says
CHANGE = 12  # of a channel, out of 255, for a pixel to count as the picture's own
GAME_SCREEN = (40, 60, 920, 588)  # in the shot's pixels, for the default placement
CLASSES = ("enemy bullets", "dragon's shots", "boost beam", "gunbit shots")


def luminance(pixels):
    """The relative luminance of sRGB pixels."""
    c = pixels[..., :3].astype(np.float64) / 255
    linear = np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    return linear @ np.array([0.2126, 0.7152, 0.0722])


def ratio(a, b):
    return (np.maximum(a, b) + 0.05) / (np.minimum(a, b) + 0.05)


def contrast(seen, unseen, box):
    """The contrast ratio that a tenth of a picture's own pixels reach against the median of what lies within 20 px
    around it, and the count of those own pixels: those of its box that change when it is unseen. None for a picture
    whose surroundings leave the game screen, or that shows too little."""
    l, t, r, b = (int(round(v)) for v in box)
    if l - RING < GAME_SCREEN[0] or t - RING < GAME_SCREEN[1] or r + RING > GAME_SCREEN[2] or b + RING > GAME_SCREEN[3]:
        return None
    own = (np.abs(seen[t:b, l:r].astype(int) - unseen[t:b, l:r]) > CHANGE).any(axis=2)
    if own.sum() < 16:
        return None
    around = np.median(luminance(unseen[t - RING:b + RING, l - RING:r + RING]))
    return float(np.quantile(ratio(luminance(seen[t:b, l:r])[own], around), 1 - SHARE)), int(own.sum())


def class_of(look):
    if look["list"] in ("ins_bullet", "ins_bulleth"):
        return "enemy bullets"
    if look["list"] != "shots":
        return None
    if look["shooter"] > 0:
        return "gunbit shots"
    return "boost beam" if "boost" in look["picture"] else "dragon's shots"


def scene(state, was):
    """The stage; the last scene of stage 3 is told apart by its music, which starts as the dragonfly dies."""
    if was == "finale" or (state["stage"] == 3 and state["music"] == "BGM_BOSS_4"):
        return "finale"
    return f"stage {state['stage']}"


class Drive:
    def __init__(self, program):
        self.process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def __call__(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if "error" in answer:
            raise RuntimeError(f"{line}: {answer['error']}")
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def play(program, difficulty, every, sheet_every, out):
    """Yields (scene, class, (contrast, own pixels), picture) for each measured picture, and keeps a shot every
    `sheet_every` seconds in `out`."""
    drive = Drive(program)
    for line in ("set isNoDeath true", f"set difficulty {difficulty}", "set startStage 1", "show GAMEPLAY", "pilot on"):
        drive(line)
    frames, where = 0, None
    with tempfile.TemporaryDirectory() as folder:
        files = {name: Path(folder) / f"{name}.png" for name in ("seen", "bullets", "shots")}
        while True:
            state = drive(f"step {every * FRAMES_A_SECOND}")
            frames += every * FRAMES_A_SECOND
            if state["content"] != "GAMEPLAY":
                break
            where = scene(state, where)
            looks = drive("looks")["looks"]
            drive(f"shot {files['seen']}")
            drive(f"shot-without bullets {files['bullets']}")
            drive(f"shot-without shots {files['shots']}")
            frame = {name: np.asarray(Image.open(file).convert("RGB")) for name, file in files.items()}
            if out and frames % (sheet_every * FRAMES_A_SECOND) == 0:
                Image.open(files["seen"]).save(out / f"{frames // FRAMES_A_SECOND:04d}s {where}.png")
            for look in looks:
                kind = class_of(look)
                if not kind:
                    continue
                unseen = frame["bullets" if kind == "enemy bullets" else "shots"]
                figure = contrast(frame["seen"], unseen, look["box"])
                if figure is not None:
                    yield where, kind, figure, look["picture"]
    drive.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--drive", default="build/ombrax-drive")
    parser.add_argument("--difficulty", type=int, default=3)
    parser.add_argument("--every", type=int, default=4, help="seconds of play between measurements")
    parser.add_argument("--shots", type=Path, help="a folder for a shot of every 20 s")
    args = parser.parse_args()
    if args.shots:
        args.shots.mkdir(parents=True, exist_ok=True)

    figures, sizes, pictures = {}, {}, {}
    for where, kind, (figure, size), picture in play(args.drive, args.difficulty, args.every, 20, args.shots):
        figures.setdefault(where, {}).setdefault(kind, []).append(figure)
        sizes.setdefault(where, {}).setdefault(kind, []).append(2 * np.sqrt(size / np.pi))
        pictures.setdefault(Path(picture).name, {}).setdefault(where, []).append(figure)

    print("median contrast ratio against the 20 px around (count)")
    print(f"{'':10}" + "".join(f"{kind:>20}" for kind in CLASSES))
    failures = 0
    for where, kinds in figures.items():
        medians = {kind: float(np.median(kinds[kind])) for kind in CLASSES if kind in kinds}
        bullets = medians.get("enemy bullets", 0)
        leads = all(bullets > figure for kind, figure in medians.items() if kind != "enemy bullets")
        failures += not leads
        print(f"{where:10}" + "".join(cell(kinds.get(kind)) for kind in CLASSES) + ("" if leads else "  FAILS"))
    print("\nmedian size: the diameter in pixels of a disc as large as the picture's own pixels")
    for where, kinds in sizes.items():
        print(f"{where:10}" + "".join(cell(kinds.get(kind)) for kind in CLASSES))
    print(f"\n{'by picture':28}" + "".join(f"{where:>20}" for where in figures))
    for name, places in sorted(pictures.items()):
        print(f"{name:28}" + "".join(cell(places.get(where)) for where in figures))
    return 1 if failures else 0


def cell(figures):
    return f"{np.median(figures):>13.2f} ({len(figures):>4})" if figures else f"{'-':>20}"


if __name__ == "__main__":
    sys.exit(main())
