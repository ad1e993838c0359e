#!/usr/bin/env python3
"""Tries to break the game: random play, kills, a full disk, and a clock that jumps.

Each part prints what it ran and what it found, and the status is 1 if anything failed.
"""

import argparse
import concurrent.futures
import datetime
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game as g  # noqa: E402

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SAVES = os.path.join(ROOT, "tests", "stress", "saves")
SAVE_NAMES = ("early", "late", "event")

# What a part that cannot run on this machine ends with; the tests count it as skipped.
SKIPPED = 77
SECONDS_IN_DAY = 24 * 3600
SECONDS_IN_YEAR = 365 * SECONDS_IN_DAY


def save_path(name):
    return os.path.join(SAVES, name + ".json")


def say(*words):
    print(*words, flush=True)


# --- Fixtures -----------------------------------------------------------------------------------

def make_saves(args):
    """Plays each fixture's script from an empty folder and keeps what it stored."""
    for name in SAVE_NAMES:
        with tempfile.TemporaryDirectory(prefix="stress-save-") as folder:
            script = os.path.join(SAVES, name + ".drive")
            with open(os.path.join(folder, "log"), "w") as log:
                subprocess.run([args.drive, "--data-dir", os.path.join(folder, "data"), script],
                               check=True, stdout=subprocess.DEVNULL, stderr=log)
            store, _ = g.read_store(os.path.join(folder, "data"))
        kept = {key: value for key, value in sorted(store.items()) if key.startswith("UserData_")}
        with open(save_path(name), "w", encoding="utf-8") as file:
            json.dump(kept, file, indent=1, ensure_ascii=False)
            file.write("\n")
        say(f"{name}: {', '.join(kept)}")
    return 0


# --- Random play --------------------------------------------------------------------------------

def monkey_run(drive, save, seed, inputs, chunk, work, sanitized):
    """Random play from a save; then the player must still be able to get on."""
    folder = os.path.join(work, f"monkey-{save}-{seed}")
    shutil.rmtree(folder, ignore_errors=True)
    data = os.path.join(folder, "data")
    g.load_save(save_path(save), data)
    game = g.Game(drive, data, os.path.join(folder, "log"), seed=seed, sanitized=sanitized)
    problems = []
    try:
        game.send("until Press 120")
        done = 0
        while done < inputs:
            step = min(chunk, inputs - done)
            game.send(f"monkey {step}")
            done += step
            for label, record in (("main: ", game.ask("record 0")), ("current: ", game.ask("record"))):
                problems += g.negative_balances(record, label)
            if problems:
                break
        if not problems:
            bought = g.back_to_floor_and_buy(game)
        stats = game.ask("stats")
    except g.GameFailed as failure:
        game.finish()
        return {"save": save, "seed": seed, "inputs": inputs, "failure": str(failure),
                "sanitizer": g.sanitizer_reports(game.log_path)}
    status = game.finish()
    try:
        for key, record in g.records_of(g.read_store(data)[0]).items():
            problems += g.negative_balances(record, f"stored {key}: ")
    except g.GameFailed as failure:
        problems.append(str(failure))
    reports = g.sanitizer_reports(game.log_path)
    errors = g.logged_errors(game.log_path)
    result = {"save": save, "seed": seed, "inputs": inputs, "status": status,
              "frames": stats["frames"], "errors": errors[:5], "sanitizer": reports,
              "problems": problems}
    if not problems:
        result["bought"] = bought
    if status != 0 or reports or errors or problems:
        result["failure"] = "; ".join(problems + reports[:3] + errors[:3]) or f"status {status}"
    return result


def monkey(args):
    seeds = list(range(args.first_seed, args.first_seed + args.seeds))
    runs = [(SAVE_NAMES[index % len(SAVE_NAMES)], seed) for index, seed in enumerate(seeds)]
    per_run = -(-args.inputs // len(runs))
    say(f"monkey: {per_run * len(runs)} inputs in {len(runs)} runs of {per_run}, "
        f"seeds {seeds[0]}..{seeds[-1]}, {'sanitized' if args.sanitized else 'plain'} driver")
    started = time.monotonic()
    failures = 0
    frames = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(monkey_run, args.drive, save, seed, per_run, args.chunk, args.work,
                               args.sanitized) for save, seed in runs]
        for future in concurrent.futures.as_completed(futures):
            result = future.result()
            frames += result.get("frames", 0)
            if "failure" in result:
                failures += 1
                say(f"  FAILED {result['save']} seed {result['seed']}: {result['failure']}")
            else:
                say(f"  ok {result['save']} seed {result['seed']}: {result['frames']} frames, "
                    f"bought with {result['bought'].rsplit('/', 1)[-1]}")
    say(f"monkey: {len(runs) - failures}/{len(runs)} runs sound, {frames} frames, "
        f"{time.monotonic() - started:.0f} s")
    return 1 if failures else 0


