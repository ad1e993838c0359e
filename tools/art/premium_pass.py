"""The premium passes: a golden ticket for the first, a festive one for the bundle on top."""

import motifs as m
from svg import (BUTTER, CHERRY, GRAPE, HONEY, SKY, STRAWBERRY, WHITE, centred, circle, dark,
                 gloss, light, path, place, rect, shadow, sparkle, star)

SIZE = 200


def _ticket(colour, emblem):
    """A big ticket with a notched edge, tilted, on a soft shadow."""
    d = "M-80 -50H80V-18A18 18 0 0 0 80 18V50H-80V18A18 18 0 0 0 -80 -18Z"
    body = path(d, colour) + path("M-80 40H80V50H-80Z", dark(colour, 0.25), stroke=None)
    face = rect(-56, -36, 112, 68, 12, light(colour, 0.55), stroke=None)
    perforation = "".join(circle(-52 + 13 * i, 44, 2.5, dark(colour, 0.35), stroke=None)
                          for i in range(9))
    shine = gloss("M-66 -40H-20", opacity=0.5)
    return place(body + face + perforation + shine + emblem, rotate=-10)


def pass_a():
    emblem = place(m.crown(), 0, -2, 1.05)
    return (shadow(0, 78, 78, 10) + place(_ticket(HONEY, emblem), 0, 4)
            + sparkle(70, -58, 13) + sparkle(-76, 46, 9))


def pass_b():
    emblem = (place(m.crown(BUTTER), -16, -4, 0.85) + place(m.gem(SKY), 30, 10, 0.5)
              + star(34, -22, 11, WHITE, width=3))
    return (shadow(0, 78, 78, 10) + place(_ticket(GRAPE, emblem), 0, 4)
            + star(-70, -56, 16, STRAWBERRY) + star(76, 50, 12, BUTTER) + sparkle(78, -52, 11)
            + circle(-84, 34, 5, CHERRY, width=3))


def generate():
    yield "Event/Pass_Ticket_A.svg", centred(SIZE, SIZE, pass_a())
    yield "Event/Pass_Ticket_B.svg", centred(SIZE, SIZE, pass_b())
