"""Small drawings that icons, cards and banners share. Each fills about 88 px around its origin."""

from svg import (
    BUTTER, CHERRY, COCOA, CREAM, GRAPE, HONEY, ICE, INK, LEAF, MINT, ORANGE, SKY, SLATE, SPONGE,
    STEEL, STRAWBERRY, WHITE, WOOD, circle, cylinder, dark, ellipse, gloss, light, line, mirrored,
    path, place, polar, polygon, puffs, rect, sparkle, star, tube,
)

SPRINKLE_COLOURS = (WHITE, BUTTER, SKY, MINT, GRAPE)


def ball(x, y, radius, colour):
    """A circle with a shaded lower edge and a glint."""
    r = radius
    glint = (
        f"M{x - 0.68 * r} {y - 0.25 * r}Q{x - 0.58 * r} {y - 0.6 * r} {x - 0.25 * r} {y - 0.7 * r}"
    )
    return (
        circle(x, y, r, dark(colour, 0.16), stroke=None)
        + circle(x - 0.07 * r, y - 0.1 * r, 0.87 * r, colour, stroke=None)
        + circle(x, y, r, None, width=min(4, r / 2.5))
        + gloss(glint, min(4, r / 4))
    )


def slab(x, y, w, h, radius, colour):
    """A rounded rectangle with a shaded lower edge."""
    return (
        rect(x, y, w, h, radius, dark(colour, 0.18), stroke=None)
        + rect(x, y, w, h - min(8, h / 3), radius, colour, stroke=None)
        + rect(x, y, w, h, radius, None)
    )


def sprinkles(points, length=5):
    return "".join(
        place(line(f"M0 0h{length}", SPRINKLE_COLOURS[i % 5], 3.2), x, y, rotate=i * 67)
        for i, (x, y) in enumerate(points)
    )


def wedge(x, y, radius, start, end, fill, **style):
    (x1, y1), (x2, y2) = polar(x, y, radius, start), polar(x, y, radius, end)
    return path(f"M{x} {y}L{x1} {y1}A{radius} {radius} 0 0 1 {x2} {y2}Z", fill, **style)


def leaf(colour=LEAF):
    """A leaf that grows upwards from the origin."""
    return path("M0 0C-17 -8 -13 -26 0 -34C13 -26 17 -8 0 0Z", colour) + line(
        "M0 -6V-22", dark(colour, 0.3), 3
    )


def play(x, y, size, fill=WHITE, **style):
    corners = [(x - 0.7 * size, y - size), (x + size, y), (x - 0.7 * size, y + size)]
    return polygon(corners, fill, **style)


def plus(colour=LEAF):
    d = "M-12 -34h24v22h22v24h-22v22h-24v-22h-22v-24h22Z"
    return path(d, colour, width=6) + gloss("M-4 -26v22h-22", 5)


def arrow(colour=LEAF):
    return (
        path("M0 -42L38 2H18V38H-18V2H-38Z", colour, stroke=None)
        + path("M0 -42L38 2H18V38H8V-6H18Z", dark(colour, 0.16), stroke=None)
        + path("M0 -42L38 2H18V38H-18V2H-38Z", None, width=5)
        + gloss("M-21 -6L-2 -28")
    )


def coin(colour=BUTTER, face=HONEY, emblem=None):
    return (
        ball(0, 0, 41, colour)
        + circle(0, 0, 27, face, stroke=dark(face, 0.15), width=2)
        + (emblem or star(0, 1, 18, "#FFF3B0", stroke="#FFF3B0", width=3))
    )


def gem(colour=ICE):
    outline = "M-23 -33H23L42 -9L0 40L-42 -9Z"
    return (
        path(outline, colour, stroke=None)
        + path("M-23 -33H23L42 -9H-42Z", light(colour, 0.4), stroke=None)
        + path("M0 -33L17 -9H-17Z", light(colour, 0.8), stroke=None)
        + path("M-17 -9H17L0 40Z", light(colour, 0.25), stroke=None)
        + path("M17 -9H42L0 40Z", dark(colour, 0.18), stroke=None)
        + path(outline, None, width=4.5)
        + sparkle(-20, -17, 10)
    )


def nut():
    def hexagon(y, fill, **style):
        return polygon([polar(0, y, 41, 30 + 60 * i) for i in range(6)], fill, **style)

    return (
        hexagon(5, dark(STEEL, 0.28))
        + hexagon(-4, STEEL)
        + circle(0, -4, 25, light(STEEL, 0.5), stroke=None)
        + circle(0, -4, 16, SLATE)
        + line("M-9 1Q0 -6 9 1", light(SLATE), 3)
        + gloss("M-31 -7L-18 -30")
    )


