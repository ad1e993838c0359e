"""Currencies, quest marks, shop goods and the general icons of the screens."""

import motifs as m
from svg import (
    BUTTER, CHERRY, CREAM, GRAPE, HONEY, LEAF, MINT, ORANGE, SKY, SLATE, STEEL, STRAWBERRY, WHITE,
    WOOD, centred, circle, dark, document, ellipse, gloss, heart, light, line, mirrored, path,
    place, rect, shadow, sparkle, star, tube,
)

MOTIF_SIZE = 96
CURRENCY_SIZE = 64
QUEST_SIZE = 72
GOODS_SIZE = 160


def icon(shapes, size=MOTIF_SIZE):
    return centred(size, size, place(shapes, scale=size / MOTIF_SIZE))


def badged(shapes, badge):
    return place(shapes, -5, -4, 0.88) + place(badge, 24, 24, 0.48)


def video():
    return (
        line("M-15 -40L0 -26L15 -40")
        + m.slab(-41, -26, 82, 64, 14, GRAPE)
        + rect(-31, -17, 62, 42, 8, CREAM, width=3)
        + m.play(0, 4, 12, CHERRY, width=3)
    )


def calendar():
    return (
        m.slab(-37, -32, 74, 73, 10, WHITE)
        + path("M-37 -10V-22q0 -10 10 -10H27q10 0 10 10V-10Z", CHERRY)
        + mirrored(rect(15, -42, 9, 20, 4.5, STEEL, width=3))
        + star(0, 14, 18, BUTTER, width=3)
    )


def exchange():
    swoop = "M-38 -4C-34 -32 -4 -38 14 -29L19 -40L38 -10L3 -6L8 -16C-4 -22 -18 -18 -22 -4Z"
    return path(swoop, LEAF) + place(path(swoop, ORANGE), rotate=180)


def slot_machine():
    reels = "".join(
        rect(x - 9, -11, 18, 27, 4, WHITE, width=3) + star(x, 3, 7, colour, stroke=None)
        for x, colour in ((-24, CHERRY), (-6, HONEY), (12, SKY))
    )
    return (
        tube("M28 14H38V-16", STEEL, 2, 3)
        + m.ball(38, -21, 7, CHERRY)
        + path("M-30 -20a24 20 0 0 1 48 0Z", BUTTER)
        + m.slab(-41, -22, 70, 62, 10, STRAWBERRY)
        + reels
        + line("M-19 26H7")
    )


def home():
    return (
        rect(16, -36, 12, 24, 2, WOOD)
        + path("M-29 -6L0 -28L29 -6V39H-29Z", CREAM)
        + tube("M-36 -1L0 -33L36 -1", CHERRY, 10)
        + path("M-10 39V20a10 10 0 0 1 20 0V39Z", WOOD)
        + heart(0, -5, 6, STRAWBERRY, stroke=None)
    )


def speaker():
    waves = tube("M17 -12Q25 0 17 12M28 -25Q46 0 28 25", WHITE, 4, 3)
    return path("M-40 -14H-22L3 -35V35L-22 14H-40Z", SKY) + gloss("M-18 -8L-5 -19") + waves


def share():
    nodes = ((22, -26, STRAWBERRY), (22, 26, BUTTER), (-24, 0, SKY))
    return tube("M22 -26L-24 0L22 26", WHITE, 5) + "".join(m.ball(x, y, 16, c) for x, y, c in nodes)


def globe():
    return (
        m.ball(0, 0, 40, SKY)
        + path("M-22 -20q12 -14 24 -8q2 10 -8 14q4 12 -8 16q-14 -6 -8 -22Z", LEAF, width=3)
        + path("M6 6q12 -12 24 -2q0 18 -16 25q-2 -14 -8 -23Z", LEAF, width=3)
    )


def stage_map():
    return (
        path("M-40 -26L-14 -34L14 -26L40 -34V28L14 36L-14 28L-40 36Z", CREAM)
        + path("M-14 -34L14 -26V36L-14 28Z", light(MINT), width=3)
        + line("M-30 20Q-14 0 -2 14T18 6", ORANGE)
        + path("M18 6C-6 -20 6 -38 18 -38S42 -20 18 6Z", CHERRY)
        + circle(18, -22, 5, WHITE, stroke=None)
    )


def album():
    return (
        m.slab(-34, -36, 68, 76, 8, CREAM)
        + m.slab(-34, -41, 68, 70, 8, STRAWBERRY)
        + line("M-22 -39V27", dark(STRAWBERRY, 0.3))
        + place(m.cake(WHITE), 6, -7, 0.52)
    )


def part_timer():
    cap = path("M-30 -8C-32 -50 32 -50 30 -8Z", LEAF) + path(
        "M-32 -10Q10 -20 43 -6Q0 2 -32 -10Z", light(LEAF)
    )
    face = (
        circle(0, 6, 33, BUTTER)
        + m.dot_eyes(14, 9, 3.8)
        + mirrored(ellipse(22, 19, 5, 3.5, STRAWBERRY, stroke=None))
        + path("M-8 17L0 12L8 17L0 25Z", ORANGE, width=3)
    )
    return badged(face + cap, m.clock())


