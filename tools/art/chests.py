"""The chests: a closed icon of each, and the three layers that the reward screen opens.

The layers of a chest share one canvas, so stacking back, front and cover shows it closed. Bodies
are drawn with their rim on y = 0.
"""

from typing import NamedTuple

import motifs as m
from svg import (
    BUTTER, CHERRY, GRAPE, HONEY, INK, LEAF, MINT, SKY, SPONGE, STEEL, STRAWBERRY, WHITE, WOOD,
    centred, circle, dark, ellipse, gloss, light, line, mirrored, path, place, rect, shadow,
    sparkle, star, tube,
)

ICON_SIZE = 160
LAYER_SIZE = 320


class Chest(NamedTuple):
    colour: str
    front: str
    cover: str


def keyhole(y, plate=BUTTER):
    hole = circle(0, y - 2, 4, INK, stroke=None) + line(f"M0 {y}v5")
    return m.slab(-13, y - 14, 26, 30, 8, plate) + hole


def crate():
    front = m.slab(-52, 0, 104, 56, 6, WOOD) + line("M-26 4V46M0 4V46M26 4V46", dark(WOOD, 0.25), 3)
    cover = (
        path("M-55 4V-8Q-55 -42 -16 -42H16Q55 -42 55 -8V4Z", "#E9A35C")
        + line("M-50 -16H50", WOOD, 3)
        + gloss("M-34 -27Q-26 -33 -10 -33")
        + keyhole(6)
    )
    return Chest(WOOD, front, cover)


def iron_banded():
    front = (
        m.slab(-56, 0, 112, 56, 8, WOOD)
        + line("M-54 19H54M-54 37H54", dark(WOOD, 0.3), 2.5)
        + mirrored(rect(30, 0, 14, 56, 0, STEEL) + circle(37, 44, 2.2, INK, stroke=None))
    )
    cover = (
        path("M-58 2V-14Q-58 -46 -28 -46H28Q58 -46 58 -14V2Z", "#E59A52")
        + gloss("M-20 -36H20")
        + mirrored(path("M30 2V-46Q39 -45 44 -41V2Z", STEEL))
        + m.slab(-61, -7, 122, 13, 5, WOOD)
        + keyhole(6)
    )
    return Chest(WOOD, front, cover)


def cake_box():
    stripes = "".join(
        rect(x, 2, 11, 52, 0, light(STRAWBERRY, 0.6), stroke=None) for x in (-43, -23, 12, 32)
    )
    front = m.slab(-54, 0, 108, 57, 6, STRAWBERRY) + stripes + rect(-9, 0, 18, 57, 0, BUTTER)
    cover = (
        path("M-60 -14L-46 -32H46L60 -14Z", light(STRAWBERRY, 0.6))
        + m.slab(-61, -16, 122, 24, 5, light(STRAWBERRY, 0.25))
        + path("M-10 8V-16L-7 -32H7L10 -16V8Z", BUTTER)
        + place(m.bow(BUTTER), 0, -31, 1.4)
    )
    return Chest(STRAWBERRY, front, cover)


def hamper():
    weave = "".join(
        line(f"M{x + 9 * (row % 2)} {y}h9", dark(SPONGE, 0.3), 3.5)
        for row, y in enumerate((22, 33, 44))
        for x in range(-38, 30, 19)
    )
    front = path("M-57 0H57L49 48Q48 57 38 57H-38Q-48 57 -49 48Z", SPONGE) + weave
    dots = ((-38, -6), (-20, -17), (0, -8), (20, -17), (38, -6), (-20, 4), (20, 4))
    cover = (
        tube("M-42 -10C-44 -76 44 -76 42 -10", WOOD, 7)
        + path(
            (
                "M-62 6C-56 -38 56 -38 62 6Q52 20 41 9Q31 24 20 11Q0 30 -20 11Q-31 24 -41 9Q-52 20"
                " -62 6Z"
            ),
            MINT,
        )
        + "".join(circle(x, y, 4.5, WHITE, stroke=None) for x, y in dots)
    )
    return Chest(SPONGE, front, cover)


def strongbox():
    front = (
        mirrored(rect(34, 48, 20, 13, 4, dark(STEEL)))
        + m.slab(-58, 0, 116, 55, 6, STEEL)
        + rect(-44, 13, 88, 29, 6, SKY, width=3)
        + mirrored(circle(51, 14, 2.2, INK, stroke=None) + circle(51, 42, 2.2, INK, stroke=None))
    )
    cover = (
        tube("M-18 -42v-12h36v12", STEEL, 4)
        + path("M-61 2L-48 -42H48L61 2Z", light(STEEL, 0.4))
        + path("M-44 -12L-38 -32H38L44 -12Z", SKY, width=3)
        + gloss("M-31 -25H0")
        + m.slab(-63, -6, 126, 13, 4, STEEL)
        + m.ball(0, 8, 20, light(STEEL, 0.5))
        + place(m.gem(), 0, 9, 0.32)
    )
    return Chest(STEEL, front, cover)