def seed():
    husk = "M0 -22C16 -10 29 4 27 20C25 36 12 42 0 42C-12 42 -25 36 -27 20C-29 4 -16 -10 0 -22Z"
    return (
        place(leaf(), 0, -18, 0.95, 55)
        + place(leaf(light(LEAF, 0.2)), 0, -18, 0.8, -50)
        + path(husk, "#D9954F")
        + line("M0 -6V33M-11 4Q-18 18 -12 30M11 4Q18 18 12 30", "#FBE0B0", 4)
    )


def cherry(x, y, radius=8):
    stalk = line(f"M{x} {y}q0 {-1.8 * radius} {radius} {-2.2 * radius}", width=3)
    return stalk + ball(x, y, radius, CHERRY)


def cake(icing=STRAWBERRY):
    drips = "M-33 -6V10q5 11 11 3q6 15 13 4q8 14 16 0q8 11 13 -3q9 8 13 -5V-6A33 16 0 0 0 -33 -6Z"
    return (
        ellipse(0, 26, 43, 17, WHITE)
        + cylinder(0, 21, 32, 26, SPONGE, squash=0.45)
        + path(drips, icing)
        + ellipse(0, -7, 26, 11, light(icing, 0.3), stroke=None)
        + "".join(circle(x, y, 7, WHITE, width=3) for x, y in ((-19, -10), (19, -10), (0, -1)))
        + cherry(0, -21, 9)
    )


def swirl(colour=WHITE):
    """A piped dollop standing on the origin."""
    return path(
        (
            "M-24 0C-36 -2 -34 -18 -21 -19C-24 -30 -14 -33 -8 -34C-2 -36 0 -40 0 -45"
            "C12 -42 20 -32 17 -22C34 -20 36 -2 24 0Z"
        ),
        colour,
    ) + line("M-20 -18Q-4 -13 16 -22", dark(colour, 0.22), 3)


def cupcake(icing=STRAWBERRY, case=SKY):
    return (
        path("M-28 6H28L21 38Q0 44 -21 38Z", case)
        + line("M-13 12L-10 35M0 12V37M13 12L10 35", dark(case), 3)
        + place(swirl(icing), 0, 10, 1.05)
        + sprinkles([(-20, 0), (-4, -18), (14, -2), (-2, 0)])
        + ball(4, -35, 7, CHERRY)
    )


def chef_hat(colour=WHITE, band=None):
    """A toque whose brim sits on the origin."""
    return (
        puffs([(-18, -28, 14), (0, -35, 16), (18, -28, 14), (0, -22, 14)], colour)
        + path("M-21 -15L-20 0Q0 5 20 0L21 -15Q0 -11 -21 -15Z", band or colour)
        + line("M-8 -20v-6M8 -20v-6", dark(colour, 0.15), 3)
    )


def card(colour=SKY, emblem=None):
    return (
        slab(-30, -40, 60, 80, 9, colour)
        + rect(-21, -31, 42, 56, 6, light(colour, 0.6), stroke=None)
        + (emblem or place(chef_hat(), 0, 13, 0.6))
    )


def card_fan(colours=(MINT, GRAPE, SKY), emblem=None):
    left, right, front = colours
    return (
        place(card(left), -17, 2, 0.76, -18)
        + place(card(right), 17, 2, 0.76, 18)
        + place(card(front, emblem), 0, 0, 0.92)
    )


def clock(colour=SKY):
    ticks = "".join(circle(*polar(0, 4, 20, 90 * i), 2, COCOA, stroke=None) for i in range(4))
    return (
        mirrored(tube("M20 30l7 9", STEEL, 3) + ball(24, -27, 13, BUTTER))
        + ball(0, 4, 36, colour)
        + circle(0, 4, 26, WHITE, width=3)
        + ticks
        + line("M0 -10V4l11 7")
    )


def hourglass(sand=BUTTER, frame=WOOD):
    glass = "M-22 -32C-24 -10 -6 -6 -5 0C-6 6 -24 10 -22 32H22C24 10 6 6 5 0C6 -6 24 -10 22 -32Z"
    return (
        path(glass, "#E4F6FF", stroke=None)
        + path("M-18 -17H18L2 -1V13L20 24V32H-20V24L-2 13V-1Z", sand, stroke=None)
        + path(glass, None)
        + slab(-30, -42, 60, 12, 6, frame)
        + slab(-30, 30, 60, 12, 6, frame)
    )


def lightning(colour=BUTTER):
    return path("M-6 -42H24L10 -12H32L-14 43L-4 7H-28Z", colour) + gloss("M-1 -33L-16 -1")


