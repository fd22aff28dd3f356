"""Chord symbols, and the keys that an accompaniment figure takes from them."""

import re

from .sources import pitch_class

# Semitones above the root: the third (or what stands for it), the fifth, then any more.
QUALITIES = {
    "": (4, 7), "m": (3, 7), "sus": (5, 7), "dim": (3, 6), "7": (4, 7, 10), "m7": (3, 7, 10),
    "maj7": (4, 7, 11), "m7b5": (3, 6, 10), "dim7": (3, 6, 9), "add9": (4, 7, 2),
}


def _at_or_above(floor, tone):
    return floor + (tone - floor) % 12


class Chord:
    def __init__(self, symbol, shift=0):
        match = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?", symbol)
        if not match:
            raise ValueError(f"'{symbol}' is not a chord")
        self.root = (pitch_class(match[1]) + shift) % 12
        self.bass = (pitch_class(match[3] or match[1]) + shift) % 12
        self.steps = QUALITIES[match[2]]
        self.tones = {(self.root + step) % 12 for step in (0, *self.steps)}

    def figure(self, sign, floor, following):
        """The keys that one sign of a figure stands for, for a voice whose register begins at `floor`."""
        root = _at_or_above(floor, self.root)
        bass = _at_or_above(floor, self.bass)
        third, fifth = self.steps[:2]
        if sign == "*":
            return self._voicing(floor)
        if sign == "P":
            return [root, root + fifth, root + 12]
        if sign in ("_", "^"):
            return [bass + 12 * (sign == "^")]
        if sign == ">":
            return [self._approach(_at_or_above(floor, following.bass), floor)]
        octave, degree = divmod(int(sign) - 1, 7)
        seventh = 11 if 11 in self.steps else 10
        return [root + 12 * octave + {0: 0, 1: 2, 2: third, 4: fifth, 6: seventh}[degree]]

    def below(self, key):
        """The nearest chord tone at least a third under `key`: a second part for a melody."""
        return next(key - drop for drop in (3, 4, 5, 7, 8, 9, 6, 12) if (key - drop) % 12 in self.tones or drop == 12)

    def _voicing(self, floor):
        # One fixed octave for every chord moves each inner part by the smallest step.
        # A major seventh leaves its root to the bass, or the two would rub.
        tones = self.tones - {self.root} if 11 in self.steps else self.tones
        return sorted(_at_or_above(floor, tone) for tone in tones)

    def _approach(self, target, floor):
        passing = {(self.root + step) % 12 for step in ((2, 9) if self.steps[0] == 4 else (5, 10))}
        neighbours = [key for key in (target - 1, target + 2, target - 2, target + 1) if key >= floor]
        for allowed in (self.tones, passing):
            for key in neighbours:
                if key % 12 in allowed:
                    return key
        return _at_or_above(floor, self.root + self.steps[1])
