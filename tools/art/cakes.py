"""Every stage's cake, at each step from the bare sponge to the last topping."""

import math
from typing import NamedTuple

import motifs as m
from content import catalog
from rigs import Canvas
from svg import (
    BUTTER, CHERRY, HONEY, INK, LEAF, MINT, ORANGE, SKY, SPONGE, STRAWBERRY, WHITE, circle, dark,
    ellipse, gloss, light, line, mirrored, path, place, polar, rect, star, tube,
)

CANVAS = Canvas(44, 96, 44, 24)
EDGE = 3
CHOCOLATE = "#4F2A1E"
BLUEBERRY = "#5A6BD8"


def _ring(count, radius):
    return [polar(0, 0, radius(360 * i / count), 360 * i / count) for i in range(count)]


def _polygon(sides, radius, steps, start=0):
    corners = [polar(0, 0, radius, start + 360 * i / sides) for i in range(sides + 1)]
    return [
        (x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps)
        for (x1, y1), (x2, y2) in zip(corners, corners[1:])
        for i in range(steps)
    ]


def _heart(count):
    def point(t):
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        return 1.06 * math.sin(t) ** 3, -(y + 2) / 12.5

    return [point(2 * math.pi * i / count) for i in range(count)]


# Each shape as seen from above: clockwise from the back, with a radius of about 1.
PLANS = {
    "round": _ring(28, lambda _: 1),
    "dome": _ring(28, lambda _: 1),
    "square": _polygon(4, 1.14, 6),
    "hexagon": _polygon(6, 1.08, 4, 30),
    "flower": _ring(36, lambda angle: 0.82 + 0.25 * abs(math.cos(math.radians(3 * angle)))),
    "heart": _heart(28),
}


def trace(points):
    return "M" + " ".join(f"{round(x, 1):g} {round(y, 1):g}" for x, y in points)


class Tier(NamedTuple):
    shape: str
    radius: float
    foot: float
    height: float

    @property
    def is_dome(self):
        return self.shape == "dome"

    @property
    def wall(self):
        """The height of the upright side: a dome curves away above it."""
        return self.height * (0.8 if self.is_dome else 1)

    @property
    def top(self):
        """The picture's y of the place where toppings stand."""
        return -self.foot - self.height - (self.radius * 0.3 if self.is_dome else 0)

    def outline(self, z):
        return [
            (x * self.radius, y * self.radius / 2 - self.foot - z) for x, y in PLANS[self.shape]
        ]

    def front(self, z):
        """The part of the outline that faces the player, from right to left."""
        points = self.outline(z)
        return points[points.index(max(points)) : points.index(min(points)) + 1]

    def side(self, low, high, fill, **style):
        return path(trace(self.front(low) + self.front(high)[::-1]) + "Z", fill, **style)

    def cap(self, fill, **style):
        if not self.is_dome:
            return path(trace(self.outline(self.wall)) + "Z", fill, **style)
        r, y = self.radius, -self.foot - self.wall
        arc = f"M{-r} {y}a{r} {r * 0.85} 0 0 1 {2 * r} 0"
        return path(f"{arc}a{r} {r / 2} 0 0 1 {-2 * r} 0Z", fill, stroke=None) + line(arc, **style)


def sponge(tier, colour):
    foot, rim = tier.front(0), tier.front(tier.wall)
    corner = 0 if tier.shape in ("square", "heart") else 0.45 * tier.radius
    shaded = sum(x >= corner for x, _ in foot)
    body = trace([rim[0], *foot, rim[-1]])
    return (
        path(body, colour, stroke=None)
        + path(trace(foot[:shaded] + rim[:shaded][::-1]), dark(colour, 0.16), stroke=None)
        + line(body, width=EDGE)
        + tier.cap(light(colour, 0.25), width=EDGE)
    )


def icing(tier, colour):
    rim = tier.front(tier.wall)
    knots = rim[:-1:2] + rim[-1:]
    drips = "".join(
        f"C{x1:.1f} {y1 + drop:.1f} {x2:.1f} {y2 + drop:.1f} {x2:.1f} {y2 + 3:.1f}"
        for (x1, y1), (x2, y2), drop in zip(knots, knots[1:], (7, 12, 8, 13, 7, 11, 8, 12, 7, 9))
    )
    skirt = f"{trace(rim[::-1])}v3{drips}Z"
    r, y = tier.radius, tier.top
    return (
        path(skirt, colour, width=2.2)
        + tier.cap(light(colour, 0.15), width=2.5)
        + line(trace(rim[1:-1]), light(colour, 0.15), 3.5)
        + gloss(f"M{-0.68 * r} {y}q{0.1 * r} {-0.2 * r} {0.36 * r} {-0.24 * r}", 2.5)
    )


def drizzle(tier):
    r = tier.radius * 0.72
    points = []
    for i in range(-3, 4):
        x = r * i / 3.3
        reach = math.sqrt(r * r - x * x) * (0.6 if i % 2 else -0.5)
        points.append((x - reach * 0.3, tier.top + reach + 1))
    return line(trace(points), CHOCOLATE, 2.6)