def factory():
    return (
        rect(18, -28, 16, 34, 2, STRAWBERRY)
        + place(m.cloud(), 22, -36, 0.36)
        + path("M-40 38V-16L-16 -2V-16L8 -2H40V38Z", SKY)
        + "".join(rect(x, 12, 14, 14, 3, BUTTER, width=3) for x in (-30, -7, 16))
    )


def big_star():
    return star(0, 4, 44, BUTTER, inner=0.56) + star(0, 4, 24, light(BUTTER, 0.5), stroke=None)


def minus():
    return rect(-34, -12, 68, 24, 5, CHERRY, width=6) + gloss("M-24 -3h48", 5)


def fast_forward(colour=SKY):
    return m.play(16, 0, 27, colour, width=5) + m.play(-16, 0, 27, light(colour), width=5)


def pile(item, rows, scale, y=34):
    """Items heaped in `rows` (their counts from the top down), the lowest row at `y`."""
    step = 70 * scale
    heap = ""
    for row, count in enumerate(rows):
        top = y - (len(rows) - 1 - row) * step * 0.62
        for i in range(count):
            tilt = (i * 23 + row * 31) % 40 - 20
            heap += place(item, (i - (count - 1) / 2) * step, top, scale, tilt)
    return heap


def in_bowl(item, colour):
    bowl = path("M-58 6H58C56 44 36 56 22 60H-22C-36 56 -56 44 -58 6Z", colour)
    return (
        pile(item, (1, 2, 3), 0.48, -4)
        + bowl
        + m.slab(-63, 2, 126, 13, 6, light(colour))
        + gloss("M-45 24q5 15 17 22")
    )


def in_sack(item, colour):
    return (
        place(m.sack(colour, item), 0, -4, 1.5)
        + place(item, -50, 46, 0.42, -20)
        + place(item, 50, 47, 0.4, 15)
    )


def in_crate(item, colour):
    return (
        pile(item, (2, 3, 4), 0.44, -6)
        + m.slab(-62, 2, 124, 60, 6, colour)
        + line("M-60 22H60M-60 42H60", dark(colour, 0.3), 3)
        + mirrored(rect(48, 0, 16, 63, 4, light(colour)))
        + circle(0, 32, 22, CREAM)
        + place(item, 0, 32, 0.36)
    )


def in_cart(item, colour):
    return (
        pile(item, (2, 3, 4), 0.48, -16)
        + path("M-66 -4H66L54 48H-54Z", colour)
        + m.slab(-72, -10, 144, 15, 7, BUTTER)
        + place(m.crown(), 0, 25, 0.42)
        + mirrored(circle(38, 52, 15, SLATE) + circle(38, 52, 5, BUTTER, width=3))
    )


def goods(shapes):
    glints = sparkle(-58, -48, 11, BUTTER) + sparkle(60, -56, 8, BUTTER)
    return centred(GOODS_SIZE, GOODS_SIZE, shadow(0, 62, 66, 12) + shapes + glints)


def time_warp(clock, scale):
    return place(clock, 0, 56 - 44 * scale, scale) + place(fast_forward(LEAF), 44, 42, 0.6)


def shop_goods():
    gem, nut, seed = m.gem(), m.nut(), m.seed()
    winged = mirrored(
        path("M24 -4Q36 -26 52 -26Q54 -12 46 -8Q50 4 38 6Q38 16 24 16Z", WHITE, width=3)
    )
    return {
        "Gem01": pile(gem, (2,), 0.8, 26),
        "Gem02": pile(gem, (1, 2, 3), 0.6, 36),
        "Gem03": in_bowl(gem, STRAWBERRY),
        "Gem04": in_sack(gem, GRAPE),
        "Gem05": in_crate(gem, WOOD),
        "Gem06": in_cart(gem, CHERRY),
        "Bolt01": pile(nut, (1, 2), 0.72, 32),
        "Bolt02": in_sack(nut, SKY),
        "Bolt03": in_crate(nut, ORANGE),
        "Seed01": pile(seed, (1, 2), 0.75, 28),
        "Seed02": in_sack(seed, "#EBD3A5"),
        "Seed03": in_crate(seed, LEAF),
        "time_01": time_warp(m.hourglass(), 1.15),
        "time_02": time_warp(m.clock(), 1.25),
        "time_03": time_warp(m.hourglass(STRAWBERRY, GRAPE), 1.4) + pile(
            m.coin(), (1, 2), 0.32, 50
        ),
        "time_04": time_warp(winged + m.clock(HONEY), 1.36),
    }


def currencies():
    return {
        "Icon_Money": m.coin(),
        "Icon_Gold": m.gem(),
        "Icon_Bolt": m.nut(),
        "Icon_Seed": m.seed(),
        "Icon_SeedCoin": m.coin(light(LEAF), LEAF, place(m.seed(), scale=0.5)),
        "adcoin": m.coin(light(GRAPE), GRAPE, m.play(1, 0, 13, stroke=WHITE)),
        "icon_pass": m.ticket(ORANGE, star(0, 1, 16, BUTTER, width=3)),
        "BingoTicket": m.ticket(MINT, m.cherry(-8, 6) + place(m.cherry(-8, 6), flip=True)),
    }