# --- Kills --------------------------------------------------------------------------------------

def latest_stamp(folder):
    """The latest moment at which a stored record was stored."""
    stamps = [int(record.get("LastConnectTime") or 0)
              for record in g.records_of(g.read_store(folder)[0]).values()]
    return max([g.DEFAULT_CLOCK] + [g.ticks_to_time(stamp) for stamp in stamps if stamp])


def kill_chain(drive, chain, kills, work, rng_seed, most_seconds):
    """Kills one game again and again on one data folder, sometimes in the middle of a save."""
    rng = random.Random(rng_seed)
    folder = os.path.join(work, f"kills-{chain}")
    shutil.rmtree(folder, ignore_errors=True)
    data = os.path.join(folder, "data")
    save = SAVE_NAMES[chain % len(SAVE_NAMES)]
    g.load_save(save_path(save), data)
    # The clock goes on from the save's own time, so that every store stamps a later moment.
    clock = latest_stamp(data) + datetime.timedelta(seconds=5)
    journal = os.path.join(data, "prefs.db-journal")
    log = os.path.join(data, "prefs.db-wal")
    figures = {"kills": 0, "in a save": 0, "starts": 0, "reported saves": 0}
    failures = []

    for kill in range(kills):
        stored = g.records_of(g.read_store(data)[0])
        before = {key: g.stable_view(record) for key, record in stored.items()}
        game = g.Game(drive, data, os.path.join(folder, f"log-{kill}"), clock=clock,
                      seed=rng.randrange(1 << 30))
        in_save = rng.random() < 0.4
        deadline = time.monotonic() + rng.uniform(0.02, most_seconds)
        last_stamp = [0]
        stop = threading.Event()

        def play():
            try:
                game.send("until Press 120")
                loaded = game.ask("record 0")
                key = "UserData_Wobbet"
                if key in before and g.stable_view(loaded) != before[key]:
                    failures.append(f"kill {kill}: the start loaded {g.stable_view(loaded)}, "
                                    f"not the stored {before[key]}")
                figures["starts"] += 1
                while not stop.is_set():
                    game.send(f"monkey {rng.randrange(5, 40)}")
                    record = game.ask("record 0")
                    last_stamp[0] = int(record.get("LastConnectTime") or 0)
            except (g.GameFailed, ValueError, OSError):
                pass

        player = threading.Thread(target=play, daemon=True)
        player.start()
        # A commit appends to the log, or rewrites it from its start; a store from before the
        # log is changed to it once, through a rollback journal.
        mark = log_mark(log)
        hit_save = False
        while time.monotonic() < deadline and game.process.poll() is None:
            now = log_mark(log)
            hit_save = os.path.exists(journal) or (now is not None and now[0] > 0 and now != mark)
            mark = now
            if in_save and hit_save:
                break
            time.sleep(0.0002 if in_save else 0.005)
        if game.process.poll() is not None:
            failures.append(f"kill {kill}: the game ended by itself, status "
                            f"{game.process.returncode}: {g.log_tail(game.log_path, 5)}")
            break
        game.kill()
        stop.set()
        player.join(5)
        figures["kills"] += 1
        figures["in a save"] += int(hit_save)

        failure = store_fault_after_kill(data, last_stamp[0], figures)
        if failure:
            failures.append(f"kill {kill}: {failure}")
            break
        clock = max(clock, latest_stamp(data)) + datetime.timedelta(seconds=5)

    if not failures:
        failures += last_start_faults(drive, data, os.path.join(folder, "log-last"), clock, figures)
    return figures, failures


def log_mark(path):
    """The size and the time of change of the store's log, or None while there is none."""
    try:
        status = os.stat(path)
    except FileNotFoundError:
        return None
    return status.st_size, status.st_mtime_ns


