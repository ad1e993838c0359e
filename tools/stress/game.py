"""One run of the game under the driver, spoken to a line at a time, and the saves it leaves."""

import datetime
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import tempfile

# The driver's clock when it is given none.
DEFAULT_CLOCK = datetime.datetime(2025, 3, 5, 12, tzinfo=datetime.timezone.utc)
TICKS_PER_SECOND = 10_000_000
_TICKS_AT_1970 = 621_355_968_000_000_000

GOLD = 10100
# What the checks give the player before buying, so that an empty purse proves nothing.
CHECK_GOLD = 2_000_000_000
# When that buys nothing, each further gift makes the purse a thousand times fuller: late prices
# are far beyond any fixed sum, and a player who cannot pay yet only has to wait for the gold.
GIFT_FACTOR = 1000
MOST_GIFTS = 6

SANITIZER_OPTIONS = {
    "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0:exitcode=66",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
    "LSAN_OPTIONS": "exitcode=66",
}


class GameFailed(Exception):
    pass


def clock_text(moment):
    return moment.astimezone(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def ticks_to_time(ticks):
    seconds = (ticks - _TICKS_AT_1970) / TICKS_PER_SECOND
    return datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc)


def read_store(folder):
    """The preference store of a data folder, as the game would find it on its next start.

    A copy is read, with the log or the journal that a killed game may have left, so that the
    log is read here and a journal rolled back exactly as the game would, without touching the
    folder itself. The log's index is not copied: it is made again from the log.
    """
    source = os.path.join(folder, "prefs.db")
    if not os.path.exists(source):
        return {}, False
    with tempfile.TemporaryDirectory(prefix="stress-store-") as scratch:
        had_journal = False
        for suffix in ("", "-wal", "-journal"):
            if os.path.exists(source + suffix):
                shutil.copyfile(source + suffix, os.path.join(scratch, "prefs.db" + suffix))
                had_journal |= suffix != ""
        connection = sqlite3.connect(os.path.join(scratch, "prefs.db"))
        try:
            check = connection.execute("PRAGMA integrity_check").fetchone()[0]
            if check != "ok":
                raise GameFailed(f"the store in {folder} is damaged: {check}")
            tables = connection.execute(
                "SELECT name FROM sqlite_master WHERE type='table' AND name='prefs'").fetchall()
            if not tables:
                return {}, had_journal
            return dict(connection.execute("SELECT key, value FROM prefs")), had_journal
        finally:
            connection.close()


def write_store(folder, values):
    os.makedirs(folder, exist_ok=True)
    connection = sqlite3.connect(os.path.join(folder, "prefs.db"))
    with connection:
        connection.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)")
        connection.executemany("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)",
                               values.items())
    connection.close()


def load_save(path, folder):
    """Makes a data folder from a save fixture: the preference keys and their values."""
    with open(path, encoding="utf-8") as file:
        write_store(folder, json.load(file))


def records_of(store):
    """The stored records by key, each read as JSON; a text that does not read is a failure."""
    records = {}
    for key, value in store.items():
        # An event's box time is a plain number stored beside its record, not a record.
        if not key.startswith("UserData_") or "_damaged_" in key or key.endswith("_boxTime"):
            continue
        try:
            record = json.loads(value)
        except (TypeError, ValueError) as error:
            raise GameFailed(f"stored {key} is no JSON: {error}") from error
        if not isinstance(record, dict):
            raise GameFailed(f"stored {key} is no record")
        records[key] = record
    return records


