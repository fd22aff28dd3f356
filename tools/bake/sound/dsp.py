"""Signal processing shared by music, effects and measurement. Sound is an array of (frames, 2) floats."""

import subprocess

import numpy as np
from scipy import ndimage, signal

import drafts

RATE = 44100
PEAK_OVERSAMPLING = 4  # finds the peaks that lie between samples to within half a decibel

# The K-weighting of ITU-R BS.1770 at 44.1 kHz: a high shelf, then a high-pass.
K_WEIGHTING = np.array([[1.53084123, -2.65098000, 1.16907908, 1, -1.66365511, 0.71259543],
                        [1, -2, 1, 1, -1.98916967, 0.98919904]])


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def peak(samples):
    return np.abs(samples).max()


def add(target, samples, at):
    """Mixes `samples` into `target` from frame `at`, as far as they fit."""
    room = target[at:at + len(samples)]
    room += samples[:len(room)]


def fade_out(samples, seconds):
    count = min(frames(seconds), len(samples))
    samples[-count:] *= (np.cos(np.linspace(0, np.pi / 2, count)) ** 2)[:, None]


def butterworth(samples, kind, hertz, order=2):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output="sos"), samples, axis=0)


def step_powers(samples, state=None):
    """The K-weighted power of each 25 ms, and the filters' state after them, for the samples that follow."""
    step = frames(0.025)
    state = np.zeros((len(K_WEIGHTING), 2, 2)) if state is None else state
    # The offset keeps silence clear of denormals.
    weighted, state = signal.sosfilt(K_WEIGHTING, samples.T + 1e-9, zi=state)
    power = np.einsum("ij,ij->j", weighted, weighted)
    return np.add.reduceat(power, np.arange(0, len(power), step)) / step, state


def _blocks(steps, steps_per_block):
    """The power of overlapping blocks of so many steps."""
    return np.convolve(steps, np.full(steps_per_block, 1 / steps_per_block))


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def gated_loudness(steps):
    """The loudness of the steps' blocks of 400 ms, leaving out silence and what is far quieter than the rest."""
    blocks = _blocks(steps, 16)
    blocks = blocks[blocks > 1e-7]
    return _lufs(blocks[blocks > blocks.mean() / 10].mean()) if len(blocks) else -np.inf


def loudness(samples):
    """Gated loudness in LUFS: how loud the sound is while it plays."""
    return gated_loudness(step_powers(samples)[0])


def loudest(steps, seconds):
    """The loudness of the loudest stretch of so many seconds."""
    return _lufs(_blocks(steps, round(seconds / 0.025)).max())


def burst_loudness(samples):
    """The loudest 100 ms in LUFS, for sounds too short to gate."""
    return loudest(step_powers(samples)[0], 0.1)


def reverb(samples, seconds):
    """The wet signal of a hall that dies away by 60 dB in `seconds`, its treble sooner."""
    time = np.arange(frames(seconds))[:, None] / RATE
    noise = np.random.RandomState(1).standard_normal((len(time), 2))
    response = butterworth(noise, "bandpass", (220, 2500)) * gain(-60 * time / seconds)
    response += butterworth(noise, "bandpass", (2500, 8000)) * gain(-5 - 110 * time / seconds)
    response *= np.clip((time - 0.015) / 0.02, 0, 1)
    response /= np.sqrt((response ** 2).sum(axis=0)) * 2.5
    return signal.oaconvolve(samples.astype(np.float32), response.astype(np.float32), axes=0)[:len(samples)]


def true_peaks(samples):
    """The highest level that each frame reaches on either side, between samples too: what a converter puts out."""
    sides = [np.abs(signal.resample_poly(side, PEAK_OVERSAMPLING, 1)).reshape(-1, PEAK_OVERSAMPLING).max(axis=1)
             for side in samples.T]
    return np.maximum(*sides)


def true_peak(samples):
    return true_peaks(samples).max()


def limit(samples, ceiling):
    """Turns the true peaks smoothly down to `ceiling`, looking ahead. The ends wrap, so a loop keeps its seam."""
    reach = frames(0.008)
    allowed = ceiling / np.maximum(true_peaks(samples), ceiling)
    curve = ndimage.minimum_filter1d(allowed, 2 * reach + 1, mode="wrap")
    for _ in range(2):
        curve = ndimage.uniform_filter1d(curve, reach, mode="wrap")
    return samples * curve[:, None]


def write_ogg(path, samples, quality):
    """Replaces the file in one step, so that a running game never reads half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = drafts.draft_of(path)
    pcm = np.round(np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--quality={quality}", "--serial=1"]
    try:
        subprocess.run([*command, "-o", draft, "-"], input=pcm, check=True)
        draft.replace(path)
    finally:
        draft.unlink(missing_ok=True)


def read_ogg(path):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, 2) / 32768
