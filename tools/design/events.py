"""The events' point station, wheels, investments and pass ladders."""

from itertools import accumulate

import catalog
import curves
import ids
import params
import quests

_INVESTMENT_LOOKS = {
    params.SPEED: ("invest_speed", "Sign_Upgrade2"),
    params.PRODUCTION: ("invest_production", "Sign_Upgrade"),
    params.PRICE: ("invest_price", "Icon_Money"),
}


def _station_level_row(level):
    slowest, fastest = params.STATION_SECONDS
    return {
        "level": level,
        "price": curves.tidy(params.STATION_PRICE * params.STATION_PRICE_GROWTH ** (level - 1)),
        "value": level,
        "time": slowest + (fastest - slowest) * (level - 1) / (params.STATION_CAP - 1),
    }


def _pass_value(stage):
    return params.PASS_VALUE_PER_QUEST * stage.number


def _station_row(stage):
    station = params.STATIONS[stage.number - 1]
    return {
        "event_type": stage.game_type,
        "stage": stage.number,
        "main_manager": ids.KEEPER,
        "sub_manager": station.helper,
        "open_level": station.keeper_level,
        "open_price": station.keeper_price,
        "name": f"event_{stage.game_type}_station",
        "point_get_add": station.points,
        "clear_reward_value": _pass_value(stage),
    }


def _wheel_rows(wheel_type, sectors):
    return [{"type": wheel_type, "order": order, "reward_type": ids.icon_code(item, in_event=True),
             "reward_idx": item, "reward_value": amount, "ratio": weight}
            for order, (item, amount, weight) in enumerate(sectors, 1)]


def _investment_row(kind, target, price, price_rise, effects):
    text_key, icon = _INVESTMENT_LOOKS[kind]
    return {"invest_type": kind, "invest_idx": target, "price_value": price,
            "price_add": price_rise, "text_key": text_key, "invest_type_icon": icon,
            "invest_add": list(effects)}


def _reward_columns(track, item, amount):
    return {f"reward_{track}_type": ids.icon_code(item), f"reward_{track}_idx": item,
            f"reward_{track}_value": amount}


def _pass_rows(event):
    """The steps are spread evenly over the event's quests, from the first one on."""
    totals = list(accumulate(_pass_value(stage) for stage in event.stages
                             for _ in quests.of(stage)))
    last_quest = len(totals) - 1 - params.PASS_SPARE_QUESTS
    last_step = len(params.PASS_REWARDS) - 1
    master_chef = params.PASS_MASTER_CHEFS[event.id], 1
    return [{"type": event.id, "point_value": totals[step * last_quest // last_step]}
            | _reward_columns("nor", *free) | _reward_columns("pre", *(premium or master_chef))
            for step, (free, premium) in enumerate(params.PASS_REWARDS)]


def tables():
    passes = [row for event in catalog.EVENTS for row in _pass_rows(event)]
    return {
        "Event_Point": [_station_level_row(level) for level in range(1, params.STATION_CAP + 1)],
        "Event_Point_Maker": [_station_row(stage) for event in catalog.EVENTS
                              for stage in event.stages],
        "Event_Upgrade_Value": [],
        "Event_Roulette": _wheel_rows(1, params.POINT_WHEEL) + _wheel_rows(2, params.AD_WHEEL),
        "Event_Invest": [_investment_row(*investment) for investment in params.INVESTMENTS],
        "Event_PointPass": passes,
        "Event_PointPass_CN": passes,
    }