def royal():
    front = (
        mirrored(m.ball(44, 55, 9, BUTTER))
        + path("M-58 0H58Q66 34 50 54H-50Q-66 34 -58 0Z", GRAPE)
        + mirrored(tube("M42 4Q48 30 38 50", BUTTER, 6, 3))
        + m.slab(-54, 46, 108, 11, 5, BUTTER)
    )
    cover = (
        place(m.crown(), 0, -53, 0.56)
        + path("M-60 0C-68 -34 -30 -40 0 -40S68 -34 60 0Z", light(GRAPE, 0.2))
        + mirrored(tube("M42 -2Q44 -24 32 -35", BUTTER, 6, 3))
        + gloss("M-20 -29Q0 -33 20 -29")
        + m.slab(-65, -7, 130, 14, 7, BUTTER)
        + path("M-20 -14H20V12L0 30L-20 12Z", BUTTER)
        + place(m.gem(CHERRY), 0, 5, 0.34)
    )
    return Chest(GRAPE, front, cover)


def festival():
    tassel = line("M62 -2v10", width=3) + m.ball(62, 15, 8, BUTTER) + tube("M62 25v7", CHERRY, 3, 3)
    front = (
        m.slab(-48, 0, 96, 52, 4, CHERRY)
        + mirrored(line("M38 26V14H26M38 30v8H26", BUTTER, 3))
        + path("M-56 60V46H56V60H38Q34 54 26 54H-26Q-34 54 -38 60Z", BUTTER)
    )
    cover = (
        mirrored(tassel)
        + m.ball(0, -54, 9, BUTTER)
        + path("M-70 -16Q-40 -14 -28 -42H28Q40 -14 70 -16Q66 4 46 5H-46Q-66 4 -70 -16Z", CHERRY)
        + mirrored(line("M9 -36L13 -2M22 -32Q28 -12 40 -3", dark(CHERRY, 0.35), 3))
        + m.slab(-35, -49, 70, 12, 6, BUTTER)
        + place(m.blossom(BUTTER, CHERRY), 0, 12, 0.52)
    )
    return Chest(CHERRY, front, cover)


def starlit():
    wing = path("M44 -4Q52 -44 75 -48Q79 -32 71 -24Q76 -12 65 -6Q64 6 44 6Z", WHITE)
    front = (
        path("M-56 0H56L48 46L58 60H-58L-48 46Z", BUTTER)
        + path("M-42 12H42L37 44H-37Z", HONEY, width=3)
        + line("M-46 53H46", HONEY)
    )
    cover = (
        mirrored(wing)
        + path("M-56 0L-46 -34L0 -58L46 -34L56 0Z", BUTTER)
        + path("M-42 -8L-36 -27L0 -46L36 -27L42 -8Z", HONEY, width=3)
        + m.slab(-60, -7, 120, 14, 6, HONEY)
        + star(0, 2, 27, light(BUTTER, 0.5))
        + m.ball(0, 2, 8, SKY)
        + sparkle(-34, -58, 10, BUTTER)
        + sparkle(36, -62, 7, BUTTER)
    )
    return Chest(HONEY, front, cover)


def parcel():
    """The free chest. It has no layers of its own and opens as the crate does."""
    chest = crate()
    return chest.front + chest.cover + place(m.bow(LEAF), 0, -40, 1.3)


# In the order of their art numbers, from 1.
CHESTS = {
    "Quest_Box": crate,
    "Stage_Box": cake_box,
    "Shop_Box1": iron_banded,
    "Shop_Box2": strongbox,
    "Shop_Box3": starlit,
    "Shop_Box6": hamper,
    "Shop_Box7": royal,
    "Shop_Box8": festival,
}


def inside(chest):
    mouth = rect(-50, -14, 100, 30, 10, dark(chest.colour, 0.55))
    return shadow(0, 59, 68, 11) + mouth + ellipse(0, 0, 38, 8, light(BUTTER, 0.4), stroke=None)


def closed(shapes):
    return centred(ICON_SIZE, ICON_SIZE, place(shadow(0, 59, 68, 11) + shapes, 0, 4))


def generate():
    yield "Item/Shop_Box0.svg", closed(parcel())
    for art, (name, draw) in enumerate(CHESTS.items(), 1):
        chest = draw()
        yield f"Item/{name}.svg", closed(chest.front + chest.cover)
        for layer, shapes in (
            ("Back", inside(chest)),
            ("Front", chest.front),
            ("Cover", chest.cover),
        ):
            picture = centred(LAYER_SIZE, LAYER_SIZE, place(shapes, scale=LAYER_SIZE / ICON_SIZE))
            yield f"Item/Box_{layer}{art:02}.svg", picture
