"""Signal processing shared by music, effects and measurement. Sound is an array of (frames, 2) floats."""

import subprocess

import numpy as np
from scipy import ndimage, signal

RATE = 44100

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


def _weighted_power(samples, steps_per_block):
    """The K-weighted power of overlapping blocks, one every 25 ms."""
    step = frames(0.025)
    weighted = signal.sosfilt(K_WEIGHTING, samples.T + 1e-9)  # The offset keeps silence clear of denormals.
    power = np.einsum("ij,ij->j", weighted, weighted)
    steps = np.add.reduceat(power, np.arange(0, len(power), step)) / step
    return np.convolve(steps, np.full(steps_per_block, 1 / steps_per_block))


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def loudness(samples):
    """Gated loudness in LUFS: how loud the sound is while it plays."""
    blocks = _weighted_power(samples, 16)
    blocks = blocks[blocks > 1e-7]
    return _lufs(blocks[blocks > blocks.mean() / 10].mean()) if len(blocks) else -np.inf


def burst_loudness(samples):
    """The loudest 100 ms in LUFS, for sounds too short to gate."""
    return _lufs(_weighted_power(samples, 4).max())


def reverb(samples, seconds):
    """The wet signal of a hall that dies away by 60 dB in `seconds`, its treble sooner."""
    time = np.arange(frames(seconds))[:, None] / RATE
    noise = np.random.RandomState(1).standard_normal((len(time), 2))
    response = butterworth(noise, "bandpass", (220, 2500)) * gain(-60 * time / seconds)
    response += butterworth(noise, "bandpass", (2500, 8000)) * gain(-5 - 110 * time / seconds)
    response *= np.clip((time - 0.015) / 0.02, 0, 1)
    response /= np.sqrt((response ** 2).sum(axis=0)) * 2.5
    return signal.oaconvolve(samples.astype(np.float32), response.astype(np.float32), axes=0)[:len(samples)]


def limit(samples, ceiling):
    """Turns peaks smoothly down to `ceiling`. The ends wrap, so a loop keeps its seam."""
    reach = frames(0.008)
    allowed = ceiling / np.maximum(np.maximum(np.abs(samples[:, 0]), np.abs(samples[:, 1])), ceiling)
    curve = ndimage.minimum_filter1d(allowed, 2 * reach + 1, mode="wrap")
    for _ in range(2):
        curve = ndimage.uniform_filter1d(curve, reach, mode="wrap")
    return samples * curve[:, None]


def write_ogg(path, samples, quality):
    """Replaces the file in one step, so that a running game never reads half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_suffix(".part")
    pcm = np.round(np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--quality={quality}", "--serial=1"]
    subprocess.run([*command, "-o", partial, "-"], input=pcm, check=True)
    partial.replace(path)


def read_ogg(path):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, 2) / 32768
