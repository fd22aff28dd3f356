#!/usr/bin/python3
"""Measures the baked sounds as a player would hear them, prints the figures, and fails if one is out of bounds."""

import argparse
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np

from sound import dsp, score, sources

TARGET_LUFS, LUFS_TOLERANCE = -16.0, 1.0
MAX_PEAK_DB = -1.0  # true peak, between samples too
MAX_DC = 0.001
MAX_LEAD_SECONDS = 0.005
MAX_EFFECT_SECONDS = 50  # All effects stay decoded in memory.
MAX_SEAM_STEP = 1.5
MIN_SEAM_LEVEL_DB = -12

TITLE_AND_STAGES = ("01_MainTheme", "02_Sceen_01", "03_Sceen_02", "04_Sceen_03")
BOSSES = ("05_Boss_01", "05_Boss_02", "05_Boss_03", "06_LastBoss")
LENGTHS = {**dict.fromkeys(TITLE_AND_STAGES, (75, np.inf)), **dict.fromkeys(BOSSES, (50, np.inf)),
           "07_StageClear_a01": (0, 8), "09_Ending": (113, 115)}

MUSIC_VOLUME = 0.8
GAME_AUDIO = sources.ROOT / "platform" / "desktop" / "audio.hpp"
MASTER_LEVEL = float(re.search(r"MASTER_LEVEL = ([\d.]+)F;", GAME_AUDIO.read_text())[1])
# The warning sign stands so far above every tune that it can sound over, and has more of its power where they are thin
# and a phone's speaker is at its best.
WARNING, MIN_WARNING_LEAD = "sfx_alert", 7.0  # LU, its loudest 100 ms over the tune's loudness as it plays
RING, MIN_RING_LEAD = (2500, 4500), 6.0  # Hz; dB, its share of power there over the tune's
CHANNELS = 32
FLUSH_SECONDS = 0.1  # The game starts queued effects every sixth frame.
# Each effect of a fight, and the flushes from one sounding to the next.
BUSY_FIGHT = {
    "sfx_my_shot": 1, "sfx_enemy_damage_flesh": 1, "sfx_enemy_nodamage": 1, "sfx_explosion_S": 1, "sfx_damage": 2,
    "sfx_enemy_laser": 3, "sfx_enemy_linelaser": 4, "sfx_explosion_SS": 5, "sfx_explosion_M": 11, "sfx_boost": 7,
    "sfx_explosion_L": 53, "sfx_lastboss_move_long": 37, "sfx_my_damage": 47,
}


def verdict(row, **checks):
    """Prints a row with the names of the checks that it fails, and returns how many those are."""
    failed = [name for name, is_met in checks.items() if not is_met]
    print(row + "".join(f"  FAILS {name}" for name in failed))
    return len(failed)


def levels(samples):
    return dsp.decibels(dsp.true_peak(samples)), np.abs(samples.mean(axis=0)).max()


def seam(samples):
    """The step across the loop point against the largest near it, and the quietest 50 ms there against the whole."""
    reach = dsp.frames(0.05)
    before, after = samples[-reach:], samples[:reach]
    usual = max(dsp.peak(np.diff(side[:dsp.frames(0.005)], axis=0)) for side in (before[::-1], after))
    step = dsp.peak(after[0] - before[-1]) / max(usual, 1e-9)
    return step, dsp.decibels(min(before.std(), after.std()) / samples.std())


def measure_track(source, samples):
    seconds, lufs, (peak, dc) = len(samples) / dsp.RATE, dsp.loudness(samples), levels(samples)
    shortest, longest = LENGTHS.get(source.stem, (0, np.inf))
    row = f"{source.stem:26}{seconds:8.1f}{lufs:8.1f}{peak:8.1f}{dc:10.5f}"
    checks = {"length": shortest <= seconds <= longest, "loudness": abs(lufs - TARGET_LUFS) <= LUFS_TOLERANCE,
              "peak": peak < MAX_PEAK_DB, "dc": dc < MAX_DC}
    if score.read(source).ring is None:
        step, level = seam(samples)
        row += f"{step:11.2f}{level:9.1f}"
        checks.update(click=step <= MAX_SEAM_STEP, gap=level >= MIN_SEAM_LEVEL_DB)
    return verdict(row, **checks)


