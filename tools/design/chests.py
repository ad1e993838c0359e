"""Chests, the card pools they draw from, and the seat levels that their sure copies pay for."""

from collections import Counter, namedtuple
from functools import cache
from itertools import accumulate

import catalog
import curves
import ids
import params

# `sure` holds (card or pool, copies); `cards` counts them too, and the rest come from `pool`.
Chest = namedtuple("Chest", "id picture name_key nuts cards sure pool can_double")

STAGE_POOL = 0  # Stands for the pool of the stage that the player is on.
POOL_TOTAL = 10000
MANAGER_LESSON = 3  # The main stage that teaches seating and levelling managers.
MANAGER, MACHINE, SLOT = 0, 1, 2  # Positions in catalog.cards_of().

_EVENT_STAGES = catalog.EVENTS[0].stages
_EVENT_TWINS = {ids.EVENT_RARE_CHEST: ids.RARE_CHEST, ids.EVENT_EPIC_CHEST: ids.EPIC_CHEST,
                ids.EVENT_LEGEND_CHEST: ids.LEGEND_CHEST}
_GRADE_ICONS = {"MANAGER": "icon_card_normal", "MACHINE": "icon_card_rare",
                "SLOT": "icon_card_unique", "SPECIAL": "icon_card_legend"}


def _campaign(stage):
    return _EVENT_STAGES if stage.game_type else catalog.MAIN_STAGES


def _card(stage, line, position):
    return catalog.cards_of(stage.machines[line - 1])[position].id


def _managers(stage):
    return [catalog.cards_of(machine)[MANAGER].id for machine in stage.machines]


def _drops(stage, kind):
    first_stages = params.EVENT_GRADE_FROM_STAGE if stage.game_type else params.GRADE_FROM_STAGE
    return stage.number >= first_stages[kind]


def _stage_chest(chest_id, picture, stage, size, manager, extra):
    sure = ((manager, curves.grown(size.manager, stage)), (extra, curves.grown(size.extra, stage)))
    sure = tuple(line for line in sure if line[0])
    random_cards = curves.grown(size.random_cards, stage) if _drops(stage, "MANAGER") else 0
    return Chest(chest_id, picture, f"chest_{picture.lower()}", curves.grown(size.nuts, stage),
                 random_cards + sum(copies for _, copies in sure), sure, ids.stage_pool(stage),
                 can_double=_drops(stage, "MANAGER"))


def quest_chest(stage):
    """Feeds the last line, which earns nearly everything, so that luck moves the pace little."""
    last = len(stage.machines)
    if stage.number == (1 if stage.game_type else MANAGER_LESSON):
        cards = _managers(stage)[:2]
    elif _drops(stage, "MACHINE"):
        cards = _card(stage, last, MANAGER), _card(stage, last, MACHINE)
    else:
        cards = None, None
    size = params.EVENT_QUEST_CHEST if stage.game_type else params.QUEST_CHEST
    return _stage_chest(ids.quest_chest(stage), "Quest_Box", stage, size, *cards)


def clear_chest(stage):
    """Prepares the next stage: it holds the manager that the player is shortest of."""
    campaign = _campaign(stage)
    following = campaign[min(stage.number, len(campaign) - 1)]
    owned = _sure_copies_on_arrival(stage) + _sure_copies_of_quests(stage)
    manager = min(_managers(following), key=lambda card: owned[card])
    if stage.game_type:
        extra = ids.KEEPER
    elif _drops(following, "SLOT"):
        extra = _card(following, len(following.machines), SLOT)
    elif following.number == MANAGER_LESSON:
        extra = catalog.PRESS_MANAGER.id
    else:
        extra = None
    size = params.EVENT_CLEAR_CHEST if stage.game_type else params.CLEAR_CHEST
    return _stage_chest(ids.clear_chest(stage), "Stage_Box", stage, size,
                        manager if _drops(following, "MANAGER") else None, extra)


def _sure_copies_of_quests(stage):
    chest, quests = quest_chest(stage), curves.pace(stage).quests
    copies = Counter({card: count * quests for card, count in chest.sure})
    pool = _stage_weights(stage)
    if len(pool) == 1:
        copies.update({card: (chest.cards - sum(dict(chest.sure).values())) * quests
                       for card in pool})
    return copies


@cache
def _sure_copies_on_arrival(stage):
    if stage.number == 1:
        return Counter()
    before = _campaign(stage)[stage.number - 2]
    return (_sure_copies_on_arrival(before) + _sure_copies_of_quests(before)
            + Counter(dict(clear_chest(before).sure)))


