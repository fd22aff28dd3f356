#!/usr/bin/python3
"""Proofreads scores: lists where two voices hold notes a semitone or a minor ninth apart. Some of these are meant."""

import argparse
import bisect
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from sound import score, sources

HARSH_INTERVALS = (1, 13)
NAMES = "C C# D Eb E F F# G Ab A Bb B".split()


def clashes(piece, seconds):
    """Yields (time, description) for each harsh interval that lasts at least `seconds`."""
    notes = sorted((note, name) for name, voice in piece.voices.items() if not voice.instrument.is_kit
                   for note in voice.notes)
    sounding = []
    for note, name in notes:
        sounding = [(held, voice) for held, voice in sounding if held.start + held.length >= note.start + seconds]
        if note.length >= seconds:
            for held, voice in sounding:
                if voice != name and abs(held.key - note.key) in HARSH_INTERVALS:
                    yield note.start, f"{name} {spell(note.key)} against {voice} {spell(held.key)}"
            sounding.append((note, name))


def spell(key):
    return f"{NAMES[key % 12]}{key // 12 - 1}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("scores", type=Path, nargs="*", default=sources.scores())
    parser.add_argument("--seconds", type=float, default=0.3, help="shorter clashes count as passing notes")
    args = parser.parse_args()
    for path in args.scores:
        try:
            piece = score.read(path)
        except sources.SourceError as error:
            sys.exit(str(error))
        print(f"{piece.name}: {len(piece.bars)} bars, {piece.seconds:.1f} s, {len(piece.voices)} voices")
        for time, description in clashes(piece, args.seconds):
            _, bar = piece.bars[bisect.bisect(piece.bars, time + 1e-6, key=lambda bar: bar[0]) - 1]
            print(f"  {bar}: {description}")


if __name__ == "__main__":
    main()
