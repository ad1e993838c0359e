"""The twelve machines of the floor, at work and roped off.

A machine is a cabinet with pieces on it. Each function gives the pieces, back to front, and the
tracks of one turn of its work, which lasts CYCLE seconds.
"""

import re
from typing import NamedTuple

import motifs as m
from cakes import fruit
from content import catalog
from rigs import Canvas, bone, clip, fade, move, part, rig, rotate, scale, skin, swing
from svg import (
    BUTTER, CHERRY, COCOA, CREAM, HONEY, INK, MINT, SKY, SLATE, SPONGE, STEEL, STRAWBERRY, WHITE,
    circle, cylinder, dark, ellipse, gloss, iso_box, light, line, mirrored, mix, on_left_face,
    on_right_face, path, place, polar, puffs, rect, shadow, sparkle, star, tube,
)
from utensils import flame

CYCLE = 2
TURBO_CYCLE = 1.3
WHOLE = Canvas(110, 190, 110, 60)
GLASS = "#E4F6FF"
CHROME = light(STEEL, 0.35)


class Piece(NamedTuple):
    """Shapes drawn about a joint at `at`, within `reach` of it, or anywhere if that is 0."""

    name: str
    shapes: str
    at: tuple = (0, 0)
    reach: int = 0

    @property
    def canvas(self):
        return Canvas(*[self.reach] * 4) if self.reach else WHOLE


def spin(target, degrees):
    return rotate(target, f"0: 0 | {CYCLE}: {degrees}", "linear")


def sway(track, target, beats, rest, peak):
    return track(target, swing(CYCLE, beats, rest, peak))


def lamps(x, y, gap=13):
    colours = (CHERRY, BUTTER, MINT)
    return "".join(circle(x + i * gap, y, 4, colour, width=2) for i, colour in enumerate(colours))


def dial(x, y, radius=11):
    return circle(x, y, radius, WHITE, width=3) + line(f"M{x} {y}l5 -5", CHERRY, 3)


def cabinet(colour, height=38, front=None):
    """A box on a steel foot. The middle of its top is at y = -height."""
    controls = (
        dial(20, -19) + rect(38, -29, 48, 19, 6, dark(colour, 0.45), width=2.5) + lamps(49, -19)
    )
    vents = line("M14 -27h32M14 -19h32M14 -11h32", dark(colour, 0.5), 3)
    return (
        shadow(0, 10, 96, 44)
        + iso_box(-52, -34, -8, 104, 68, 9, STEEL, width=3.5)
        + iso_box(-48, -30, 0, 96, 60, height, colour, light(colour, 0.45))
        + on_left_face((front or controls) + gloss(f"M6 {5 - height}h24", 3), -48, 30, 0)
        + on_right_face(vents, 48, 30, 0)
    )


def drum(colour, radius=62, height=32):
    """A round cabinet. The middle of its top is at y = -height."""
    y = radius / 2 - height / 2
    return (
        shadow(0, 10, radius + 24, radius / 2 + 12)
        + cylinder(0, 8, radius + 5, 9, STEEL, width=3.5)
        + cylinder(0, 0, radius, height, colour, light(colour, 0.45))
        + dial(-32, y - 4, 10)
        + lamps(-8, y)
    )


