"""Each theme's wall and floor tile.

A wall is drawn about the middle of its foot. Its best dressing hangs low and to the sides, where
neither the quests nor the press cover it.
"""

import motifs as m
from content import catalog
from rigs import Canvas
from svg import (
    BUTTER, CHERRY, COCOA, CREAM, GRAPE, HONEY, INK, LEAF, MINT, ORANGE, SKY, SPONGE, STRAWBERRY,
    WHITE, WOOD, circle, dark, document, ellipse, gloss, heart, light, line, mirrored, mix, path,
    on_floor, place, polygon, puffs, rect, sparkle, star, tube,
)

FOLDER = "StageMap/Map_Stage"
WIDTH, HALF, HEIGHT = 750, 375, 640
TILE_HEIGHT = 150
WALL = Canvas(HALF, HEIGHT, HALF, 0)
DAY, NIGHT = "#C9EDFF", "#3E3670"
COPPER = "#E08A4E"
PARTY = (STRAWBERRY, BUTTER, SKY, WHITE, MINT)


def across(shapes, gap, y=0, start=-HALF):
    return "".join(place(shapes, x, y) for x in range(start, HALF + gap, gap))


def strip(top, height, colour, **style):
    """A band across the wall, whose ends lie outside the picture."""
    return rect(-HALF - 6, top, WIDTH + 12, height, 0, colour, **style)


def stripes(colour):
    return line(
        "".join(f"M{x} 0V{-HEIGHT}" for x in range(-350, HALF, 50)), light(colour, 0.25), 24
    )


def dotted(shapes):
    return "".join(across(shapes, 94, -110 - 62 * row, -HALF - 47 * (row % 2)) for row in range(9))


def wainscot(colour):
    panel = rect(8, -42, 59, 24, 5, dark(colour, 0.07), stroke=None)
    return (
        strip(-52, 52, colour, stroke=None)
        + across(panel, 75)
        + strip(-60, 11, light(colour, 0.5), width=3.5)
        + strip(-12, 10, dark(colour, 0.16), width=3.5)
    )


def window(sky=DAY, view=None, frame=WHITE):
    """An arched window whose sill is on the origin."""
    scene = view or place(m.cloud(), -14, -88, 0.5) + path(
        "M-48 -6V-30Q-20 -52 6 -28Q30 -44 48 -32V-6Z", light(LEAF), stroke=None
    )
    arch = "M-50 -4V-96a50 50 0 0 1 100 0V-4Z"
    return (
        path(arch, sky, stroke=None)
        + scene
        + line("M0 -144V-6M-48 -64H48", frame, 6)
        + tube(arch, frame, 7, 3.5)
        + m.slab(-64, -8, 128, 15, 6, frame)
    )


def shelf(*wares):
    goods = "".join(
        place(ware, 56 * (i - (len(wares) - 1) / 2), -24, 0.6) for i, ware in enumerate(wares)
    )
    half = 28 * len(wares) + 10
    brackets = mirrored(path(f"M{half - 34} 8h16v20Z", dark(WOOD), width=3))
    return brackets + goods + m.slab(-half, 0, 2 * half, 13, 5, WOOD)


def garland(y, ornaments):
    """Three swags, with the ornaments hung along them in turn."""
    string = line(f"M{-HALF} {y}" + "q125 70 250 0" * 3, width=3)
    shares = [(i + 0.5) / 5 for i in range(15)]
    return string + "".join(
        place(
            ornaments[i % len(ornaments)],
            250 * t - HALF,
            y + 140 * (t % 1) * (1 - t % 1),
            rotate=30 * (0.5 - t % 1),
        )
        for i, t in enumerate(shares)
    )


def bunting(y, colours=PARTY):
    return garland(y, [path("M-18 0H18L0 36Z", colour, width=3) for colour in colours])


def hung(motif, size=0.45):
    return line("M0 0v12", width=3) + place(motif, 0, 8 + 42 * size, size)


