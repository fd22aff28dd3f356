"""Synthesises a .sfx file: layers of oscillators, noise and bank instruments, summed and set to a peak level."""

import zlib

import numpy as np
from scipy import signal

from . import bank, dsp, sources

OVERSAMPLING = 4  # Keeps the overtones of hard-edged waves from folding back.
FILTER_BLOCK = 64  # Frames for which a sweeping filter holds still.
ONSET = -40  # dB under the peak; anything quieter at the start is trimmed.

WAVES = {
    "sine": np.sin,
    "saw": signal.sawtooth,
    "square": signal.square,
    "triangle": lambda phase: signal.sawtooth(phase + np.pi / 2, 0.5),
}
PARTIALS = {
    "metal": (1, 1.47, 2.09, 2.56, 3.39, 4.18, 5.43),
    "glass": (1, 2.0, 3.01, 4.2),
}


def render(path):
    (place, (head, *words)), *layers = sources.statements(path)
    with sources.blame(place):
        if head != "effect":
            raise ValueError("the first statement must be 'effect'")
        header = _Options(words)
        seconds, peak = header.number("len"), header.number("peak")
        room, hall, drive = header.number("room", 0), header.number("hall", 0.8), header.number("drive", 0)
        squash = header.number("squash", 0)
        header.finish()

    random = np.random.RandomState(zlib.crc32(path.stem.encode()))
    mix = np.zeros((dsp.frames(seconds), 2))
    for place, (kind, *words) in layers:
        with sources.blame(place):
            _add_layer(mix, kind, _Options(words), seconds, random)

    mix = _drive(mix, drive)
    mix = dsp.butterworth(mix + room * dsp.reverb(mix, hall), "highpass", 45)
    mix = dsp.limit(mix, dsp.peak(mix) * dsp.gain(-squash))
    mix = mix[np.argmax(np.abs(mix).max(axis=1) > dsp.peak(mix) * dsp.gain(ONSET)):]
    dsp.fade_out(mix, min(seconds / 5, 0.2 + room))
    # A short thump is lopsided by nature. Its offset is taken out under a window, to leave both ends at zero.
    window = np.hanning(len(mix))[:, None]
    mix -= window * mix.mean(axis=0) / window.mean()
    return mix * dsp.gain(peak) / dsp.peak(mix)


class _Options:
    """The name=value words of one statement. Reading uses a word up, so that a misspelt one is left over."""

    def __init__(self, words):
        self.words = sources.settings(words)

    def __contains__(self, name):
        return name in self.words

    def text(self, name, default=None):
        return self.words.pop(name) if default is None else self.words.pop(name, str(default))

    def number(self, name, default=None):
        return float(self.text(name, default))

    def curve(self, name, count, default=None):
        """A value such as 0>1>0, which passes its points at even steps of time."""
        return _glide([float(point) for point in self.text(name, default).split(">")], count)

    def hertz(self, name, count):
        """Like a curve, but gliding evenly in pitch; a point may be a note name."""
        points = [440 * 2 ** ((sources.pitch(point) - 69) / 12) if point[0].isalpha() else float(point)
                  for point in self.text(name).split(">")]
        return np.exp(_glide(np.log(points), count))

    def finish(self):
        if self.words:
            raise ValueError(f"'{next(iter(self.words))}' means nothing here")


def _glide(points, count):
    return np.interp(np.linspace(0, len(points) - 1, count), range(len(points)), points)


def _phase(hertz, rate=dsp.RATE):
    return 2 * np.pi * np.cumsum(hertz) / rate


