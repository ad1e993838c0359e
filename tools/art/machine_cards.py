"""Each machine in miniature: its badge, its card, and the card of its golden tool."""

import motifs as m
from content import CARD_CANVAS, catalog
from icons import QUEST_SIZE, icon
from rigs import Canvas, bone, clip, fade, move, part, rig, rotate, scale, skin, swing
from svg import (
    BUTTER, CHERRY, COCOA, CREAM, HONEY, ORANGE, SKY, SLATE, SPONGE, STEEL, STRAWBERRY, WHITE,
    circle, cylinder, dark, ellipse, gloss, light, line, mirrored, path, place, polar, rect, shadow,
    sparkle, star, tube,
)
from utensils import UTENSILS, flame

GLASS = "#E4F6FF"
FIGURE = Canvas(75, 150, 75, 14)


def plinth(colour):
    lamps = circle(-20, 32, 3, BUTTER, stroke=None) + circle(-10, 32, 3, WHITE, stroke=None)
    return m.slab(-32, 24, 64, 19, 6, colour) + lamps + line("M8 32h14", dark(colour, 0.45), 3)


def icing_pourer(colour):
    vat = (
        m.slab(-22, -20, 44, 42, 10, colour)
        + ellipse(0, -20, 24, 8, STRAWBERRY)
        + gloss("M-13 -5v14")
    )
    stream = path("M10 -30Q36 -24 32 18q8 2 6 8H14q-2 -6 8 -8Q24 -10 12 -18Z", STRAWBERRY, width=3)
    frame = tube("M-24 28L-8 -10L6 28", STEEL, 4, 3)
    return (
        place(vat, -8, -12, rotate=38)
        + stream
        + frame
        + circle(-8, -10, 6, BUTTER, width=3)
        + plinth(colour)
    )


def cream_piper(colour):
    paddles = mirrored(tube("M30 26Q42 0 28 -14", STEEL, 4, 3) + ellipse(24, -15, 6, 13, colour))
    return (
        place(m.piping_bag(WHITE), 0, -12, 0.75, -25)
        + paddles
        + place(m.swirl(), 0, 25, 0.3)
        + plinth(colour)
    )


def fruit_dropper(colour):
    fruit = ((-13, 2, CHERRY), (12, 2, SKY), (0, 6, ORANGE), (-1, -7, STRAWBERRY))
    return (
        path("M-18 10H18L24 28H-24Z", dark(colour, 0.1))
        + circle(0, -11, 29, GLASS)
        + "".join(m.ball(x, y, 8, c) for x, y, c in fruit)
        + line("M0 -38v12M-9 -18q0 -8 9 -8t9 8", SLATE, 3.5)
        + m.slab(-13, -44, 26, 9, 4, colour)
        + plinth(colour)
    )


def sprinkle_shaker(colour):
    rattle = mirrored(line("M31 -28q7 10 2 22M39 -26q4 7 2 14", COCOA, 3))
    spring = line("M0 26l-9 -4l18 -5l-9 -4", SLATE, 4)
    return (
        rattle
        + spring
        + place(UTENSILS["Sprinkle"](colour, STEEL), 0, -12, 0.74, 10)
        + plinth(colour)
    )


def chocolate_fountain(colour):
    def bowl(half, y):
        falls = mirrored(tube(f"M{half - 3} {y}q3 6 3 16", light(colour, 0.15), 4, 2.5))
        dish = path(f"M{-half} {y}C{-half} {y + 18} {half} {y + 18} {half} {y}Z", light(STEEL))
        return dish + falls + ellipse(0, y, half, 5, light(colour, 0.15), width=3)

    stem = rect(-5, -30, 10, 58, 0, STEEL)
    bowls = bowl(36, 9) + bowl(25, -12) + bowl(15, -31)
    return plinth(colour) + stem + bowls + m.ball(0, -38, 6, colour)


def jam_injector(colour):
    jar = (
        m.slab(-38, -18, 42, 46, 10, CHERRY)
        + m.slab(-36, -28, 38, 12, 4, WHITE)
        + circle(-17, 4, 12, CREAM, width=3)
    )
    syringe = place(UTENSILS["Filling"](colour, STEEL), 26, -10, 0.72, 180)
    return (
        tube("M0 -8H20", STEEL, 4, 3)
        + jar
        + place(m.strawberry(), -17, 4, 0.2)
        + syringe
        + plinth(colour)
    )


def tier_stacker(colour):
    crane = (
        tube("M-26 0V-38H22", BUTTER, 5, 3)
        + line("M18 -34v12", width=3)
        + cylinder(18, -15, 13, 9, SPONGE, width=3)
    )
    oven = m.slab(-37, -2, 74, 45, 9, colour) + path("M-22 33V22a22 15 0 0 1 44 0V33Z", COCOA)
    return crane + oven + place(flame(), 0, 32, 0.58)


def wafer_roller(colour):
    rollers = "".join(
        m.slab(-26, y, 52, 20, 8, CREAM)
        + line(f"M-14 {y + 4}l5 9M0 {y + 4}l5 9M13 {y + 4}l5 9", COCOA, 3)
        for y in (-33, -10)
    )
    crank = tube("M30 -23H40V-6", STEEL, 2, 3) + m.ball(40, -2, 5, CHERRY)
    return (
        crank
        + rect(-17, 4, 34, 22, 0, SPONGE, width=3)
        + rollers
        + mirrored(m.slab(22, -40, 12, 68, 5, dark(colour, 0.1)))
        + plinth(colour)
    )