def lamps(colour):
    lamp = (
        line(f"M0 -20V{-HEIGHT}", width=4)
        + circle(0, 22, 44, WHITE, stroke=None, opacity=0.3)
        + circle(0, 14, 13, light(BUTTER), width=3)
        + path("M-38 12C-38 -34 38 -34 38 12Z", colour)
        + gloss("M-24 0q4 -10 14 -13")
    )
    return mirrored(place(lamp, 240, -520)) + place(lamp, 0, -540)


def signboard(colour):
    return (
        mirrored(line("M0 -62L40 -36", width=3))
        + m.slab(-74, -40, 148, 84, 26, colour)
        + rect(-63, -30, 126, 60, 19, CREAM, width=3)
        + place(m.cake(), 0, -1, 0.6)
        + mirrored(heart(44, 0, 8, STRAWBERRY, width=2))
    )


def loaf():
    return path("M-42 38C-52 -18 52 -18 42 38Z", SPONGE) + line(
        "M-20 22l8 -14M-2 22l8 -16M16 24l7 -12", CREAM, 6
    )


def jar(colour):
    return (
        m.slab(-26, -16, 52, 56, 12, colour)
        + m.slab(-22, -30, 44, 16, 5, WHITE)
        + circle(0, 12, 12, CREAM, width=3)
    )


def flower_box(colours):
    blooms = "".join(
        place(m.blossom(c), 32 * i - 48, -26 - 8 * (i % 2), 0.36) for i, c in enumerate(colours)
    )
    return (
        puffs([(x, -12, 19) for x in range(-50, 51, 25)], LEAF)
        + blooms
        + m.slab(-68, -8, 136, 30, 6, WOOD)
    )


def lollipop(colour, height):
    spiral = "M0 0" + "".join(f"a{abs(r)} {abs(r)} 0 0 1 {2 * r} 0" for r in (5, -10, 15, -20, 25))
    return tube(f"M0 0V{-height}", WHITE, 7, 3) + place(
        circle(0, 0, 36, colour) + line(spiral, WHITE, 5), 0, -height
    )


def fir():
    boughs = "".join(
        path(f"M0 {y - 62}L{half} {y}Q0 {y + 16} {-half} {y}Z", "#4FB890")
        + path(
            f"M0 {y - 62}L{half * 0.45} {y - 34}q-12 10 {-half * 0.45} 2q-10 8 {-half * 0.45} -2Z",
            WHITE,
            width=3,
        )
        for half, y in ((54, -24), (44, -60), (32, -94))
    )
    return rect(-9, -26, 18, 24, 3, WOOD) + boughs + star(0, -160, 14, BUTTER, width=3)


def palm():
    fronds = "".join(
        place(m.leaf(), 26, -170, 2.1, angle) for angle in (-115, 115, -68, 68, -22, 22)
    )
    return (
        tube("M0 -8Q-4 -100 26 -170", "#D99A5B", 17)
        + fronds
        + m.ball(16, -162, 11, COCOA)
        + m.ball(36, -160, 11, COCOA)
    )


def bat():
    wing = path("M0 -4Q16 -22 38 -10Q28 -6 28 4Q20 -2 14 8Q8 2 0 10Z", NIGHT, width=2.5)
    return (
        mirrored(wing)
        + circle(0, 0, 10, NIGHT, width=2.5)
        + mirrored(circle(4, -1, 2, BUTTER, stroke=None))
    )


def bakery(colour):
    return (
        stripes(colour)
        + wainscot(CREAM)
        + place(shelf(loaf(), jar(CHERRY), m.cupcake()), -262, -146)
        + place(shelf(m.cake(SKY), loaf(), jar(HONEY)), 262, -146)
        + mirrored(place(window(), 262, -250))
        + place(m.clock(STRAWBERRY), 0, -160, 0.8)
        + bunting(-450)
        + lamps(STRAWBERRY)
    )


