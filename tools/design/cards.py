"""Machines, their cards, card sets and the list of items."""

import catalog
import ids
import params

_CREW = catalog.crew_cards("{0}")
_ANY_EVENT = 1  # The game only asks whether a card's event is 0.
_CAKE_LAYER = "RailObject"
_BELT_ORDER = 4  # In front of the cakes in the slots, whose order is the slot's index.


def _machine_row(machine):
    return {
        "idx": machine.id,
        "name": machine.key,
        "layer": _CAKE_LAYER,
        "order": _BELT_ORDER,
        "broken_img": machine.closed_picture,
        "default_ani_name": machine.clip("Idle"),
        "addon_ani_name": machine.clip("Addon_Idle"),
        "spine_file_name": machine.rig,
        "machine_img": machine.badge,
        "card_idx": [card.id for card in catalog.cards_of(machine)],
        "machine_name_key": f"{machine.id}_name",
        "machine_des": f"{machine.id}_desc",
    }


def _slot_row(machine):
    row = {"idx": machine.id, "input_layer": _CAKE_LAYER, "output_layer": _CAKE_LAYER,
           "output_layer_num": _BELT_ORDER}
    for state in catalog.SLOT_STATES:
        row[f"{state.lower()}_ani_f"] = machine.slot_clip(state)
        row[f"{state.lower()}_ani_b"] = ""
    return row


def _card_row(card):
    grade = params.GRADES.get(card.kind)
    price_item, price = grade.offer_price if grade else (ids.NONE, 0)
    return {"idx": card.id, "event_type": _ANY_EVENT if card.event_id else catalog.MAIN_GAME,
            "type": card.kind, "ani": card.clip_base, "price_type": price_item,
            "price_value": price}


def _level_rows(kind, grade):
    return [{"type": kind, "level": level, "card_cnt": copies, "item_idx": ids.NUT,
             "item_count": nuts, "bonus_value": bonus}
            for level, (bonus, copies, nuts)
            in enumerate(zip(grade.bonus, grade.copies, grade.nuts, strict=True), 1)]


def _item_row(item, picture, gem_price):
    return {"idx": item, "name_key": f"{item}_name", "img": picture, "price_value": gem_price}


def _item_rows(cards):
    rows = [_item_row(item, picture, params.NUT_GEM_PRICE if item == ids.NUT else 0)
            for item, picture in catalog.ITEMS.items()]
    return rows + [_item_row(card.id, card.picture,
                             params.GRADES.get(card.kind, params.GRADES["MANAGER"]).gem_price)
                   for card in cards]


def _set_row(number, card_set):
    return {"idx": number, "order": number, "stat_group": number,
            "title": f"card_set_{card_set.key}", "bg_img": card_set.background,
            "card_idx": list(card_set.card_ids)}


def _set_bonus_rows(number, card_set):
    bonus, steps = params.SET_BONUSES[card_set.key]
    return [{"stat_group": number, "stat_order": order, "stat_lv": level, "stat_type": bonus,
             "stat_value": value} for order, (level, value) in enumerate(steps.items(), 1)]


def tables():
    cards = sorted(catalog.CARDS + _CREW, key=lambda card: card.id)
    sets = list(enumerate(catalog.CARD_SETS, 1))
    return {
        "Machine": [_machine_row(machine) for machine in catalog.MACHINES],
        "Machine_Slot": [_slot_row(machine) for machine in catalog.MACHINES],
        "Card": [_card_row(card) for card in cards],
        "Upgrade_Card": [row for grade in params.GRADES.items() for row in _level_rows(*grade)],
        "CardType_Ratio": [],
        "Item": _item_rows(cards),
        "Related": [_set_row(*numbered) for numbered in sets],
        "Related_Stat": [row for numbered in sets for row in _set_bonus_rows(*numbered)],
    }
