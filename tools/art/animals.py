"""The animals that run the factory: a head and a tail for each species, in any fur.

A head is drawn about its middle, 78 px wide, without its eyes, which blink on their own at
(±15, 0). A tail grows to the left from its origin.
"""

from typing import Callable, NamedTuple

import motifs as m
from svg import (
    BUTTER, CHERRY, COCOA, CREAM, GRAPE, INK, ORANGE, SKY, STRAWBERRY, WHITE, WOOD, circle, dark,
    ellipse, light, line, mirrored, path, place, polar, puffs, rect, tube,
)

PINK = "#FFB3C7"
CHARCOAL = "#5B5566"
SKULL = "M0 -32C26 -32 39 -16 39 4C39 24 20 31 0 31S-39 24 -39 4C-39 -16 -26 -32 0 -32Z"
CHEEKS = mirrored(ellipse(26, 12, 6.5, 4.5, STRAWBERRY, stroke=None, opacity=0.7))


def skull(fur, markings=""):
    chin = path("M-38 10Q0 40 38 10C34 38 -34 38 -38 10Z", dark(fur, 0.1), stroke=None)
    return path(SKULL, fur, stroke=None) + chin + markings + path(SKULL, None) + CHEEKS


def patch(x, y, rx, ry, colour):
    return ellipse(x, y, rx, ry, colour, stroke=None)


def round_ears(fur, inner, radius=12, x=29, y=-25):
    return mirrored(circle(x, y, radius, fur) + patch(x, y, radius * 0.55, radius * 0.55, inner))


def pointed_ears(fur, inner, tip=-46):
    ear = path(f"M12 -28Q24 {tip + 2} 37 {tip}Q42 -26 36 -10Z", fur)
    return mirrored(ear + path(f"M22 -28L33 {tip + 9}Q35 -26 32 -20Z", inner, stroke=None))


def side_ears(fur, inner=PINK, tilt=-15):
    return mirrored(
        place(ellipse(12, 0, 14, 8, fur) + patch(13, 0, 7, 3, inner), 30, -13, rotate=tilt)
    )


def nose(colour=INK):
    return path("M-4 7H4L0 11Z", colour, stroke=colour, width=3)


def smile():
    return line("M-8 15Q-4 21 0 14Q4 21 8 15", width=2.6)


def grin(y=15):
    return path(f"M-7 {y}H7Q6 {y + 10} 0 {y + 10}T-7 {y}Z", "#F2617A", width=2.6)


def teeth():
    return rect(-4, 16, 8, 8, 2, WHITE, width=2) + smile()


def whiskers():
    return mirrored(line("M32 6l13 -3M32 12l13 2", width=2.2))


def muzzle(colour=CREAM):
    return patch(0, 14, 15, 11.5, colour)


def eye_whites():
    return mirrored(patch(15, 0, 6.8, 7.4, WHITE))


def beak():
    return path("M-9 10Q0 2 9 10Q4 19 0 19T-9 10Z", ORANGE, width=3)


def bear(fur):
    return round_ears(fur, CREAM) + skull(fur, muzzle()) + nose() + smile()


def cat(fur):
    stripes = line("M0 -30v11M-9 -29l1 8M9 -29l-1 8", dark(fur, 0.22))
    face = skull(fur, stripes + muzzle(light(fur, 0.7)))
    return pointed_ears(fur, PINK) + face + nose(STRAWBERRY) + smile() + whiskers()


def rabbit(fur):
    ear = place(ellipse(0, -26, 10.5, 28, fur) + patch(0, -27, 4.5, 18, PINK), 21, -20, rotate=20)
    return mirrored(ear) + skull(fur) + nose(STRAWBERRY) + teeth()


def cow(fur):
    horns = mirrored(path("M20 -26Q34 -30 34 -44Q46 -28 31 -17Z", BUTTER))
    spot = path("M6 -31Q36 -30 38 -2Q26 -4 22 -12Q6 -12 6 -31Z", "#B9825F", stroke=None)
    snout = (
        ellipse(0, 18, 20, 12, PINK, width=3)
        + m.dot_eyes(7, 15, 2)
        + line("M-5 22q5 4 10 0", width=2.4)
    )
    return horns + side_ears(fur, tilt=5) + skull(fur, spot) + snout


def fox(fur):
    bib = path("M-39 2Q-14 0 0 13Q14 0 39 2C39 24 20 31 0 31S-39 24 -39 2Z", CREAM, stroke=None)
    tufts = mirrored(path("M34 -4L49 8L42 11L45 18L28 22Z", CREAM))
    return pointed_ears(fur, COCOA, -52) + tufts + skull(fur, bib) + nose() + smile()