def garden(colour):
    laths = "".join(
        f"M{x} 0l{HEIGHT} {-HEIGHT}M{-x} 0l{-HEIGHT} {-HEIGHT}" for x in range(-1040, HALF, 80)
    )
    return (
        line(laths, light(colour, 0.55), 8)
        + wainscot("#F3DDB0")
        + mirrored(
            place(window(), 250, -96)
            + place(flower_box((STRAWBERRY, WHITE, GRAPE, ORANGE)), 250, -66)
        )
        + garland(
            -440,
            [
                place(m.leaf(), rotate=180),
                hung(m.blossom(STRAWBERRY), 0.4),
                hung(m.blossom(WHITE), 0.4),
            ],
        )
        + lamps(BUTTER)
    )


def seaside(colour):
    boat = path("M-20 4H20L12 16H-12Z", CHERRY, width=2.5) + path(
        "M0 0V-30L20 0Z", WHITE, width=2.5
    )
    porthole = (
        m.ball(0, 0, 58, BUTTER)
        + circle(0, 0, 43, DAY)
        + path("M-40 10q10 -8 20 0t20 0t20 0t20 0A41 41 0 0 1 -40 10Z", SKY, stroke=None)
        + boat
    )
    buoy = circle(0, 0, 28, None, width=26) + circle(0, 0, 28, None, stroke=WHITE, width=19)
    buoy += "".join(
        place(rect(-8, -37, 16, 18, 0, CHERRY, stroke=None), rotate=45 + 90 * i) for i in range(4)
    )
    planks = line(
        "".join(f"M{-HALF} {y}h{WIDTH}" for y in range(-100, -HEIGHT, -44)), light(colour, 0.45), 4
    )
    return (
        planks
        + wainscot(WHITE)
        + mirrored(place(porthole, 270, -124))
        + place(buoy, 0, -190)
        + mirrored(place(star(0, 0, 22, ORANGE), 160, -96, rotate=14))
        + bunting(-440, (CHERRY, WHITE, SKY, BUTTER))
        + lamps(WHITE)
    )


def cocoa(colour):
    square = rect(6, 0, 63, 56, 7, light(colour, 0.14), stroke=dark(colour, 0.12), width=3)
    valve = m.ball(0, 0, 24, CHERRY) + line("M-15 0H15M0 -15V15", WHITE, 5)
    pipes = tube("M390 -96H190q-24 0 -24 -24V-396q0 -24 -24 -24H0", COPPER, 18) + gloss(
        "M370 -100H196", 4, 0.5
    )
    return (
        "".join(across(square, 75, y) for y in range(-122, -HEIGHT - 60, -66))
        + wainscot("#8A5A44")
        + mirrored(pipes + m.slab(216, -113, 14, 34, 4, HONEY) + place(valve, 300, -96))
        + mirrored(place(shelf(jar(COCOA), m.cupcake(COCOA, CREAM)), 286, -180))
        + place(m.clock(HONEY), 0, -176)
        + lamps(COPPER)
    )


def candy(colour):
    canes = line(
        "".join(f"M{x} 0l320 {-HEIGHT}" for x in range(-700, HALF, 90)), light(colour, 0.5), 36
    )
    sweets = (
        place(lollipop(SKY, 150), 326, -8)
        + place(lollipop(STRAWBERRY, 88), 258, -8)
        + place(lollipop(GRAPE, 124), 188, -8)
    )
    return (
        canes
        + wainscot(light(MINT, 0.5))
        + mirrored(sweets)
        + garland(-440, [m.ball(0, 12, 14, c) for c in PARTY])
        + lamps(MINT)
    )