def store_fault_after_kill(data, last_stamp, figures):
    """What is wrong with the store that a kill left, or None: nothing may be set aside, and no
    save that the game reported (its stamp `last_stamp`, 0 for none) may be gone."""
    try:
        store, _ = g.read_store(data)
        records = g.records_of(store)
    except g.GameFailed as failure:
        return str(failure)
    damaged = [key for key in store if "_damaged_" in key]
    aside = [name for name in os.listdir(data) if ".damaged" in name]
    if damaged or aside:
        return f"the store set aside {damaged + aside}"
    main = records.get("UserData_Wobbet")
    stamp = int(main.get("LastConnectTime") or 0) if main else 0
    if last_stamp:
        figures["reported saves"] += 1
    if stamp < last_stamp:
        lost = (last_stamp - stamp) / g.TICKS_PER_SECOND
        return f"a save the game had made is gone ({lost:.1f} s of play)"
    return None


def last_start_faults(drive, data, log, clock, figures):
    """The folder of the last kill must load as well."""
    faults = []
    stored = g.records_of(g.read_store(data)[0]).get("UserData_Wobbet")
    game = g.Game(drive, data, log, clock=clock)
    try:
        game.send("until Press 120")
        loaded = game.ask("record 0")
        if stored and g.stable_view(loaded) != g.stable_view(stored):
            faults.append("the last start did not load the stored record")
        figures["starts"] += 1
    except g.GameFailed as failure:
        faults.append(f"the last start failed: {failure}")
    if game.finish() != 0:
        faults.append(f"the last start ended with status {game.process.returncode}")
    return faults