def negative_balances(record, where=""):
    """The amounts of a record that have gone below zero."""
    found = []
    stage = record.get("CurrentStageData") or {}
    amounts = {"gold": stage.get("strGold")}
    for item, entry in (record.get("inventory") or {}).items():
        amounts[f"item {item}"] = (entry or {}).get("Count")
    event = record.get("EventData") or {}
    for name in ("strPoint", "strPointBox", "strPointPassValue"):
        amounts[name] = event.get(name)
    amounts["racePoint"] = (record.get("raceData") or {}).get("racePoint")
    for quest in stage.get("quests") or []:
        amounts[f"quest {quest.get('Order')}"] = quest.get("strCurCount")
    for name, amount in amounts.items():
        if amount is None or amount == "":
            continue
        try:
            if int(str(amount)) < 0:
                found.append(f"{where}{name} = {amount}")
        except ValueError:
            found.append(f"{where}{name} is not a number: {amount!r}")
    return found


def _lines(stage):
    lines = stage.get("FactoryDatas") or {}
    return [line for line in (lines.values() if isinstance(lines, dict) else lines)
            if isinstance(line, dict)]


def progress_of(record):
    """What buying adds to: line levels, opened lines and slots, the press's level, and the level
    of an event's point station."""
    stage = record.get("CurrentStageData") or {}
    event = record.get("EventData") or {}
    total = int(stage.get("CreateFactoryLevel") or 0) + int(event.get("pointLevel") or 0)
    for line in _lines(stage):
        total += int(line.get("Level") or 0) + int(bool(line.get("IsOpened")))
        slots = line.get("SlotOpens") or []
        total += sum(1 for slot in slots if slot) if isinstance(slots, list) else 0
    return total


def stable_view(record):
    """The parts of a record that nothing changes at start-up, to tell one save from another."""
    stage = record.get("CurrentStageData") or {}
    return {
        "stage": stage.get("Idx"),
        "lines": [(line.get("Idx"), line.get("Level"), line.get("IsOpened"))
                  for line in _lines(stage)],
        "press": stage.get("CreateFactoryLevel"),
        "quests cleared": stage.get("QuestClearCount"),
        "all quests cleared": record.get("TotalQuestClearCount"),
        "cards": sorted((card.get("Idx"), card.get("Level")) for card in
                        (record.get("cards") or {}).values()) if isinstance(
                            record.get("cards"), dict) else record.get("cards"),
        "tutorial": record.get("TutorialFlag"),
    }


class Game:
    """A driver process that takes commands one at a time."""

    def __init__(self, drive, folder, log_path, clock=None, seed=None, settings=(),
                 sanitized=False):
        command = [drive, "--data-dir", folder]
        if clock is not None:
            command += ["--clock", clock_text(clock)]
        if seed is not None:
            command += ["--seed", str(seed)]
        for setting in settings:
            command += ["--set", setting]
        environment = dict(os.environ)
        if sanitized:
            environment.update(SANITIZER_OPTIONS)
        self.log_path = log_path
        self.log = open(log_path, "w", encoding="utf-8")
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log, text=True, bufsize=1, env=environment)
        self.ended = False

    def send(self, line):
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            self.fail(f"the game ended before \"{line}\"")

    def ask(self, line):
        """Sends a command that answers, and gives its answer."""
        self.send(line)
        answer = self.process.stdout.readline()
        if not answer:
            self.fail(f"the game ended during \"{line}\"")
        return json.loads(answer)

    def fail(self, problem):
        status = self.process.wait()
        self.ended = True
        self.log.close()
        raise GameFailed(f"{problem} (status {status}): {log_tail(self.log_path)}")

    def finish(self):
        """Quits normally; gives the exit status."""
        if self.ended:
            return self.process.returncode
        try:
            self.process.stdin.close()
        except OSError:
            pass
        self.process.stdout.read()
        status = self.process.wait()
        self.ended = True
        self.log.close()
        return status

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.ended = True
        self.log.close()


def log_tail(path, lines=12):
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            return "".join(file.readlines()[-lines:])
    except OSError:
        return ""


