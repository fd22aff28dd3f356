#!/usr/bin/python3
"""Plays the recorded games through the game's own mixer, prints the loudness and peaks of all that was heard, and
fails if the mix reached full scale anywhere."""

import argparse
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np

from sound import dsp, sources

WAV_HEADER_BYTES = 44
CHUNK_STEPS = 2400  # of 25 ms: a minute at a time
FULL_SCALE = 32767


def capture(program, game, folder):
    wav = Path(folder) / f"{game.stem}.wav"
    command = [program, game, wav] + (["--trial"] if game.stem == "trial" else [])
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return wav


def measure(wav):
    """Minutes, gated loudness, the loudest 3 s, sample peak, true peak, and how many samples were at full scale."""
    pcm = np.memmap(wav, "<i2", "r", WAV_HEADER_BYTES).reshape(-1, 2)
    steps, state, peak, true_peak, clipped = [], None, 0, 0.0, 0
    chunk = CHUNK_STEPS * dsp.frames(0.025)
    for start in range(0, len(pcm), chunk):
        part = pcm[start:start + chunk]
        peak = max(peak, int(np.abs(part.astype(np.int32)).max()))
        clipped += int(np.count_nonzero(np.abs(part.astype(np.int32)) >= FULL_SCALE))
        samples = part / 32768
        true_peak = max(true_peak, dsp.true_peak(samples))
        powers, state = dsp.step_powers(samples, state)
        steps.append(powers)
    steps = np.concatenate(steps)
    return (len(pcm) / dsp.RATE / 60, dsp.gated_loudness(steps), dsp.loudest(steps, 3), dsp.decibels(peak / 32768),
            dsp.decibels(true_peak), clipped)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("capture", help="the program ombrax-capture-mix")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--keep", type=Path, help="a folder to keep the captured WAV files in")
    args = parser.parse_args()
    games = sorted((sources.ROOT / "tests" / "replays").glob("*.json"))

    with tempfile.TemporaryDirectory() as temporary:
        folder = args.keep or Path(temporary)
        folder.mkdir(parents=True, exist_ok=True)

        def run(game):
            wav = capture(args.capture, game, folder)
            figures = measure(wav)
            if not args.keep:
                wav.unlink()
            return figures

        with ThreadPoolExecutor(args.jobs) as pool:
            results = dict(zip(games, pool.map(run, games)))

    print(f"{'game':10} minutes    LUFS  loudest 3 s    peak  true peak  at full scale")
    for game, (minutes, lufs, loudest, peak, true_peak, clipped) in results.items():
        print(f"{game.stem:10}{minutes:8.1f}{lufs:8.1f}{loudest:13.1f}{peak:8.1f}{true_peak:11.1f}{clipped:15}")
    if clipped := sum(figures[-1] for figures in results.values()):
        sys.exit(f"{clipped} samples reached full scale")


if __name__ == "__main__":
    main()
