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

ROOT = Path(__file__).resolve().parents[2]
FOLDERS = ("asset", "asset_ui", "asset_gameui")

# Filled before the workers are forked, because drawing functions cannot be pickled.
jobs = []


def digest(files):
    return hashlib.sha256(b"".join(file.read_bytes() for file in files)).hexdigest()


class Stamp:
    """What a source was last baked from, and the files that it made."""

    def __init__(self, out, source, shared_digest):
        self.out = out
        self.file = out / ".stamps" / "pictures" / source.relative_to(ROOT).with_suffix(".txt")
        self.digest = shared_digest + digest([source])

    def is_fresh(self):
        if not self.file.exists():
            return False
        baked_from, *paths = self.file.read_text().splitlines()
        return baked_from == self.digest and all((self.out / path).exists() for path in paths)

    def record(self, paths):
        self.file.parent.mkdir(parents=True, exist_ok=True)
        self.file.write_text("\n".join([self.digest, *paths]) + "\n")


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
    drafts = [target.with_name(f".{os.getpid()}.{target.name}") for target in targets]
    try:
        targets[0].parent.mkdir(parents=True, exist_ok=True)
        output.write(*drafts)
        for draft, target in zip(drafts, targets):
            draft.replace(target)
    except Exception:
        print(f"{output.paths[0]}: {traceback.format_exc()}", file=sys.stderr)
        return False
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

    scripts = sorted(file for folder in FOLDERS for file in (ROOT / folder).rglob("*.py"))
    modules = [file for file in scripts if file.name.startswith("_")]
    shared_digest = digest(sorted((ROOT / "tools" / "art").rglob("*.py")) + modules)
    sources = [file for file in [s.resolve() for s in args.sources] or scripts if file not in modules]
    stale = [(s, stamp) for s in sources if not (stamp := Stamp(args.out, s, shared_digest)).is_fresh() or args.only]
    if not stale:
        return 0

    for source, stamp in stale:
        stamp.file.unlink(missing_ok=True)
        jobs.extend((args.out, stamp, output) for output in outputs_of(source) if args.only in output.paths[0])
    counts = Counter(output.paths[0] for _, _, output in jobs)
    if repeated := [path for path, count in counts.items() if count > 1]:
        sys.exit(f"Declared more than once: {', '.join(repeated)}")
    with multiprocessing.get_context("fork").Pool(args.jobs) as pool:
        results = pool.map(run_job, range(len(jobs)), chunksize=1)

    for _, stamp in stale:
        own = [(output, ok) for (_, owner, output), ok in zip(jobs, results) if owner is stamp]
        if not args.only and all(ok for _, ok in own):
            stamp.record([path for output, _ in own for path in output.paths])
    print(f"Baked {sum(results)} of {len(jobs)} pictures")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