def quest_marks():
    return {
        "Quest_Levelup": m.arrow(),
        "Quest_AddManager": badged(place(m.chef_hat(), 0, 30, 1.35), m.plus()),
        "Quest_AddSlot": badged(m.piping_bag(), m.plus()),
        "Quest_Jump": place(m.arrow(ORANGE), -8, 4, 0.9) + star(26, -22, 19, BUTTER),
        "Quest_PlusMoney": m.plus(),
        "Quest_MinusMoney": minus(),
        "Quest_Money": m.coin(),
        "Quest_Card": m.card_fan(),
        "Quest_Nut": m.nut(),
        "Quest_Seed": m.seed(),
        "Quest_Any": place(m.gear(SKY), -10, -9, 0.8) + place(m.gear(BUTTER), 22, 22, 0.54, 20),
        "Quest_Molding": m.press(),
        "QuestMolding": m.press(),
        "Sign_Upgrade": m.arrow(),
        "Sign_Upgrade2": fast_forward(),
    }


def general():
    question = tube("M-9 -13C-9 -26 11 -26 10 -13C9 -6 0 -7 0 1", WHITE, 5, 3) + circle(
        0, 14, 4.5, WHITE, width=3
    )
    rarities = {"normal": MINT, "rare": SKY, "unique": GRAPE, "legend": HONEY}
    tabs = (m.gift(), m.card_fan(), m.gem(), m.crown())
    return {
        **{
            f"icon_card_{n}": m.card_fan((dark(c), dark(c), c), question)
            for n, c in rarities.items()
        },
        **{f"icon_tap{i}": tab for i, tab in enumerate(tabs, 1)},
        **{f"tap_icon_{i}00": tab + sparkle(34, -34, 11) for i, tab in enumerate(tabs, 1)},
        "AD_PartTime": part_timer(),
        "icon_pass_NY": badged(m.ticket(GRAPE, place(m.crown(), scale=0.4)), big_star()),
        "Btn_NutExchange": badged(m.nut(), exchange()),
        "Btn_SeedExchange": badged(m.seed(), exchange()),
        "Icon_Ad": video(),
        "Icon_Album": album(),
        "Icon_Bingo": slot_machine(),
        "Icon_Boost": m.lightning(),
        "Icon_Cake": m.cake(),
        "Icon_Calendar": calendar(),
        "Icon_Cards": m.card_fan(),
        "Icon_Chef": place(m.chef_hat(), 0, 30, 1.3),
        "Icon_Clock": m.clock(),
        "Icon_Cloud": m.cloud() + place(m.arrow(SKY), 0, 14, 0.55),
        "Icon_CloudDown": m.cloud() + place(m.arrow(ORANGE), 0, 14, 0.55, 180),
        "Icon_Exchange": exchange(),
        "Icon_Factory": factory(),
        "Icon_Gift": m.gift(),
        "Icon_Heart": heart(0, 3, 35, STRAWBERRY) + gloss("M-26 -8q2 -10 11 -11"),
        "Icon_Home": home(),
        "Icon_Hourglass": m.hourglass(),
        "Icon_Language": globe(),
        "Icon_Map": stage_map(),
        "Icon_MoneyBag": m.sack("#EBC98F", m.coin()),
        "Icon_Share": share(),
        "Icon_Shop": m.shop(),
        "Icon_Sound": speaker(),
        "Icon_Speed": fast_forward(),
        "Icon_Star": big_star(),
        "Icon_Trophy": m.trophy(),
        "Icon_Package_Gem": badged(m.gift(SKY), m.gem()),
        "Icon_Package_Nut": badged(m.gift(ORANGE, CREAM), m.nut()),
        "Icon_Package_Card": badged(m.gift(GRAPE), m.card_fan()),
        "Sticker_Star": star(0, 0, 44, CHERRY, 12, 0.82) + circle(
            0, 0, 30, None, stroke=light(CHERRY), width=2
        ),
        "Icon_Wheel": m.wheel(),
    }


def ribbon():
    cloth = path("M2 2H158L146 22L158 42H2L14 22Z", CHERRY) + gloss("M24 10H136", opacity=0.35)
    return document(160, 44, cloth, nine_slice=(30, 0, 30, 0))


def generate():
    yield "Item/Icon_Vip.svg", icon(m.crown())
    yield "Atlas/Main/Ribbon_Red.svg", ribbon()
    families = ((currencies(), CURRENCY_SIZE), (quest_marks(), QUEST_SIZE), (general(), MOTIF_SIZE))
    for family, size in families:
        for name, shapes in family.items():
            yield f"Atlas/Main/{name}.svg", icon(shapes, size)
    for name, shapes in shop_goods().items():
        yield f"Atlas/Shop/Icon_Shop_{name}.svg", goods(shapes)
