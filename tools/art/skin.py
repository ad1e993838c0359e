"""The skin of the user interface: buttons, frames, bars and small symbols."""

from svg import (
    BUTTER, CHERRY, COCOA, CREAM, GRAPE, INK, INSET, LEAF, MINT, ORANGE, SKY, STEEL, STRAWBERRY,
    WHITE, centred, circle, dark, document, element, ellipse, gloss, light, line, path, place,
    polar, polygon, rect, sparkle, star, tube,
)  # fmt: skip

AMBER = "#FFB92E"
GREY = "#B5B1B8"
NIGHT = "#3B2220"

COLOURS = {
    "Green": LEAF,
    "Grey": GREY,
    "Blue": SKY,
    "Pink": STRAWBERRY,
    "Red": CHERRY,
    "Yellow": BUTTER,
    "Orange": AMBER,
    "Mint": MINT,
    "Purple": GRAPE,
    "Steel": STEEL,
    "Cream": CREAM,
    "Brown": light(COCOA, 0.12),
}

# Affordable, out of reach, hire or claim, video or idle tab, VIP or active tab.
STATE_BUTTONS = (LEAF, GREY, LEAF, SKY, STRAWBERRY)

GAUGES = {"1": AMBER, "2": LEAF, "Blue": SKY, "Pink": STRAWBERRY, "Purple": GRAPE, "Red": CHERRY}

# The frame's file, the prefix of its parts and its colour, for each kind of card.
CARDS = (
    ("Card_Normal 1", "Card_Normal", MINT),
    ("Card_Rare 1", "Card_Rare", SKY),
    ("Card_Unique", "Card_Unique", GRAPE),
    ("Card_Legend 1", "Card_Legend", AMBER),
)


def flat(x, y, w, h, radius, fill, opacity=None):
    return rect(x, y, w, h, radius, fill, stroke=None, opacity=opacity)


def plate(radius, fill, outline=4, stroke=INK):
    """A rounded rectangle that stretches to any size."""
    border = radius + outline / 2
    size, edge = 2 * border + 8, outline / 2
    style = {"width": outline, "stroke": stroke if outline else None}
    shape = rect(edge, edge, size - outline, size - outline, radius, fill, **style)
    return document(size, size, shape, nine_slice=(border,) * 4)


def button(colour, radius=24, strip=16):
    """A raised key: a darker lip below, a gloss strip above."""
    top, bottom = radius + 2, radius + 7
    w, h = 2 * radius + 32, top + bottom + 4
    shapes = (
        flat(2, 2, w - 4, h - 4, radius, dark(colour, 0.28))
        + flat(3, 3, w - 6, h - 14, radius - 1, colour)
        + flat(radius / 2 + 1, 8, w - radius - 2, strip, strip / 2, WHITE, 0.38)
        + rect(2, 2, w - 4, h - 4, radius, None)
    )
    return document(w, h, shapes, nine_slice=(radius + 4, top, radius + 4, bottom))


def round_button(colour, symbol=""):
    face = (
        circle(0, 0, 35, dark(colour, 0.28), stroke=None)
        + ellipse(0, -3, 33, 30.5, colour, stroke=None)
        + ellipse(0, -22, 18, 7, WHITE, stroke=None, opacity=0.38)
        + circle(0, 0, 35, None)
    )
    return centred(76, 76, face + place(symbol, y=-1) if symbol else face)


def dialog():
    shapes = (
        flat(3, 15, 114, 114, 40, INK, 0.35)
        + flat(3, 3, 114, 114, 40, INSET)
        + flat(3, 3, 114, 103, 40, CREAM)
        + rect(3, 3, 114, 114, 40, None, width=6)
    )
    return document(120, 132, shapes, nine_slice=(46, 46, 46, 68))


def ribbon(colour):
    """A banner with folded tails, for headings inside a screen."""
    tail = polygon([(44, 18), (3, 18), (16, 44), (3, 70), (44, 70)], dark(colour, 0.28))
    shapes = (
        tail
        + place(tail, x=160, flip=True)
        + rect(28, 2, 104, 58, 12, colour)
        + flat(38, 8, 84, 12, 6, WHITE, 0.38)
    )
    return document(160, 72, shapes, nine_slice=(52, 30, 52, 40))


def gauge(colour):
    shapes = flat(0, 0, 40, 26, 13, colour) + flat(7, 3, 26, 5, 2.5, WHITE, 0.45)
    return document(40, 26, shapes, nine_slice=(13, 12, 13, 12))


