#!/usr/bin/env python3
"""Writes every generated picture and rig into assets/.

A generator is a module of this folder with a function `generate()` that yields
(path under assets/, text of the file).
"""

import argparse
import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets"


def collect(names):
    """The files of the named generators, or of all, by path."""
    everything = sorted(source.stem for source in HERE.glob("*.py") if source.stem != "generate")
    files = {}
    for name in names or everything:
        module = importlib.import_module(name)
        if not names and not hasattr(module, "generate"):
            continue
        for path, text in module.generate():
            if path in files:
                sys.exit(f"{name}: {path} is generated twice")
            files[path] = text
    return files


def is_current(path, text):
    return path.is_file() and path.read_text(encoding="utf-8") == text


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("generators", nargs="*", help="modules to run (default: all)")
    parser.add_argument("--check", action="store_true", help="write nothing; fail on stale files")
    arguments = parser.parse_args()

    files = collect(arguments.generators)
    stale = {path: text for path, text in files.items() if not is_current(ASSETS / path, text)}
    if arguments.check:
        for path in stale:
            print(f"assets/{path} is stale: run tools/art/generate.py", file=sys.stderr)
        return 1 if stale else 0
    for path, text in stale.items():
        (ASSETS / path).parent.mkdir(parents=True, exist_ok=True)
        (ASSETS / path).write_text(text, encoding="utf-8")
    print(f"{len(files)} files, {len(stale)} written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
