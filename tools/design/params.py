"""Every number that balances the game. docs/balance.md explains how they work together."""

from collections import namedtuple
from fractions import Fraction

import ids

MINUTE, HOUR, DAY = 60, 3600, 86400

# --- Stages --------------------------------------------------------------------------------------

# `multiplier` scales all income. `goal` is the level that the last line must reach: it sizes every
# quest of the stage, and about nine levels more make the stage twice as long.
Pace = namedtuple("Pace", "multiplier goal quests")

MAIN_PACE = tuple(Pace(*pace) for pace in (
    (1, 1, 1), (2, 10, 3), (3, 10, 6), (4, 110, 5), (5, 66, 6),
    (6, 97, 6), (7, 110, 6), (8, 60, 7), (10, 68, 7), (12, 96, 7),
    (45, 128, 8), (90, 59, 8), (168, 62, 8), (250, 69, 8), (300, 72, 8),
    (350, 42, 9), (400, 47, 9), (500, 58, 9), (600, 69, 9), (700, 36, 9),
    (800, 45, 10), (950, 53, 10), (1100, 53, 10), (1300, 33, 10), (1500, 37, 10),
    (1750, 41, 10), (2000, 57, 10), (2400, 34, 10), (2800, 42, 10), (3300, 53, 10),
))
EVENT_PACE = tuple(Pace(*pace) for pace in (
    (2, 110, 5), (3, 155, 7), (5, 130, 8), (10, 112, 9), (25, 75, 10),
))

# Stage number: time limit, quests to clear within it, chest.
TIME_ATTACKS = {
    6: (15 * MINUTE, 3, ids.RARE_CHEST),
    9: (30 * MINUTE, 4, ids.RARE_CHEST),
    12: (8 * HOUR, 5, ids.RARE_CHEST),
    15: (12 * HOUR, 6, ids.EPIC_CHEST),
    18: (12 * HOUR, 6, ids.EPIC_CHEST),
    21: (16 * HOUR, 7, ids.EPIC_CHEST),
    24: (20 * HOUR, 8, ids.FESTIVAL_CHEST),
    27: (DAY, 8, ids.LEGEND_CHEST),
}

# --- Lines and the press -------------------------------------------------------------------------

CAKE_PRICE = 5  # A bare sponge, before the stage's multiplier.

LEVEL_CAP = 250
LEVEL_PRICE = 5
LEVEL_PRICE_GROWTH = Fraction("1.12")
LEVEL_VALUE = 5
MILESTONES = (10,) + tuple(range(25, LEVEL_CAP + 1, 25))  # Each doubles the value and pays nuts.
MILESTONE_NUTS = 2
WORK_SECONDS = (4.0, 2.0)  # Before the first milestone and at the last.
WORK_SECONDS_PER_LINE = 0.1

# From each line to the next: how much more it adds, and how much more everything on it costs.
LINE_VALUE_STEP = 100
LINE_PRICE_STEPS = (300, 300, 3000, 2500, 10000, 600, 300, 400, 500)

# In first-level prices of the line.
OPEN_PRICE = 4
SLOT_PRICES = (0, 6, 120, 5000)
SEAT_PRICE = 6

PRESS_SEAT_CAKES = 3  # The press manager costs this many bare sponges.
PRESS_CAP = 60
PRESS_PRICE = 15
PRESS_PRICE_GROWTH = Fraction("3.2")
PRESS_SECONDS = (4.0, 1.2)  # At level 1, and the limit that it approaches.
PRESS_SECONDS_DECAY = 0.93

# --- Cards ---------------------------------------------------------------------------------------

# Per level: the line's income multiplier, and the copies and nuts that the next level takes.
# `offer_price` is one copy in the shop's rotating offer, `gem_price` one in the shortage shop.
Grade = namedtuple("Grade", "bonus copies nuts offer_price gem_price draw_weight")

