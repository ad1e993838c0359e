#!/usr/bin/env python3
"""Turns the measured pacing (docs/pacing.csv) into the table of docs/balance.md, printed, and a chart:
when each stage of the main game is reached, one line per seed, on a logarithmic clock, over the
bands that the campaign aims for. Needs nothing beyond Python."""

import argparse
import csv
import math
import struct
import sys
import zlib
from collections import defaultdict
from pathlib import Path

from params import DAY, HOUR, MAIN_PACE, MINUTE

ROOT = Path(__file__).resolve().parents[2]

# Stage number: the earliest and latest clock time at which it should be reached.
# "Day n" is the n-th 24 hours since the first start, or for an event since its record began.
AIMS = {4: (5 * MINUTE, 15 * MINUTE, "5 to 15 min"), 10: (0, 3 * DAY, "day 1 to 3"),
        30: (19 * DAY, 40 * DAY, "day 20 to 40")}
EVENT_AIMS = {5: (3 * DAY, 8 * DAY, "day 4 to 8")}
TICKS = ((MINUTE, "1 min"), (10 * MINUTE, "10 min"), (HOUR, "1 h"), (6 * HOUR, "6 h"),
         (DAY, "1 d"), (3 * DAY, "3 d"), (10 * DAY, "10 d"), (30 * DAY, "30 d"))
LOWEST, HIGHEST = 20, 60 * DAY
CAMPAIGN_STAGES = len(MAIN_PACE)

WIDTH, HEIGHT = 960, 600
LEFT, RIGHT, TOP, BOTTOM = 90, 150, 50, 60
INK, GRID, PAPER, AIM = (60, 40, 40), (226, 216, 206), (255, 250, 242), (176, 226, 196)
SEED_COLOURS = ((232, 88, 130), (70, 130, 220), (240, 160, 40), (120, 90, 200), (40, 170, 120))

