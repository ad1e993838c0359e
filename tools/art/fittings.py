"""What stands still on the floor: slot pads, seats, the shop and its gift box."""

import motifs as m
from rigs import Canvas
from svg import (
    BUTTER, CHERRY, COCOA, CREAM, INSET, LEAF, MINT, SKY, SLATE, SPONGE, STEEL, STRAWBERRY, WHITE,
    WOOD, centred, circle, cylinder, dark, ellipse, gloss, heart, light, line, mirrored, on_floor,
    path, place, polar, puffs, rect, shadow, tube,
)

FOLDER = "StageMap/MapCommon"
GLASS = "#BFE8FF"


def slot_pad():
    return (
        shadow(0, 12, 41, 19)
        + cylinder(0, 9, 38, 9, STEEL, light(STEEL, 0.65), width=3.5)
        + ellipse(0, 0, 27, 13, light(STEEL, 0.3), stroke=STEEL, width=2)
    )


def plus_sign():
    """Mostly white, so that it can be tinted grey."""
    cross = "M-5 -15h10v10h10v10h-10v10h-10v-10h-10v-10h10Z"
    return m.ball(0, 0, 25, WHITE) + path(cross, LEAF, width=3)


def seat_plate():
    frill = [(x, y / 2) for x, y in (polar(0, 0, 46, 22.5 * i) for i in range(16))]
    return (
        "".join(ellipse(x, y, 12, 8, CREAM, width=3) for x, y in frill)
        + ellipse(0, 0, 50, 26, CREAM, stroke=None)
        + ellipse(0, 0, 41, 20, light(STRAWBERRY, 0.4), stroke=STRAWBERRY, width=3)
    )


def seat_empty():
    style = {"stroke": light(COCOA, 0.3), "width": 4}
    figure = (
        path("M-26 -4Q-32 -52 0 -52T26 -4Q0 4 -26 -4Z", CREAM, **style)
        + circle(0, -72, 28, CREAM, **style)
        + path(
            "M-20 -94V-106C-42 -112 -30 -136 -14 -128C-8 -142 8 -142 14 -128"
            "C30 -136 42 -112 20 -106V-94Q0 -100 -20 -94Z",
            WHITE,
            **style,
        )
    )
    return place(figure, opacity=0.85) + place(plus_sign(), 0, -40, 0.85)


def awning():
    def stripe(i):
        top, foot = -96 + 24 * i, -120 + 30 * i
        d = f"M{top} -28h24L{foot + 30} 14a15 13 0 0 1 -30 0Z"
        return path(d, WHITE if i % 2 else CHERRY, width=3.5)

    return "".join(map(stripe, range(8))) + line("M-117 12H117", COCOA, 5, 0.15)


def shop_window(cake):
    flowers = "".join(
        circle(x, 90, 4, c, width=2) for x, c in ((-16, BUTTER), (0, WHITE), (16, CHERRY))
    )
    return (
        rect(-26, 38, 52, 52, 8, GLASS, width=3.5)
        + place(cake, 0, 66, 0.46)
        + gloss("M-19 55l10 -10", 3.5, 0.9)
        + puffs([(-18, 93, 10), (0, 92, 11), (18, 93, 10)], LEAF, 3)
        + flowers
        + m.slab(-29, 96, 58, 16, 4, WOOD)
    )