GRADES = {
    "MANAGER": Grade(bonus=(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12),
                     copies=(2, 4, 8, 15, 25, 40, 60, 90, 130, 180, 250, 350),
                     nuts=(10, 20, 40, 80, 140, 220, 350, 500, 750, 1000, 1500, 2000),
                     offer_price=(ids.NUT, 10), gem_price=2, draw_weight=7300),
    "MACHINE": Grade(bonus=(2, 3, 4, 5, 6, 7, 8, 9, 10, 11),
                     copies=(4, 8, 14, 22, 32, 45, 60, 80, 110, 150),
                     nuts=(30, 60, 120, 200, 320, 500, 750, 1000, 1500, 2000),
                     offer_price=(ids.NUT, 30), gem_price=5, draw_weight=2100),
    "SLOT": Grade(bonus=(2, 3, 4, 5, 6, 7, 8, 9),
                  copies=(4, 6, 10, 15, 22, 30, 40, 55),
                  nuts=(80, 160, 300, 500, 800, 1200, 1800, 2500),
                  offer_price=(ids.NUT, 100), gem_price=15, draw_weight=540),
    "SPECIAL": Grade(bonus=(2, 3, 4, 5, 6),
                     copies=(3, 4, 6, 9, 12),
                     nuts=(250, 500, 1000, 2000, 3000),
                     offer_price=(ids.PAID_GEM, 80), gem_price=100, draw_weight=60),
}
NUT_GEM_PRICE = 1
CREW_DRAW_WEIGHT = 1500  # Of 10000 draws in an event, those that go to the station's crew.

# The first stage whose chests can hold a grade. An early lucky draw would cut an event by days.
GRADE_FROM_STAGE = {"MANAGER": 3, "MACHINE": 4, "SLOT": 7, "SPECIAL": 10}
EVENT_GRADE_FROM_STAGE = {"MANAGER": 1, "MACHINE": 1, "SLOT": 4, "SPECIAL": 5}

# A seat asks for one level more every so many stages, but never more than the chests guarantee.
STAGES_PER_SEAT_LEVEL = 5
EVENT_STAGES_PER_SEAT_LEVEL = 2

REVENUE, DISCOUNT = 1, 2
# Per card set: the bonus, and at which level of its weakest card it grows by how much.
SET_BONUSES = {
    "Founders": (REVENUE, {3: 1.25, 5: 0.25, 7: 0.5, 9: 1}),
    "SweetTooth": (DISCOUNT, {3: 3, 5: 3, 7: 4, 9: 5}),
    "Workshop": (REVENUE, {2: 1, 4: 0.5, 6: 0.5, 8: 1}),
    "Builders": (REVENUE, {3: 1, 5: 0.5, 7: 1, 9: 1}),
    "GoldenTools": (DISCOUNT, {2: 3, 3: 3, 4: 4, 6: 5}),
    "Party": (REVENUE, {3: 1, 5: 1, 7: 1, 9: 2}),
    "Masters": (REVENUE, {2: 2, 3: 2, 4: 3, 5: 4}),
}

# --- Chests --------------------------------------------------------------------------------------

# Each amount is (on the first stage, more per stage). `manager` and `extra` are sure copies.
StageChest = namedtuple("StageChest", "nuts random_cards manager extra")

QUEST_CHEST = StageChest(nuts=(5, 1), random_cards=(1, 0.25), manager=(1, 0.04), extra=(1, 0))
CLEAR_CHEST = StageChest(nuts=(10, 6), random_cards=(2, 0.8), manager=(2, 0.6), extra=(1, 0.05))
EVENT_QUEST_CHEST = StageChest(nuts=(8, 5), random_cards=(2, 1), manager=(1, 0), extra=(1, 0))
EVENT_CLEAR_CHEST = StageChest(nuts=(30, 30), random_cards=(6, 4), manager=(3, 2), extra=(3, 3))
NUT_SPREAD = Fraction("1.4")  # The most nuts in a chest, over the least.

# `sure` lists copies of a grade among the `cards`; the others come from the current stage's pool.
ShopChest = namedtuple("ShopChest", "picture nuts cards sure")