def palace(colour):
    drape = path("M-76 -160H-8Q-18 -86 -58 -56L-50 14H-76Z", CHERRY) + line(
        "M-52 -150Q-52 -100 -66 -62", dark(CHERRY), 3
    )
    bay = (
        window(frame=light(BUTTER))
        + mirrored(drape + m.slab(-79, -62, 27, 12, 5, BUTTER))
        + tube("M-84 -162H84", BUTTER, 7, 3.5)
    )
    return (
        dotted(sparkle(0, 0, 14, light(colour, 0.45)))
        + wainscot(WHITE)
        + mirrored(place(bay, 258, -66))
        + place(m.crown(), 0, -190)
        + garland(-445, [hung(m.gem(), 0.36), m.ball(0, 4, 9, WHITE)])
        + lamps(BUTTER)
    )


def sunflower(colour):
    def stalk(x, height):
        leaves = place(m.leaf(), x, -height / 2, 1, 55) + place(m.leaf(), x, -height / 2, 1, -55)
        return tube(f"M{x} -10V{-height}", LEAF, 6, 3) + leaves + place(m.sunflower(), x, -height)

    picket = path("M-15 -2V-52L0 -68L15 -52V-2Z", WHITE, width=3.5)
    return (
        stripes(colour)
        + mirrored(place(m.cloud(), 240, -320, 1.2))
        + mirrored(stalk(330, 170) + stalk(252, 116) + stalk(172, 158))
        + strip(-42, 40, light(LEAF, 0.2), width=3.5)
        + across(picket, 44, start=-374)
        + bunting(-470, (LEAF, WHITE, ORANGE))
    )


def blossom(colour):
    spots = ((340, -96), (282, -142), (228, -100), (168, -150), (322, -196), (236, -204))
    branch = tube(
        "M390 -84Q290 -100 170 -148M310 -104Q300 -160 240 -200M300 -140L322 -190", "#9A6A55", 9, 3
    )
    branch += "".join(place(m.cherry_blossom(), x, y, 0.6, x) for x, y in spots)
    return (
        dotted(place(ellipse(0, 0, 9, 5, light(colour, 0.6), stroke=None), rotate=-35))
        + wainscot("#E9C49A")
        + mirrored(branch + place(branch, 0, -290))
    )


def snow(colour):
    icicles = path(
        "M0 -4H94V14L84 50L72 16L58 34L46 14L32 62L20 16L10 32L0 14Z", WHITE, stroke=None
    )
    flakes = "".join(
        circle(x, y, 4, WHITE, stroke=None)
        for x, y in ((-26, -100), (20, -116), (28, -80), (-18, -44))
    )
    drift = path("M-48 -6V-26Q-10 -44 48 -22V-6Z", WHITE, stroke=None)
    return (
        dotted(circle(0, 0, 6, light(colour, 0.7), stroke=None))
        + wainscot(WHITE)
        + across(icicles, 94, -HEIGHT)
        + mirrored(place(window("#7FA6E8", flakes + drift), 206, -76) + place(fir(), 322))
        + garland(-440, [hung(m.snowflake()), m.ball(0, 10, 11, CHERRY)])
    )


def pumpkin(colour):
    moon = path("M10 -122a26 26 0 1 0 22 40a22 22 0 0 1 -22 -40Z", BUTTER, stroke=None) + sparkle(
        -26, -40, 8
    )
    return (
        dotted(star(0, 0, 8, light(colour, 0.25), stroke=None))
        + wainscot(dark(colour, 0.3))
        + mirrored(
            place(window(NIGHT, moon, ORANGE), 262, -90) + place(bat(), 150, -130, rotate=14)
        )
        + mirrored(place(m.pumpkin(), 322, -38, 0.9) + place(m.pumpkin(), 214, -28, 0.62))
        + garland(-445, [hung(m.pumpkin()), place(bat(), 0, 14, 0.6)])
        + lamps(ORANGE)
    )


