"""Plays a score voice by voice, sets each to its written level, and masters the sum."""

import numpy as np

from . import bank, dsp

LOUDNESS = -16.0  # LUFS
CEILING = -1.5  # dBTP: the encoder may add half a decibel, and the game's master level makes room for the effects.
AIR = 0.4  # A treble lift; the bank is recorded dark.
TAIL_SECONDS = 5.0
SWELL_SECONDS = 0.6  # Shorter notes are left as they are.


def render(score):
    length = dsp.frames(score.seconds)
    dry = np.zeros((length + dsp.frames(TAIL_SECONDS), 2), np.float32)
    send = np.zeros_like(dry)
    for voice in score.voices.values():
        samples = stem(score, voice, len(dry))
        dry += samples
        send += samples * voice.reverb
    mix = dsp.butterworth(dry + dsp.reverb(send, score.hall), "highpass", 32)
    mix += AIR * dsp.butterworth(mix, "highpass", 3000, order=1)
    mix /= mix.std(axis=0)  # Whatever the seating, neither side is the louder.

    if score.ring is None:
        # What still rings after the last bar is heard over the first.
        dsp.fade_out(mix, 1.0)
        dsp.add(mix, mix[length:], 0)
        mix = mix[:length]
    else:
        mix = mix[:length + dsp.frames(score.ring)]
        dsp.fade_out(mix, score.ring)

    for _ in range(2):  # Limiting takes a little loudness away; the second round gives it back.
        mix = dsp.limit(mix * dsp.gain(LOUDNESS - dsp.loudness(mix)), dsp.gain(CEILING))
    return mix


def stem(score, voice, frame_count):
    """One voice alone. Its level is measured, not guessed, so changing its instrument keeps the balance."""
    samples = bank.play(voice.instrument, voice.notes, frame_count, voice.pan)
    if voice.instrument.swells:
        _swell(samples, voice.notes)
    if voice.echo:
        delay = dsp.frames(45 / score.tempo)  # A dotted eighth, on the opposite side.
        echo = samples * voice.echo
        dsp.add(samples, echo[:, ::-1], delay)
        dsp.add(samples, echo * voice.echo, 2 * delay)
    samples *= dsp.gain(LOUDNESS + voice.level - dsp.loudness(samples))
    return samples


def _swell(samples, notes):
    """Long notes ease off after the attack and grow toward the next one."""
    for start, length in sorted({(note.start, note.length) for note in notes if note.length > SWELL_SECONDS}):
        span = samples[dsp.frames(start):dsp.frames(start + length)]
        span *= np.interp(np.linspace(0, 1, len(span)), (0, 0.3, 0.8, 1), (1, 0.85, 1.1, 1))[:, None]