SHOP_CHESTS = {
    ids.SNACK_CHEST: ShopChest("Shop_Box6", 8, 2, ()),
    ids.FREE_CHEST: ShopChest("Shop_Box1", 20, 6, ()),
    ids.RARE_CHEST: ShopChest("Shop_Box2", 80, 20, (("MACHINE", 4),)),
    ids.EPIC_CHEST: ShopChest("Shop_Box3", 250, 60, (("MACHINE", 12), ("SLOT", 3))),
    ids.FESTIVAL_CHEST: ShopChest("Shop_Box8", 400, 90, (("MACHINE", 20), ("SLOT", 6))),
    ids.LEGEND_CHEST: ShopChest("Shop_Box7", 600, 120, (("SLOT", 8), ("SPECIAL", 1))),
}
CHEST_GEM_PRICES = {ids.RARE_CHEST: 60, ids.EPIC_CHEST: 180, ids.LEGEND_CHEST: 450}
FREE_CHEST_WAITS = {ids.FREE_CHEST: 4 * HOUR, ids.SNACK_CHEST: 30 * MINUTE}

# --- Rewards -------------------------------------------------------------------------------------

DAILY_REWARDS = ((ids.NUT, 50), (ids.GEM, 20), (ids.NUT, 120), (ids.GEM, 40), (50401, 2),
                 (ids.NUT, 300), (ids.GEM, 120))
COLLECTION_GEMS = (5, 1)  # For the first cake, and more per stage.
EVENT_COLLECTION_GEMS = 150

BOOST_VIEWS = 6
BOOST_SECONDS = 2 * HOUR
BOOST_MILESTONES = {2: (ids.GEM, 5), 4: (ids.FREE_CHEST, 1)}

# Item, amount and weight of each symbol; the three reels are alike.
BINGO_REEL = ((ids.NUT, 5, 3000), (ids.WARP_SHORT, 5 * MINUTE, 2500), (ids.GEM, 2, 2000),
              (ids.SNACK_CHEST, 1, 1500), (ids.WARP_HOUR, 20 * MINUTE, 700),
              (ids.FREE_CHEST, 1, 300))

# Stages cleared, item and amount.
RACE_STEPS = ((1, ids.NUT, 50), (2, ids.GEM, 20), (3, ids.RARE_CHEST, 1), (5, ids.EPIC_CHEST, 1))

# --- Shop ----------------------------------------------------------------------------------------

WARP_SECONDS = {ids.WARP_SHORT: 15 * MINUTE, ids.WARP_HOUR: HOUR, ids.WARP_LONG: 4 * HOUR,
                ids.WARP_HUGE: 12 * HOUR}
WARP_GEM_PRICES = {ids.WARP_HOUR: 20, ids.WARP_LONG: 70, ids.WARP_HUGE: 180}
FREE_WARP_WAIT = 4 * HOUR
GEM_PACKS = (100, 280, 600, 1250, 3400, 7500)
SHORTAGE_GEM_PACK = 660
NUT_PACKS = ((100, 40), (550, 200), (1500, 500))  # Nuts, and their price in gems.
SEED_COIN_PACK = 10
PASS_AD_COINS = {"A": 40, "Both": 120, "B": 90}

# --- Events --------------------------------------------------------------------------------------

STATION_CAP = 40
STATION_PRICE = 200
STATION_PRICE_GROWTH = Fraction("3.2")
STATION_SECONDS = (10.0, 6.0)

# Per event stage: points per cycle, the keeper's level and price, and who helps.
Station = namedtuple("Station", "points keeper_level keeper_price helper")

STATIONS = (
    Station(1, 1, 500, ids.SCOUT),
    Station(1, 1, 20_000, ids.SCOUT),
    Station(2, 2, 1_000_000, ids.GATHERER),
    Station(3, 3, 50_000_000, ids.GATHERER),
    Station(4, 3, 1_000_000_000, ids.CHAMPION),
)