def lagoon(colour):
    def waves(y, fill):
        return path(f"M-400 0V{y}" + "q25 -22 50 0t50 0" * 8 + "V0Z", fill, stroke=WHITE, width=5)

    shells = place(m.seashell(), 232, -34, 0.6, 12) + place(
        star(0, 0, 20, ORANGE), 168, -26, rotate=20
    )
    return (
        m.ball(-230, -430, 48, BUTTER)
        + place(m.cloud(), 220, -460, 1.4)
        + place(m.cloud(), -170, -400)
        + waves(-150, mix(colour, SKY, 0.5))
        + waves(-92, dark(SKY, 0.05))
        + strip(-36, 34, light(SPONGE, 0.4), width=3.5)
        + mirrored(place(palm(), -330) + shells)
    )


def lantern(colour):
    curl = line("M-22 6h36a9 9 0 1 0 -8 -13a11 11 0 1 0 -21 3", mix(colour, BUTTER, 0.45), 4)
    pair = (
        line("M300 -640V-160M196 -640V-140", width=3)
        + place(m.lantern(), 300, -128, 1.2)
        + place(m.lantern(), 196, -110, 0.9)
    )
    return (
        dotted(curl)
        + wainscot(dark(CHERRY, 0.25))
        + strip(-60, 11, BUTTER, width=3.5)
        + mirrored(pair)
        + garland(-450, [hung(m.lantern(), 0.5), hung(m.coin(), 0.3)])
    )


def _petal(colour):
    return "".join(
        place(ellipse(0, -10, 6, 9, colour, stroke=None), rotate=72 * i) for i in range(5)
    )


def _flake(colour):
    return line("M0 -18V18M-16 -9L16 9M-16 9L16 -9", colour, 4)


def _star(colour):
    return star(0, 0, 19, colour, stroke=None)


def _heart(colour):
    return heart(0, 0, 16, colour, stroke=None)


def _ring(colour):
    return circle(0, 0, 14, None, stroke=colour, width=6)


# A room's wall, the colour that its dark tiles lean towards, and the inlay of some of them.
ROOMS = {
    "Bakery": (bakery, "#E8A765", _heart),
    "Garden": (garden, "#9CCB6A", _petal),
    "Seaside": (seaside, "#E9BE6E", _star),
    "Cocoa": (cocoa, "#B57E58", _ring),
    "Candy": (candy, "#FF93BC", _heart),
    "Palace": (palace, "#AE97EC", _star),
    "Sunflower": (sunflower, "#E8BC45", _petal),
    "Blossom": (blossom, "#B4D68A", _petal),
    "Snow": (snow, "#8FC3EE", _flake),
    "Pumpkin": (pumpkin, "#A983C4", _star),
    "Lagoon": (lagoon, "#6FD3C8", _ring),
    "Lantern": (lantern, "#EE9468", _ring),
}


def wall(theme):
    dress = ROOMS[theme.key][0]
    return (
        strip(-HEIGHT, HEIGHT, theme.wall_colour, stroke=None)
        + dress(theme.wall_colour)
        + place(signboard(dark(theme.wall_colour, 0.15)), 0, -310)
        + strip(-4, 4, INK, stroke=None)
    )


def tile(theme):
    _, lean, inlay = ROOMS[theme.key]
    ground = theme.floor_colour
    shapes = rect(0, 0, WIDTH, TILE_HEIGHT, 0, ground, stroke=None)
    for row in range(2):
        for column in range(5):
            x, y = 150 * column + 75, 75 * row + 37.5
            corners = [(x - 75, y), (x, y - 37.5), (x + 75, y), (x, y + 37.5)]
            shapes += polygon(corners, mix(ground, lean, 0.26), stroke=None)
            shapes += line(f"M{x - 62} {y}L{x} {y - 31}L{x + 62} {y}", light(ground, 0.3), 2, 0.5)
            if (row + column) % 2:
                shapes += on_floor(inlay(light(ground, 0.2)), x, y)
    return shapes


def generate():
    for theme in catalog.THEMES.values():
        yield f"{FOLDER}/{theme.wall}.svg", WALL.picture(wall(theme))
        yield f"{FOLDER}/{theme.tile}.svg", document(WIDTH, TILE_HEIGHT, tile(theme))
