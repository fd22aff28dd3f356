"""Where the sound sources live, where they are baked to, and the line syntax that both kinds share."""

import re
from contextlib import contextmanager
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
SHARED_SCORE = ROOT / "asset_bgm" / "shared.inc"
BANK = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")


class SourceError(Exception):
    """A mistake in a source, worded for its author."""


def effects():
    return sorted((ROOT / "asset_sound").glob("*.sfx"))


def scores():
    return sorted((ROOT / "asset_bgm").glob("*.score"))


def baked_path(out, source):
    return out / source.parent.name / "android" / f"{source.stem}.ogg"


def statements(path):
    """Lists (place, words). A line indented by four or more continues the statement above it."""
    found = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = re.sub(r"(^|\s)#.*", "", line).split()
        if words and found and line.startswith("    "):
            found[-1][1].extend(words)
        elif words:
            found.append((f"{path.name}:{number}", words))
    return found


@contextmanager
def blame(place):
    """Reports a failure to understand the source as a mistake at `place`."""
    try:
        yield
    except KeyError as error:
        raise SourceError(f"{place}: {error} is unknown or missing") from error
    except (ValueError, IndexError, TypeError) as error:
        raise SourceError(f"{place}: {error}") from error


def settings(words):
    """Reads words of the form name=value."""
    return dict(word.split("=") for word in words)


def pitch_class(name):
    return ("C.D.EF.G.A.B".index(name[0]) + {"": 0, "#": 1, "b": -1}[name[1:]]) % 12


def pitch(name):
    """The MIDI key of a note such as F#4; middle C is C4."""
    if not re.fullmatch(r"[A-G][#b]?\d", name):
        raise ValueError(f"'{name}' is not a note")
    return pitch_class(name[0]) + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)