def monkey(fur):
    skin = "#FFDDB8"
    mask = mirrored(patch(13, -2, 16, 16, skin)) + patch(0, 14, 29, 15, skin)
    return round_ears(fur, skin, 12, 41, 2) + skull(fur, mask) + m.dot_eyes(2.5, 9, 1.5) + grin()


def dog(fur):
    ears = mirrored(path("M22 -29C44 -32 56 0 48 13C38 22 28 0 22 -29Z", WOOD))
    face = skull(fur, patch(15, -2, 11, 12, light(WOOD)) + muzzle(WHITE))
    return face + ears + rect(-4, 16, 8, 11, 4, STRAWBERRY, width=2.2) + nose() + smile()


def unicorn(fur):
    locks = ((-38, 16, SKY), (-41, 0, GRAPE), (-34, -17, STRAWBERRY))
    mane = "".join(circle(x, y, 12, light(colour)) for x, y, colour in locks)
    horn = path("M-7 0L0 -36L7 0Z", BUTTER, width=3) + line("M-4 -8l8 -4M-2 -18l4 -2", width=2)
    face = (
        skull(fur, muzzle(light(PINK)))
        + m.dot_eyes(5, 11, 1.6)
        + line("M-5 18q5 4 10 0", width=2.4)
    )
    return mane + pointed_ears(fur, PINK, -40) + face + place(horn, 22, -19, rotate=32)


def pig(fur):
    ears = mirrored(path("M17 -29Q34 -44 46 -33Q47 -18 39 -10Q28 -18 17 -29Z", dark(fur, 0.1)))
    snout = ellipse(0, 11, 12, 8.5, "#FF8FAE", width=3) + m.dot_eyes(4.5, 11, 2)
    return skull(fur) + ears + snout + line("M-5 23q5 3 10 0", width=2.4)


def mouse(fur):
    return round_ears(fur, PINK, 19, 34, -25) + skull(fur) + nose(STRAWBERRY) + teeth() + whiskers()


def tiger(fur):
    stripes = mirrored(path("M37 -10L24 -6L38 -3ZM39 1L28 4L39 7Z", COCOA, stroke=None))
    brow = line("M-9 -19h18M-6 -13h12", COCOA, 3)
    return (
        round_ears(fur, COCOA, 11)
        + skull(fur, stripes + brow + muzzle(WHITE))
        + nose(CHERRY)
        + grin(14)
    )


def panda(fur):
    patches = mirrored(place(patch(0, 0, 10.5, 13, CHARCOAL), 16, 1, rotate=-25))
    return round_ears(CHARCOAL, CHARCOAL) + skull(fur, patches + eye_whites()) + nose() + smile()


def elephant(fur):
    ears = mirrored(ellipse(39, -2, 19, 26, fur) + patch(42, -1, 11, 17, PINK))
    trunk = path("M-7 6C-10 38 20 40 22 22L13 19C11 27 5 24 7 6", fur, width=3)
    return (
        ears + skull(fur) + mirrored(path("M11 16q2 10 9 11q0 -8 -2 -12Z", WHITE, width=2)) + trunk
    )


def raccoon(fur):
    mask = mirrored(path("M0 -6Q22 -20 38 2Q26 16 0 5Z", CHARCOAL, stroke=None))
    brows = mirrored(line("M10 -16q8 -4 15 1", WHITE, 3.5))
    return (
        pointed_ears(fur, CHARCOAL, -41)
        + skull(fur, mask + brows + muzzle(WHITE) + eye_whites())
        + nose()
        + smile()
    )


def deer(fur):
    antlers = mirrored(tube("M22 -26Q38 -36 38 -58M33 -37L48 -44", "#F3D9B1", 4, 3))
    spots = mirrored(patch(22, -17, 3, 2.5, CREAM) + patch(29, -10, 2.4, 2, CREAM))
    return antlers + side_ears(fur, CREAM) + skull(fur, spots + muzzle()) + nose() + smile()


def penguin(fur):
    return skull(fur, mirrored(patch(14, 3, 18, 20, WHITE)) + patch(0, 17, 26, 13, WHITE)) + beak()


def sheep(fur):
    wool = puffs([(*polar(0, -2, 32, angle), 14) for angle in range(-120, 121, 30)], WHITE)
    fringe = puffs([(-20, -22, 9), (-7, -21, 10), (7, -21, 10), (20, -22, 9)], WHITE, 3)
    return (
        wool
        + side_ears(fur, tilt=30)
        + place(skull(fur), 0, 2, 0.9)
        + fringe
        + nose(STRAWBERRY)
        + smile()
    )


