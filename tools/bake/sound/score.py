"""Reads a .score file into timed notes for each voice. Written lengths count eighth notes."""

from dataclasses import dataclass, field
from fractions import Fraction

from . import sources
from .bank import DRUMS, INSTRUMENTS, Instrument, Note
from .harmony import Chord

DYNAMICS = {"pp": 0.58, "p": 0.68, "mp": 0.78, "mf": 0.88, "f": 0.97, "ff": 1.06}
STROKES = {"o": 0.62, "x": 1.0, "X": 1.14}
PLAIN_VELOCITY = 98
CRESCENDO_START = 0.55


@dataclass
class Voice:
    instrument: Instrument
    floor: int
    level: float = 0.0
    pan: float = 0.0
    reverb: float = 0.5
    echo: float = 0.0
    gate: float = 0.96
    notes: list = field(default_factory=list)


@dataclass
class Score:
    name: str
    tempo: float = 120
    meter: int = 8
    hall: float = 2.0
    ring: float = None  # Seconds that a piece played once lasts past its last bar; None for a loop.
    seconds: float = 0.0
    voices: dict = field(default_factory=dict)
    bars: list = field(default_factory=list)  # (seconds, "section bar")


@dataclass
class Written:
    """One written note. `sign` is a note name, a figure sign or a rest."""
    start: Fraction
    length: Fraction
    sign: str
    shift: int
    strength: float
    is_second_part: bool


def read(path):
    score = Score(path.stem)
    phrases, beats, sections, form = {}, {}, {}, []
    section = None
    for place, (head, *words) in sources.statements(sources.SHARED_SCORE) + sources.statements(path):
        with sources.blame(place):
            if head.endswith(":"):
                section[head[:-1]] = (place, _expand(words, phrases))
            elif head == "section":
                section = sections[words[0]] = dict(sections[words[2]]) if words[1:2] == ["like"] else {}
            elif head == "phrase":
                phrases[words[0]] = _expand(words[1:], phrases)
            elif head == "beat":
                beats[words[0]] = list(zip(words[1::2], words[2::2], strict=True))
            elif head == "voice":
                score.voices[words[0]] = _voice(words[1], sources.settings(words[2:]))
            elif head == "form":
                form = words
            else:
                setattr(score, head, {"tempo": float, "meter": int, "hall": float, "ring": float}[head](*words))
    with sources.blame(path.name):
        for name in form:
            _Section(score, name, sections[name], beats).perform()
        for name, voice in score.voices.items():
            if not voice.notes:
                raise ValueError(f"voice '{name}' never plays")
    return score


def _voice(instrument, options):
    floor = sources.pitch(options.pop("from", "G3"))
    return Voice(INSTRUMENTS[instrument], floor, **{name: float(value) for name, value in options.items()})


def _expand(words, phrases):
    return [part for word in words for part in (phrases[word[1:]] if word[0] == "$" else [word])]


def _bars(words):
    """Splits at bar lines; a bar of % repeats the one before."""
    bars = []
    for text in " ".join(words).split("|"):
        if text.strip():
            bars.append(bars[-1] if text.strip() == "%" else text.split())
    return bars


def _sign_and_length(word):
    if word.endswith("/"):
        return word[:-1], Fraction(1, 2)
    sign, _, length = word.partition(":")
    return sign, Fraction(length or 1)