SPEED, PRODUCTION, PRICE = 0, 1, 2
PRESS, STATION = 0, 99
# Saves keep levels by position: never reorder. Speed rows must come first.
# Kind, target, first price, price rise in per cent, and the effect at each level.
INVESTMENTS = (
    (SPEED, PRESS, 100, 400, (4, 8, 12, 16, 20, 24, 28, 32)),
    (SPEED, STATION, 60, 400, (5, 10, 15, 20, 25, 30, 35, 40)),
    (PRODUCTION, STATION, 2000, 2400, (2, 3, 4)),
    (PRICE, PRESS, 300, 400, (10, 20, 30, 40, 50, 60, 70)),
    (PRICE, STATION, 200, 400, (10, 20, 30, 40, 50, 60, 70)),
)

# Item, amount and weight of the eight sectors.
POINT_WHEEL = ((ids.NUT, 10, 3000), (ids.SNACK_CHEST, 1, 2200), (ids.GEM, 2, 1200),
               (ids.WARP_SHORT, 1, 1200), (ids.NUT, 30, 1200), (ids.FREE_CHEST, 1, 800),
               (ids.KEEPER, 2, 300), (ids.EVENT_RARE_CHEST, 1, 100))
AD_WHEEL = ((ids.NUT, 5, 3500), (ids.SNACK_CHEST, 1, 2000), (ids.GEM, 1, 1500),
            (ids.WARP_SHORT, 1, 800), (ids.NUT, 15, 1400), (ids.FREE_CHEST, 1, 500),
            (ids.KEEPER, 1, 250), (ids.WARP_HOUR, 1, 50))

PASS_VALUE_PER_QUEST = 10  # Times the stage number.
PASS_SPARE_QUESTS = 2  # The ladder ends this many quests before the event does.
# The free and the premium reward of each step. The top step's premium is the event's master chef.
PASS_REWARDS = (
    ((ids.NUT, 20), (ids.GEM, 40)),
    ((ids.SNACK_CHEST, 1), (ids.NUT, 100)),
    ((ids.GEM, 5), (ids.RARE_CHEST, 1)),
    ((ids.NUT, 30), (ids.GEM, 40)),
    ((ids.FREE_CHEST, 1), (ids.NUT, 150)),
    ((ids.GEM, 10), (ids.RARE_CHEST, 1)),
    ((ids.NUT, 40), (ids.GEM, 60)),
    ((ids.FREE_CHEST, 1), (ids.NUT, 200)),
    ((ids.GEM, 10), (ids.RARE_CHEST, 1)),
    ((ids.RARE_CHEST, 1), (ids.EPIC_CHEST, 1)),
    ((ids.NUT, 60), (ids.GEM, 80)),
    ((ids.GEM, 15), (ids.NUT, 300)),
    ((ids.FREE_CHEST, 2), (ids.RARE_CHEST, 2)),
    ((ids.NUT, 80), (ids.GEM, 100)),
    ((ids.RARE_CHEST, 1), (ids.EPIC_CHEST, 1)),
    ((ids.GEM, 20), (ids.NUT, 400)),
    ((ids.NUT, 120), (ids.GEM, 150)),
    ((ids.FREE_CHEST, 3), (ids.FESTIVAL_CHEST, 1)),
    ((ids.GEM, 40), (ids.NUT, 600)),
    ((ids.EPIC_CHEST, 1), None),
)
PASS_MASTER_CHEFS = {6: 50501, 5: 50502, 11: 50503, 8: 50504, 7: 50505, 2: 50506}

# --- Named constants, which the game reads by key ------------------------------------------------

NEVER = 29999  # A stage id that no game reaches.

