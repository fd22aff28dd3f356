"""The one palette. Colours are "#rrggbb"; a Ramp is the five tones of one surface."""

from typing import NamedTuple


def rgb(colour):
    """The colour's channels, each from 0 to 1."""
    return tuple(int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))


def mix(a, b, share=0.5):
    """Colour `a` moved toward `b` by `share`."""
    return "#" + "".join(f"{round(255 * (x + (y - x) * share)):02x}" for x, y in zip(rgb(a), rgb(b)))


def pure(colour):
    """The hue with no white in it. Added to a scene, it tints where a paler colour would bleach."""
    channels = rgb(colour)
    low, high = min(channels), max(channels)
    return "#" + "".join(f"{round(255 * (channel - low) / (high - low)):02x}" for channel in channels)


class Ramp(NamedTuple):
    deep: str
    dark: str
    mid: str
    light: str
    shine: str

    def toward(self, colour, share):
        """The same surface seen through haze or under coloured light."""
        return Ramp(*(mix(tone, colour, share) for tone in self))

    def shaded(self, share=0.4):
        """The same surface on the far side of a body."""
        return self.toward(mix(self.deep, INK), share)


INK = "#0b0a16"
WHITE = "#ffffff"
BLACK = "#000000"
TEXT = "#b3deff"
RIM = "#a9dcff"  # the sky's light, bounced onto undersides

# Machines
STEEL = Ramp("#171c2e", "#39445f", "#74849f", "#bccadb", "#f6fbff")
GUNMETAL = Ramp("#0d0f1a", "#20253a", "#3f4861", "#737f9b", "#c5d0e6")
OBSIDIAN = Ramp("#05040b", "#100d1e", "#241d3a", "#4b3f6e", "#ab97dd")
BRASS = Ramp("#2e1a10", "#6e4419", "#bd8630", "#efc566", "#fff6cf")
COPPER = Ramp("#2b1012", "#6b2a1c", "#b85a2b", "#ec9a58", "#ffe3bd")
CRIMSON = Ramp("#26081a", "#64122b", "#b52736", "#ee6653", "#ffd5bd")
COBALT = Ramp("#0c1033", "#1c2d73", "#3560bd", "#72a6ee", "#dcf1ff")
VERDIGRIS = Ramp("#07202a", "#124d52", "#278d81", "#6fd0ae", "#defff0")
OLIVE = Ramp("#161c12", "#39471f", "#6f8434", "#b4c365", "#f4f9cb")
PLUM = Ramp("#1a0c2c", "#42206a", "#7a43ab", "#b887e0", "#f5e2ff")
BONE = Ramp("#352a2e", "#7a6a63", "#bfb099", "#e9dfc6", "#fffdf2")

# The dragon
PEARL = Ramp("#3b4677", "#8d9ccb", "#d6e0f5", "#f6f9ff", "#ffffff")
GOLD = Ramp("#54300f", "#a96c1a", "#e9ae35", "#ffdf7d", "#fffbe0")

# Land
OCHRE = Ramp("#2c1a1c", "#63402e", "#a3733f", "#d6aa66", "#f7e2ab")
SLATE = Ramp("#12152a", "#2a3150", "#4d587c", "#8290b0", "#c6d0e4")
RUIN = Ramp("#06181f", "#123842", "#2a6468", "#5a9a90", "#b2dcc8")
MOSS = Ramp("#0f2217", "#24482a", "#4a7a38", "#8bb256", "#d7e89a")

# Light: `mid` is the hue of the glow, `shine` its hottest point
FIRE = Ramp("#4a0a08", "#c4260c", "#ff7a18", "#ffcf4d", "#fffbe2")
RED = Ramp("#42040f", "#b00e24", "#ff3340", "#ff9783", "#fff1e8")
YELLOW = Ramp("#4d3000", "#c28500", "#ffcb1f", "#ffee86", "#fffeea")
GREEN = Ramp("#03331c", "#0b9143", "#2ee56f", "#a2ffae", "#f1fff0")
CYAN = Ramp("#032c42", "#0a86ad", "#25d8f5", "#9ff6ff", "#f2ffff")
BLUE = Ramp("#08114f", "#1642cf", "#3388ff", "#96d0ff", "#f0faff")
VIOLET = Ramp("#1d0745", "#5a1cc0", "#9d52ff", "#d3a8ff", "#fbf3ff")
MAGENTA = Ramp("#3c0430", "#a80f78", "#ff35ad", "#ffa0d8", "#fff0fa")

# Air, from the top of the sky or the cloud's shadow to the horizon or its lit edge
DAWN = Ramp("#4f86c6", "#8fb9e0", "#e9d3cb", "#fbd3a4", "#fff1c9")
STORM = Ramp("#0e1128", "#1e2447", "#39426b", "#656f98", "#a3abc9")
DEPTHS = Ramp("#03121b", "#072733", "#0f454f", "#226f72", "#5fb0a2")
SUNSET = Ramp("#43307a", "#94498f", "#e56f83", "#ffa060", "#ffe1a0")
NIGHT = Ramp("#040818", "#0a1533", "#152b59", "#2f5590", "#b3deff")
CLOUD = Ramp("#7583b0", "#a3abcd", "#dcd5df", "#fdeadb", "#fffdf5")
SMOKE = Ramp("#14111a", "#2c2630", "#4e444b", "#82736f", "#bfaea0")
