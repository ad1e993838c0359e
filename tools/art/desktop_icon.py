"""The game's icon on the desktop: the bakery's cake on a mint tile, in the style of the buttons."""

import motifs as m
from svg import MINT, WHITE, centred, dark, gloss, light, place, rect, shadow, sparkle

SIZE = 256
ICON_ID = "org.cakeworks.Cakeworks"


def tile():
    half = SIZE / 2 - 10
    return (
        m.slab(-half, -half, 2 * half, 2 * half, 56, MINT)
        + rect(-half + 14, -half + 12, 2 * half - 28, half - 6, 44, light(MINT, 0.3), stroke=None)
        + rect(-half + 14, 6, 2 * half - 28, half - 36, 44, dark(MINT, 0.06), stroke=None)
        + rect(-half, -half, 2 * half, 2 * half, 56, None)
        + gloss(f"M{-half + 40} {-half + 16}H{half - 64}", width=8)
    )


def generate():
    art = (
        tile()
        + shadow(0, 76, 92, 24)
        + place(m.cake(), 0, 4, 2.1)
        + sparkle(78, -66, 15, WHITE)
        + sparkle(-84, -34, 10, WHITE)
    )
    yield f"Desktop/{ICON_ID}.svg", centred(SIZE, SIZE, art)
