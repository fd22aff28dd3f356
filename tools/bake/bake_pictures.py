#!/usr/bin/python3
"""Bakes the picture sources in asset/, asset_ui/ and asset_gameui/ into the files that the game loads."""

import argparse
import hashlib
import multiprocessing
import os
import runpy
import sys
import traceback
from collections import Counter
from pathlib import Path

import drafts

ROOT = Path(__file__).resolve().parents[2]
FOLDERS = ("asset", "asset_ui", "asset_gameui")
STAMPS = Path(".stamps", "pictures")
UNFINISHED = "unfinished"

# Filled before the workers are forked, because drawing functions cannot be pickled.
jobs = []


def digest(files):
    return hashlib.sha256(b"".join(file.read_bytes() for file in files)).hexdigest()


class Stamp:
    """What a source was last baked from, and the files that it made."""

    def __init__(self, out, source, shared_digest):
        self.out = out
        self.file = out / STAMPS / source.relative_to(ROOT).with_suffix(".txt")
        self.digest = shared_digest + digest([source])
        self.baked_from, *self.paths = self.file.read_text().splitlines() if self.file.exists() else [UNFINISHED]

    def is_fresh(self):
        return self.baked_from == self.digest and all((self.out / path).exists() for path in self.paths)

    def begin(self, paths):
        """Deletes the files that the source no longer declares."""
        delete(self.out, set(self.paths) - set(paths))
        self.paths = paths
        self._write(UNFINISHED)

    def finish(self):
        self._write(self.digest)

    def _write(self, baked_from):
        self.file.parent.mkdir(parents=True, exist_ok=True)
        self.file.write_text("\n".join([baked_from, *self.paths]) + "\n")


def delete(out, paths):
    for path in paths:
        (out / path).unlink(missing_ok=True)


def forget_removed_sources(out):
    for stamp in list((out / STAMPS).rglob("*.txt")):
        if not (ROOT / stamp.relative_to(out / STAMPS).with_suffix(".py")).exists():
            delete(out, stamp.read_text().splitlines()[1:])
            stamp.unlink()


def outputs_of(source):
    from art.outputs import declared  # late, so that a bake with nothing to do never loads numpy

    declared.clear()
    sys.path.insert(0, str(source.parent))
    runpy.run_path(str(source))
    sys.path.pop(0)
    return list(declared)


def run_job(index):
    """Writes beside the targets and renames, so that no reader sees half a file."""
    out, _, output = jobs[index]
    targets = [out / path for path in output.paths]
    written = [drafts.draft_of(target) for target in targets]
    try:
        targets[0].parent.mkdir(parents=True, exist_ok=True)
        output.write(*written)
        for draft, target in zip(written, targets):
            draft.replace(target)
    except Exception:
        print(f"{output.paths[0]}: {traceback.format_exc()}", file=sys.stderr)
        return False
    finally:
        for draft in written:
            draft.unlink(missing_ok=True)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--only", default="", metavar="TEXT", help="bake just the pictures whose path holds TEXT")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("sources", nargs="*", type=Path, help="default: every source")
    args = parser.parse_args()

    sys.dont_write_bytecode = True
    sys.path[:0] = [str(ROOT / "tools"), str(ROOT)]
    os.environ["OPENBLAS_NUM_THREADS"] = "1"

    drafts.sweep(args.out)
    if not args.sources:
        forget_removed_sources(args.out)
    scripts = sorted(file for folder in FOLDERS for file in (ROOT / folder).rglob("*.py"))
    modules = [file for file in scripts if file.name.startswith("_")]
    shared_digest = digest(sorted((ROOT / "tools" / "art").rglob("*.py")) + modules)
    sources = [file for file in [s.resolve() for s in args.sources] or scripts if file not in modules]
    stale = [(s, stamp) for s in sources if not (stamp := Stamp(args.out, s, shared_digest)).is_fresh() or args.only]
    if not stale:
        return 0

    for source, stamp in stale:
        outputs = outputs_of(source)
        stamp.begin([path for output in outputs for path in output.paths])
        jobs.extend((args.out, stamp, output) for output in outputs if args.only in output.paths[0])
    counts = Counter(output.paths[0] for _, _, output in jobs)
    if repeated := [path for path, count in counts.items() if count > 1]:
        sys.exit(f"Declared more than once: {', '.join(repeated)}")
    with multiprocessing.get_context("fork").Pool(args.jobs) as pool:
        results = pool.map(run_job, range(len(jobs)), chunksize=1)

    for _, stamp in stale:
        if not args.only and all(ok for (_, owner, _), ok in zip(jobs, results) if owner is stamp):
            stamp.finish()
    print(f"Baked {sum(results)} of {len(jobs)} pictures")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
