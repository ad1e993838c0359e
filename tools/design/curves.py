"""Prices, values and speeds of lines and of the press. They are the same on every stage."""

from itertools import accumulate
from math import prod

import ids
import params

LINES = range(1, len(params.LINE_PRICE_STEPS) + 2)


def tidy(amount, digits=3):
    """Rounds down to a few significant digits."""
    whole = int(amount)
    unit = 10 ** max(0, len(str(whole)) - digits)
    return whole // unit * unit


def grown(amount, stage):
    """An amount given as (on the first stage, more per stage)."""
    first, per_stage = amount
    return int(first + per_stage * (stage.number - 1))


def pace(stage):
    return (params.EVENT_PACE if stage.game_type else params.MAIN_PACE)[stage.number - 1]


def milestones_reached(level):
    return sum(level >= milestone for milestone in params.MILESTONES)


def level_price(level):
    return tidy(params.LEVEL_PRICE * params.LEVEL_PRICE_GROWTH ** (level - 1))


def press_price(level):
    return tidy(params.PRESS_PRICE * params.PRESS_PRICE_GROWTH ** (level - 1))


def price_scale(line):
    return prod(params.LINE_PRICE_STEPS[:line - 1])


def line_price(line, first_level_prices):
    return first_level_prices * params.LEVEL_PRICE * price_scale(line)


_LEVEL_TOTALS = tuple(accumulate(map(level_price, range(1, params.LEVEL_CAP)), initial=0))
_PRESS_TOTALS = tuple(accumulate(map(press_price, range(1, params.PRESS_CAP)), initial=0))


def cost_of_level(line, level):
    """All the gold it takes to open a line and raise it to a level."""
    return line_price(line, params.OPEN_PRICE) + _LEVEL_TOTALS[level - 1] * price_scale(line)


def level_within(line, gold):
    """The level that `gold` buys on a closed line; 0 when it does not open it."""
    return sum(cost_of_level(line, level) <= gold for level in range(1, params.LEVEL_CAP + 1))


def press_level_within(gold):
    return sum(total <= gold for total in _PRESS_TOTALS)


def extra_slots_within(line, gold):
    return sum(line_price(line, total) <= gold for total in accumulate(params.SLOT_PRICES[1:]))


def _level_row(level):
    reached = milestones_reached(level)
    slowest, fastest = params.WORK_SECONDS
    pays = level + 1 in params.MILESTONES
    return {
        "level": level,
        "price": level_price(level),
        "value": params.LEVEL_VALUE * level * 2**reached,
        "speed": slowest + (fastest - slowest) * reached / len(params.MILESTONES),
        "reward_idx": ids.NUT if pays else ids.NONE,
        "reward_count": params.MILESTONE_NUTS if pays else 0,
    }


def _press_row(level):
    slowest, limit = params.PRESS_SECONDS
    seconds = limit + (slowest - limit) * params.PRESS_SECONDS_DECAY ** (level - 1)
    return {"level": level, "price": press_price(level), "speed": seconds}


def _line_row(line):
    return {
        "idx": line,
        "price_add": 100 * price_scale(line),
        "value_add": 100 * params.LINE_VALUE_STEP ** (line - 1),
        "price": line_price(line, params.OPEN_PRICE),
        "speed_add": params.WORK_SECONDS_PER_LINE * (line - 1),
    }


def tables():
    # The game caps a level one below the top row.
    return {
        "Upgrade_Value": [_level_row(level) for level in range(1, params.LEVEL_CAP + 2)],
        "Mold_Speed": [_press_row(level) for level in range(1, params.PRESS_CAP + 2)],
        "UpgradeLayer_Add": [_line_row(line) for line in LINES],
        "Upgrade_Slot": [{"index": index, "price": line_price(1, price)}
                         for index, price in enumerate(params.SLOT_PRICES)],
    }
