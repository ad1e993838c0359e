"""The wide pictures: a scene for each event and a ground for each card set."""

import chefs
import motifs as m
from content import catalog
from events import STATIONS
from svg import (
    BUTTER, CREAM, ICE, INK, SPONGE, WHITE, WOOD, circle, document, gloss, gradient, light, line,
    mirrored, path, place, rect, shadow, sparkle, tube,
)

WIDTH, HEIGHT, CORNER = 620, 300, 22
SET_WIDTH, SET_HEIGHT = 600, 200


def land(y, rise, colour):
    """Rolling ground from `y` down to the rounded foot of the banner."""
    right, foot, r = WIDTH - 2, HEIGHT - 2, CORNER
    return path(
        (
            f"M2 {y}Q155 {y - rise} 310 {y}T{right} {y}V{foot - r}a{r} {r} 0 0 1 {-r} {r}"
            f"H{2 + r}a{r} {r} 0 0 1 {-r} {-r}Z"
        ),
        colour,
        stroke=None,
    )


def scatter(shape, spots):
    return "".join(place(shape, x, y, size, (x * 7) % 40 - 20) for x, y, size in spots)


def clouds(colour=WHITE):
    puff = "".join(
        circle(x, y, r, colour, stroke=None)
        for x, y, r in ((-26, 6, 14), (-4, -4, 22), (22, 4, 16))
    )
    return place(puff, 290, 104, 0.8) + place(puff, 560, 48) + place(puff, 170, 50, 0.7)


def sun(colour):
    return circle(68, 62, 46, colour, stroke=None, opacity=0.3) + circle(
        68, 62, 32, colour, stroke=None
    )


def fair():
    fence = line("M8 190H612", CREAM, 6) + "".join(
        line(f"M{x} 174v36", CREAM, 10) for x in range(20, 610, 29)
    )
    return sun(BUTTER) + clouds() + land(168, 50, "#B9E58A") + fence + land(208, 8, "#8FD468")


def picnic():
    trees = "".join(
        line(f"M{x} {y}v36", "#B98A72", 7)
        + "".join(
            circle(x + dx, y + dy, 21, "#FFC9DD", stroke=None)
            for dx, dy in ((-17, 0), (17, 0), (0, -16))
        )
        for x, y in ((48, 140), (190, 128), (330, 146), (574, 150))
    )
    blanket = path("M70 240H330L360 286H36Z", WHITE) + line(
        "M110 243l-16 40M170 243l-5 40M230 243l6 40M290 243l16 40M58 263H340", "#FF9EC0", 7
    )
    return clouds() + land(176, 36, "#CDEBA8") + trees + land(214, -16, "#A9DD86") + blanket


def winter():
    peaks = path("M4 190L110 84L200 160L290 104L420 190Z", "#C9DDF7", stroke=None) + path(
        "M110 84L146 114L122 110L108 124L96 110L80 114Z", WHITE, stroke=None
    )
    fir = path("M0 -56L16 -28H8L24 0H-24L-8 -28H-16Z", "#6BBFA8", stroke=None)
    firs = "".join(place(fir, x, y) for x, y in ((36, 196), (200, 186), (340, 200), (588, 204)))
    return peaks + land(186, 26, "#E1F0FC") + firs + land(222, -20, WHITE)


def night():
    bat = mirrored(
        path("M0 -4L4 -9L6 -3Q16 -14 28 -6Q20 -4 19 4Q12 -1 9 6Q4 3 0 9Z", "#3B2B5E", stroke=None)
    )
    stars = "".join(
        sparkle(x, y, 6, BUTTER)
        for x, y in ((150, 30), (250, 96), (400, 34), (590, 110), (30, 140))
    )
    return (
        sun("#FFF3B0")
        + stars
        + scatter(bat, ((96, 84, 1), (330, 110, 0.8), (560, 44, 0.9)))
        + land(180, 56, "#5B4690")
        + land(220, -18, "#7660AE")
    )


def beach():
    fronds = "".join(place(m.leaf(), 52, 100, 1.25, turn) for turn in (-100, 105, -50, 55, 0))
    palm = tube("M30 232Q28 150 52 100", WOOD, 10, 3) + fronds
    waves = "".join(
        gloss(f"M{x} {y}q8 -7 16 0t16 0", 3) for x, y in ((180, 172), (320, 184), (560, 176))
    )
    return (
        clouds()
        + land(152, 0, ICE)
        + waves
        + land(204, 20, WHITE)
        + land(212, 20, light(SPONGE, 0.45))
        + palm
    )


def festival():
    roofs = "".join(
        path(
            f"M{x - 52} 158q34 -2 52 -30q18 28 52 30q-6 10 -20 10v50h-64v-50q-14 0 -20 -10Z",
            "#B8404F",
            stroke=None,
        )
        + rect(x - 9, 176, 18, 20, 4, BUTTER, stroke=None)
        for x in (62, 196, 330, 560)
    )
    cord = line("M4 20Q90 62 190 4M430 4Q530 62 616 20", INK, 2.5)
    lanterns = "".join(place(m.lantern(), x, y, 0.42) for x, y in ((44, 50), (118, 48), (578, 52)))
    return roofs + land(212, 0, "#F3C98B") + cord + lanterns


# By event: the scenery, and the sky at the top and at the horizon.
SCENES = {
    6: (fair, "#8FD3F8", "#FFF6CF"),
    5: (picnic, "#FFC9E0", "#FFFBEF"),
    11: (winter, "#6F9FE6", "#DDF1FF"),
    8: (night, "#3F2F75", "#D98AA8"),
    7: (beach, "#6CCBF5", "#E6FBFF"),
    2: (festival, "#C23B5A", "#FFC27A"),
}


def event_banner(season):
    scenery, zenith, horizon = SCENES[season.id]
    frame = (2, 2, WIDTH - 4, HEIGHT - 4, CORNER)
    station = STATIONS[season.id]()
    _, keeper, gatherer, _ = (chefs.figure(chefs.crew_member(card)) for card in season.cards)
    points = ((34, 268, 0.4), (352, 272, 0.42), (588, 270, 0.36))
    picture = (
        gradient("sky", zenith, horizon)
        + rect(*frame, "url(#sky)", stroke=None)
        + scenery()
        + place(
            shadow(0, 12, 116, 52)
            + station.back
            + place(station.mover, *station.joint)
            + station.front,
            474,
            236,
            0.84,
        )
        + place(keeper, 122, 270)
        + place(gatherer, 272, 270, flip=True)
        + place(m.cake(season.icings[0]), 197, 254, 0.72)
        + scatter(m.EVENT_POINTS[season.id](), points)
        + rect(*frame, None)
    )
    return document(WIDTH, HEIGHT, picture)


def set_ground(card_set):
    colour = card_set.colour
    frame = (2, 2, SET_WIDTH - 4, SET_HEIGHT - 4, CORNER)
    dots = "".join(
        circle(x + 20 * (row % 2), y, 7, WHITE, stroke=None, opacity=0.35)
        for row, y in enumerate(range(28, SET_HEIGHT - 20, 36))
        for x in range(30, SET_WIDTH - 30, 40)
    )
    picture = (
        gradient("ground", light(colour, 0.65), light(colour, 0.25))
        + rect(*frame, "url(#ground)")
        + dots
    )
    return document(SET_WIDTH, SET_HEIGHT, picture)


def generate():
    for season in catalog.EVENTS:
        yield f"Event/{season.banner}.svg", event_banner(season)
    for card_set in catalog.CARD_SETS:
        yield f"Atlas/Main/{card_set.background}.svg", set_ground(card_set)
