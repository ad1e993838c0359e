"""The event window's dressing: the roulette, and the frames of the pass and the investments."""

from svg import (BUTTER, CHERRY, CREAM, GRAPE, HONEY, INK, MINT, SKY, STRAWBERRY, WHITE, WOOD,
                 centred, circle, dark, document, gloss, light, number, path, polar, polygon, rect,
                 shadow, star)

SECTORS, RADIUS = 8, 268
STEP = 360 / SECTORS
BULBS = 16
MAGENTA = "#AD0054"


def _wedge(index, radius):
    ends = (polar(0, 0, radius, (index + side) * STEP) for side in (-0.5, 0.5))
    start, end = (f"{number(x)} {number(y)}" for x, y in ends)
    return f"M0 0L{start}A{radius} {radius} 0 0 1 {end}z"


def disc(colours):
    """A cake cut into slices, the first of them straight up."""
    shapes = ""
    for i in range(SECTORS):
        colour = colours[i % len(colours)]
        shapes += path(_wedge(i, RADIUS), dark(colour, 0.1), stroke=None)
        shapes += path(_wedge(i, RADIUS - 18), colour, stroke=None)
        shapes += path(_wedge(i, 96), light(colour, 0.4), stroke=None)
    shapes += "".join(path(_wedge(i, RADIUS), "none") for i in range(SECTORS))
    return centred(544, 544, shapes)


def rim():
    shapes = circle(0, 0, 304, HONEY) + circle(0, 0, 288, "none", stroke=BUTTER, width=18)
    for i in range(BULBS):
        shapes += circle(*polar(0, 0, 287, (i + 0.5) * 360 / BULBS), 10,
                         STRAWBERRY if i % 2 else WHITE, width=3)
    return centred(616, 616, shapes)


def hub():
    shapes = circle(0, 4, 56, INK, stroke=None, opacity=0.2) + circle(0, 0, 52, HONEY)
    return centred(124, 124, shapes + circle(0, 0, 40, BUTTER, stroke=None) + star(0, 2, 30, CREAM))


def needle():
    shapes = path("M0 44C-12 24-30 4-30-14a30 30 0 0 1 60 0C30 4 12 24 0 44z", CHERRY)
    return centred(72, 100, shapes + circle(0, -14, 10, CREAM, width=3) + gloss("M-21-20q3-12 14-15"))


def stand():
    shapes = shadow(0, 56, 150, 14) + polygon([(-60, -70), (60, -70), (104, 30), (-104, 30)], WOOD)
    shapes += rect(-132, 22, 264, 36, 16, dark(WOOD)) + gloss("M-110 34h80", opacity=0.35)
    return centred(400, 150, shapes)


def marker(colour):
    shapes = circle(0, 0, 45, colour) + circle(0, 0, 36, light(colour, 0.25), stroke=None)
    return centred(96, 96, shapes)


def reward_frame():
    """Nearly white, to be tinted."""
    shapes = rect(2, 2, 92, 92, 24, "#DCDCDC") + rect(4, 4, 88, 78, 22, WHITE, stroke=None)
    return document(96, 96, shapes, nine_slice=(30, 30, 30, 30))


def title_frame():
    shapes = rect(2, 2, 92, 92, 22, light(MINT, 0.45))
    shapes += rect(12, 9, 72, 9, 4.5, WHITE, stroke=None, opacity=0.6)
    return document(96, 96, shapes, nine_slice=(26, 26, 26, 26))


def entry_ribbon():
    """The heading over the event window's rewards: a grape band with folded tails."""
    tail = polygon([(44, 18), (3, 18), (16, 44), (3, 70), (44, 70)], dark(GRAPE, 0.28))
    shapes = tail + polygon([(116, 18), (157, 18), (144, 44), (157, 70), (116, 70)], dark(GRAPE, 0.28))
    shapes += rect(28, 2, 104, 58, 12, GRAPE) + rect(38, 8, 84, 12, 6, WHITE, stroke=None, opacity=0.38)
    return document(160, 72, shapes, nine_slice=(52, 30, 52, 40))


def entry_well():
    """The well that holds the event window's reward tiles."""
    shapes = rect(2, 2, 92, 92, 26, light(GRAPE, 0.78))
    shapes += rect(10, 12, 76, 74, 20, light(GRAPE, 0.88), stroke=None)
    return document(96, 96, shapes, nine_slice=(30, 30, 30, 30))


def generate():
    pictures = {
        "Wheel_Disc_1": disc([STRAWBERRY, CREAM, MINT, CREAM]),
        "Wheel_Disc_2": disc([SKY, CREAM, GRAPE, CREAM]),
        "Wheel_Rim": rim(),
        "Wheel_Hub": hub(),
        "Wheel_Needle": needle(),
        "Wheel_Stand": stand(),
        "PointPass_Bg_Enable": marker(BUTTER),
        "PointPass_Bg_Disable": marker(MAGENTA),
        "Ladder_Frame": reward_frame(),
        "Invest_Frame": title_frame(),
        "EventEnter_Frame_RewardTitle_1": entry_ribbon(),
        "EventEnter_Frame_Reward_1": entry_well(),
    }
    for name, text in pictures.items():
        yield f"Event/{name}.svg", text