def sprinkles(tiers):
    """Over the top, and on the ledge that a second tier leaves."""
    spots = [
        (x, tier.top + y / 2 + (6 if tier.is_dome else 2))
        for tier, angles, reach in (
            (tiers[-1], range(20, 360, 72), 0.42),
            (tiers[0], range(95, 280, 30), 0.84),
        )
        for x, y in (polar(0, 0, tier.radius * reach, angle) for angle in angles)
    ]
    colours = (CHERRY, BUTTER, SKY, WHITE, LEAF)
    dashes = ("l3 1", "l-2 2", "l3 -2")
    strokes = [
        "".join(trace([spot]) + dashes[i % 3] for i, spot in enumerate(spots) if i % 5 == k)
        for k in range(5)
    ]
    return line("".join(strokes), INK, 4.2, 0.45) + "".join(
        line(d, colour, 2.8) for d, colour in zip(strokes, colours)
    )


def cream(tier, angles):
    reach = tier.radius * 0.7
    spots = (polar(0, 0, reach, angle) for angle in angles)
    sag = 5 if tier.is_dome else 2
    dollops = "".join(
        f"{trace([(x - 4, tier.top + y / 2 + sag)])}c-4 -4 2 -6 4 -10c2 4 8 6 4 10q-4 2 -8 0Z"
        for x, y in spots
    )
    return path(dollops, WHITE, width=1.8)


def fruit(name):
    """About 20 px across, standing on the origin."""
    if name == "Cherry":
        return m.cherry(0, -7, 7.5)
    if name == "Strawberry":
        return (
            path("M0 -20C7 -18 13 -2 5 0H-5C-13 -2 -7 -18 0 -20Z", CHERRY, width=2.5)
            + line("M-3 -11v.5M3 -9v.5M-2 -5v.5", BUTTER, 2)
            + path("M-9 2L-5 -3L0 0L5 -3L9 2L0 4Z", LEAF, width=1.8)
        )
    if name == "Blueberry":
        return "".join(
            circle(x, y, 5.5, BLUEBERRY, width=2.2) + gloss(f"M{x - 2} {y - 2}h.5", 2.2)
            for x, y in ((0, -11), (-5, -3), (5, -3))
        )
    return path("M-12 -2a12 14 0 0 1 24 0Z", ORANGE, width=2.5) + line(
        "M0 -4v-8M0 -4l-6 -5M0 -4l6 -5", light(BUTTER), 2
    )


def wafers(tier):
    roll = rect(-3.5, -30, 7, 30, 2, light(SPONGE), width=2.2)
    roll += line("M-2 -7l4 -3M-2 -15l4 -3M-2 -23l4 -3", CHOCOLATE, 2.2)
    return place(roll, 5, tier.top - 2, rotate=24) + place(roll, 9, tier.top, rotate=46)


def pearls(tier):
    foot = tier.front(1)
    dots = "".join(trace([point]) + "h.1" for point in foot[:: 1 + len(foot) // 17])
    return line(dots, INK, 8.5) + line(dots, WHITE, 5.5)


def ribbon(tier, colour):
    x, y = tier.front(9)[len(tier.front(9)) // 2]
    loops = mirrored(path("M0 0C6 -12 19 -13 18 -2C19 9 6 8 0 0Z", colour, width=2.2))
    bow = loops + circle(0, -1, 4, light(colour), width=2.2)
    return tier.side(4, 10, colour, width=1.8) + place(bow, x, y + 1)


def candles(tier):
    def candle(x, y, colour):
        flame = path(
            f"M{x} {y - 17}c-7 -2 -2 -8 0 -11c2 3 7 9 0 11Z", BUTTER, stroke=HONEY, width=1.5
        )
        return rect(x - 2.5, y - 16, 5, 17, 0, colour, width=2) + flame

    r, y = tier.radius * 0.62, tier.top
    return (
        candle(-r - 2, y, SKY) + candle(-r * 0.45, y - 5, STRAWBERRY) + candle(r + 2, y + 1, MINT)
    )


def topper(tier):
    y = max(tier.top - 34, 13 - CANVAS.top)
    return tube(f"M0 {tier.top - 2}V{y}", HONEY, 1.5, 1.5) + star(0, y, 11, BUTTER, width=2.5)


def cake(stage, done):
    """The stage's cake after the machines whose keys are in `done`."""
    tiers = [Tier(stage.shape, 29, 0, 23)]
    if "Tier" in done:
        tiers.append(Tier(stage.shape, 19, 28 if tiers[0].is_dome else 24, 15))
    base, crown = tiers[0], tiers[-1]

    def after(key, shapes):
        return shapes if key in done else ""

    shapes = ellipse(0, 2, 38, 19, WHITE, width=EDGE)
    shapes += ellipse(0, 2, 34, 16, None, stroke=light(stage.accent, 0.35), width=2)
    for tier in tiers:
        middle = tier.wall * 0.45
        shapes += sponge(tier, stage.sponge)
        if tier is base:
            shapes += after("Filling", tier.side(middle - 3, middle + 3, stage.accent, width=1.2))
        shapes += after("Icing", icing(tier, stage.icing))
    return (
        shapes
        + after("Pearl", pearls(base))
        + after("Ribbon", ribbon(base, stage.accent))
        + after("Drizzle", drizzle(crown))
        + after("Topper", topper(crown))
        + after("Wafer", wafers(crown))
        + after("Cream", cream(crown, (-30, 30, -90, 90)))
        + after("Candle", candles(crown))
        + after("Cream", cream(crown, (-145, 145)))
        + after("Sprinkle", sprinkles(tiers))
        + after("Fruit", place(fruit(stage.fruit), 0, crown.top + 1))
    )


def generate():
    for stage in catalog.ALL_STAGES:
        keys = [machine.key for machine in stage.machines]
        for step, number in enumerate(stage.cake_numbers):
            yield f"Cake/Cake{number}.svg", CANVAS.picture(cake(stage, keys[:step]))
