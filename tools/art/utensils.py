"""The hand tool of each machine, upright about its origin and about 90 px tall.

Each takes the colour of its handle and of its metal, so that it can also be drawn in gold.
"""

import motifs as m
from svg import (
    BUTTER, CHERRY, COCOA, ORANGE, STRAWBERRY, WHITE, circle, dark, ellipse, gloss, light, line,
    mirrored, path, place, rect, star, tube,
)


def handle(colour, metal):
    return tube("M0 -12V14", metal, 4) + m.slab(-7, 10, 14, 35, 7, colour)


def ladle(colour, metal):
    icing = path(
        "M-19 -30C-18 -46 18 -46 19 -30V-24q-4 6 -8 0q-5 14 -11 1q-10 5 -19 -3Z",
        STRAWBERRY,
        width=3,
    )
    return handle(colour, metal) + path("M-23 -30H23C23 2 -23 2 -23 -30Z", metal) + icing


def piping_bag(colour, metal):
    return (
        place(m.swirl(), 0, -30, 0.36)
        + path("M-9 -14L-4 -29H4L9 -14Z", metal)
        + path("M-6 32L-13 45H13L6 32Z", light(colour))
        + path("M0 35C-36 33 -24 10 -10 -15H10C24 10 36 33 0 35Z", colour)
        + gloss("M-14 21Q-13 11 -6 -1")
    )


def tongs(colour, metal):
    jaws = mirrored(tube("M0 30L18 -12Q22 -26 14 -34", metal, 5))
    return m.ball(0, -26, 13, CHERRY) + jaws + m.slab(-9, 18, 18, 27, 8, colour)


def shaker(colour, metal):
    return (
        m.slab(-19, -14, 38, 54, 9, colour)
        + rect(-12, 0, 24, 24, 5, STRAWBERRY, width=2.5)
        + m.sprinkles([(-7, 6), (3, 5), (-1, 15), (7, 18), (-12, -40), (8, -42), (18, -34)], 4)
        + path("M-20 -10C-20 -38 20 -38 20 -10Z", metal)
        + "".join(circle(x, y, 1.8, COCOA, stroke=None) for x, y in ((-8, -19), (0, -24), (8, -19)))
    )


def whisk(colour, metal):
    loops = "".join(
        tube(f"M0 8C{-w} -24 {-w * 0.6} -42 0 -42S{w} -24 0 8", metal, 3, 2.5) for w in (32, 12)
    )
    return loops + m.slab(-7, 4, 14, 41, 7, colour)


def syringe(colour, metal):
    return (
        path("M-6 -24L0 -45L6 -24Z", metal)
        + tube("M0 20V40M-11 41H11", metal, 4)
        + rect(-14, -26, 28, 48, 7, WHITE)
        + rect(-9, -21, 18, 27, 4, CHERRY, stroke=None)
        + m.slab(-21, 14, 42, 12, 6, colour)
    )


def server(colour, metal):
    return (
        handle(colour, metal)
        + path("M0 -45Q20 -24 21 -4Q0 6 -21 -4Q-20 -24 0 -45Z", metal)
        + line("M0 -28V-9M-9 -17v7M9 -17v7", dark(metal, 0.4), 3)
    )


def rolling_pin(colour, metal):
    return (
        rect(-6, -46, 12, 92, 6, colour) + m.slab(-14, -29, 28, 58, 7, metal) + gloss("M-6 -20V14")
    )


def pearl_spoon(colour, metal):
    pearls = "".join(m.ball(x, y, 7, WHITE) for x, y in ((0, -31), (-7, -19), (7, -19)))
    return handle(colour, metal) + ellipse(0, -23, 20, 22, metal) + pearls


def scissors(colour, metal):
    half = path("M-8 18Q-4 -24 19 -43Q18 -14 -2 16Z", metal) + tube(
        "M-7 18a11 11 0 1 0 1 1", colour, 5, 3
    )
    return mirrored(half) + circle(0, 0, 4, colour, width=3)


def flame():
    """A flame that burns upwards from the origin."""
    return path("M0 0C-22 -2 -14 -22 -6 -24Q-2 -30 1 -36C16 -24 22 -2 0 0Z", ORANGE) + path(
        "M0 -4C-10 -6 -5 -14 1 -20C7 -14 10 -6 0 -4Z", BUTTER, stroke=None
    )


def torch(colour, metal):
    return (
        place(flame(), 0, -16, 0.8)
        + rect(-6, -14, 12, 20, 0, metal)
        + m.slab(-11, -18, 22, 10, 4, metal)
        + m.slab(-15, 2, 30, 43, 11, colour)
        + gloss("M-7 12V29")
    )


def mallet(colour, metal):
    return (
        handle(colour, metal)
        + m.slab(-27, -40, 54, 33, 9, metal)
        + star(0, -24, 11, WHITE, width=2.5)
    )


UTENSILS = {
    "Icing": ladle,
    "Cream": piping_bag,
    "Fruit": tongs,
    "Sprinkle": shaker,
    "Drizzle": whisk,
    "Filling": syringe,
    "Tier": server,
    "Wafer": rolling_pin,
    "Pearl": pearl_spoon,
    "Ribbon": scissors,
    "Candle": torch,
    "Topper": mallet,
}
