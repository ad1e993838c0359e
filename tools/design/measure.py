#!/usr/bin/env python3
"""Measures the pacing: the driver's auto-player plays the main game to its last stage, and an
event from its first day to its last stage, on three seeds at once. Writes docs/pacing.csv, which
tools/design/pacing.py draws. Takes under ten minutes."""

import argparse
import csv
import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from params import EVENT_PACE, MAIN_PACE

ROOT = Path(__file__).resolve().parents[2]
SEEDS = (1, 2, 3)
MAIN_STAGES = len(MAIN_PACE)
EVENT_STAGES = len(EVENT_PACE)
# The first day of event 2: the main game must have reached the stage at which events appear.
EVENT = 2
EVENT_START = "2025-03-11T00:00:00Z"
EVENT_ENTRY = """skip 6
wait 2
tap EventEnterButton
until PopupEnterEvent/button
wait 1.5
tap PopupEnterEvent/button
until PopupLegendCard 30
wait 1
tap PopupLegendCard/btnClose
wait 2
"""


def play(drive, assets, game, seed):
    """The stages reached, as rows of the CSV, and the run's last complaint if it failed."""
    if game == 0:
        script, clock = f"play {MAIN_STAGES}\n", []
    else:
        script, clock = EVENT_ENTRY + f"play {EVENT_STAGES}\n", ["--clock", EVENT_START]
    run = subprocess.run([drive, "--assets", assets, "--seed", str(seed), *clock], input=script,
                         capture_output=True, text=True, check=False)
    rows = []
    for line in run.stdout.splitlines():
        answer = json.loads(line)
        if isinstance(answer, dict) and "stage" in answer:
            rows.append({"game": game, "seed": seed, **answer})
    complaint = run.stderr.strip().splitlines()[-1] if run.returncode else ""
    return rows, complaint


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--drive", default=str(ROOT / "build" / "release" / "drive"))
    parser.add_argument("--assets", default=str(ROOT / "assets"))
    parser.add_argument("--out", default=str(ROOT / "docs" / "pacing.csv"))
    args = parser.parse_args()

    runs = [(game, seed) for game in (0, EVENT) for seed in SEEDS]
    with ThreadPoolExecutor(len(runs)) as pool:
        results = list(pool.map(lambda run: play(args.drive, args.assets, *run), runs))
    with open(args.out, "w", newline="") as out:
        writer = csv.DictWriter(out, ["game", "seed", "stage", "played_s", "elapsed_s"])
        writer.writeheader()
        for (game, seed), (rows, complaint) in zip(runs, results):
            writer.writerows(rows)
            if complaint:
                # What was on screen tells why the player stood still.
                reason, _, screen = complaint.partition("; on screen:")
                texts = screen[screen.find("texts:"):][:600]
                print(f"game {game}, seed {seed}: {reason} {texts}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
