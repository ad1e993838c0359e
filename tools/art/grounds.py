"""The garden beyond the factory floor: a hedge where the floor ends and the lawn below it.

Both are as wide as the view. The lawn tile repeats downwards, so nothing on it crosses its top
or bottom edge; the hedge covers the seam between the last floor tile and the first lawn tile.
"""

import motifs as m
from svg import (
    BUTTER, CREAM, LEAF, SKY, STRAWBERRY, WHITE, circle, dark, document, ellipse, light, line,
    on_floor, place, polygon, puffs, rect, shadow,
)

FOLDER = "StageMap/MapCommon"
WIDTH, HALF = 750, 375
LAWN_HEIGHT = 150
HEDGE_HEIGHT = 200
GRASS = "#9EDC7A"


def lawn():
    """Mown stripes of two greens, with a few daisies and tufts well inside the tile."""
    shapes = rect(0, 0, WIDTH, LAWN_HEIGHT, 0, GRASS, stroke=None)
    for x in range(-150, WIDTH + 150, 150):
        band = [(x, 0), (x + 75, 0), (x + 150, LAWN_HEIGHT), (x + 75, LAWN_HEIGHT)]
        shapes += polygon(band, light(GRASS, 0.12), stroke=None)
    tufts = ((70, 40), (310, 105), (530, 52), (690, 118), (200, 122))
    for x, y in tufts:
        shapes += line(f"M{x - 8} {y}l3 -10M{x} {y}V{y - 13}M{x + 8} {y}l-3 -10", dark(GRASS, 0.2), 3)
    daisies = ((150, 62, WHITE), (420, 30, BUTTER), (600, 92, WHITE), (255, 36, STRAWBERRY))
    for x, y, colour in daisies:
        petals = "".join(circle(dx, dy, 4.5, colour, stroke=None)
                         for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0)))
        shapes += place(petals + circle(0, 0, 3.5, BUTTER if colour != BUTTER else CREAM,
                                        stroke=None), x, y)
    return shapes


def bush(width):
    """A trimmed hedge block, drawn about the middle of its foot."""
    w = width / 2
    crown = [(-w + 26, -52, 30), (0, -62, 36), (w - 26, -52, 30), (-w / 2, -40, 30),
             (w / 2, -40, 30), (-w + 20, -24, 24), (w - 20, -24, 24), (0, -26, 30)]
    shapes = shadow(0, 2, w + 6, 12) + puffs(crown, LEAF)
    shapes += "".join(circle(x, y - 8, r * 0.45, light(LEAF, 0.3), stroke=None)
                      for x, y, r in crown[:3])
    return shapes


def blooms(x, y):
    return "".join(place(m.cherry_blossom(), x + dx, y + dy, 0.24, dx * 7)
                   for dx, dy in ((-18, 0), (0, -12), (20, 4)))


def hedge():
    """A kerb along the floor's edge, then a row of hedges with a gap in the middle for a path.

    The kerb sits on the seam; the lawn tiles show through below it."""
    shapes = rect(-HALF - 6, 26, WIDTH + 12, 16, 6, CREAM, width=3)
    path_stones = "".join(on_floor(ellipse(0, 0, 26, 18, light(SKY, 0.55), width=3), x, y)
                          for x, y in ((0, 66), (14, 92), (-10, 122), (8, 150)))
    shapes += path_stones
    for x, width in ((-300, 150), (-150, 150), (150, 150), (300, 150)):
        shapes += place(bush(width), x, 104)
    for x, y in ((-318, 54), (-140, 48), (160, 52), (300, 46)):
        shapes += blooms(x, y)
    lamp = (shadow(0, 0, 16, 6) + rect(-4, -86, 8, 86, 3, dark(SKY, 0.4), width=3)
            + circle(0, -94, 13, BUTTER, width=3) + circle(-4, -98, 4, WHITE, stroke=None))
    shapes += place(lamp, -62, 112) + place(lamp, 62, 112)
    return shapes


def generate():
    yield f"{FOLDER}/Ground_Lawn.svg", document(WIDTH, LAWN_HEIGHT, lawn())
    yield f"{FOLDER}/Ground_Hedge.svg", document(WIDTH, HEDGE_HEIGHT, hedge(), origin=(HALF, 0))