def bar_track():
    return document(48, 32, rect(1.5, 1.5, 45, 29, 14.5, COCOA, width=3), nine_slice=(16, 15) * 2)


def card(colour):
    """A frame whose window stretches, above a fixed foot for the name and the bar."""
    shapes = rect(2, 2, 170, 236, 20, colour) + flat(12, 12, 150, 150, 14, light(colour, 0.55))
    return document(174, 240, shapes, nine_slice=(28, 28, 28, 94))


def cell(colour):
    shapes = rect(2, 2, 68, 68, 20, colour) + flat(9, 9, 54, 54, 14, light(colour, 0.6))
    return document(72, 72, shapes, nine_slice=(26,) * 4)


def fading(name, reach, inner):
    """Defines a white fill that fades out `reach` pixels from the origin."""
    stops = "".join(
        element("stop", offset=offset, stop_color=WHITE, stop_opacity=opacity)
        for offset, opacity in ((0, 1), (0.45, inner), (1, 0))
    )
    place_it = {"gradientUnits": "userSpaceOnUse", "cx": 0, "cy": 0, "r": reach}
    return element("defs", element("radialGradient", stops, id=name, **place_it))


def rays(size):
    reach = size / 2
    beams = "".join(
        polygon(
            [(0, 0), polar(0, 0, reach, angle - 8), polar(0, 0, reach, angle + 8)],
            "url(#fade)",
            stroke=None,
        )
        for angle in range(0, 360, 30)
    )
    return centred(size, size, fading("fade", reach, 0.7) + beams)


def glow():
    disc = circle(0, 0, 128, "url(#fade)", stroke=None)
    return centred(256, 256, fading("fade", 128, 0.55) + disc)


def arrow(colour, turn):
    d = "M0 -28L26 2H12V26H-12V2H-26Z"
    return centred(64, 64, place(path(d, colour) + gloss("M-2 -17L-12 -5", 3.5), rotate=turn))


def hand():
    """A gloved hand whose finger points straight up."""
    glove = (
        "M-22 6V-48a11 11 0 0 1 22 0V-16a9 9 0 0 1 17 3a9 9 0 0 1 16 4a8 8 0 0 1 14 6V16"
        "Q47 32 36 42H-12Q-26 32 -43 6a10 10 0 0 1 16 -10Z"
    )
    shapes = (
        path(glove, WHITE)
        + line("M40 8Q41 26 32 36", STEEL, 5, 0.6)
        + line("M0 -16V0M17 -13V1M33 -9V3", INK, 3.5)
        + rect(-17, 40, 58, 20, 8, STRAWBERRY)
    )
    return centred(104, 128, shapes)


def lock():
    shapes = (
        tube("M-13 0V-12a13 13 0 0 1 26 0V0", STEEL, 6, 3.5)
        + rect(-23, -6, 46, 36, 10, BUTTER)
        + gloss("M-15 2H-8", 3.5)
        + circle(0, 9, 5, INK, stroke=None)
        + line("M0 10V19", INK, 5)
    )
    return centred(56, 68, shapes)


def gear():
    corners = [
        polar(0, 0, radius, tooth + offset)
        for tooth in range(0, 360, 45)
        for radius, offset in ((19, -15), (26, -9), (26, 9), (19, 15))
    ]
    return centred(60, 60, polygon(corners, WHITE) + circle(0, 0, 8, STEEL))


def symbols():
    cross = "M-12 -12L12 12M12 -12L-12 12"
    plus = "M0 -14V14M-14 0H14"
    yield "Close", round_button(CHERRY, line(cross, WHITE, 9))
    yield "Add", round_button(LEAF, line(plus, WHITE, 10))
    yield "Info", round_button(SKY, line("M0 -2V16", WHITE, 10) + line("M0 -17v.1", WHITE, 11))
    yield "Plus", centred(52, 52, tube(plus, WHITE, 10))
    yield "Minus", centred(52, 52, tube("M-14 0H14", WHITE, 10))
    yield "Cross", centred(52, 52, tube(cross, CHERRY, 10))
    yield "Check", centred(60, 52, tube("M-18 0L-6 13L18 -13", LEAF, 10))
    yield "Gear", gear()
    yield "Lock", lock()
    yield "Hand", hand()
    yield "Sparkle", centred(48, 48, sparkle(0, 0, 23))
    dial = circle(0, 0, 23, SKY) + circle(0, 0, 16, WHITE, stroke=None)
    yield "Clock", centred(52, 52, dial + line("M0 -10V0L7 5"))
    play = polygon([(-6, -9), (10, 0), (-6, 9)], CHERRY, width=3)
    yield "Video", centred(60, 48, rect(-27, -20, 54, 40, 11, WHITE) + play)
    dot = circle(0, 0, 14, CHERRY, width=3)
    yield "RedDot", centred(32, 32, dot + gloss("M-7 -3Q-6 -7 -2 -8", 3))
    yield "Burst", centred(104, 104, star(0, 0, 49, CHERRY, points=12, inner=0.82))
    cap = ellipse(0, -2, 20, 18, WHITE, stroke=None)
    yield "Knob", centred(52, 52, circle(0, 0, 23, INSET) + cap)
    for name, turn in (("Up", 0), ("Right", 90), ("Down", 180), ("Left", 270)):
        yield f"Arrow{name}", arrow(BUTTER, turn)
    yield "ArrowUpgrade", arrow(LEAF, 0)
    yield "ChevronLeft", centred(44, 60, tube("M9 -18L-9 0L9 18", WHITE, 10))
    yield "ChevronRight", centred(44, 60, tube("M-9 -18L9 0L-9 18", WHITE, 10))