def seats(stage):
    """Per line, its manager and the level that the seat asks for."""
    if not stage.game_type and stage.number == MANAGER_LESSON:
        return [(card, 2 if line == 0 else 1) for line, card in enumerate(_managers(stage))]
    every = params.EVENT_STAGES_PER_SEAT_LEVEL if stage.game_type else params.STAGES_PER_SEAT_LEVEL
    totals = list(accumulate(params.GRADES["MANAGER"].copies))
    owned = _sure_copies_on_arrival(stage)
    return [(card, 1 + min(stage.number // every, sum(total <= owned[card] for total in totals)))
            for card in _managers(stage)]


def _shop_chest(chest_id):
    in_event = chest_id in _EVENT_TWINS
    shown_as = _EVENT_TWINS.get(chest_id, chest_id)
    size = params.SHOP_CHESTS[shown_as]
    sure = tuple((ids.grade_pool(kind, in_event), copies) for kind, copies in size.sure)
    return Chest(chest_id, size.picture, f"str_chest_name_{shown_as}", size.nuts, size.cards, sure,
                 STAGE_POOL, can_double=chest_id in params.FREE_CHEST_WAITS)


def _machines_met(stage):
    met = {machine for earlier in _campaign(stage)[:stage.number] for machine in earlier.machines}
    return [machine for machine in catalog.MACHINES if machine in met]


def _stage_weights(stage):
    if not stage.game_type and stage.number <= MANAGER_LESSON:
        # The lesson's chests name two managers; a pool of one makes sure of the third.
        return {_managers(stage)[-1]: 1}
    machines = _machines_met(stage)
    weights = {card.id: params.GRADES[card.kind].draw_weight / len(machines)
               for machine in machines for card in catalog.cards_of(machine)
               if _drops(stage, card.kind)}
    if stage.game_type:
        crew = ids.KEEPER, params.STATIONS[stage.number - 1].helper
        share = params.CREW_DRAW_WEIGHT / (POOL_TOTAL - params.CREW_DRAW_WEIGHT)
        weights.update(dict.fromkeys(crew, sum(weights.values()) * share / len(crew)))
    return weights


def _pools():
    for stage in catalog.MAIN_STAGES + _EVENT_STAGES:
        yield ids.stage_pool(stage), _stage_weights(stage)
    for in_event, machines in (False, catalog.MACHINES), (True, _machines_met(_EVENT_STAGES[-1])):
        for kind in "MACHINE", "SLOT", "SPECIAL":
            yield ids.grade_pool(kind, in_event), {
                card.id: 1 for card in catalog.CARDS
                if card.kind == kind and card.machine in machines}


def _pool_rows(pool, weights):
    """Scales the weights to the pool's total; the first card takes what rounding leaves."""
    total = sum(weights.values())
    ratios = [int(weight * POOL_TOTAL / total) for weight in weights.values()]
    ratios[0] += POOL_TOTAL - sum(ratios)
    return [{"group_idx": pool, "item_idx": card, "ratio": ratio}
            for card, ratio in zip(weights, ratios)]


def _line_picture(card_or_pool):
    pictures = {card.id: card.picture for card in catalog.CARDS}
    pictures[ids.KEEPER] = _GRADE_ICONS["MANAGER"]
    pictures.update({ids.grade_pool(kind, in_event): icon
                     for kind, icon in _GRADE_ICONS.items() for in_event in (False, True)})
    return pictures[card_or_pool]


def _chest_row(chest, in_event):
    row = {
        "idx": chest.id,
        "gacha_group_idx": chest.pool,
        "card_value": [chest.cards or ids.NONE] * 2,
        "card_img": _GRADE_ICONS["MANAGER"],
        "v1_idx": ids.NUT,
        "v1_value": [chest.nuts, int(chest.nuts * params.NUT_SPREAD)],
        "v1_img": "Icon_Seed" if in_event else "Icon_Bolt",
    }
    for column, (card, copies) in zip(("v2", "v3"), chest.sure + ((ids.NONE, 0),) * 2):
        row[f"{column}_idx"] = card
        row[f"{column}_value"] = [copies, copies] if copies else ""
        row[f"{column}_img"] = _line_picture(card) if copies else ""
    return row | {"img": chest.picture, "name_key": chest.name_key, "Ad_double": chest.can_double}


def tables():
    rows = [_chest_row(_shop_chest(chest), in_event=chest in _EVENT_TWINS)
            for chest in (*params.SHOP_CHESTS, *_EVENT_TWINS)]
    rows += [_chest_row(chest(stage), in_event=bool(stage.game_type))
             for stage in catalog.MAIN_STAGES + _EVENT_STAGES
             for chest in (quest_chest, clear_chest)]
    return {
        "Chest": sorted(rows, key=lambda row: row["idx"]),
        "GachaPercentage": [row for pool in _pools() for row in _pool_rows(*pool)],
    }