def kills(args):
    chains = args.jobs
    per_chain = -(-args.kills // chains)
    say(f"kills: {per_chain * chains} kills in {chains} folders, up to {args.most_seconds} s "
        f"into each run, about 40 % of them aimed at a save")
    started = time.monotonic()
    totals = {}
    failures = []
    with concurrent.futures.ThreadPoolExecutor(chains) as pool:
        futures = [pool.submit(kill_chain, args.drive, chain, per_chain, args.work,
                               args.seed * 1000 + chain, args.most_seconds)
                   for chain in range(chains)]
        for future in futures:
            figures, found = future.result()
            for key, value in figures.items():
                totals[key] = totals.get(key, 0) + value
            failures += found
    for failure in failures:
        say(f"  FAILED {failure}")
    say(f"kills: {totals.get('kills', 0)} kills, {totals.get('in a save', 0)} during a save, "
        f"{totals.get('starts', 0)} starts checked against the store, "
        f"{totals.get('reported saves', 0)} with a save reported before the kill; "
        f"{len(failures)} failures, {time.monotonic() - started:.0f} s")
    return 1 if failures else 0


# --- A full disk --------------------------------------------------------------------------------

def typed_file_is_whole(path):
    """The typed preference file: its tags, length and checksum agree."""
    if not os.path.exists(path):
        return True
    with open(path, "rb") as file:
        image = file.read()
    if len(image) < 16 or not image.startswith(b"SAVEDATA"):
        return False
    crc = int.from_bytes(image[8:12], "little")
    length = int.from_bytes(image[12:16], "little")
    payload = image[16:]
    return len(payload) == length and zlib.crc32(payload) == crc


def fill(folder):
    """Takes every byte left on the folder's file system."""
    filler = os.path.join(folder, "..", "filler")
    descriptor = os.open(filler, os.O_WRONLY | os.O_CREAT | os.O_APPEND)
    try:
        for size in (65536, 4096, 512, 1):
            try:
                while os.write(descriptor, b"\0" * size) > 0:
                    pass
            except OSError:
                pass
    finally:
        os.close(descriptor)
    return filler


def full_disk_inner(args):
    """Runs inside a mount namespace of its own, on a small file system mounted at `args.mount`.

    A save on a full disk may still find room in the store's log, which a commit reuses once it
    has been copied into the file; so the game may play on after the disk fills. It is filled
    again before the second start, when every save needs room that is not there."""
    problems = []
    data = os.path.join(args.mount, "data")
    g.load_save(save_path("late"), data)
    logs = args.work

    def stored_record():
        store, _ = g.read_store(data)
        return g.records_of(store).get("UserData_Wobbet")

    def check_store(moment, before, exactly):
        """The stored record is `before` or, unless `exactly`, one that the game saved later."""
        record = stored_record()
        if record is None:
            problems.append(f"{moment}: the main record is gone")
        elif exactly and (g.stable_view(record) != g.stable_view(before)
                          or record.get("LastConnectTime") != before.get("LastConnectTime")):
            problems.append(f"{moment}: the stored record is not the last one stored")
        elif int(record.get("LastConnectTime") or 0) < int(before.get("LastConnectTime") or 0):
            problems.append(f"{moment}: a save that was stored is gone")
        if not typed_file_is_whole(os.path.join(data, "xplayerprefs.sav")):
            problems.append(f"{moment}: the typed preference file is damaged")
        if any(".damaged" in name for name in os.listdir(data)):
            problems.append(f"{moment}: the store was set aside")
        return record

    def load_last_save(game, complaint):
        """Waits for the floor of a new start, and checks that it loaded the stored record."""
        stored = stored_record()
        game.send("until Press 120")
        loaded = game.ask("record 0")
        if g.stable_view(loaded) != g.stable_view(stored):
            problems.append(complaint)
        return loaded

    def save_errors(game, status):
        """Whether the game ended with the failed save; anything else that ended it is a fault."""
        errors = g.logged_errors(game.log_path)
        failed = status != 0 and any("cannot" in line for line in errors)
        if status != 0 and not failed:
            problems.append(f"the game ended with status {status}, and no failed save: "
                            f"{errors[:3]}")
        return failed

    game = g.Game(args.drive, data, os.path.join(logs, "full-1.log"), seed=3)
    game.send("until Press 120")
    game.send("monkey 300")
    game.send("away 60")
    kept = game.ask("record 0")
    filler = fill(data)
    game.send("monkey 300")
    game.send("wait 40")
    game.send("away 60")
    game.send("monkey 100")
    status = game.finish()
    failed = save_errors(game, status)
    say(f"  full disk, playing on: status {status}, "
        f"{'the failed save' if failed else 'every save found room in the log'}")
    kept = check_store("after playing on the full disk", kept, exactly=False) or kept

    # What the game's quit gave back, such as its log, is taken too.
    fill(data)
    game = g.Game(args.drive, data, os.path.join(logs, "full-2.log"), seed=4)
    loaded = None
    try:
        loaded = load_last_save(game, "a start on the full disk did not load the last save")
        game.send("monkey 200")
        game.send("wait 40")
    except g.GameFailed as failure:
        say(f"  full disk, starting again: {str(failure).splitlines()[0]}")
    status = game.finish()
    failed = save_errors(game, status)
    say(f"  full disk, starting again: status {status}")
    if loaded is None:
        problems.append("a start on the full disk did not reach the floor")
    if not failed:
        problems.append("with no room at all, a failed save did not end the game with an error")
    check_store("after a start on the full disk", kept, exactly=True)

    os.remove(filler)
    game = g.Game(args.drive, data, os.path.join(logs, "full-3.log"), seed=5)
    load_last_save(game, "with room again, the start did not load the last save")
    game.send("monkey 200")
    game.send("away 60")
    saved = game.ask("record 0")
    status = game.finish()
    record = stored_record() or {}
    if status != 0 or int(record.get("LastConnectTime") or 0) < int(saved["LastConnectTime"]):
        problems.append(f"with room again, saving did not work (status {status})")
    for problem in problems:
        say(f"  FAILED {problem}")
    say(f"full disk: {'sound' if not problems else f'{len(problems)} failures'}")
    return 1 if problems else 0


def full_disk(args):
    """A data folder on a file system of 2 MB, filled while the game plays."""
    os.makedirs(args.work, exist_ok=True)
    mount = tempfile.mkdtemp(prefix="stress-full-", dir=args.work)
    inner = [sys.executable, os.path.abspath(__file__), "full-disk-inner", "--drive", args.drive,
             "--work", args.work, "--mount", mount]
    script = 'mount -t tmpfs -o size=2m tmpfs "$1" && shift && exec "$@"'
    probe = subprocess.run(["unshare", "-rm", "true"], capture_output=True)
    if probe.returncode != 0:
        say("full disk: SKIPPED, this machine will not mount a small file system for a test "
            "(the preference tests cover a full disk by a file size limit)")
        return SKIPPED
    say("full disk: a 2 MB file system of its own, filled while the game plays")
    try:
        return subprocess.run(["unshare", "-rm", "sh", "-c", script, "sh", mount] + inner).returncode
    finally:
        shutil.rmtree(mount, ignore_errors=True)


# --- The clock ----------------------------------------------------------------------------------

ROTATION_START = datetime.datetime(2021, 5, 16, tzinfo=datetime.timezone.utc)
EVENT_DAYS = 8
CYCLE_DAYS = 9


def next_event_end(moment):
    cycle = (moment - ROTATION_START).days // CYCLE_DAYS
    while True:
        end = ROTATION_START + datetime.timedelta(days=cycle * CYCLE_DAYS + EVENT_DAYS)
        if end > moment:
            return end
        cycle += 1


def next_midnight(moment):
    """The next midnight of the local day, which is when the game's day turns."""
    day = moment.astimezone().date() + datetime.timedelta(days=1)
    return datetime.datetime(day.year, day.month, day.day).astimezone()


# Each moves the clock while a window is open: (name, seconds to jump, seconds to run after).
def clock_moves(now):
    return [
        ("back a year", -SECONDS_IN_YEAR, 5),
        ("ten years on", 10 * SECONDS_IN_YEAR, 5),
        ("across midnight", (next_midnight(now) - now).total_seconds() - 20, 60),
        ("across an event's end", (next_event_end(now) - now).total_seconds() - 20, 60),
    ]


def _is_window(path):
    return any(part.startswith(("Popup", "Page")) for part in path.split("/"))


def _windows(ui):
    names = set()
    for item in ui:
        for part in item["path"].split("/"):
            if part.startswith(("Popup", "Page")):
                names.add(part)
    return names


# HUD buttons that leave the game or have nothing to open.
_NOT_WINDOWS = ("Edge", "BtnBG", "BtnBar")


def _start_from(drive, save, folder, sanitized=False):
    shutil.rmtree(folder, ignore_errors=True)
    g.load_save(save_path(save), os.path.join(folder, "data"))
    game = g.Game(drive, os.path.join(folder, "data"), os.path.join(folder, "log"),
                  sanitized=sanitized)
    game.send("until Press 120")
    game.send("wait 3")
    close_windows(game)
    return game


def close_windows(game, most=10):
    for _ in range(most):
        if not _windows(game.ask("ui")):
            return
        game.send("back")
        game.send("wait 1.5")


def open_by_buttons(game, buttons):
    """Taps each button in turn; gives the windows then open, or None if a button is missing."""
    for button in buttons:
        item = next((i for i in game.ask("ui") if i["path"] == button and i["tappable"]), None)
        if item is None:
            return None
        game.send(f'tap "{button}"')
        game.send("wait 2")
    return _windows(game.ask("ui"))


def window_buttons(drive, save, work, depth):
    """The routes of buttons that open a window: from the main screen, and from there on."""
    game = _start_from(drive, save, tempfile.mkdtemp(prefix="clock-", dir=work))
    first = [item["path"] for item in game.ask("ui") if item["tappable"]
             and item["path"].startswith("UI Root/HUD/")
             and item["path"].rsplit("/", 1)[-1] not in _NOT_WINDOWS]
    game.finish()
    routes = [[button] for button in first]
    if depth < 2:
        return routes
    for button in first:
        game = _start_from(drive, save, tempfile.mkdtemp(prefix="clock-", dir=work))
        opened = open_by_buttons(game, [button])
        if opened:
            inner = [item["path"] for item in game.ask("ui") if item["tappable"]
                     and _is_window(item["path"]) and _is_button(item["path"])]
            routes += [[button, path] for path in dict.fromkeys(inner)]
        game.finish()
    return routes


def _is_button(path):
    name = path.rsplit("/", 1)[-1]
    return (name.lower().startswith(("btn", "tab")) and name not in g.CLOSERS
            and name != "btnOK")


def clock_case(drive, save, route, move, work, sanitized):
    """Opens windows by a route of buttons, jumps the clock, and expects a game that goes on."""
    name, jump, run = move
    label = f"{save} {' > '.join(b.rsplit('/', 1)[-1] for b in route) or 'floor'}: {name}"
    folder = tempfile.mkdtemp(prefix="clock-", dir=work)
    game = None
    try:
        game = _start_from(drive, save, folder, sanitized)
        opened = open_by_buttons(game, route)
        if opened is None:
            game.finish()
            return label, None, "a button of the route is gone"
        opened = ", ".join(sorted(opened)) or "nothing"
        game.send(f"away {jump:.0f}")
        game.send(f"wait {run}")
        game.ask("stats")
        g.back_to_floor_and_buy(game)
        game.ask("stats")
    except g.GameFailed as failure:
        if game is not None:
            game.finish()
        return label, "?", str(failure)
    status = game.finish()
    problems = g.sanitizer_reports(game.log_path) + g.logged_errors(game.log_path)
    if status != 0:
        problems.insert(0, f"status {status}")
    return label, opened, "; ".join(problems[:4])


def clock_restart_case(drive, save, jump, work, sanitized):
    """The clock moved while the game was closed."""
    label = f"{save} restart {jump / SECONDS_IN_YEAR:+.0f} years"
    folder = tempfile.mkdtemp(prefix="clock-", dir=work)
    shutil.rmtree(folder, ignore_errors=True)
    g.load_save(save_path(save), os.path.join(folder, "data"))
    game = g.Game(drive, os.path.join(folder, "data"), os.path.join(folder, "log"),
                  sanitized=sanitized)
    try:
        game.send("until Press 120")
        game.send("monkey 50")
        game.send(f"restart {jump:.0f}")
        game.send("until Press 120")
        game.send("wait 5")
        g.back_to_floor_and_buy(game)
        game.ask("stats")
    except g.GameFailed as failure:
        game.finish()
        return label, "", str(failure)
    status = game.finish()
    problems = g.sanitizer_reports(game.log_path) + g.logged_errors(game.log_path)
    if status != 0:
        problems.insert(0, f"status {status}")
    return label, "", "; ".join(problems[:4])


def clock(args):
    cases = []
    for save in args.saves.split(","):
        routes = [[]] + window_buttons(args.drive, save, args.work, args.depth)
        for move in clock_moves(g.DEFAULT_CLOCK):
            for route in routes:
                cases.append((clock_case, (args.drive, save, route, move, args.work,
                                           args.sanitized)))
        for jump in (-SECONDS_IN_YEAR, 10 * SECONDS_IN_YEAR):
            cases.append((clock_restart_case, (args.drive, save, jump, args.work, args.sanitized)))
    say(f"clock: {len(cases)} cases: each window open (those of the main screen, and those they "
        f"open), then the clock a year back, ten years on, across midnight and across an "
        f"event's end; and the same jumps while the game was closed")
    started = time.monotonic()
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(run, *case) for run, case in cases]
        for future in futures:
            label, opened, problem = future.result()
            if opened is None:
                say(f"  skipped {label}: {problem}")
            elif problem:
                failures += 1
                say(f"  FAILED {label} (open: {opened}): {problem}")
            elif args.verbose:
                say(f"  ok {label} (open: {opened})")
    say(f"clock: {len(cases) - failures}/{len(cases)} cases sound, "
        f"{time.monotonic() - started:.0f} s")
    return 1 if failures else 0


