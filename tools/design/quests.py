"""Each stage's quests. All sizes follow from the stage's goal, so one number sets its length."""

from collections import namedtuple
from fractions import Fraction

import catalog
import chests
import curves
import params

ANY_LINE = -1

# Quest type and the stem of its text keys, in the order of the game's type numbers.
_TEXT_STEMS = {
    "UPGRADE_MACHINE": "upgrade", "SLOT_ADDSLOT": "slot", "EQUIP_MANAGER": "hire",
    "JUMP_MACHINE": "milestone", "SELLCAKE": "sell", "ADD_GOLD": "earn", "USE_GOLD": "spend",
    "ADD_CARD": "cards", "ADD_ITEM_10200": "collect_nuts", "USE_ITEM_10200": "spend_nuts",
    "UPGRADE_CARD": "card_level", "EQUIP_MANAGER_MOLD": "press_hire", "UPGRADE_MOLD": "press",
}


class Quest(namedtuple("Quest", "type count line", defaults=(ANY_LINE,))):
    @property
    def id(self):
        return 60000 + 100 * list(_TEXT_STEMS).index(self.type) + max(0, self.line)


def _lesson(stage):
    """The guides of the first three stages wait for these quests, in this order."""
    goal = curves.pace(stage).goal
    return (
        [Quest("SELLCAKE", 2)],
        [Quest("UPGRADE_MACHINE", 9, 1), Quest("UPGRADE_MOLD", 2),
         Quest("UPGRADE_MACHINE", goal - 1, 2)],
        [Quest("EQUIP_MANAGER_MOLD", 1), Quest("EQUIP_MANAGER", 1, 1), Quest("EQUIP_MANAGER", 1, 2),
         Quest("SLOT_ADDSLOT", 2), Quest("SELLCAKE", 5), Quest("UPGRADE_MACHINE", goal - 1, 3)],
    )[stage.number - 1]


class _Planner:
    """Makes quests that cost a given share of what the stage's last quest costs."""

    def __init__(self, stage):
        self.stage = stage
        self.last = len(stage.machines)
        self.lines = range(1, self.last + 1)
        self.goal = curves.pace(stage).goal
        self.budget = curves.cost_of_level(self.last, self.goal)

    def gold(self, share):
        return self.budget * Fraction(share)

    def levels(self, share):
        """Every line's level, when they split the share between them."""
        return [curves.level_within(line, self.gold(share) / self.last) for line in self.lines]

    def upgrade(self, line, share):
        level = curves.level_within(line, self.gold(share))
        return Quest("UPGRADE_MACHINE", max(5, level // 5 * 5) - 1, line)

    def upgrade_all(self, share):
        return Quest("UPGRADE_MACHINE", curves.tidy(sum(self.levels(share)) - self.last, 2))

    def milestones(self, share):
        return Quest("JUMP_MACHINE", sum(map(curves.milestones_reached, self.levels(share))))

    def slots(self, share):
        return Quest("SLOT_ADDSLOT", sum(curves.extra_slots_within(line, self.gold(share))
                                         for line in self.lines))

    def press(self, share):
        return Quest("UPGRADE_MOLD", curves.press_level_within(self.gold(share)) - 1)

    def amount(self, quest_type, share):
        return Quest(quest_type, curves.tidy(self.gold(share), 2))

    def card_quests(self):
        """The chests of the three quests before them are enough for the first two."""
        chest = chests.quest_chest(self.stage)
        return (Quest("ADD_CARD", 3 * chest.cards), Quest("ADD_ITEM_10200", 3 * chest.nuts),
                Quest("UPGRADE_CARD", 1), Quest("USE_ITEM_10200", 2 * chest.nuts))

    def steps(self):
        """From first to last: the fewest quests a stage needs to have the step, and its forms."""
        last = self.last
        return (
            (1, (Quest("EQUIP_MANAGER_MOLD", 1), Quest("UPGRADE_MACHINE", 24, 1),
                 Quest("SLOT_ADDSLOT", 2, 1))),
            (1, (self.press("0.001"), Quest("EQUIP_MANAGER", last))),
            (1, (self.upgrade(last - 1, "0.01"), self.slots("0.01"))),
            (6, self.card_quests()),
            (1, (Quest("SELLCAKE", 5 * last),)),
            (8, (self.amount("USE_GOLD", "0.03"), self.press("0.02"))),
            (7, (self.milestones("0.1"), self.upgrade_all("0.1"))),
            (9, (self.upgrade(last, "0.2"), self.upgrade(last - 1, "0.15"))),
            (10, (self.amount("ADD_GOLD", "0.6"), self.amount("USE_GOLD", "0.6"))),
            (1, (Quest("UPGRADE_MACHINE", self.goal - 1, last),)),
        )


def of(stage):
    if not stage.game_type and stage.number <= chests.MANAGER_LESSON:
        return _lesson(stage)
    wanted = curves.pace(stage).quests
    steps = [forms for fewest, forms in _Planner(stage).steps() if wanted >= fewest]
    return [forms[(stage.number - 1) % len(forms)] for forms in steps]


def _row(quest):
    stem = f"quest_{_TEXT_STEMS[quest.type]}"
    named = stem if quest.line == ANY_LINE else f"{stem}_line"
    return {
        "idx": quest.id,
        "quest_type": quest.type,
        "quest_idx": quest.line,
        # Any other quest that counted only while on show could miss its one chance.
        "process_type": "REALTIME" if quest.type == "SELLCAKE" else "ACCURE",
        "quest_text1": f"{named}_bar",
        "quest_text2": f"{named}_text",
        "quest_text3": f"{named}_title",
    }


def tables():
    used = {quest.id: quest for stage in catalog.ALL_STAGES for quest in of(stage)}
    return {"Quest": [_row(used[quest_id]) for quest_id in sorted(used)]}