# A 5x7 face of our own, for the few words that the chart needs.
GLYPHS = {
    "0": (".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."),
    "1": ("..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."),
    "2": (".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"),
    "3": ("####.", "....#", "....#", ".###.", "....#", "....#", "####."),
    "4": ("...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."),
    "5": ("#####", "#....", "####.", "....#", "....#", "#...#", ".###."),
    "6": ("..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."),
    "7": ("#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."),
    "8": (".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."),
    "9": (".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."),
    "a": (".....", ".....", ".###.", "....#", ".####", "#...#", ".####"),
    "b": ("#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."),
    "c": (".....", ".....", ".###.", "#....", "#....", "#...#", ".###."),
    "d": ("....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"),
    "e": (".....", ".....", ".###.", "#...#", "#####", "#....", ".###."),
    "f": ("..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."),
    "g": (".....", ".####", "#...#", "#...#", ".####", "....#", ".###."),
    "h": ("#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"),
    "i": ("..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."),
    "k": ("#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."),
    "l": (".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."),
    "m": (".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"),
    "n": (".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"),
    "o": (".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."),
    "p": (".....", ".....", "####.", "#...#", "####.", "#....", "#...."),
    "r": (".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."),
    "s": (".....", ".....", ".####", "#....", ".###.", "....#", "####."),
    "t": (".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."),
    "u": (".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"),
    "v": (".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."),
    "w": (".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."),
    "y": (".....", ".....", "#...#", "#...#", ".####", "....#", ".###."),
    " ": (".....", ".....", ".....", ".....", ".....", ".....", "....."),
    "-": (".....", ".....", ".....", ".###.", ".....", ".....", "....."),
    ".": (".....", ".....", ".....", ".....", ".....", ".##..", ".##.."),
    "(": ("...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."),
    ")": (".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."),
}
SCALE = 2


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [bytearray(bytes(colour) * width) for _ in range(height)]

    def dot(self, x, y, colour, size=1):
        for dy in range(size):
            for dx in range(size):
                px, py = int(x) + dx - size // 2, int(y) + dy - size // 2
                if 0 <= px < self.width and 0 <= py < self.height:
                    self.pixels[py][3 * px:3 * px + 3] = bytes(colour)

    def box(self, x0, y0, x1, y1, colour):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.dot(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, size=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(int(steps) + 1):
            self.dot(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, colour, size)

    def text(self, x, y, words, colour, anchor="left"):
        width = len(words) * 6 * SCALE
        x -= {"left": 0, "middle": width // 2, "right": width}[anchor]
        for n, char in enumerate(words):
            for i, mark in enumerate("".join(GLYPHS[char])):
                if mark == "#":
                    self.box(x + (n * 6 + i % 5) * SCALE, y + (i // 5) * SCALE,
                             x + (n * 6 + i % 5 + 1) * SCALE, y + (i // 5 + 1) * SCALE, colour)

    def png(self):
        rows = b"".join(b"\0" + bytes(row) for row in self.pixels)

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def read_runs(path):
    """Per game and seed, the stage reached and when: (played seconds, clock seconds)."""
    runs = defaultdict(lambda: defaultdict(dict))
    with open(path, newline="") as source:
        for row in csv.DictReader(source):
            game = int(row.get("game") or 0)
            runs[game][row.get("seed") or "1"][int(row["stage"])] = (
                float(row["played_s"]), float(row["elapsed_s"]))
    if not runs.get(0):
        raise SystemExit(f"{path} holds no stage of the main game")
    return runs


def duration_text(seconds):
    """Such as "42 s", "12 min" or "5.5 h"."""
    if seconds < MINUTE:
        return f"{seconds:.0f} s"
    if seconds < HOUR:
        return f"{seconds / MINUTE:.0f} min"
    return f"{seconds / HOUR:.1f} h"


def clock_text(seconds):
    """A duration within the first day, and later the day: "day 3" is the third 24 hours."""
    return duration_text(seconds) if seconds < DAY else f"day {int(seconds // DAY) + 1}"


def table(runs):
    """A Markdown table: per stage and seed the clock time at which it was reached (played time in
    brackets), and the aim where there is one."""
    lines = []
    for game, seeds in sorted(runs.items()):
        names = sorted(seeds)
        lines.append(f"\n{'Main game' if game == 0 else f'Event {game}'}\n")
        lines.append("| Stage | " + " | ".join(f"Seed {seed}" for seed in names) + " | Aim |")
        lines.append("|---:|" + "---:|" * len(names) + "---|")
        for stage in sorted({stage for stages in seeds.values() for stage in stages}):
            cells = []
            for seed in names:
                played, elapsed = seeds[seed].get(stage, (None, None))
                cells.append("-" if elapsed is None else
                             f"{clock_text(elapsed)} ({duration_text(played)})")
            aim = AIMS.get(stage) if game == 0 else EVENT_AIMS.get(stage)
            lines.append(f"| {stage} | " + " | ".join(cells) + f" | {aim[2] if aim else ''} |")
    return "\n".join(lines).lstrip("\n")


def draw(runs):
    canvas = Canvas(WIDTH, HEIGHT, PAPER)
    right, bottom = WIDTH - RIGHT, HEIGHT - BOTTOM
    # The whole campaign, so that a run that stopped short shows as short.
    last_stage = max(CAMPAIGN_STAGES, *(max(stages) for stages in runs.values()))

    def x_of(stage):
        return LEFT + (stage - 1) * (right - LEFT) / max(last_stage - 1, 1)

    def y_of(seconds):
        share = math.log(min(max(seconds, LOWEST), HIGHEST) / LOWEST) / math.log(HIGHEST / LOWEST)
        return bottom - share * (bottom - TOP)

    for stage, (early, late, _) in AIMS.items():
        if stage <= last_stage:
            canvas.box(x_of(stage) - 7, y_of(late), x_of(stage) + 8, y_of(early), AIM)
    for seconds, label in TICKS:
        canvas.line(LEFT, y_of(seconds), right, y_of(seconds), GRID)
        canvas.text(LEFT - 10, y_of(seconds) - 7, label, INK, "right")
    for stage in range(1, last_stage + 1):
        if stage == 1 or stage % 5 == 0:
            canvas.line(x_of(stage), TOP, x_of(stage), bottom, GRID)
            canvas.text(x_of(stage), bottom + 10, str(stage), INK, "middle")
    canvas.line(LEFT, TOP, LEFT, bottom, INK, 2)
    canvas.line(LEFT, bottom, right, bottom, INK, 2)
    canvas.text((LEFT + right) // 2, bottom + 36, "stage reached", INK, "middle")
    canvas.text(LEFT, TOP - 34, "time since the first start (log)", INK)

    for n, (seed, stages) in enumerate(sorted(runs.items())):
        colour = SEED_COLOURS[n % len(SEED_COLOURS)]
        points = [(x_of(stage), y_of(elapsed)) for stage, (_, elapsed) in sorted(stages.items())]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            canvas.line(x0, y0, x1, y1, colour, 2)
        for x, y in points:
            canvas.dot(x, y, colour, 6)
        canvas.box(right + 20, TOP + 10 + 28 * n, right + 36, TOP + 26 + 28 * n, colour)
        canvas.text(right + 44, TOP + 11 + 28 * n, f"seed {seed}", INK)
    legend = TOP + 10 + 28 * len(runs)
    canvas.box(right + 20, legend, right + 36, legend + 16, AIM)
    canvas.text(right + 44, legend + 1, "aim", INK)
    return canvas


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("csv", nargs="?", default=ROOT / "docs" / "pacing.csv")
    parser.add_argument("png", nargs="?", default=ROOT / "docs" / "pictures" / "pacing.png")
    args = parser.parse_args()
    runs = read_runs(args.csv)
    Path(args.png).write_bytes(draw(runs[0]).png())
    print(table(runs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