# --- Fuzzing -----------------------------------------------------------------------------------

FUZZ_TARGETS = ("record", "table", "typed_preferences", "replies")
FUZZ_SEEDS = os.path.join(ROOT, "tests", "fuzz", "corpus")


def fuzz_one(folder, target, seconds, work):
    """Runs one fuzzer for a time; gives its figures and what it found."""
    corpus = os.path.join(work, "corpus", target)
    findings = os.path.join(work, "findings", target)
    os.makedirs(corpus, exist_ok=True)
    os.makedirs(findings, exist_ok=True)
    seeds = [os.path.join(FUZZ_SEEDS, target)]
    if target == "table":
        seeds.append(os.path.join(ROOT, "assets", "Metas"))
    command = [os.path.join(folder, f"{target}_fuzz"), f"-max_total_time={seconds}",
               "-print_final_stats=1", "-max_len=65536", "-timeout=20", "-rss_limit_mb=4096",
               f"-artifact_prefix={findings}/", corpus] + seeds
    environment = dict(os.environ, **g.SANITIZER_OPTIONS)
    # Memory, where it can be had: the targets write and sync files for every input.
    memory = "/dev/shm" if os.path.isdir("/dev/shm") else None
    with tempfile.TemporaryDirectory(prefix=f"fuzz-{target}-", dir=memory) as scratch:
        environment["TMPDIR"] = scratch
        with open(os.path.join(work, f"{target}.log"), "w") as log:
            status = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT,
                                    env=environment).returncode
    figures = {}
    with open(os.path.join(work, f"{target}.log"), errors="replace") as log:
        for line in log:
            if line.startswith("stat::"):
                name, _, value = line[len("stat::"):].partition(":")
                figures[name.strip()] = value.strip()
            elif "cov:" in line and ("DONE" in line or "pulse" in line):
                figures["last"] = line.strip()
    found = sorted(os.listdir(findings))
    return target, status, figures, found