def _add_layer(mix, kind, options, seconds, random):
    start = options.number("at", 0)
    count = dsp.frames(options.number("len", seconds - start))
    samples = _source(kind, options, count, random)
    samples = _drive(samples, options.number("drive", 0))

    resonance = options.number("q", 0.8)
    for name in ("high", "low"):
        if name in options:
            samples = _sweep(samples, name, options.hertz(name, count), resonance)
    bands = [_sweep(samples, "band", options.hertz(name, count), resonance)
             for name in ("band", "band2", "band3") if name in options]
    if bands:
        samples = sum(bands)

    envelope = dsp.gain(options.curve("env", count, 0 if kind in bank.INSTRUMENTS else "0>-45"))
    envelope *= np.minimum(1, np.arange(count) / dsp.frames(options.number("attack", 0.001)))
    if "flutter" in options:
        wave = 0.5 - 0.5 * np.cos(_phase(options.hertz("flutter", count)))
        envelope *= 1 - options.number("depth", 0.7) * wave
    samples = samples * envelope[:, None]
    dsp.fade_out(samples, 0.008)
    samples *= dsp.gain(options.number("db", 0)) / dsp.peak(samples)

    angle = (options.curve("pan", count, 0) + 1) * np.pi / 4
    samples = samples * np.stack([np.cos(angle), np.sin(angle)], axis=1)
    for delay in ["0", *options.text("again", "").split(",")]:
        if delay:
            dsp.add(mix, samples, dsp.frames(start + float(delay)))
    options.finish()


def _source(kind, options, count, random):
    """The raw sound of a layer, in one channel or two."""
    if kind == "noise":
        return random.standard_normal((count, 1)) + 0.5 * random.standard_normal((count, 2))
    if kind == "crackle":
        chance = options.hertz("rate", count)[:, None] / dsp.RATE
        sparks = (random.random_sample((count, 2)) < chance) * random.uniform(0.2, 1, (count, 2))
        return signal.lfilter([1], [1, -0.992], sparks, axis=0) * random.standard_normal((count, 1))
    if kind in bank.INSTRUMENTS:
        gap = options.number("gap", 0)
        notes = [bank.Note(index * gap, count / dsp.RATE, sources.pitch(name), 110)
                 for index, name in enumerate(options.text("notes").split(","))]
        return bank.play(bank.INSTRUMENTS[kind], notes, count)
    return signal.resample_poly(_oscillator(kind, options, count * OVERSAMPLING, random), 1, OVERSAMPLING)[:, None]


def _oscillator(kind, options, count, random):
    rate = dsp.RATE * OVERSAMPLING
    hertz = options.hertz("hz", count)
    if "vibrato" in options:
        hertz *= 2 ** (options.number("bend", 0.5) / 12 * np.sin(_phase(options.hertz("vibrato", count), rate)))
    if "rough" in options:
        hertz *= 2 ** (options.number("rough") / 12 * _glide(random.standard_normal(2 + 90 * count // rate), count))
    phase = _phase(hertz, rate)
    if "fm" in options:
        phase += options.curve("index", count, 2) * np.sin(phase * options.number("fm"))
    if kind in PARTIALS:
        age = np.linspace(0, 1, count)
        return sum(np.sin(phase * ratio) * np.exp(-rank * age) / (1 + rank / 2)
                   for rank, ratio in enumerate(PARTIALS[kind]))
    wave = WAVES[kind](phase)
    if "detune" in options:
        # The two companions are weaker and out of step, so that the three never cancel.
        ratio = 2 ** (options.number("detune") / 1200)
        wave += 0.4 * (WAVES[kind](phase * ratio + 1) + WAVES[kind](phase / ratio + 2))
    return wave


def _drive(samples, amount):
    return np.tanh(samples * amount / dsp.peak(samples)) if amount else samples


def _sweep(samples, kind, hertz, resonance):
    """A two-pole filter whose frequency follows `hertz`."""
    result = np.empty(samples.shape)
    state = np.zeros((2, samples.shape[1]))
    for start in range(0, len(samples), FILTER_BLOCK):
        angle = 2 * np.pi * hertz[start] / dsp.RATE
        cos, alpha = np.cos(angle), np.sin(angle) / (2 * resonance)
        zeros = {"low": ((1 - cos) / 2, 1 - cos, (1 - cos) / 2),
                 "high": ((1 + cos) / 2, -1 - cos, (1 + cos) / 2),
                 "band": (alpha, 0, -alpha)}[kind]
        block = slice(start, start + FILTER_BLOCK)
        result[block], state = signal.lfilter(zeros, (1 + alpha, -2 * cos, 1 - alpha), samples[block], 0, state)
    return result
