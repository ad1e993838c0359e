#!/usr/bin/env python3
"""Writes the design tables to assets/Metas, or with --check lists those that are out of date."""

import argparse
import json
import sys
from pathlib import Path

import cards
import chests
import curves
import events
import quests
import rewards
import shop
import stages

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "Metas"


def cell(value):
    """Every cell is text: a list is "a;b", and a tuple inside it "(a:b)"."""
    if isinstance(value, list):
        return ";".join(map(cell, value))
    if isinstance(value, tuple):
        return f"({':'.join(map(cell, value))})"
    if isinstance(value, float):
        return f"{round(value, 3):g}"
    return str(int(value) if isinstance(value, bool) else value)


def table_text(rows):
    lines = [json.dumps({column: cell(value) for column, value in row.items()}) for row in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n" if lines else "[]\n"


def files():
    return {OUTPUT / f"{name}.json": table_text(rows)
            for module in (cards, chests, curves, events, quests, rewards, shop, stages)
            for name, rows in module.tables().items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="change nothing; fail when stale")
    check_only = parser.parse_args().check

    wanted = files()
    present = {path: path.read_text() for path in OUTPUT.glob("*.json")}
    stale = sorted(path for path in wanted | present if wanted.get(path) != present.get(path))
    if check_only:
        for path in stale:
            print(f"{path.name} is out of date: run tools/design/generate.py", file=sys.stderr)
        return 1 if stale else 0

    OUTPUT.mkdir(parents=True, exist_ok=True)
    for path in stale:
        if path in wanted:
            path.write_text(wanted[path])
        else:
            path.unlink()
    return 0


if __name__ == "__main__":
    sys.exit(main())