def shop_roof():
    """The roof is iced like a cake, and carries one as its sign."""
    tiles = "".join(
        line(f"M{-half} {y}" + "q11 12 22 0" * (half // 11), dark(STRAWBERRY, 0.25), 3)
        for half, y in ((88, -64), (99, -46))
    )
    drips = "q-12 18 -26 0q-14 12 -26 0"
    icing = f"M-84 -90H84l10 18q-8 12 -20 2{drips}H-22{drips}q-12 10 -20 -2Z"
    return (
        m.slab(52, -112, 22, 34, 3, SPONGE)
        + m.slab(47, -119, 32, 12, 4, CREAM)
        + path("M-84 -88H84L116 -34q2 10 -8 10H-108q-10 0 -8 -10Z", STRAWBERRY)
        + tiles
        + path(icing, WHITE, width=3.5)
        + m.ball(0, -70, 42, BUTTER)
        + circle(0, -70, 33, CREAM, width=3)
        + place(m.cake(), 0, -71, 0.66)
    )


def shop_building():
    bricks = line("M-96 32h14M78 30h16", dark(INSET, 0.12), 4)
    return (
        shadow(0, 114, 136, 28)
        + m.slab(-116, 104, 232, 24, 10, light(STEEL, 0.35))
        + rect(-104, -30, 208, 146, 6, CREAM, stroke=None)
        + rect(-104, 0, 208, 34, 0, dark(INSET, 0.1), stroke=None)
        + rect(-104, 88, 208, 28, 0, light(MINT, 0.2), stroke=None)
        + bricks
        + rect(-104, -30, 208, 146, 6, None)
        + place(shop_window(m.cake(SKY)), -66)
        + place(shop_window(m.cupcake()), 66)
        + path("M-25 117V66a25 25 0 0 1 50 0V117Z", COCOA)
        + path("M-16 115V72a16 18 0 0 1 32 0V115Z", light(BUTTER, 0.3), stroke=None)
        + m.slab(-36, 118, 72, 17, 7, CHERRY)
        + shop_roof()
        + awning()
    )


def shop_door():
    return (
        path("M-24 37V-13a24 24 0 0 1 48 0V37Z", WOOD, width=3.5)
        + circle(0, -11, 14, GLASS, width=3)
        + heart(0, -10, 7, STRAWBERRY, stroke=None)
        + rect(-14, 16, 28, 14, 3, dark(WOOD, 0.15), stroke=None)
        + circle(15, 9, 3.5, BUTTER, width=2)
    )


def cafe_table():
    def panel(i):
        x = -60 + 24 * i
        return path(
            f"M0 -132Q{x * 0.8} -126 {x} -96q12 12 24 0Q{(x + 24) * 0.8} -126 0 -132Z",
            WHITE if i % 2 else SKY,
            width=3,
        )

    stool = line("M44 -12l-5 18M58 -12l5 18", width=4) + cylinder(
        51, -12, 16, 6, STRAWBERRY, width=3
    )
    return (
        shadow(0, 4, 66, 17)
        + mirrored(stool)
        + ellipse(0, 2, 16, 7, STEEL, width=3)
        + tube("M0 0V-100", WHITE, 3, 2.5)
        + cylinder(0, -32, 35, 7, WOOD, CREAM, width=3)
        + tube("M0 -42V-100", WHITE, 3, 2.5)
        + place(m.cupcake(), -17, -51, 0.34)
        + place(m.cake(BUTTER), 18, -48, 0.32)
        + "".join(map(panel, range(5)))
        + m.ball(0, -135, 5, BUTTER)
    )


def potted_tree():
    cherries = "".join(m.ball(x, y, 5, CHERRY) for x, y in ((-15, -82), (8, -98), (15, -72)))
    return (
        shadow(0, 0, 28, 10)
        + tube("M0 -24V-64", WOOD, 5, 3)
        + puffs([(-17, -76, 19), (17, -76, 19), (0, -94, 22), (0, -68, 17)], LEAF, 3.5)
        + cherries
        + path("M-18 -24H18L13 0Q0 5 -13 0Z", SPONGE, width=3.5)
        + m.slab(-22, -32, 44, 12, 5, SPONGE)
    )


def menu_board():
    return (
        shadow(0, 0, 32, 10)
        + mirrored(tube("M16 -50L22 -2", WOOD, 3, 3))
        + m.slab(-26, -72, 52, 60, 8, WOOD)
        + rect(-19, -65, 38, 44, 4, SLATE, width=2.5)
        + heart(0, -52, 7, STRAWBERRY, stroke=None)
        + line("M-11 -37h22M-7 -29h14", WHITE, 3)
    )


def shop_terrace():
    """A rug for the shop to stand on, and what is set out on either side of it."""
    rug = circle(0, 0, 166, CREAM, stroke=light(COCOA, 0.45)) + circle(
        0, 0, 146, light(STRAWBERRY, 0.6), stroke=None
    )
    rug += "".join(circle(*polar(0, 0, 156, 12 * i), 4, STRAWBERRY, stroke=None) for i in range(30))
    return (
        on_floor(rug, 0, -30)
        + place(cafe_table(), -208, 10)
        + place(potted_tree(), 236, -4)
        + place(menu_board(), 176, 22)
    )


def gift_box():
    return (
        path("M-37 -14L0 -2L37 -14V14L0 30L-37 14Z", STRAWBERRY, stroke=None)
        + path("M0 -2L37 -14V14L0 30Z", dark(STRAWBERRY), stroke=None)
        + mirrored(path("M15 -7l9 -3V20l-9 4Z", BUTTER, stroke=None))
        + path("M-37 -14L0 -2L37 -14V14L0 30L-37 14Z", None, width=3.5)
        + place(m.bow(BUTTER), 0, 8, 0.6)
    )


def generate():
    pictures = {
        "Slot_Pad": centred(84, 64, slot_pad()),
        "Slot_Plus": centred(56, 56, plus_sign()),
        "Seat_Plate": centred(120, 72, seat_plate()),
        "Seat_Empty": Canvas(55, 142, 55, 8).picture(seat_empty()),
        "Shop_Building": centred(280, 290, shop_building()),
        "Shop_Terrace": centred(570, 280, shop_terrace()),
        "Shop_Door": centred(52, 78, shop_door()),
        "Gift_Box": Canvas(40, 22, 40, 34).picture(gift_box()),
    }
    for name, text in pictures.items():
        yield f"{FOLDER}/{name}.svg", text