def icing_pourer(colour):
    vat = (
        path("M-36 -30V12C-36 42 36 42 36 12V-30Z", colour)
        + path("M22 -26V28Q34 22 34 10V-28Z", dark(colour), stroke=None)
        + ellipse(0, -30, 39, 14, CHROME)
        + path(
            "M-31 -30C-30 -42 30 -42 31 -30Q20 -19 -14 -21q-2 16 -10 12t-3 -14Z",
            STRAWBERRY,
            width=2.5,
        )
        + gloss("M-27 0v12q2 8 9 11")
    )
    bowl = cylinder(-48, -44, 21, 12, CHROME, STRAWBERRY, width=3.5)
    stream = tube("M0 0Q-13 12 -12 52", STRAWBERRY, 9, 2.5) + gloss("M-9 16l-3 18", 2.5)
    stand = tube("M-12 -38L14 -104L40 -30", STEEL, 6, 3.5) + m.ball(14, -104, 9, BUTTER)
    return [
        Piece("base", cabinet(colour) + bowl),
        Piece("stream", stream, (-36, -110), 62),
        Piece("vat", place(vat, rotate=-32), (14, -104), 62),
        Piece("stand", stand),
    ], [
        rotate("vat", "0: -26 | 0.6: 8 outBack | 1.4: 10 | 2: -26"),
        scale("stream", "0.3: 0.6 0 | 0.65: 1 inQuad | 1.4: 1 | 1.6: 0.3 1"),
        fade("stream", "0.3: 0 | 0.4: 1 | 1.45: 1 | 1.6: 0"),
    ]


def cream_piper(colour):
    bag = (
        path("M-9 -68L-20 -88Q0 -80 20 -88L9 -68Z", WHITE)
        + path("M0 -72C-58 -68 -36 -30 -11 4H11C36 -30 58 -68 0 -72Z", WHITE)
        + line("M-30 -47Q0 -36 30 -47M-21 -27Q0 -19 21 -27", light(colour, 0.3), 6)
        + m.slab(-13, -75, 26, 10, 4, STRAWBERRY)
        + path("M-12 2L-5 17H5L12 2Z", BUTTER, width=3)
    )
    paddle = tube("M0 0Q14 -44 -8 -74", STEEL, 6, 3.5) + ellipse(-12, -78, 9, 22, colour)
    paddle += m.ball(0, 0, 8, BUTTER)
    return [
        Piece("base", cabinet(colour) + ellipse(0, -36, 26, 12, CHROME, width=3)),
        Piece("swirl", place(m.swirl(), scale=0.62), (0, -33), 32),
        Piece("bag", bag, (0, -82), 92),
        Piece("left", place(paddle, flip=True), (-52, -46), 104),
        Piece("right", paddle, (52, -36), 104),
    ], [
        sway(scale, "bag", 2, "1 1", "0.8 1.06"),
        sway(rotate, "left", 2, 3, -7),
        sway(rotate, "right", 2, -3, 7),
        scale("swirl", "0: 0 | 0.5: 0.7 | 1: 0.7 | 1.5: 1.1 outBack | 1.85: 1.1 | 2: 0"),
    ]


def fruit_heap(name):
    spots = ((-28, -2), (26, -2), (-10, -6), (10, -4), (-18, 10), (18, 11), (0, 14))
    return "".join(place(fruit(name), x, y, 1.15, x) for x, y in spots)


def fruit_dropper(colour):
    claw = line("M0 -26V0", SLATE, 4) + mirrored(tube("M0 0q15 2 11 19", STEEL, 3, 2))
    rim = (
        circle(0, -104, 52, None)
        + gloss("M-41 -112q4 -22 22 -30", 5, 0.95)
        + path("M-36 -62Q0 -50 36 -62L42 -40Q0 -20 -42 -40Z", colour)
        + rect(-11, -50, 22, 16, 6, COCOA, width=3)
        + path("M-30 -146Q0 -178 30 -146Q0 -138 -30 -146Z", colour)
        + m.ball(0, -166, 7, BUTTER)
    )
    return [
        Piece("base", drum(colour) + circle(0, -104, 52, GLASS)),
        Piece("heap", fruit_heap("Cherry"), (0, -74), 48),
        Piece("claw", claw + circle(0, 0, 4, BUTTER, width=2), (0, -124), 30),
        Piece("rim", rim),
    ], [
        move("claw", "0: 0 4 | 0.4: -12 2 | 0.8: -12 -12 | 1.2: -12 2 | 1.6: 12 2 | 2: 0 4"),
        scale("claw", "0.4: 1 | 0.7: 1.3 1 | 0.9: 0.7 1 | 1.6: 0.7 1 | 1.8: 1"),
        move("heap", "0.7: 0 0 | 0.85: 0 5 | 1.2: 0 0 outBounce"),
    ]


