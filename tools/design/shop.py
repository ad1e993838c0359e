"""The shop's rows and the packages that some of them sell."""

from collections import namedtuple

import catalog
import ids
import params

HIDDEN, PACKAGE_TAB, CHEST_TAB, CURRENCY_TAB, VIP_TAB = -1, 101, 201, 301, 401
POPULAR, BEST_VALUE, LIMITED = "sticker_popular", "sticker_best_value", "sticker_limited"

# Conditions of a package, as (kind, value).
_ALWAYS = [(-1, 0)]
_FOR_NEWCOMERS = [(0, params.DAY), (3, 0)]
_FOR_BUYERS = [(0, params.DAY), (3, 1)]
_FROM_EVENT_STAGE_3 = [(1, catalog.STAGE_ID_BASE + 3)]
_MAIN, _EVENT = 0, 1

Package = namedtuple("Package", "game id shop_row product name conditions rewards limit",
                     defaults=(0,))

_PACKAGES = (
    Package(_MAIN, 200001, 100001, "package_001", "starter", _FOR_NEWCOMERS,
            [(ids.EPIC_CHEST, 1), (ids.GEM, 300)]),
    Package(_MAIN, 200002, 100002, "package_002", "workshop", _FOR_NEWCOMERS,
            [(ids.EPIC_CHEST, 1), (ids.NUT, 900)]),
    Package(_MAIN, 200003, 100003, "package_003", "rare_cards", _FOR_BUYERS,
            [(ids.LEGEND_CHEST, 1), (ids.GEM, 500)]),
    Package(_MAIN, 200004, 100004, "package_004", "festival", _FOR_BUYERS,
            [(ids.FESTIVAL_CHEST, 1), (ids.GEM, 700)]),
    Package(_MAIN, 200011, 100011, "package_007", "pantry", _ALWAYS,
            [(ids.GEM, 300), (ids.NUT, 500), (ids.RARE_CHEST, 2)]),
    Package(_MAIN, 200012, 100012, "package_006", "patissier", _ALWAYS,
            [(ids.GEM, 900), (ids.NUT, 1500), (ids.EPIC_CHEST, 3)]),
    Package(_MAIN, 200013, 100013, "package_005", "grand", _ALWAYS,
            [(ids.GEM, 1800), (ids.NUT, 3000), (ids.LEGEND_CHEST, 3)]),
    Package(_EVENT, 200001, 109001, "package_001", "starter", _FOR_NEWCOMERS,
            [(ids.EVENT_EPIC_CHEST, 1), (ids.GEM, 300)]),
    Package(_EVENT, 200002, 109002, "package_002", "workshop", _FOR_NEWCOMERS,
            [(ids.EVENT_EPIC_CHEST, 1), (ids.NUT, 900)]),
    Package(_EVENT, 200004, 109003, "package_003", "festival", _FOR_BUYERS,
            [(ids.EVENT_EPIC_CHEST, 1), (ids.GEM, 800)]),
    Package(_EVENT, 200005, 109004, "package_004", "harvest", _FOR_BUYERS,
            [(ids.EVENT_EPIC_CHEST, 1), (ids.NUT, 2400)]),
    Package(_EVENT, 200006, 109006, "package_008", "last_push", _FROM_EVENT_STAGE_3,
            [(card.id, 30) for card in catalog.CARDS
             if card.kind == "MANAGER" and card.machine in catalog.EVENTS[0].stages[-1].machines]
            + [(ids.NUT, 1500)], limit=2),
    Package(_EVENT, 200011, 109011, "package_009", "pantry", _ALWAYS,
            [(ids.GEM, 600), (ids.NUT, 1000), (ids.EVENT_EPIC_CHEST, 2)]),
    Package(_EVENT, 200013, 109013, "package_010", "grand", _ALWAYS,
            [(ids.GEM, 1500), (ids.NUT, 2500), (ids.EVENT_LEGEND_CHEST, 3)]),
)

# From the top of the tab: shop row, chest, its event twin's row and chest, and a sticker.
# The card screens scroll to the third row when a master chef is wanted.
_FREE_CHESTS = ((190001, ids.FREE_CHEST), (190004, ids.SNACK_CHEST))
_GEM_CHESTS = (
    (190005, ids.LEGEND_CHEST, 199003, ids.EVENT_LEGEND_CHEST, BEST_VALUE),
    (190003, ids.EPIC_CHEST, 199002, ids.EVENT_EPIC_CHEST, POPULAR),
    (190002, ids.RARE_CHEST, 199001, ids.EVENT_RARE_CHEST, None),
)


