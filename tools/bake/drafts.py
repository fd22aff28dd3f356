"""Drafts of baked files, named as the game names its own: the file's name, ".draft-" and a tag.

A bake's tag is its process number, so that a later bake can tell the drafts of a bake that was killed from those of
one still running.
"""

import os
import re
from pathlib import Path

MARK = ".draft-"
DRAFT = re.compile(re.escape(MARK) + r"([0-9]+)$")


def draft_of(target):
    return target.with_name(f"{target.name}{MARK}{os.getpid()}")


def sweep(folder):
    """Deletes the drafts under the folder that bakes which were killed left behind."""
    for file in folder.rglob(f"*{MARK}*"):
        if (draft := DRAFT.search(file.name)) and file.is_file() and not Path("/proc", draft[1]).exists():
            file.unlink(missing_ok=True)