def fuzz(args):
    say(f"fuzz: {', '.join(FUZZ_TARGETS)}, {args.seconds} s each")
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(fuzz_one, args.fuzzers, target, args.seconds, args.work)
                   for target in FUZZ_TARGETS]
        for future in futures:
            target, status, figures, found = future.result()
            runs = figures.get("number_of_executed_units", "?")
            coverage = figures.get("last", "").split("cov:")[-1].split()[0] if "cov:" in \
                figures.get("last", "") else "?"
            corpus = len(os.listdir(os.path.join(args.work, "corpus", target)))
            if status != 0 or found:
                failures += 1
                say(f"  FAILED {target}: status {status}, findings {found}; see "
                    f"{os.path.join(args.work, target + '.log')}")
            else:
                say(f"  ok {target}: {runs} inputs run, coverage {coverage}, corpus {corpus}, "
                    f"no finding")
    return 1 if failures else 0


# --- Command line -------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parts = parser.add_subparsers(dest="part", required=True)

    def part(name, run, help_text):
        sub = parts.add_parser(name, help=help_text)
        sub.add_argument("--drive", required=True, help="the driver to run")
        sub.add_argument("--work", default=os.path.join(tempfile.gettempdir(), "cakeworks-stress"),
                         help="where the data folders and logs go")
        sub.add_argument("--jobs", type=int, default=4)
        sub.set_defaults(run=run)
        return sub

    part("make-saves", make_saves, "plays the fixtures' scripts and stores their saves")
    sub = part("monkey", monkey, "random play from the saves")
    sub.add_argument("--inputs", type=int, default=1_000_000)
    sub.add_argument("--seeds", type=int, default=21)
    sub.add_argument("--first-seed", type=int, default=1)
    sub.add_argument("--chunk", type=int, default=2000, help="inputs between two balance checks")
    sub.add_argument("--sanitized", action="store_true", help="the driver has sanitizers")
    sub = part("kills", kills, "kills at random moments, and during saves")
    sub.add_argument("--kills", type=int, default=500)
    sub.add_argument("--seed", type=int, default=1)
    sub.add_argument("--most-seconds", type=float, default=3.0)
    part("full-disk", full_disk, "fills the disk while the game plays")
    sub = part("full-disk-inner", full_disk_inner, argparse.SUPPRESS)
    sub.add_argument("--mount", required=True)
    sub = part("clock", clock, "jumps of the clock with each window open")
    sub.add_argument("--saves", default="late,event")
    sub.add_argument("--depth", type=int, default=2, help="1: windows of the main screen only")
    sub.add_argument("--sanitized", action="store_true")
    sub.add_argument("--verbose", action="store_true")
    sub = parts.add_parser("fuzz", help="coverage-guided fuzzing of what the game reads")
    sub.add_argument("--fuzzers", required=True, help="the folder of the fuzz targets")
    sub.add_argument("--seconds", type=int, default=600)
    sub.add_argument("--work", default=os.path.join(tempfile.gettempdir(), "cakeworks-fuzz"))
    sub.add_argument("--jobs", type=int, default=4)
    sub.set_defaults(run=fuzz, drive=None)
    args = parser.parse_args()
    if args.drive:
        args.drive = os.path.realpath(args.drive)
    os.makedirs(args.work, exist_ok=True)
    return args.run(args)


if __name__ == "__main__":
    sys.exit(main())
