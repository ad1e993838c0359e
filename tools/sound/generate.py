#!/usr/bin/env python3
"""Synthesises the music and the effects into assets/Sounds/."""

import argparse
import sys
from pathlib import Path

import effects
import music

SOUNDS_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Sounds"

# Each sound and its peak. Those heard most often are the softest, and the music with any three
# effects over it stays within full scale.
SOUNDS = {
    "bgm_01": (music.theme, 0.25),
    "tap_01": (effects.tap, 0.18),
    "press_01": (effects.press, 0.2),
    "sale_01": (effects.sale, 0.1),
    "levelup_01": (effects.level_up, 0.22),
    "chest_01": (effects.chest, 0.25),
    "reward_01": (effects.reward, 0.22),
    "clear_01": (effects.clear, 0.25),
    "spin_01": (effects.spin, 0.16),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail on stale files")
    check = parser.parse_args().check

    status = 0
    for name, (compose, peak) in SOUNDS.items():
        path, data = SOUNDS_FOLDER / f"{name}.wav", compose().wav(peak)
        if not check:
            SOUNDS_FOLDER.mkdir(exist_ok=True)
            path.write_bytes(data)
        elif not path.is_file() or path.read_bytes() != data:
            print(
                f"assets/Sounds/{path.name} is stale: run tools/sound/generate.py", file=sys.stderr
            )
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