class _Section:
    """One playing of a section, which appends its notes to the score."""

    def __init__(self, score, name, lines, beats):
        self.score, self.name, self.beats = score, name, beats
        self.parts = dict(lines)
        self.eighth = 30 / self._setting("tempo", float, score.tempo)
        self.shift = self._setting("transpose", int, 0)
        self.strength = self._setting("dynamic", DYNAMICS.__getitem__, DYNAMICS["f"])
        place, words = self.parts.pop("chords")
        bars = _bars(words)
        self.length = len(bars) * score.meter
        with sources.blame(place):
            self.chords = [(score.meter * (number + Fraction(index, len(bar))), Chord(symbol, self.shift))
                           for number, bar in enumerate(bars) for index, symbol in enumerate(bar)]

    def perform(self):
        for name, (place, words) in self.parts.items():
            with sources.blame(place):
                voice = self.score.voices[name]
                if words == ["tacet"]:
                    continue
                is_rising = words[0] == "cresc"
                play = self._drum_notes if voice.instrument.is_kit else self._pitched_notes
                for start, length, key, velocity in play(voice, words[is_rising:]):
                    if is_rising:
                        velocity *= CRESCENDO_START + (1 - CRESCENDO_START) * start / self.length
                    velocity = min(127, round(velocity * self.strength))
                    held = min(length * voice.gate, self._next_change(start + length) - start)
                    voice.notes.append(Note(self._seconds(start), held * self.eighth, key, velocity))
        for number, start in enumerate(range(0, self.length, self.score.meter), 1):
            self.score.bars.append((self._seconds(start), f"{self.name} {number}"))
        self.score.seconds = self._seconds(self.length)

    def _setting(self, name, convert, default):
        if name not in self.parts:
            return default
        place, words = self.parts.pop(name)
        with sources.blame(place):
            return convert(*words)

    def _seconds(self, position):
        return self.score.seconds + position * self.eighth

    def _next_change(self, position):
        """Where a note left to ring past `position` is damped, so that it does not sour the next chord."""
        return next((begin for begin, _ in self.chords if begin >= position), self.length)

    def _repeats(self, bar_count):
        """Where a part of that many bars starts each time, as it repeats to fill the section."""
        span = bar_count * self.score.meter
        if self.length % span:
            raise ValueError(f"{bar_count} bars do not fill the {self.length // self.score.meter} of '{self.name}'")
        return range(0, self.length, span)

    def _drum_notes(self, _voice, bars):
        for offset in self._repeats(len(bars)):
            for number, bar in enumerate(bars):
                for drum, grid in (lane for name in bar.split("+") for lane in self.beats[name]):
                    if len(grid) != 2 * self.score.meter and len(grid) != 1:
                        raise ValueError(f"'{grid}' is not a bar of sixteenths")
                    key, velocity = DRUMS[drum]
                    for step, stroke in enumerate(grid):
                        if stroke != ".":
                            start = offset + number * self.score.meter + step / 2
                            yield start, 0.5, key, velocity * STROKES[stroke] * self._stress(start)

    def _pitched_notes(self, voice, words):
        bars = _bars(words)
        written = self._read_bars(bars)
        lowest, highest = sources.pitch(voice.instrument.lowest), sources.pitch(voice.instrument.highest)
        for offset in self._repeats(len(bars)):
            for note in written:
                for start, length, key in self._keys(note, offset + note.start, voice.floor):
                    if not lowest <= key <= highest:
                        raise ValueError(f"'{note.sign}' in bar {start // self.score.meter + 1} of '{self.name}' "
                                         "is outside the instrument's range")
                    yield start, length, key, PLAIN_VELOCITY * note.strength * self._stress(start)

    def _read_bars(self, bars):
        notes, position, shift, strength, is_second_part = [], Fraction(0), 0, 1.0, False
        for number, bar in enumerate(bars, 1):
            for word in bar:
                if word[0] in "+-":
                    shift = int(word)
                elif word in DYNAMICS:
                    strength = DYNAMICS[word]
                elif word == "below":
                    is_second_part = True
                else:
                    sign, length = _sign_and_length(word)
                    if sign == "~":
                        notes[-1].length += length
                    else:
                        notes.append(Written(position, length, sign, shift, strength, is_second_part))
                    position += length
            if position != number * self.score.meter:
                raise ValueError(f"bar {number} holds {position - (number - 1) * self.score.meter} eighths")
        return [note for note in notes if note.sign != "r"]

    def _keys(self, note, start, floor):
        """Yields (start, length, key). Whatever leans on the chord is struck again when the chord changes."""
        is_named = note.sign[0] in "ABCDEFG"
        if is_named and not note.is_second_part:
            yield start, note.length, sources.pitch(note.sign) + note.shift + self.shift
            return
        ends = [begin for begin, _ in self.chords[1:]] + [self.length]
        for index, ((begin, chord), end) in enumerate(zip(self.chords, ends)):
            begin, end = max(begin, start), min(end, start + note.length)
            if begin >= end:
                continue
            if is_named:
                yield begin, end - begin, chord.below(sources.pitch(note.sign) + note.shift + self.shift)
            else:
                following = self.chords[(index + 1) % len(self.chords)][1]
                for key in chord.figure(note.sign, floor, following):
                    yield begin, end - begin, key + note.shift

    def _stress(self, position):
        """A player leans on the downbeat and lightens what falls between beats."""
        within = position % self.score.meter
        return 1.05 if within == 0 else 1.0 if within % 2 == 0 else 0.95 if within % 1 == 0 else 0.88