def frames():
    yield "Dialog", dialog()
    yield "Title", button(STRAWBERRY, 30, 18)
    yield "Ribbon", ribbon(STRAWBERRY)
    yield "RibbonGold", ribbon(AMBER)
    yield "Panel", plate(20, CREAM)
    yield "PanelWhite", plate(20, WHITE)
    yield "PanelDark", plate(20, COCOA)
    yield "Inset", plate(26, INSET, 0)
    yield "Round", plate(16, WHITE, 0)
    yield "Pill", plate(22, NIGHT, 0)
    yield "PillWhite", plate(22, WHITE, 0)
    yield "Badge", plate(14, COCOA, 3)
    yield "BadgeRed", plate(14, CHERRY, 3)
    yield "Highlight", plate(22, None, 8, BUTTER)
    yield "Field", plate(16, WHITE, 3)
    yield "CheckBox", plate(12, WHITE)
    yield "Cell", cell(ORANGE)
    for name, colour, x in (("SwitchOff", GREY, -26), ("SwitchOn", LEAF, 26)):
        yield name, centred(104, 56, rect(-50, -24, 100, 48, 24, colour) + circle(x, 0, 24, WHITE))
    yield "Bubble", plate(28, WHITE)
    tail = path("M2 0H38V4L20 26L2 4Z", WHITE, stroke=None) + line("M2 4L20 26L38 4")
    yield "BubbleTail", document(40, 30, tail)
    yield "BarTrack", bar_track()
    yield "White", document(12, 12, flat(-2, -2, 16, 16, 0, WHITE), nine_slice=(2,) * 4)
    yield "Circle", centred(128, 128, circle(0, 0, 63, WHITE, stroke=None))
    yield "Rays", rays(512)
    yield "Glow", glow()


def pictures():
    for name, text in (*frames(), *symbols()):
        yield f"Ui_{name}", text
    for name, colour in COLOURS.items():
        yield f"Btn_{name}", button(colour)
    for name in ("Green", "Grey", "Blue", "Pink", "Orange", "Cream"):
        yield f"Btn_Round{name}", round_button(COLOURS[name])
    for index, colour in enumerate(STATE_BUTTONS):
        yield f"Btn_Upgrade_{index}", button(colour)
    for name, colour in GAUGES.items():
        yield f"Gauge_{name}", gauge(colour)
    # The x2 button's bar: butter while it offers a boost, leaf while one runs.
    yield "Ad_Gauge", gauge(BUTTER)
    yield "Ad_Gauge1", gauge(LEAF)
    for index, colour in enumerate((light(BUTTER, 0.45), CREAM, "#E2F9CC")):
        yield f"Bg_Quest_{index}", plate(20, colour)
    for frame, prefix, colour in CARDS:
        yield frame, card(colour)
        disc = circle(0, 0, 62, light(colour, 0.8), stroke=None)
        yield f"{prefix}_Round", centred(128, 128, disc)
        yield f"{prefix}_Line", plate(14, dark(colour, 0.3), 3)
        yield f"{prefix}_Cell", cell(colour)
    for name, colour in (("Card_Star", BUTTER), ("Card_Star_Dim", GREY)):
        shapes = star(0, 3, 34, colour, inner=0.6) + gloss("M-7 -11L-1 -20", 3.5)
        yield name, centred(72, 72, shapes)
    yield "Item_Light", rays(256)


def generate():
    for name, text in pictures():
        yield f"Atlas/Main/{name}.svg", text