def pearl_polisher(colour):
    pearls = "".join(m.ball(x, y, 6.5, WHITE) for x, y in ((-9, -2), (4, 1), (9, -11), (-5, -16)))
    studs = "".join(circle(*polar(0, -9, 27, 45 * i), 2, WHITE, stroke=None) for i in range(8))
    return (
        plinth(dark(colour, 0.1))
        + m.ball(0, -9, 34, colour)
        + studs
        + circle(0, -9, 21, light(SKY))
        + pearls
    )


def ribbon_winder(colour):
    spool = (
        rect(-11, -44, 8, 70, 4, STEEL, width=3)
        + ellipse(-7, 12, 29, 10, SPONGE)
        + cylinder(-7, 8, 19, 36, colour, squash=0.35)
        + line("M-25 -10q18 9 36 -2M-25 0q18 9 36 -2", dark(colour, 0.3), 2.5)
        + ellipse(-7, -29, 29, 10, light(SPONGE))
        + ellipse(-7, -30, 6, 3, COCOA, stroke=None)
    )
    return (
        plinth(colour)
        + tube("M10 -10Q34 -14 27 8", colour, 6, 3)
        + spool
        + place(m.bow(light(colour)), 26, 14, 0.58)
    )


def candle_lighter(colour):
    boiler = (
        m.slab(-37, -34, 40, 62, 18, colour)
        + circle(-17, -8, 11, WHITE, width=3)
        + line("M-17 -8l5 -5", CHERRY, 3)
    )
    torch = (
        tube("M0 8H24V-4", STEEL, 6, 3)
        + place(flame(), 24, -11, 0.88)
        + m.slab(13, -12, 22, 9, 3, BUTTER)
    )
    return rect(-23, -43, 12, 12, 2, STEEL) + torch + boiler + plinth(colour)


def star_forge(colour):
    anvil = path("M-42 2H30V12Q14 14 14 26H-14Q-14 16 -24 15T-42 2Z", light(SLATE))
    return (
        star(-12, -13, 17, BUTTER, width=3)
        + anvil
        + place(UTENSILS["Topper"](colour, STEEL), 22, -18, 0.6, -42)
        + plinth(colour)
    )


MINIATURES = {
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


def miniature(machine):
    return MINIATURES[machine.key](machine.colour)


def turbo_machine(machine):
    return place(miniature(machine), 0, -60, 1.3) + place(m.lightning(), 44, -20, 0.5, 10)


def golden_tool(machine):
    medallion = circle(0, -78, 52, light(machine.colour, 0.55), stroke=light(machine.colour, 0.2))
    cushion = path("M-44 -22Q0 -32 44 -22Q38 -12 46 -2Q0 6 -46 -2Q-38 -12 -44 -22Z", machine.colour)
    tassels = mirrored(m.ball(46, -3, 6, BUTTER))
    return (
        medallion
        + cushion
        + tassels
        + place(UTENSILS[machine.key](HONEY, BUTTER), 2, -78, 1.36, 16)
    )


GLINTS = sparkle(-48, -122, 12, BUTTER) + sparkle(50, -132, 8, BUTTER) + sparkle(-52, -44, 7)


def showcase(cards, tracks):
    """A rig that shows any one of the cards' figures, moved by the same tracks."""
    twinkle = fade("glints", swing(1.6, 2, 1, 0.25))
    nodes = [
        part("shadow", "Chef_Shadow", scale="1.5 1"),
        bone("stand", [part("figure", canvas=FIGURE)]),
        part("glints", "Showcase_Glints", FIGURE),
        *(skin(card.clip_base, figure=f"{card.clip_base}_Figure") for card in cards),
        clip("Card", 1.6, [*tracks, twinkle]),
        *(clip(f"{card.clip_base}_Card", extends="Card", skin=card.clip_base) for card in cards),
    ]
    return rig(nodes, skin=cards[0].clip_base)


def generate():
    for machine in catalog.MACHINES:
        yield f"Atlas/Main/{machine.badge}.svg", icon(miniature(machine), QUEST_SIZE)
    yield "Spine/Card/Figure/Showcase_Glints.svg", FIGURE.picture(GLINTS)
    chug = [
        scale("stand", swing(1.6, 4, "1 1", "1.04 0.95")),
        rotate("stand", swing(1.6, 2, -2, 2)),
    ]
    hover = [move("stand", swing(1.6, 1, "0 0", "0 9"))]
    families = (
        ("MACHINE", "MachineCards", turbo_machine, chug),
        ("SLOT", "SlotCards", golden_tool, hover),
    )
    for kind, name, draw, tracks in families:
        cards = [card for card in catalog.CARDS if card.kind == kind]
        yield f"Spine/Card/{name}.xml", showcase(cards, tracks)
        for card in cards:
            figure = draw(card.machine)
            yield f"Spine/Card/{name}/{card.clip_base}_Figure.svg", FIGURE.picture(figure)
            yield f"Item/{card.picture}.svg", CARD_CANVAS.picture(
                shadow(0, -2, 52, 8) + figure + GLINTS
            )