def crown(colour=BUTTER):
    return (
        path("M-31 24L-37 -16L-17 0L0 -28L17 0L37 -16L31 24Z", colour)
        + slab(-33, 20, 66, 15, 6, HONEY)
        + mirrored(ball(36, -19, 6.5, colour))
        + ball(0, -31, 8, colour)
        + path("M0 -5L8 5L0 15L-8 5Z", CHERRY, width=3)
        + mirrored(circle(21, 11, 3.5, SKY, stroke=None))
    )


def bow(colour):
    return mirrored(path("M0 0C8 -26 36 -24 28 -6C24 2 10 2 0 0Z", colour)) + circle(
        0, -2, 7, colour
    )


def gift(colour=STRAWBERRY, ribbon=BUTTER):
    return (
        slab(-32, -6, 64, 46, 6, colour)
        + rect(-8, -6, 16, 46, 0, ribbon, width=3)
        + slab(-38, -20, 76, 20, 6, light(colour, 0.2))
        + rect(-9, -20, 18, 20, 0, ribbon, width=3)
        + place(bow(ribbon), 0, -22)
    )


def trophy():
    return (
        mirrored(tube("M24 -27H38Q40 -4 18 -2", HONEY, 4, 3.5))
        + rect(-7, 6, 14, 22, 0, HONEY)
        + path("M-27 -38H27V-16C27 22 -27 22 -27 -16Z", BUTTER)
        + slab(-23, 26, 46, 15, 5, WOOD)
        + star(1, -15, 13, WHITE, stroke=None)
        + gloss("M-19 -29v12")
    )


def gear(colour=STEEL, teeth=8):
    profile = ((30, -17), (41, -9), (41, 9), (30, 17))
    corners = [polar(0, 0, r, i * 360 / teeth + a) for i in range(teeth) for r, a in profile]
    return (
        polygon(corners, colour)
        + circle(0, 0, 21, light(colour, 0.45), stroke=None)
        + circle(0, 0, 11, dark(colour, 0.5))
    )


def ticket(colour, emblem):
    d = "M-40 -25H40V-9A9 9 0 0 0 40 9V25H-40V9A9 9 0 0 0 -40 -9Z"
    face = rect(-24, -17, 48, 34, 5, light(colour, 0.55), stroke=None)
    return place(path(d, colour) + face + emblem, rotate=-14)


def press(colour=STRAWBERRY):
    return (
        rect(-34, -24, 16, 58, 0, dark(colour, 0.12))
        + slab(-40, 28, 80, 14, 5, colour)
        + rect(6, -22, 12, 18, 0, STEEL)
        + slab(-38, -41, 70, 23, 8, colour)
        + slab(-8, -8, 40, 12, 4, light(STEEL))
        + slab(-5, 13, 34, 15, 6, SPONGE)
        + circle(-24, -31, 5, BUTTER, width=3)
        + gloss("M-8 -34h30")
    )


def piping_bag(colour=STRAWBERRY):
    return place(
        path("M-7 -30L-14 -44H14L7 -30Z", light(colour))
        + path("M-8 20L-4 37H4L8 20Z", STEEL)
        + path("M0 -32C-36 -30 -24 -6 -9 22H9C24 -6 36 -30 0 -32Z", colour)
        + rect(-9, -35, 18, 7, 3, BUTTER, width=3)
        + gloss("M-15 -19Q-14 -8 -7 5"),
        rotate=25,
    )


def sack(colour, emblem):
    return (
        path("M-12 -22L-22 -40Q-10 -33 0 -41Q10 -33 22 -40L12 -22Z", light(colour, 0.2))
        + path("M-12 -22C-44 0 -50 40 -18 41H18C50 40 44 0 12 -22Z", colour)
        + line("M30 14Q34 32 16 35", dark(colour, 0.14), 6)
        + rect(-16, -26, 32, 9, 4, CHERRY, width=3)
        + place(emblem, 0, 12, 0.48)
    )


def shop():
    awning = "".join(
        path(
            f"M{x * 0.82} -34h13.1L{x + 16} -10a8 8 0 0 1 -16 0Z",
            WHITE if i % 2 else CHERRY,
            width=3.5,
        )
        for i, x in enumerate(range(-40, 40, 16))
    )
    return (
        slab(-34, -14, 68, 52, 4, CREAM)
        + rect(-25, 6, 26, 19, 3, light(SKY), width=3)
        + path("M9 38V13a8.5 8.5 0 0 1 17 0V38Z", WOOD, width=3)
        + awning
    )


