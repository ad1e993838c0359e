"""Stages of the main game and of the events, with their cakes, collection and time attacks."""

import catalog
import chests
import curves
import ids
import params
import quests


def _seat_factors(stage, base_price):
    """Seats cost a 32-bit multiple of the press seat, so those of late lines are a bargain."""
    prices = (curves.line_price(line, params.SEAT_PRICE) for line in curves.LINES)
    return [(line, max(1, curves.tidy(min(price // base_price, ids.INT32_MAX), 2)))
            for line, price in enumerate(prices, 1) if line <= len(stage.machines)]


def _stage_row(stage):
    last_number = len(params.EVENT_PACE if stage.game_type else params.MAIN_PACE)
    multiplier = curves.pace(stage).multiplier
    cake_price = params.CAKE_PRICE * multiplier
    seat_price = params.PRESS_SEAT_CAKES * cake_price
    stage_quests = quests.of(stage)
    return {
        "idx": stage.id,
        "event_type": stage.game_type,
        "next_stage_idx": stage.id + 1 if stage.number < last_number else ids.NONE,
        "product_price": cake_price,
        "get_add": multiplier,
        "mold_manager_idx": catalog.PRESS_MANAGER.id,
        "manager_price": seat_price,
        "manager_lv": chests.seats(stage),
        "manager_price_add": _seat_factors(stage, seat_price),
        "rail_ani": stage.theme.belt,
        "machine_color": stage.theme.press,
        "bg_wall": stage.theme.wall,
        "bg_tile": stage.theme.tile,
        "bg_color": stage.theme.floor_colour.lstrip("#"),
        "quest_idx": [(order, quest.id, quest.count)
                      for order, quest in enumerate(stage_quests, 1)],
        "quest_value": len(stage_quests),
        "quest_reward": ids.quest_chest(stage),
        "clear_reward_idx": ids.clear_chest(stage),
    }


def _product_row(stage):
    return {
        "idx": stage.number,
        "event_type": stage.game_type,
        "process_value": len(stage.cake_numbers),
        "machine_idx": [machine.id for machine in stage.machines],
        "ani_name": list(stage.toppings),
        "cake": list(stage.cake_numbers),
    }


def _collection_row(stage):
    in_event = bool(stage.game_type)
    return {
        "idx": stage.number,
        "type": in_event,
        "group_idx": stage.game_type,
        "cake_img": stage.cake_numbers[-1],
        "desc_type": 0,
        "reward_idx": ids.NONE if in_event else ids.GEM,
        "reward_value": 0 if in_event else curves.grown(params.COLLECTION_GEMS, stage),
        "group_reward_idx": ids.GEM if in_event else ids.NONE,
        "group_reward_value": params.EVENT_COLLECTION_GEMS if in_event else 0,
    }


def _time_attack_row(number, seconds, quest_count, chest):
    return {"start_stage": catalog.STAGE_ID_BASE + number, "reward_idx": chest,
            "reward_type": ids.icon_code(chest), "time": seconds, "clear_cnt": quest_count}


def tables():
    return {
        "Stage": [_stage_row(stage) for stage in catalog.ALL_STAGES],
        "Product": [_product_row(stage) for stage in catalog.ALL_STAGES],
        "Stage_Collection": [_collection_row(stage) for stage in catalog.ALL_STAGES],
        "Timeattack": [_time_attack_row(number, *attack)
                       for number, attack in params.TIME_ATTACKS.items()],
    }