def frog(fur):
    head = puffs([(-18, -14, 20), (18, -14, 20), (-16, 7, 24), (16, 7, 24), (0, 6, 25)], fur)
    eyes = mirrored(circle(16, -2, 10, WHITE, width=2.5))
    return (
        head + eyes + CHEEKS + path("M-14 14Q0 18 14 14Q10 26 0 26T-14 14Z", "#F2617A", width=2.6)
    )


def dragon(fur):
    horns = mirrored(path("M19 -27Q26 -42 38 -50Q40 -30 32 -17Z", CREAM))
    fins = mirrored(path("M35 -12L54 -14L47 -4L54 4L46 7L48 16L34 14Z", ORANGE))
    fangs = mirrored(path("M4 19l3 6l3 -7Z", WHITE, width=1.8)) + line(
        "M-12 17q12 5 24 0", width=2.6
    )
    return (
        horns
        + fins
        + skull(fur, patch(0, 16, 20, 12, light(fur, 0.5)))
        + m.dot_eyes(5, 10, 1.7)
        + fangs
    )


def koala(fur):
    tufts = puffs([(38, -20, 16), (45, -9, 11), (29, -29, 9)], fur) + patch(40, -16, 9, 10, WHITE)
    return (
        mirrored(tufts)
        + skull(fur)
        + ellipse(0, 7, 7, 9.5, CHARCOAL, width=2)
        + line("M-5 21q5 4 10 0", width=2.6)
    )


def lion(fur):
    mane = puffs([(*polar(0, -2, 35, angle), 14) for angle in range(-144, 145, 32)], "#D9772F")
    return (
        mane
        + round_ears(fur, WOOD, 9, 28, -24)
        + place(skull(fur, muzzle()), scale=0.94)
        + nose()
        + smile()
    )


def chick(fur):
    return mirrored(path("M34 0l12 2l-6 5l4 6l-12 3Z", fur)) + skull(fur) + beak()


def stub_tail(fur):
    return circle(-7, 0, 8, fur)


def thin_tail(fur):
    return tube("M0 0C-24 2 -14 -16 -25 -24", fur, 6, 3.5)


def bushy_tail(fur):
    return path("M2 4C-26 12 -38 -8 -32 -32C-14 -28 -8 -12 2 -8Z", fur) + path(
        "M-32 -32C-25 -30 -20 -27 -16 -22L-24 -19L-25 -12L-33 -13Z", CREAM, width=3
    )


def curly_tail(fur):
    return tube("M0 0C-20 4 -20 -14 -11 -11C-6 -6 -16 0 -22 -4", fur, 3, 2.6)


def tufted_tail(fur):
    return tube("M0 0Q-18 2 -22 -14", fur, 4, 3) + ellipse(-23, -19, 6, 8, WOOD, width=3)


def spiked_tail(fur):
    return path("M-20 -14L-31 -30L-35 -8Z", ORANGE, width=3) + path(
        "M2 6Q-26 10 -29 -16Q-14 -4 2 -10Z", fur
    )


class Species(NamedTuple):
    head: Callable
    fur: str
    tail: Callable = stub_tail
    paws: str = None
    feet: str = None


SPECIES = {
    "bear": Species(bear, "#E3A365"),
    "cat": Species(cat, "#CFCADB", thin_tail),
    "chick": Species(chick, "#FFDF5E", feet=ORANGE),
    "cow": Species(cow, "#FFFBF2", tufted_tail, feet=WOOD),
    "deer": Species(deer, "#D59459", feet=COCOA),
    "dog": Species(dog, "#FBE3BC", thin_tail),
    "dragon": Species(dragon, "#62CDB4", spiked_tail),
    "elephant": Species(elephant, "#AFC3E3", tufted_tail),
    "fox": Species(fox, "#FF9447", bushy_tail, COCOA, COCOA),
    "frog": Species(frog, "#8FD95F"),
    "koala": Species(koala, "#B4B9C6"),
    "lion": Species(lion, "#FFCB66", tufted_tail),
    "monkey": Species(monkey, "#B0744A", thin_tail, "#FFDDB8"),
    "mouse": Species(mouse, "#D8C3B2", curly_tail, PINK, PINK),
    "panda": Species(panda, "#FFFDF7", paws=CHARCOAL, feet=CHARCOAL),
    "penguin": Species(penguin, "#566A9B", feet=ORANGE),
    "pig": Species(pig, "#FFC4CC", curly_tail),
    "rabbit": Species(rabbit, "#FFF8EE"),
    "raccoon": Species(raccoon, "#ABA29F", bushy_tail, CHARCOAL, CHARCOAL),
    "sheep": Species(sheep, "#FAD9BE", feet=COCOA),
    "tiger": Species(tiger, "#FFAB3D", thin_tail),
    "unicorn": Species(unicorn, "#FFF7FC", bushy_tail, feet=GRAPE),
}