def logged_errors(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        return [line.rstrip() for line in file if line.startswith("[error]")]


def sanitizer_reports(path):
    markers = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
               "SUMMARY: UndefinedBehaviorSanitizer", "SUMMARY: AddressSanitizer")
    with open(path, encoding="utf-8", errors="replace") as file:
        return [line.rstrip() for line in file if any(marker in line for marker in markers)]


# --- Back to the floor ------------------------------------------------------------------------

_WINDOW = "/Popup"
# Buttons that close a window or move it on; the quit question's "OK" is not among them.
CLOSERS = ("btnClose", "BtnClose", "BtnExit", "BtnTouch", "BtnSkip", "btnNext", "btnNo",
           # A finished event's window stays until its leftovers are brought home.
           "exchangeButton")
_BUY_BUTTONS = ("btnUpgrade", "OpenLineTap")


def _tappable(ui):
    return [item for item in ui if item["tappable"]]


def _buy_buttons(ui):
    """Level buttons first; then the taps that open lines, of which only the next line's works."""
    found = [item for item in _tappable(ui) if item["path"].startswith(("Floor/", "FactoryUI/"))
             and item["path"].rsplit("/", 1)[-1] in _BUY_BUTTONS]
    return sorted(found, key=lambda item: (not item["path"].endswith("btnUpgrade"), item["path"]))


def _purse(game):
    stage = game.ask("record").get("CurrentStageData") or {}
    return int(stage.get("strGold") or 0)


def _centre(item):
    x, y, width, height = item["rect"]
    return x + width / 2, y + height / 2


# Finger strokes that move the floor one way and then the other.
_PANS = ["drag 375 400 375 1000"] * 6 + ["drag 375 1000 375 400"] * 12


def _try_to_buy(game, buttons, tried):
    for button in buttons:
        before = progress_of(game.ask("record"))
        game.send(f'tap "{button["path"]}"')
        game.send("wait 1")
        if progress_of(game.ask("record")) > before:
            return button["path"]
        tried.add(button["path"])
    return None


def back_to_floor_and_buy(game, most_steps=50):
    """Plays as a player who wants to get on: closes windows with the back key, follows the
    lessons, moves the floor, and buys a level or a line. Fails when it cannot."""
    # Level buttons that cannot be paid for cannot be tapped.
    game.send(f"give {GOLD} {CHECK_GOLD}")
    game.send("wait 1")
    gifts = 1
    pans = 0
    backs = 0
    tried = set()
    for _ in range(most_steps):
        ui = game.ask("ui")
        buttons = [button for button in _buy_buttons(ui) if button["path"] not in tried]
        if buttons:
            bought = _try_to_buy(game, buttons, tried)
            if bought:
                return bought
            continue
        tappable = _tappable(ui)
        lesson = next((item for item in tappable if item["path"].endswith("/Cover")), None)
        if lesson is not None:
            game.send("tap {} {}".format(*_centre(lesson)))
            game.send("wait 2")
        elif not any(_WINDOW in item["path"] for item in ui) and gifts < MOST_GIFTS:
            game.send(f"give {GOLD} {max(CHECK_GOLD, _purse(game) * GIFT_FACTOR)}")
            game.send("wait 1")
            gifts += 1
            tried.clear()
        elif not any(_WINDOW in item["path"] for item in ui) and pans < len(_PANS):
            # The floor shows, but has been moved away from its buttons.
            game.send(_PANS[pans])
            game.send("wait 1")
            pans += 1
            tried.clear()
        else:
            # The back key first, as a player would; some windows only close by their buttons.
            closer = next((item for item in tappable if _WINDOW in item["path"]
                           and item["path"].rsplit("/", 1)[-1] in CLOSERS), None)
            backs += 1
            if closer is not None and backs % 2 == 0:
                game.send(f'tap "{closer["path"]}"')
            else:
                game.send("back")
            game.send("wait 1.5")
    shown = [item["path"] for item in _tappable(game.ask("ui"))]
    raise GameFailed(f"nothing could be bought, of {sorted(tried)}; tappable: {shown}")
