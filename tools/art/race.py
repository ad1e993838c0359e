"""The stage race: its milestones, ahead and reached, and the banner of its first page."""

import motifs as m
from banners import clouds, land, sun
from svg import (
    BUTTER, CHERRY, HONEY, INK, STEEL, WHITE, WOOD, centred, circle, dark, document, gloss,
    gradient, light, line, path, place, rect, star,
)

WIDTH, HEIGHT = 620, 300


def milestone_ahead():
    """A grey sign still to be reached, with room beneath the bakery for its points."""
    return (
        circle(0, 3, 44, dark(STEEL, 0.2), stroke=None)
        + circle(0, 0, 44, light(STEEL, 0.15))
        + circle(0, 0, 34, None, stroke=WHITE, width=3, opacity=0.7)
        + place(m.shop(), 0, -14, 0.42)
        + gloss("M-30 -20q6 -14 20 -20", 4)
    )


def milestone_reached():
    """A gold medal, its points written across it."""
    rim = "".join(star(*pos, 6, WHITE, stroke=None) for pos in ((0, -36), (-31, 18), (31, 18)))
    return (
        circle(0, 3, 44, dark(HONEY, 0.25), stroke=None)
        + circle(0, 0, 44, BUTTER)
        + circle(0, 0, 33, HONEY, stroke=dark(HONEY, 0.3), width=3)
        + rim
        + gloss("M-30 -20q6 -14 20 -20", 4)
    )


def checkered(x, y, cols, rows, size):
    squares = "".join(
        rect(x + c * size, y + r * size, size, size, 0, INK if (r + c) % 2 else WHITE, stroke=None)
        for r in range(rows) for c in range(cols))
    return squares + rect(x, y, cols * size, rows * size, 2, None)


def banner():
    """A track through the meadow to a finish arch, under an open sky for the title."""
    sky = gradient("sky", "#BFE7FF", "#EAF7FF") + rect(2, 2, WIDTH - 4, HEIGHT - 4, 22, "url(#sky)",
                                                       stroke=None)
    track = path("M150 300C210 236 300 214 360 196L420 196C470 214 520 250 560 300Z", "#F2A65A",
                 stroke=None)
    lanes = line("M250 300C290 250 340 222 380 200M360 300C380 250 395 222 398 200"
                 "M470 300C450 250 425 222 410 200", WHITE, 4, 0.8)
    arch = (
        rect(356, 118, 12, 84, 4, WOOD)
        + rect(446, 118, 12, 84, 4, WOOD)
        + checkered(348, 100, 9, 2, 13)
        + place(m.cherry(0, 0, 8), 407, 94)
    )
    flag = line("M96 222V130", INK, 5) + checkered(98, 132, 4, 3, 12)
    cones = "".join(place(path("M0 0L-10 22H10Z", CHERRY, width=3), x, y) for x, y in ((214, 250),
                                                                                      (540, 262)))
    trophy = place(m.trophy(), 548, 128, 0.8)
    frame = rect(2, 2, WIDTH - 4, HEIGHT - 4, 22, None)
    ground = land(198, 34, "#B9E58A") + land(236, 10, "#8FD468")
    return document(WIDTH, HEIGHT, sky + sun(BUTTER) + clouds() + ground + track + lanes + arch
                    + flag + cones + trophy + frame)


def generate():
    yield "Atlas/Main/Factory_01.svg", centred(96, 96, milestone_ahead())
    yield "Atlas/Main/Factory_.svg", centred(96, 96, milestone_reached())
    yield "Event/Race_Banner.svg", banner()