def measure_effect(name, samples):
    peak, dc = levels(samples)
    lead = np.argmax(np.abs(samples).max(axis=1) > dsp.gain(peak - 45)) / dsp.RATE
    row = f"{name:26}{len(samples) / dsp.RATE:8.2f}{dsp.burst_loudness(samples):8.1f}{peak:8.1f}{dc:10.5f}"
    return verdict(f"{row}{1000 * lead:11.1f}", peak=peak < MAX_PEAK_DB, dc=dc < MAX_DC, lead=lead <= MAX_LEAD_SECONDS)


def band_share(samples, band):
    """How much of the power lies in a band of frequencies, in dB."""
    power = np.abs(np.fft.rfft(samples.mean(axis=1))) ** 2
    hertz = np.fft.rfftfreq(len(samples), 1 / dsp.RATE)
    return 10 * np.log10(power[(hertz >= band[0]) & (hertz < band[1])].sum() / power.sum())


def measure_warning(effect, tracks):
    heard = {name: dsp.loudness(samples * MUSIC_VOLUME) for name, samples in tracks.items()}
    loudest = max(heard, key=heard.get)
    lead = dsp.burst_loudness(effect) - heard[loudest]
    brightest = max(tracks, key=lambda name: band_share(tracks[name], RING))
    ring = band_share(effect, RING) - band_share(tracks[brightest], RING)
    row = (f"\n{WARNING} over {loudest:16}{lead:6.1f} LU;"
           f"  at {RING[0]} to {RING[1]} Hz over {brightest:16}{ring:6.1f} dB")
    return verdict(row, cutting=lead >= MIN_WARNING_LEAD, ringing=ring >= MIN_RING_LEAD)


def measure_fight(name, music, effects):
    """As the game's mixer sums it, at the master level."""
    mix = music * MUSIC_VOLUME
    playing = np.zeros(len(mix), int)
    for effect, period in BUSY_FIGHT.items():
        for start in range(0, len(mix), dsp.frames(period * FLUSH_SECONDS)):
            dsp.add(mix, effects[effect], start)
            playing[start:start + len(effects[effect])] += 1
    mix *= MASTER_LEVEL
    peak = dsp.decibels(dsp.peak(mix))
    row = f"{name:34}{dsp.loudness(mix):8.1f}{peak:8.1f}{playing.max():10}"
    return verdict(row, clipping=peak < 0, channels=playing.max() < CHANNELS)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder of baked assets")
    assets = parser.parse_args().assets
    paths = {source.stem: sources.baked_path(assets, source) for source in sources.scores() + sources.effects()}
    if missing := [str(path) for path in paths.values() if not path.exists()]:
        sys.exit("not baked: " + ", ".join(missing))

    print(f"{'music':26} seconds    LUFS    dBTP        DC  seam step  seam dB")
    tracks = {source.stem: dsp.read_ogg(paths[source.stem]) for source in sources.scores()}
    failures = sum(measure_track(source, tracks[source.stem]) for source in sources.scores())

    print(f"\n{'effect (loudest 100 ms)':26} seconds    LUFS    dBTP        DC    lead ms")
    effects = {source.stem: dsp.read_ogg(paths[source.stem]) for source in sources.effects()}
    failures += sum(measure_effect(name, samples) for name, samples in effects.items())
    seconds = sum(map(len, effects.values())) / dsp.RATE
    failures += verdict(f"{'all effects':26}{seconds:8.2f}", memory=seconds <= MAX_EFFECT_SECONDS)
    failures += measure_warning(effects[WARNING], {name: tracks[name] for name in TITLE_AND_STAGES[1:] + BOSSES})

    print(f"\n{'busy fight over':34}    LUFS    peak  channels")
    failures += sum(measure_fight(name, tracks[name], effects) for name in BOSSES)
    if failures:
        sys.exit(f"{failures} limits broken")


if __name__ == "__main__":
    main()