def _row(row_id, item, amount, price, tab, *, order=1, picture="", product="", sticker=None,
         timer=ids.NONE, former_price=0):
    price_item, price_amount = price
    return {
        "idx": row_id,
        "order": order,
        "item_idx": item,
        "item_value": amount,
        "price_idx": price_item,
        "price_value": price_amount,
        "img": picture,
        "purchase_key": product,
        "not_sale_price": former_price,
        "stickers_img": list(catalog.SHOP_MARKS) if sticker else ids.NONE,
        "stickers_text": sticker or ids.NONE,
        "time_idx": timer,
        # The tutorial hands out the one row that has 0 here.
        "tuto_target": item != ids.FREE_CHEST,
        "tap": tab,
    }


def _paid_row(row_id, item, amount, tab, product, ad_coins=0, **look):
    return _row(row_id, item, amount, (ids.MONEY, ad_coins), tab, product=product, **look)


def _chest_rows():
    for timer, (row_id, chest) in enumerate(_FREE_CHESTS):
        yield _row(row_id, chest, 1, (ids.TIMER, params.FREE_CHEST_WAITS[chest]), CHEST_TAB,
                   order=timer + 1, picture=params.SHOP_CHESTS[chest].picture, timer=timer)
    for order, (row_id, chest, twin_row, twin, sticker) in enumerate(_GEM_CHESTS, 3):
        price = ids.PAID_GEM, params.CHEST_GEM_PRICES[chest]
        look = {"order": order, "picture": params.SHOP_CHESTS[chest].picture, "sticker": sticker}
        yield _row(row_id, chest, 1, price, CHEST_TAB, **look)
        yield _row(twin_row, twin, 1, price, HIDDEN, **look)


def _warp_rows():
    for order, (warp, seconds) in enumerate(params.WARP_SECONDS.items(), 1):
        gems = params.WARP_GEM_PRICES.get(warp)
        yield _row(102000 + order, warp, seconds,
                   (ids.PAID_GEM, gems) if gems else (ids.TIMER, params.FREE_WARP_WAIT),
                   CURRENCY_TAB, order=order, picture=catalog.ITEMS[warp],
                   timer=ids.NONE if gems else len(_FREE_CHESTS))


def _currency_rows():
    stickers = {3: POPULAR, len(params.GEM_PACKS): BEST_VALUE}
    for order, gems in enumerate(params.GEM_PACKS, 1):
        yield _paid_row(101000 + order, ids.GEM, gems, CURRENCY_TAB, f"cash_{order:03}",
                        order=order, picture=f"Icon_Shop_Gem{order:02}",
                        sticker=stickers.get(order))
    yield _paid_row(ids.SHORTAGE_GEM_ROW, ids.GEM, params.SHORTAGE_GEM_PACK, HIDDEN, "cash_007")
    for order, (nuts, gems) in enumerate(params.NUT_PACKS, 1):
        yield _row(103000 + order, ids.NUT, nuts, (ids.PAID_GEM, gems), CURRENCY_TAB, order=order,
                   picture=f"Icon_Shop_Bolt{order:02}")


def _offer_rows():
    """The store grants a row's own item, so rows whose screen does the granting sell none of it."""
    for package in _PACKAGES:
        sticker = BEST_VALUE if package.conditions is _ALWAYS else LIMITED
        yield _paid_row(package.shop_row, package.id, 0, PACKAGE_TAB, package.product,
                        sticker=sticker, former_price=2)
    yield _paid_row(110501, ids.VIP, 1, VIP_TAB, "vip_002")
    yield _paid_row(110502, ids.EVENT_VIP, 1, HIDDEN, "season_vip_001")
    yield _paid_row(110801, ids.SEED_COIN, params.SEED_COIN_PACK, HIDDEN, "roulette_spin_001")
    for number, ad_coins in enumerate(params.PASS_AD_COINS.values(), 1):
        yield _paid_row(120000 + number, ids.PASS_VALUE, 0, HIDDEN, f"season_pass_{number:03}",
                        ad_coins)


def _package_row(package):
    gem_icon, nut_icon, card_icon = catalog.PACKAGE_ICONS
    icon = nut_icon if package.rewards[-1][0] == ids.NUT else gem_icon
    return {
        "type": package.game,
        "idx": package.id,
        "limit_condition": package.conditions,
        "item_list": package.rewards,
        "item_img": [ids.icon_code(item, package.game == _EVENT) for item, _ in package.rewards],
        "buy_limit": package.limit,
        "shop_idx": package.shop_row,
        "package_name": f"package_{package.name}",
        "icon": card_icon if package.name in ("rare_cards", "last_push") else icon,
        "reopen_type": not package.limit,
    }


def tables():
    rows = [*_chest_rows(), *_warp_rows(), *_currency_rows(), *_offer_rows()]
    return {
        "Shop": sorted(rows, key=lambda row: row["idx"]),
        "Package": [_package_row(package) for package in _PACKAGES],
    }
