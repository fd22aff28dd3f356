"""The instruments of the sample bank, and a player for them on libfluidsynth."""

import ctypes
from collections import namedtuple

import numpy as np

from . import dsp, sources

# Times are in seconds; key and velocity are MIDI's.
Note = namedtuple("Note", "start length key velocity")

# `swells` marks what is blown, bowed or sung, whose long notes are shaped.
# `lag` is the seconds that it takes to speak, by which it is played early.
Instrument = namedtuple("Instrument", "program lowest highest swells lag is_kit", defaults=(False, 0, False))

INSTRUMENTS = {
    "piano": Instrument(0, "A0", "C8"),
    "electric-piano": Instrument(4, "E1", "E7"),
    "harpsichord": Instrument(6, "F1", "F6"),
    "celesta": Instrument(8, "C4", "C8"),
    "glockenspiel": Instrument(9, "F4", "C8"),
    "marimba": Instrument(12, "C2", "C7"),
    "bells": Instrument(14, "C4", "G5"),
    "rock-organ": Instrument(18, "C2", "C7"),
    "church-organ": Instrument(19, "C2", "C7"),
    "overdrive-guitar": Instrument(29, "D2", "E6"),
    "distortion-guitar": Instrument(30, "D2", "E6"),
    "finger-bass": Instrument(33, "D1", "G3"),
    "pick-bass": Instrument(34, "D1", "G3"),
    "fretless-bass": Instrument(35, "D1", "G3"),
    "synth-bass": Instrument(38, "C1", "C4"),
    "cello": Instrument(42, "C2", "A5", swells=True, lag=0.06),
    "contrabass": Instrument(43, "C1", "G3", swells=True, lag=0.05),
    "tremolo-strings": Instrument(44, "C2", "C7", swells=True, lag=0.025),
    "pizzicato": Instrument(45, "C2", "C6"),
    "harp": Instrument(46, "C1", "G7"),
    "timpani": Instrument(47, "D2", "A3"),
    "strings": Instrument(48, "C2", "C7", swells=True, lag=0.025),
    "slow-strings": Instrument(49, "C2", "C7", swells=True, lag=0.07),
    "choir": Instrument(52, "E2", "A5", swells=True, lag=0.05),
    "orchestra-hit": Instrument(55, "C3", "C6"),
    "trumpet": Instrument(56, "F#3", "D6", swells=True),
    "trombone": Instrument(57, "E2", "D5", swells=True),
    "horns": Instrument(60, "B1", "G5", swells=True, lag=0.015),
    "brass": Instrument(61, "E2", "D6", swells=True),
    "oboe": Instrument(68, "Bb3", "G6", swells=True, lag=0.025),
    "clarinet": Instrument(71, "D3", "G6", swells=True),
    "flute": Instrument(73, "C4", "C7", swells=True),
    "pan-flute": Instrument(75, "C4", "C7", swells=True),
    "square-lead": Instrument(80, "C3", "C7"),
    "saw-lead": Instrument(81, "C3", "C7"),
    "studio-kit": Instrument(0, "B1", "A5", is_kit=True),
    "power-kit": Instrument(16, "B1", "A5", is_kit=True),
}

# Each drum's key, and the velocity of a plain stroke that balances it within the kit.
DRUMS = {
    "kick": (36, 90), "rim": (37, 88), "snare": (38, 102), "hat": (42, 80), "open": (46, 76),
    "floor": (43, 96), "tom": (47, 96), "hightom": (50, 96), "crash": (49, 92), "crash2": (57, 88),
    "china": (52, 80), "ride": (51, 82), "tambourine": (54, 58), "shaker": (70, 64),
    "conga": (63, 78), "tumba": (64, 82),
}

_KIT_BANK = 128
_PAN_CONTROLLER = 10


def _library():
    library = ctypes.CDLL("libfluidsynth.so.3")
    library.new_fluid_settings.restype = library.new_fluid_synth.restype = ctypes.c_void_p
    return library


def play(instrument, notes, frame_count, pan=0.0):
    """Renders notes dry, on a synthesiser of their own, so that nothing played earlier can colour them."""
    fluid = _library()
    options = ctypes.c_void_p(fluid.new_fluid_settings())
    for name, value in {b"synth.reverb.active": 0, b"synth.chorus.active": 0, b"synth.lock-memory": 0,
                        b"synth.dynamic-sample-loading": 1}.items():
        fluid.fluid_settings_setint(options, name, value)
    synth = ctypes.c_void_p(fluid.new_fluid_synth(options))
    try:
        font = fluid.fluid_synth_sfload(synth, bytes(sources.BANK), 0)
        if fluid.fluid_synth_program_select(synth, 0, font, _KIT_BANK * instrument.is_kit, instrument.program) != 0:
            raise RuntimeError(f"cannot load program {instrument.program} of {sources.BANK}")
        fluid.fluid_synth_set_gain(synth, ctypes.c_float(1))
        fluid.fluid_synth_cc(synth, 0, _PAN_CONTROLLER, round(64 + 63 * pan))

        notes = [note._replace(start=note.start - instrument.lag) for note in notes]
        # Velocity 0 ends a note, and sorts before a new note on the same key.
        events = [(max(0, dsp.frames(note.start)), note.velocity, note.key) for note in notes]
        if not instrument.is_kit:
            events += [(max(1, dsp.frames(note.start + note.length)), 0, note.key) for note in notes]
        samples = np.zeros((frame_count, 2), np.float32)
        buffer = ctypes.c_void_p(samples.ctypes.data)
        done = 0
        for frame, velocity, key in sorted(e for e in events if e[0] < frame_count) + [(frame_count, 0, 0)]:
            fluid.fluid_synth_write_float(synth, frame - done, buffer, 2 * done, 2, buffer, 2 * done + 1, 2)
            fluid.fluid_synth_noteon(synth, 0, key, velocity)
            done = frame
        return samples
    finally:
        fluid.delete_fluid_synth(synth)
        fluid.delete_fluid_settings(options)