def wheel():
    colours = (STRAWBERRY, CREAM, SKY, CREAM, LEAF, CREAM, GRAPE, CREAM)
    return (
        circle(0, 3, 40, ORANGE)
        + "".join(wedge(0, 3, 31, 45 * i, 45 * i + 45, c, width=2) for i, c in enumerate(colours))
        + "".join(circle(*polar(0, 3, 35.3, 45 * i), 2, WHITE, stroke=None) for i in range(8))
        + ball(0, 3, 9, BUTTER)
        + path("M-10 -43H10L0 -22Z", CHERRY)
    )


def blossom(colour, centre=BUTTER, petals=5):
    return puffs([(*polar(0, 0, 23, i * 360 / petals), 17) for i in range(petals)], colour) + ball(
        0, 0, 13, centre
    )


def strawberry():
    pips = ((-17, -3), (0, -1), (17, -3), (-10, 12), (10, 12), (0, 26))
    return (
        path("M0 -26C44 -36 44 14 0 42C-44 14 -44 -36 0 -26Z", CHERRY)
        + "".join(ellipse(x, y, 2, 3.2, "#FFE9A8", stroke=None) for x, y in pips)
        + tube("M0 -28q0 -8 6 -12", LEAF, 3, 3)
        + path(
            "M0 -31L-23 -33L-15 -24L-22 -14L-7 -18L0 -9L7 -18L22 -14L15 -24L23 -33Z",
            LEAF,
            width=3.5,
        )
    )


def cloud(colour=WHITE):
    return puffs(
        [(-25, 9, 17), (-6, -8, 23), (18, -1, 17), (27, 11, 15), (-6, 11, 15), (10, 11, 15)], colour
    )


def dot_eyes(spread, y, radius=3):
    return mirrored(circle(spread, y, radius, INK, stroke=None))


def sunflower():
    petals = "".join(
        place(path("M0 -14Q-15 -30 0 -43Q15 -30 0 -14Z", BUTTER, width=3.5), rotate=36 * i)
        for i in range(10)
    )
    pips = "".join(circle(*polar(0, 0, 10, 60 * i), 2.2, SPONGE, stroke=None) for i in range(6))
    return petals + circle(0, 0, 20, "#9A5F3C") + pips


def cherry_blossom():
    petal = path("M0 0C-26 -14 -20 -38 -7 -42L0 -35L7 -42C20 -38 26 -14 0 0Z", "#FFC4DA", width=3.5)
    stamen = line("M0 0V-17", STRAWBERRY, 3) + circle(0, -19, 3, CHERRY, stroke=None)
    whorls = (place(shape, rotate=72 * i) for shape in (petal, stamen) for i in range(5))
    return "".join(whorls) + circle(0, 0, 8, BUTTER, width=3)


def snowflake():
    arm = "M0 0V-37M-11 -31L0 -21L11 -31"
    strokes = ((INK, 14), ("#BFEBFF", 7))
    arms = "".join(place(line(arm, *stroke), rotate=60 * i) for stroke in strokes for i in range(6))
    return arms + star(0, 0, 13, WHITE, 6, 0.6, stroke=None)


def pumpkin():
    face = path("M8 4L15 -7L22 4ZM0 17L6 13L11 18L22 13Q16 30 0 30Z", INK, stroke=None)
    return (
        tube("M0 -22q-2 -12 8 -15", LEAF, 6, 3.5)
        + mirrored(ellipse(17, 7, 24, 31, dark(ORANGE, 0.08)))
        + ellipse(0, 7, 21, 33, ORANGE, stroke=dark(ORANGE, 0.35), width=2.5)
        + mirrored(face)
    )


def seashell(colour="#FFB3A0"):
    fan = "M0 36L-38 4Q-48 -12 -33 -18Q-32 -36 -14 -32Q0 -46 14 -32Q32 -36 33 -18Q48 -12 38 4Z"
    ribs = mirrored(line("M3 24L13 -28M8 24L30 -15", dark(colour, 0.22), 3))
    return (
        slab(-18, 22, 36, 17, 6, dark(colour, 0.1))
        + path(fan, colour)
        + ribs
        + gloss("M-25 -18q1 -7 6 -7")
    )


def lantern():
    return (
        tube("M0 28V40", BUTTER, 5, 3)
        + line("M0 -44V-34")
        + ellipse(0, -3, 35, 28, CHERRY)
        + ellipse(0, -3, 19, 26, light(CHERRY, 0.18), stroke=BUTTER, width=2.5)
        + line("M0 -28V22", BUTTER, 2.5)
        + slab(-15, -37, 30, 11, 4, BUTTER)
        + slab(-15, 20, 30, 11, 4, BUTTER)
    )


# What each event collects, by the event's id.
EVENT_POINTS = {6: sunflower, 5: cherry_blossom, 11: snowflake, 8: pumpkin, 7: seashell, 2: lantern}
