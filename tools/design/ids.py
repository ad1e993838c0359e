"""Ids that the game's code knows by number, and the id ranges of generated rows."""

NONE = -1
INT32_MAX = 2**31 - 1

PAID_GEM = 10000
GEM = 10001
NUT = 10200
WARP_SHORT, WARP_HOUR, WARP_LONG, WARP_HUGE = 10401, 10402, 10403, 10404
VIP, EVENT_VIP = 10501, 10502
SEED_COIN = 10801
PASS_VALUE = 11001

# Price kinds of a shop row, besides an item id.
MONEY = -1
TIMER = 999

SCOUT, KEEPER, GATHERER, CHAMPION = 59010, 59011, 59012, 59013

FREE_CHEST, RARE_CHEST, EPIC_CHEST, SNACK_CHEST = 90001, 90002, 90003, 90004
LEGEND_CHEST, FESTIVAL_CHEST = 90006, 90008
EVENT_RARE_CHEST, EVENT_EPIC_CHEST, EVENT_LEGEND_CHEST = 99001, 99002, 99003

SHORTAGE_GEM_ROW = 101007

# The code by which popups find a reward's picture.
_ICON_CODES = {
    NUT: 101, GEM: 201,
    WARP_SHORT: 801, WARP_HOUR: 802, WARP_LONG: 803, WARP_HUGE: 804,
    SNACK_CHEST: 901, FREE_CHEST: 904, FESTIVAL_CHEST: 906,
    RARE_CHEST: 902, EPIC_CHEST: 903, LEGEND_CHEST: 905,
    EVENT_RARE_CHEST: 902, EVENT_EPIC_CHEST: 903, EVENT_LEGEND_CHEST: 905,
}
_SEED_ICON = 102
_CARD_ICONS = {502: 501, 503: 502, 504: 503, 505: 504, 590: 501}


def icon_code(item, in_event=False):
    """Inside an event, nuts are called seeds and look the part."""
    if item == NUT and in_event:
        return _SEED_ICON
    return _ICON_CODES.get(item) or _CARD_ICONS[item // 100]


# The six events share one set of chests and card pools.
def quest_chest(stage):
    return (93000 if stage.game_type else 91000) + stage.number


def clear_chest(stage):
    return (94000 if stage.game_type else 92000) + stage.number


def stage_pool(stage):
    return (2000 if stage.game_type else 1000) + stage.number


def grade_pool(kind, in_event):
    return (4000 if in_event else 3000) + ("MANAGER", "MACHINE", "SLOT", "SPECIAL").index(kind) + 1
