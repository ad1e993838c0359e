#!/usr/bin/env python3
"""Writes late_floor.json: the main game's record at the last stage, every line open, bought up and
managed, for scripts/bench.

Usage: bench/make_late_floor.py [DRIVE]

The driver starts the game at the last stage, so that the record is one that the game itself wrote;
the lines, levels and cards a late player would have bought are then filled in.
"""

import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAST_STAGE = 30
PRESS_CARD = 50001
LINE_LEVEL = 180
PRESS_LEVEL = 45
GOLD = "4" + "0" * 30


def stage_row(stage_idx):
    rows = json.loads((ROOT / "assets/Metas/Stage.json").read_text())
    return next(row for row in rows if row["idx"] == str(stage_idx))


def pairs(text):
    """'(a:b);(c:d)' as [(a, b), (c, d)]."""
    return [tuple(int(n) for n in part.strip("()").split(":")) for part in text.split(";")]


def record_at_last_stage(drive):
    with tempfile.TemporaryDirectory() as folder:
        answers = subprocess.run(
            [drive, "--data-dir", folder],
            input=f"skip {LAST_STAGE}\nrecord 0\n",
            capture_output=True, text=True, check=True).stdout
    return json.loads(answers.splitlines()[-1])


def fill_in(record):
    stage = record["CurrentStageData"]
    managers = pairs(stage_row(stage["Idx"])["manager_lv"])
    lines = stage["FactoryDatas"]
    if len(lines) != len(managers):
        sys.exit(f"the stage has {len(lines)} lines and {len(managers)} manager levels")

    record["cards"] = {str(PRESS_CARD): card(PRESS_CARD, 1, 0)}
    record["inventory"] = {str(PRESS_CARD): {"Count": 1}}
    for layer, (card_idx, level) in enumerate(managers, start=1):
        line = lines[str(layer)]
        line.update(IsOpened=True, Level=LINE_LEVEL, ManagerIdx=card_idx,
                    SlotOpens=[True] * len(line["SlotOpens"]))
        record["cards"][str(card_idx)] = card(card_idx, level, layer)
        record["inventory"][str(card_idx)] = {"Count": 1}
    record["OpenedFactoryIdxes"] = [lines[str(layer)]["Idx"] for layer in range(1, len(lines) + 1)]
    stage.update(CreateManagerIdx=PRESS_CARD, CreateFactoryLevel=PRESS_LEVEL, strGold=GOLD)
    return record


def card(idx, level, layer):
    return {"Idx": idx, "Level": level, "FactoryLayer": layer, "IsNew": False, "_gameType": 0}


def main():
    drive = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build/release/drive")
    record = fill_in(record_at_last_stage(drive))
    out = ROOT / "bench/late_floor.json"
    out.write_text(json.dumps(record, separators=(",", ":")) + "\n")
    print(f"wrote {out.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