DEFINES = {
    # The floor
    "base_money": OPEN_PRICE * LEVEL_PRICE - CAKE_PRICE,
    "conveyor_speed": 6,
    "add_speed_ratio": 0.15,
    "shortcut_arrow_time": 5,
    "Skip_world_map": 0,
    # Time away
    "offline_min": 2 * MINUTE,
    "offline_max": 8 * HOUR,
    "Ad_offline_double_value": 2,
    "claim_button_delay_time": 1,
    # The income boost and the flying offer
    "Ad_Double_reset_time": 0,
    "Ad_Double_value": 2,
    "Ad_fly_cool": 150,
    "Ad_fly_time": 14,
    "Ad_fly_start_stage": 20104,
    "Ad_fly_value": 90,
    "Ad_fly_ratio": 70,
    "Ad_fly_nut_start_stage": 20106,
    "Ad_fly_nut_value": 2,
    "Ad_fly_nut_ratio": 30,
    # Interstitials and doubled chests
    "Ad_quest_clear_start_stage": 20108,
    "Ad_stage_clear_start_stage": 20108,
    "event_Ad_quest_clear_start_stage": 20103,
    "event_Ad_stage_clear_start_stage": 20103,
    "quest_clear_count_show_interstitial": 4,
    "event_quest_clear_count_show_interstitial": 4,
    "interstitial_cooltime": 3 * MINUTE,
    "Ad_stage_move_cooltime": MINUTE,
    "Ad_Chest_double_appear_stage": 20103,
    "Ad_Chest_double_value": 2,
    "quest_receipt_reward_idx": ids.GEM,
    "quest_receipt_reward_value": 2,
    # Trading spare managers for nuts
    "exchange_start_stage": 20108,
    "exchange_count": 10,
    "exchange_time": 30 * MINUTE,
    "exchange_value_min": 20,
    "exchange_value_max": 40,
    "Ad_exchange_value": 2,
    # The shop
    "shop_card_refresh": 4 * HOUR,
    "shop_card_price_add": 20,
    "CN_shop_gem_value": 10,
    "CN_shop_gem_cooltime": 2 * HOUR,
    "IOS_shop_gem_value": 10,
    "IOS_shop_gem_cooltime": 4 * HOUR,
    "card_upgrade_lack_shop_display_idx": ids.SHORTAGE_GEM_ROW,
    "card_upgrade_lack_shop_display_bonus_gem": 140,
    "package_start_stage": 20105,
    "package_start_stage_layer": 2,
    "pack_reset_cnt": 3,
    "vip_unlock_stage": 20105,
    # Bingo
    "slot_start_stage": 20107,
    "slot_need_ticket_count": 1,
    "slot_reward_multiple": 2,
    "slot_ticket_limit": 3,
    "slot_ticket_buy_ad_count": 3,
    "slot_ticket_buy_item_idx": ids.PAID_GEM,
    "slot_ticket_buy_item_count": 10,
    # Events
    "event_appear_stage": 20106,
    "event_trade_nut": 50,
    "event_roulette_price_value": 50,
    "event_roulette_price_value_add": 35,
    "event_roulette_free_onoff": 1,
    "event_roulette_point_free_reward": 7,
    "event_roulette_point_ad_reward": 6,
    "roulette_spin_price": 1,
    "relay_race_start_stage": NEVER,
    "relay_race_period": 3 * DAY,
    # Part-time managers
    "parttime_start_stage": 20102,
    "parttime_start_stage_2": NEVER,
    "parttime_start_manager": 3,
    "parttime_maxcount": 3,
    "parttime_ad_time": 10 * MINUTE,
    "parttime_gem_time": 50 * MINUTE,
    "parttime_gem_price": 10,
    "parttime_charge_time": 30 * MINUTE,
    "parttime_charge_time_2": 10 * MINUTE,
    # The premium passes
    "pass_chest_90001_maxup": 1,
    "pass_partime_maxcount_up": 1,
    "pass2_chest_90001_maxup": 1,
    "pass2_partime_maxcount_up": 1,
    "pass2_normal_card": 20,
    "pass2_seed": 1000,
    "pass2_sunflower_point": 200,
    # Sharing and prompts
    "share_reward_value": 3,
    "review_appear_stage": 20109,
    "house_link_on_off": 0,
    "house_link_appear_stage": 20110,
    "link_reward_idx": ids.GEM,
    "link_reward_value": 10,
    "personal_popup_open": 0,
    "IDFA_start_stage": NEVER,
    "IDFA_stage_cnt": 1,
}
