#!/usr/bin/python3
"""Bakes asset_sound/*.sfx and asset_bgm/*.score into Ogg Vorbis files. Only what changed is baked again."""

import argparse
import hashlib
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import drafts
from sound import sources


def stamp_of(out, source):
    return out / ".sound-stamps" / source.name


def bake(source, out, fingerprint):
    """Bakes one source. Returns what is wrong with it, or None."""
    # Imported late, so that a run with nothing to do never loads NumPy.
    from sound import dsp, effect, mixdown, score

    try:
        if source.suffix == ".sfx":
            samples, quality = effect.render(source), 6
        else:
            samples, quality = mixdown.render(score.read(source)), 4
    except sources.SourceError as error:
        return str(error)
    stamp = stamp_of(out, source)
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.unlink(missing_ok=True)
    dsp.write_ogg(sources.baked_path(out, source), samples, quality)
    stamp.write_text(fingerprint)
    return None


def stale_sources(out):
    """Maps each source that needs baking to the fingerprint of everything its sound depends on."""
    tools = hashlib.sha256(str(sources.BANK.stat().st_size).encode())
    for path in [Path(__file__), *sorted(Path(sources.__file__).parent.glob("*.py"))]:
        tools.update(path.read_bytes())
    stale = {}
    for source in sources.scores() + sources.effects():
        digest = tools.copy()
        digest.update(source.read_bytes())
        if source.suffix == ".score":
            digest.update(sources.SHARED_SCORE.read_bytes())
        stamp = stamp_of(out, source)
        is_baked = sources.baked_path(out, source).exists() and stamp.exists()
        if not is_baked or stamp.read_text() != digest.hexdigest():
            stale[source] = digest.hexdigest()
    return stale


def forget_removed_sources(out):
    """Deletes the sounds that no source makes any longer, and what a bake which was killed left half written."""
    wanted = {sources.baked_path(out, source) for source in sources.scores() + sources.effects()}
    for baked in set(out.glob("asset_*/android/*.ogg")) - wanted:
        baked.unlink()
    drafts.sweep(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder of baked assets")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = parser.parse_args()
    if not sources.BANK.exists():
        sys.exit(f"{sources.BANK} is missing: install musescore-general-soundfont-small")

    forget_removed_sources(args.out)
    stale = stale_sources(args.out)
    if not stale:
        return
    os.environ["OMP_NUM_THREADS"] = os.environ["OPENBLAS_NUM_THREADS"] = "1"
    with ProcessPoolExecutor(args.jobs) as pool:
        jobs = [pool.submit(bake, source, args.out, fingerprint) for source, fingerprint in stale.items()]
        errors = [error for job in jobs if (error := job.result())]
    if errors:
        sys.exit("\n".join(errors))
    print(f"baked {len(stale)} sounds")


if __name__ == "__main__":
    main()
