"""The small tables: daily rewards, the income boost, bingo, the race, reminders and constants."""

import ids
import params

_REELS = 3

# Id, text stem and delay. The game times the free chest's reminder itself.
_REMINDERS = (
    (70001, "press", params.HOUR),
    (70002, "chest", params.FREE_CHEST_WAITS[ids.FREE_CHEST]),
    (70003, "offline", params.DEFINES["offline_max"]),
    (70004, "event_running", params.DAY),
    (70005, "event_coming", params.DAY),
)


def _boost_row(view):
    item, amount = params.BOOST_MILESTONES.get(view, (ids.NONE, 0))
    return {"order": view, "time_value": params.BOOST_SECONDS,
            "reward_type": ids.icon_code(item) if amount else ids.NONE,
            "reward_idx": item, "reward_value": amount}


def _reel_rows(reel):
    return [{"slot_num": reel, "item_num": place, "reward_id": place,
             "reward_img": ids.icon_code(item), "reward_idx": item, "reward_value": amount,
             "ratio": weight} for place, (item, amount, weight) in enumerate(params.BINGO_REEL, 1)]


def tables():
    return {
        "Define": [{"idx": key, "value": value} for key, value in params.DEFINES.items()],
        "DailyReward": [{"day": day, "reward_idx": item, "reward_value": amount}
                        for day, (item, amount) in enumerate(params.DAILY_REWARDS, 1)],
        "Ad_Double": [_boost_row(view) for view in range(1, params.BOOST_VIEWS + 1)],
        "Spin_Bingo": [row for reel in range(1, _REELS + 1) for row in _reel_rows(reel)],
        "Relay_Race": [{"order": order, "clear_cnt": clears, "reward_type": ids.icon_code(item),
                        "reward_idx": item, "reward_value": amount}
                       for order, (clears, item, amount) in enumerate(params.RACE_STEPS, 1)],
        "LocalPush": [{"idx": push, "title": f"push_{stem}_title", "desc": f"push_{stem}_text",
                       "time": delay} for push, stem, delay in _REMINDERS],
    }