def sprinkle_shaker(colour):
    grains = [(-16 + 11 * (i % 4) + 3 * (i // 4 % 2), -58 + 11 * (i // 4)) for i in range(15)]
    holes = "".join(
        circle(x, y, 2.4, COCOA, stroke=None)
        for x, y in ((-14, -85), (0, -93), (14, -85), (0, -82))
    )
    shaker = (
        m.slab(-33, -76, 66, 76, 14, colour)
        + rect(-23, -65, 46, 50, 9, STRAWBERRY, width=3)
        + m.sprinkles(grains, 4)
        + path("M-35 -73C-35 -114 35 -114 35 -73Q0 -66 -35 -73Z", CHROME)
        + holes
    )
    spring = tube("M0 -32l-17 -6l34 -7l-34 -7l34 -7l-17 -6", STEEL, 3, 2.5)
    shower = m.sprinkles([polar(0, 12, 30 + 9 * (i % 2), 22 * i - 99) for i in range(10)], 6)
    return [
        Piece("base", drum(dark(colour, 0.06), 54) + spring),
        Piece("shaker", shaker, (0, -60), 110),
        Piece("shower", shower, (0, -152), 50),
    ], [
        sway(rotate, "shaker", 4, -11, 11),
        sway(move, "shaker", 8, "0 0", "0 5"),
        scale("shower", "0: 0.6 | 0.99: 1.6 outQuad | 1: 0.6 step | 2: 1.6 outQuad"),
        fade("shower", "0: 0 | 0.2: 1 | 0.7: 1 | 1: 0 | 1.2: 1 | 1.7: 1 | 2: 0"),
    ]


def chocolate_fountain(colour):
    melt = dark(colour, 0.1)

    def bowl(half, fall):
        falls = "".join(
            tube(f"M{half * k} {half * 0.3 * (1 - k * k)}v{fall}", melt, 6, 2)
            for k in (-0.9, -0.35, 0.35, 0.9)
        )
        return (
            path(
                f"M{-half} 0C{-half} {half * 0.8} {half} {half * 0.8} {half} 0Z", BUTTER, width=3.5
            )
            + falls
            + ellipse(0, 0, half, half * 0.32, light(colour, 0.12), width=3.5)
            + gloss(f"M{-half * 0.7} 0q{half * 0.15} 5 {half * 0.45} 5", 3, 0.5)
            + rect(-6, -26, 12, 27, 4, CHROME, width=3)
        )

    pool = ellipse(0, -32, 58, 27, melt, width=3) + rect(-8, -72, 16, 42, 5, CHROME, width=3)
    return [
        Piece("base", drum(light(colour, 0.25), 68) + pool),
        Piece("ripple", ellipse(0, 0, 50, 22, None, stroke=light(colour), width=3), (0, -31), 54),
        Piece("low", bowl(47, 34), (0, -76), 54),
        Piece("middle", bowl(33, 26), (0, -108), 44),
        Piece("high", bowl(21, 22), (0, -136), 34),
        Piece("spout", place(m.swirl(light(colour, 0.12)), scale=0.55), (0, -150), 30),
    ], [
        sway(scale, "spout", 3, "1.1 0.8", "0.9 1.2"),
        sway(scale, "high low", 2, "1 1", "0.97 1.14"),
        sway(scale, "middle", 2, "0.97 1.14", "1 1"),
        scale("ripple", "0: 0.5 | 2: 1.05 outQuad"),
        fade("ripple", "0: 0 | 0.4: 1 | 2: 0"),
    ]


def jam_injector(colour):
    jar = (
        m.slab(-36, -78, 72, 80, 18, CHERRY)
        + gloss("M-27 -58v30")
        + path("M-32 -94H32L40 -70q-10 8 -20 0q-10 9 -20 0q-10 9 -20 0q-10 8 -20 0Z", WHITE)
        + line("M-16 -90l-3 14M0 -90v14M16 -90l3 14M-31 -83H31", light(CHERRY, 0.4), 4)
        + circle(2, -34, 20, CREAM, width=3)
        + place(m.strawberry(), 2, -34, 0.36)
    )
    barrel = (
        path("M36 -52L42 -26L48 -52Z", STEEL, width=3)
        + rect(26, -116, 32, 66, 9, GLASS)
        + m.slab(19, -122, 46, 13, 6, colour)
    )
    plunger = tube("M0 0V-36", STEEL, 5, 3) + m.slab(-17, -44, 34, 12, 6, BUTTER)
    return [
        Piece("base", cabinet(colour) + tube("M0 -70H30", STEEL, 8, 3.5)),
        Piece("jar", jar, (-26, -44), 98),
        Piece("plunger", plunger, (42, -114), 48),
        Piece("barrel", barrel + ellipse(42, -22, 11, 5, CHERRY, width=2.5)),
        Piece("jam", rect(-11, -46, 22, 46, 5, CHERRY, stroke=None), (42, -56), 48),
    ], [
        move("plunger", "0: 0 0 | 0.7: 0 -24 inQuad | 1: 0 -24 | 2: 0 0"),
        scale("jam", "0: 1 | 0.7: 1 0.25 inQuad | 1: 1 0.25 | 2: 1"),
        scale("jar", "1: 1 | 1.3: 0.94 1.05 | 1.6: 1.04 0.96 | 2: 1"),
    ]


def tier_stacker(colour):
    hearth = path("M16 -8V-30a32 24 0 0 1 64 0V-8Z", COCOA, width=3.5) + line("M12 -7H84", CREAM, 5)
    mast = (
        cylinder(-40, -76, 11, 30, dark(colour, 0.1), COCOA, width=3.5)
        + rect(34, -164, 14, 110, 3, BUTTER, width=3.5)
        + line("M36 -66l10 -12l-10 -12l10 -12l-10 -12l10 -12l-10 -12", dark(BUTTER, 0.4), 2.5)
        + ellipse(-2, -60, 26, 12, WHITE, width=3)
        + cylinder(-2, -62, 20, 12, SPONGE, width=3)
    )
    jib = (
        m.slab(-56, -8, 80, 15, 5, BUTTER)
        + m.slab(10, -4, 20, 20, 4, SLATE)
        + circle(0, 0, 4, WHITE, width=2.5)
    )
    return [
        Piece("base", cabinet(colour, 62, hearth) + mast),
        Piece("fire", place(flame(), -9, -3, 0.6) + place(flame(), 7, 4, 0.85), (-30, -5), 32),
        Piece("rope", line("M0 0V30", width=3), (-2, -158), 34),
        Piece("tier", cylinder(0, 14, 14, 11, light(SPONGE, 0.2), width=3), (-2, -128), 26),
        Piece("jib", jib, (41, -160), 60),
    ], [
        move("tier", "0: 0 0 | 0.8: 0 -38 | 1.1: 0 -38 | 2: 0 0"),
        scale("rope", "0: 1 | 0.8: 1 2.27 | 1.1: 1 2.27 | 2: 1"),
        sway(scale, "fire", 5, "1 1", "0.9 1.15"),
    ]


def wafer_roller(colour):
    def post(u):
        return iso_box(u, -9, 38, 12, 18, 88, dark(colour, 0.22), width=3.5)

    def roller(y):
        return on_left_face(m.slab(0, y, 72, 30, 10, CREAM), -36, 4, 38)

    stripes = on_left_face(
        line("".join(f"M{x} -9l7 16" for x in (-27, -11, 5)), "#A9714B", 5), 0, 0, 0
    )
    grid = line("M-12 2v26M0 2v26M12 2v26M-22 10h44M-22 20h44", dark(SPONGE, 0.25), 2)
    sheet = on_left_face(rect(-24, 0, 48, 30, 3, light(HONEY, 0.2), width=3) + grid, 0, 0, 0)
    wheel = (
        circle(0, 0, 20, None, width=11)
        + circle(0, 0, 20, None, stroke=CHERRY, width=5)
        + tube("M-17 0H17M0 -17V17", STEEL, 3, 2)
        + m.ball(0, -20, 7, BUTTER)
    )
    return [
        Piece("base", cabinet(colour) + post(-48)),
        Piece("sheet", sheet, (-8, -62), 48),
        Piece("rollers", roller(-50) + roller(-82)),
        Piece("upper", stripes, (-4, -103), 34),
        Piece("lower", stripes, (-4, -71), 34),
        Piece("post", post(36)),
        Piece("wheel", wheel, (52, -80), 30),
    ], [
        spin("wheel", -360),
        move("upper", "0: 0 0 | 0.99: 16 -8 | 1: 0 0 step | 2: 16 -8", "linear"),
        move("lower", "0: 16 -8 | 0.99: 0 0 | 1: 16 -8 step | 2: 0 0", "linear"),
        move("sheet", "0: 0 18 | 1.7: -6 -6 linear"),
        fade("sheet", "0: 0 | 0.1: 1 | 1.7: 1 | 2: 0"),
    ]


def pearl_polisher(colour):
    studs = "".join(circle(*polar(0, 0, 44, 45 * i), 4, WHITE, width=2) for i in range(8))
    beads = (
        (-17, 14, WHITE),
        (1, 21, "#FFD9E8"),
        (18, 12, WHITE),
        (-2, 3, WHITE),
        (-18, -6, light(BUTTER)),
    )
    cradle = mirrored(tube("M44 -36L24 -80", STEEL, 8, 3.5))
    funnel = path("M22 -140L20 -170L56 -154L36 -132Z", BUTTER)
    return [
        Piece(
            "base",
            cabinet(dark(colour, 0.08)) + cradle + funnel + circle(9, -102, 53, dark(colour)),
        ),
        Piece(
            "drum",
            circle(0, 0, 53, colour) + studs + circle(0, 0, 35, light(SKY, 0.3)),
            (0, -97),
            58,
        ),
        Piece("pearls", "".join(m.ball(x, y, 9, c) for x, y, c in beads), (0, -97), 34),
        Piece("shine", gloss("M-26 -8q3 -14 16 -18", 4, 0.9) + sparkle(18, -16, 9), (0, -97), 32),
    ], [
        spin("drum", -180),
        rotate("pearls", "0: 20 | 0.7: -70 | 1: 20 outBack | 1.7: -70 | 2: 20 outBack"),
        sway(fade, "shine", 2, 1, 0.4),
    ]


def ribbon_winder(colour):
    turns = line("".join(f"M-31 {y}q31 20 62 -5" for y in (-52, -37, -22)), dark(colour, 0.3), 3)
    spool = (
        cylinder(0, 0, 46, 7, SPONGE, squash=0.4)
        + cylinder(0, -8, 32, 62, colour, squash=0.4)
        + turns
        + cylinder(0, -70, 46, 7, SPONGE, squash=0.4)
        + cylinder(0, -77, 6, 24, CHROME, width=3)
    )
    streamer = tube("M0 0C-26 -14 -20 22 -42 14", light(colour, 0.2), 11, 3)
    return [
        Piece("base", drum(colour) + tube("M-56 -34V-74", STEEL, 5, 3)),
        Piece("streamer", streamer, (-14, -98), 54),
        Piece("spool", spool, (12, -42), 108),
        Piece("sheen", gloss("M0 -14V14", 6, 0.5), (12, -72), 20),
        Piece("bow", place(m.bow(light(colour, 0.25)), 0, 4, 0.95), (-56, -82), 36),
    ], [
        sway(rotate, "spool", 3, -2.5, 2.5),
        move("sheen", "0: 24 2 | 0.99: -24 2 | 1: 24 2 step | 2: -24 2"),
        sway(scale, "streamer", 3, "1 1", "1 0.5"),
        scale("bow", "0: 0.5 | 1.2: 1.15 outBack | 1.7: 1 | 2: 0.5"),
        sway(rotate, "bow", 2, -12, 12),
    ]


def candle_lighter(colour):
    rivets = "".join(
        circle(x, -24 + 3 - abs(x) / 8, 2, WHITE, stroke=None) for x in (-24, -8, 8, 24)
    )
    boiler = (
        m.slab(-8, -118, 16, 26, 3, STEEL)
        + path("M-35 -4V-68C-35 -112 35 -112 35 -68V-4Q0 16 -35 -4Z", colour)
        + path("M-35 -32Q0 -20 35 -32v12Q0 -8 -35 -20Z", HONEY, width=3)
        + rivets
        + dial(0, -58, 16)
        + gloss("M-25 -70q2 -14 12 -19")
    )
    candle = m.slab(-60, -92, 16, 44, 4, WHITE) + line(
        "M-57 -62l10 -6M-57 -76l10 -6", STRAWBERRY, 4
    )
    torch = tube("M0 -84H-18V-108", STEEL, 7, 3.5) + m.slab(-32, -116, 28, 12, 4, BUTTER)
    return [
        Piece("base", cabinet(dark(colour, 0.06)) + candle + torch),
        Piece("puff", puffs([(-7, 2, 8), (2, -4, 10), (9, 3, 7)], WHITE, 3), (30, -156), 20),
        Piece("boiler", boiler, (30, -32), 122),
        Piece("torch", place(flame(), scale=1.3), (-18, -115), 52),
        Piece("wick", place(flame(), scale=0.6), (-52, -93), 26),
    ], [
        sway(scale, "torch", 5, "1 0.9", "0.88 1.15"),
        rotate("torch", "0: 0 | 0.5: 0 | 0.8: 55 | 1.1: 55 | 1.4: 0"),
        scale("wick", "0: 1 | 0.3: 0 | 0.9: 0 | 1.2: 1 outBack"),
        sway(scale, "boiler", 2, "1 1", "1.04 0.97"),
        move("puff", "0: 0 0 | 2: 8 24 outQuad"),
        fade("puff", "0: 0 | 0.3: 1 | 1.2: 1 | 2: 0"),
    ]


def star_forge(colour):
    anvil = path(
        "M-70 -82H18V-66Q0 -64 0 -52L12 -40Q-18 -26 -46 -42L-34 -52Q-34 -62 -48 -65T-70 -82Z",
        light(SLATE, 0.2),
    ) + path("M-70 -82L-44 -91H22L18 -82Z", CHROME, width=3.5)
    hammer = (
        tube("M0 0H-56", "#D99A5B", 8, 3.5)
        + m.slab(-86, -24, 36, 50, 9, colour)
        + star(-68, -2, 11, WHITE, width=2)
        + m.ball(0, 0, 10, BUTTER)
    )
    sparks = "".join(sparkle(*polar(0, 0, 34, a), 8, HONEY) for a in (-100, -60, 60, 100))
    return [
        Piece("base", cabinet(colour) + anvil + m.slab(40, -132, 18, 104, 6, STEEL)),
        Piece("star", star(0, -16, 19, BUTTER, width=3.5), (-20, -86), 40),
        Piece("hammer", place(hammer, rotate=14), (49, -128), 98),
        Piece("sparks", sparks, (-20, -100), 44),
    ], [
        rotate("hammer", "0: 0 | 0.8: -14 | 1: 16 inCubic | 1.15: 16 | 2: 0 outBack"),
        scale("star", "0.95: 1 | 1.02: 1.3 0.55 | 1.15: 1.3 0.55 | 1.7: 1 outElastic"),
        fade("sparks", "0: 0 | 1: 1 step | 1.5: 0"),
        scale("sparks", "1: 0.6 | 1.5: 1.5 outCubic"),
    ]


WORKS = {
    "Icing": icing_pourer,
    "Cream": cream_piper,
    "Fruit": fruit_dropper,
    "Sprinkle": sprinkle_shaker,
    "Drizzle": chocolate_fountain,
    "Filling": jam_injector,
    "Tier": tier_stacker,
    "Wafer": wafer_roller,
    "Pearl": pearl_polisher,
    "Ribbon": ribbon_winder,
    "Candle": candle_lighter,
    "Topper": star_forge,
}

# The add-on: a golden booster that any machine can wear.
TURBO = (
    Piece("cog", place(m.gear(BUTTER), scale=0.6), (-72, -44), 28),
    Piece(
        "booster",
        cylinder(0, 16, 19, 44, HONEY, BUTTER, width=3.5)
        + m.ball(0, -33, 8, CHERRY)
        + place(m.lightning(WHITE), -1, 2, 0.36),
        (-72, -8),
        46,
    ),
    Piece(
        "glints",
        sparkle(-74, -128, 12, BUTTER) + sparkle(76, -112, 9, BUTTER) + sparkle(-58, -156, 7),
    ),
)


def machine_rig(machine, pieces, tracks):
    def parts(some, prefix):
        return [part(p.name, f"{prefix}_{p.name}", p.canvas, p.at) for p in some]

    boost = [fade("turbo", "0: 1"), spin("cog", 180), sway(fade, "glints", 2, 1, 0.2)]
    nodes = [
        *parts(pieces, machine.key),
        bone("turbo", parts(TURBO, "Turbo"), alpha=0),
        clip("Work", CYCLE, tracks),
        clip("Boosted", tracks=boost, extends="Work"),
    ]
    for topping in machine.toppings:
        worn = topping if len(machine.toppings) > 1 else None
        if worn:
            nodes.append(skin(topping, heap=f"{machine.key}_heap_{topping}"))
        nodes.append(clip(machine.clip("Idle", topping), extends="Work", skin=worn))
        nodes.append(
            clip(machine.clip("Addon_Idle", topping), TURBO_CYCLE, extends="Boosted", skin=worn)
        )
    return rig(nodes)


def roped_off(pieces):
    """The machine at rest, in dusty colours, behind a rope."""

    def dusty(match):
        return mix(match[0], "#D8C6B6", 0.35 if match[0] == INK else 0.62)

    machine = "".join(place(piece.shapes, *piece.at) for piece in pieces)
    post = cylinder(84, 26, 11, 4, HONEY, width=3) + tube("M84 20V-20", BUTTER, 4, 3)
    rope = tube("M-84 -16Q0 36 84 -16", CHERRY, 5, 3)
    lock = tube("M-8 12V2a8 8 0 0 1 16 0V12", STEEL, 3, 3) + m.slab(-16, 8, 32, 27, 7, BUTTER)
    return (
        place(re.sub("#[0-9A-F]{6}", dusty, machine), flip=True)
        + rope
        + mirrored(post + m.ball(84, -24, 8, BUTTER))
        + lock
        + line("M0 17v7", width=5)
    )


def generate():
    for piece in TURBO:
        yield f"Spine/Machine/Turbo/Turbo_{piece.name}.svg", piece.canvas.picture(piece.shapes)
    for machine in catalog.MACHINES:
        pieces, tracks = WORKS[machine.key](machine.colour)
        folder = f"Spine/Machine/{machine.rig}"
        yield f"{folder}/{machine.rig}.xml", machine_rig(machine, pieces, tracks)
        yield f"StageMap/MapCommon/{machine.closed_picture}.svg", WHOLE.picture(roped_off(pieces))
        for piece in pieces:
            name = f"{folder}/{machine.key}_{piece.name}"
            if piece.name == "heap":
                for topping in machine.toppings:
                    yield f"{name}_{topping}.svg", piece.canvas.picture(fruit_heap(topping))
            yield f"{name}.svg", piece.canvas.picture(piece.shapes)
