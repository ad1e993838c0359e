"""The world map: the road of the main game's bakeries, a season map for each event, the bakery
that stands at each stop and its signs, and the stops themselves as a template piece, so that the
road and the stops always agree."""

import math

import motifs as m
from content import catalog
from svg import (
    BUTTER, CHERRY, CREAM, GRAPE, INSET, LEAF, SKY, SPONGE, STRAWBERRY, WHITE, WOOD, centred,
    circle, dark, document, ellipse, element, gloss, gradient, light, line, number, path, place,
    rect, shadow, star, tube,
)

WIDTH = 750
SCREEN = 4752  # One map screen; the page moves each further screen up by as much.
TILES = 4  # The screen is drawn in pieces, from the top down, as no picture may be so tall.
STOPS = 40
SEASON_HEIGHT = 1214  # The page below its header.
SEASON_APRON = 420  # Ground below the stops, which a taller screen than the design's shows.

# Each room of the main game colours its stretch of the road, from the bottom up.
ROOM_GROUNDS = {
    "Bakery": ("#BFE8A0", "#A6DC86"),
    "Garden": ("#A8DF8C", "#8ED173"),
    "Seaside": ("#F6E3B0", "#9FDCF2"),
    "Cocoa": ("#D9B48F", "#C79C74"),
    "Candy": ("#FFD3E2", "#FFBCD2"),
    "Palace": ("#D8CCF5", "#C5B6EE"),
}


def main_stops():
    """Template positions (y up, from the middle of the map) of a road that snakes upwards."""
    stops = []
    for k in range(STOPS):
        reach = 195 + 20 * math.sin(k * 1.3)
        stops.append((round(-reach * math.cos(k * math.pi / 2)), -SCREEN // 2 + 240 + 110 * k))
    return stops


def season_stops():
    """An event has few stages: they share one screen, and any further stops lie beyond it."""
    return [(round(-170 * math.cos(k * math.pi / 2)), -SEASON_HEIGHT // 2 + 150 + 225 * k)
            for k in range(STOPS)]


def to_picture(stops, height):
    return [(WIDTH / 2 + x, height / 2 - y) for x, y in stops]


def road_path(points):
    """A smooth road through the points, by Catmull-Rom."""
    d = f"M{number(points[0][0])} {number(points[0][1])}"
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += "C" + " ".join(f"{number(a)} {number(b)}" for a, b in (c1, c2, p2))
    return d


def road(points, colour=SPONGE):
    d = road_path(points)
    dashes = path(d, None, stroke=WHITE, width=5, opacity=0.8, stroke_dasharray="14 22")
    return line(d, "#00000022", 66) + tube(d, colour, 50) + line(d, light(colour, 0.3), 30) + dashes


def pad(x, y):
    """Where a bakery stands."""
    rim = ellipse(x, y + 30, 78, 36, dark(SPONGE, 0.1))
    return rim + ellipse(x, y + 26, 64, 26, light(SPONGE, 0.35), stroke=None)


def tree(colour=LEAF):
    return (
        shadow(0, 6, 26, 8)
        + tube("M0 4V-18", WOOD, 9, 3.5)
        + m.puffs([(-14, -26, 16), (12, -28, 17), (0, -44, 19)], colour)
        + gloss("M-12 -44q4 -8 12 -9", 3.5)
    )


def flowers(colour):
    return "".join(circle(dx, dy, 5, colour, width=2.5) + circle(dx, dy, 2, BUTTER, stroke=None)
                   for dx, dy in ((-10, 0), (8, -6), (2, 8)))


def wheat():
    return "".join(place(line("M0 0V-34", "#D99B38", 4) + ellipse(0, -36, 5, 10, BUTTER, width=2.5),
                         dx, 0, rotate=r) for dx, r in ((-8, -12), (0, 0), (8, 12)))


def lollipop():
    return tube("M0 0V-30", WHITE, 5, 3) + circle(0, -42, 15, STRAWBERRY) + line(
        "M-8 -44q8 -10 14 2", WHITE, 4)


def crown_star():
    return star(0, 0, 18, BUTTER)


def wave():
    return line("M-22 0q11 -10 22 0t22 0", WHITE, 4, 0.9)


ROOM_DECOR = {
    "Bakery": (tree(LEAF), wheat(), flowers(WHITE)),
    "Garden": (tree("#6FCF5A"), place(m.blossom("#FFC4DA"), scale=0.6), flowers(STRAWBERRY)),
    "Seaside": (place(m.seashell(), scale=0.55), wave(), place(m.seashell("#FFE0A0"), scale=0.45)),
    "Cocoa": (tree("#E0A050"), wheat(), tree("#9AC26A")),
    "Candy": (lollipop(), place(m.cupcake(), scale=0.5), flowers(WHITE)),
    "Palace": (crown_star(), place(m.crown(), scale=0.5), flowers(GRAPE)),
}


def along_road(points):
    """The stops, lifted to where their bakeries stand, and the road between them."""
    lifted = [(x, y - 30) for x, y in points]
    halves = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:])]
    return lifted + halves


def scatter_spots(seed, count, height, avoid, bounds=(0, 1)):
    """Deterministic spots for scenery, kept off the road and its bakeries."""
    avoid = along_road(avoid)
    spots, state = [], seed
    top, bottom = bounds
    for _ in range(count * 200):
        if len(spots) == count:
            break
        state = (state * 1103515245 + 12345) % 2**31
        x = 30 + (state % 690)
        state = (state * 1103515245 + 12345) % 2**31
        y = height * (top + (bottom - top) * (state % 10000) / 10000)
        clear_of_road = all(math.hypot(x - sx, y - sy) > 135 for sx, sy in avoid)
        if clear_of_road and all(math.hypot(x - sx, y - sy) > 80 for sx, sy in spots):
            spots.append((x, y))
    return spots


def scattered(spots, shapes):
    """The scenery at each spot, with the height it stands at."""
    return [(y, place(shapes[i % len(shapes)], x, y, 1.05 + (i % 3) * 0.2))
            for i, (x, y) in enumerate(spots)]


def scatter(seed, count, height, avoid, shapes, bounds=(0, 1)):
    spots = scatter_spots(seed, count, height, avoid, bounds)
    return "".join(shape for _, shape in scattered(spots, shapes))


def band_shape(top, bottom, fill):
    """A stretch of ground whose upper edge rolls like low hills."""
    if top <= 0:
        return rect(0, 0, WIDTH, bottom, 0, fill, stroke=None)
    hills = "".join(f"q{47} {-26 if i % 2 == 0 else 26} 94 0" for i in range(8))
    edge = f"M0 {number(top)}{hills}V{number(bottom)}H0Z"
    return path(edge, fill, stroke=None) + line(f"M0 {number(top)}{hills}", "#FFFFFF66", 6)


def cloud_bank(y, height):
    puff = m.cloud(WHITE)
    row = "".join(place(puff, x, y + (i % 2) * 30, 2.6)
                  for i, x in enumerate(range(-20, WIDTH + 80, 110)))
    sky = gradient("sky", "#CFEBFF", "#F4FAFF") + rect(0, 0, WIDTH, y, 0, "url(#sky)", stroke=None)
    drifting = "".join(place(puff, 110 + (i * 263) % 560, 90 + i * (y - 220) / 9,
                             1.2 + (i % 3) * 0.4) for i in range(10))
    twinkles = "".join(star(40 + (i * 181) % 680, 60 + i * (y - 160) / 13, 7 + i % 3 * 3, BUTTER)
                       for i in range(14))
    return sky + drifting + twinkles + row


# How far a shape may reach past the height it is placed at: scenery, pads and clouds are drawn
# about their spot, the hills of a band and its seam rise above its top.
REACH = 160


def main_map():
    """The map's shapes in drawing order, each with the rows it may cover, top first."""
    points = to_picture(main_stops(), SCREEN)
    stages = len(catalog.MAIN_STAGES)
    rooms = [stage.theme.key for stage in catalog.MAIN_STAGES]
    everywhere = (-math.inf, math.inf)
    # Room bands, soft at their seams, from the bottom of the map up.
    # Drawn from the top down, so that each stretch rolls over the one above it.
    bands = []
    for i in range(0, stages, 5):
        low, high = ROOM_GROUNDS[rooms[i]]
        bottom = points[i][1] + (240 if i == 0 else 55)
        top = points[min(i + 5, stages) - 1][1] - 55 if i + 5 < stages else 0
        bands.append(((top - REACH, bottom),
                      element("defs", element("linearGradient",
                                              element("stop", offset=0, stop_color=high)
                                              + element("stop", offset=1, stop_color=low),
                                              id=f"room{i}", x1="0%", y1="0%", x2="0%",
                                              y2="100%"))
                      + band_shape(top, bottom, f"url(#room{i})")))
    scenery = []
    for i in range(0, stages, 5):
        top = points[min(i + 4, stages - 1)][1] - 60
        bottom = points[i][1] + 60
        spots = scatter_spots(i + 7, 14, SCREEN, list(points), (top / SCREEN, bottom / SCREEN))
        scenery += [((y - REACH, y + REACH), shape)
                    for y, shape in scattered(spots, ROOM_DECOR[rooms[i]])]
    shown = points[:stages]
    pads = [((y - REACH, y + REACH), pad(x, y)) for x, y in shown]
    # The road runs on into the clouds, where the stages still to come will stand.
    lane = (everywhere, road(points[: stages + 2]))
    cloud_line = points[stages + 1][1] + 40
    clouds = ((-math.inf, cloud_line + REACH), cloud_bank(cloud_line, SCREEN))
    ground = (everywhere, rect(0, 0, WIDTH, SCREEN, 0, ROOM_GROUNDS["Palace"][1], stroke=None))
    return [ground, *reversed(bands), *scenery, lane, *pads, clouds]


def within(shapes, top, bottom):
    """The shapes that may cover a row from `top` to `bottom`: a tile leaves out the rest, which
    would only cost rasterising time."""
    return "".join(shape for (low, high), shape in shapes if high > top and low < bottom)


SEASON_LOOKS = {
    "Sunflower": ("#FFE9A0", "#F5D76E", m.sunflower),
    "Blossom": ("#FFE1EA", "#FFC9DA", m.cherry_blossom),
    "Snow": ("#F2F8FF", "#D3E8FA", m.snowflake),
    "Pumpkin": ("#7F67AE", "#5E4B8C", m.pumpkin),
    "Lagoon": ("#BDEFEA", "#8FDCD8", m.seashell),
    "Lantern": ("#FFD9C2", "#F6B49A", m.lantern),
}


def season_map(event):
    top, bottom, motif = SEASON_LOOKS[event.theme.key]
    points = to_picture(season_stops(), SEASON_HEIGHT)
    stages = len(event.stages)
    ground = gradient("ground", top, bottom) + rect(0, 0, WIDTH, SEASON_HEIGHT, 0, "url(#ground)",
                                                     stroke=None)
    shown = points[:stages]
    scenery = scatter(event.id, 14, SEASON_HEIGHT, list(shown),
                      (place(motif(), scale=0.8), tree(), place(motif(), scale=0.6),
                       flowers(WHITE)))
    lane = road(shown, light(event.theme.floor_colour, 0.1))
    pads = "".join(pad(x, y) for x, y in shown)
    # The apron lies under the map, so that what reaches up from it stays behind the map's ground.
    apron = rect(0, SEASON_HEIGHT - 2, WIDTH, SEASON_APRON + 2, 0, bottom, stroke=None) + place(
        scatter(event.id + 100, 5, SEASON_APRON, [],
                (place(motif(), scale=0.6), tree(), flowers(WHITE)), bounds=(0.25, 0.9)),
        0, SEASON_HEIGHT)
    return document(WIDTH, SEASON_HEIGHT + SEASON_APRON, apron + ground + scenery + lane + pads)


def bakery():
    """A little shop with an iced roof, seen from the front, on its own patch of ground."""
    awning = "".join(
        path(f"M{x} -2h18v14a9 9 0 0 1 -18 0Z", WHITE if i % 2 else STRAWBERRY, width=3)
        for i, x in enumerate(range(-45, 45, 18))
    )
    roof = (path("M-60 -4L0 -52L60 -4Z", "#FFB3CC", width=4)
            + path("M-60 -4L0 -52L60 -4Q48 4 36 -4Q24 6 12 -4Q0 6 -12 -4Q-24 6 -36 -4"
                   "Q-48 4 -60 -4Z",
                   WHITE, width=3)
            + m.cherry(0, -56, 7))
    return (
        shadow(0, 58, 66, 14)
        + rect(-50, -4, 100, 62, 6, CREAM)
        + rect(-50, 44, 100, 14, 4, dark(INSET, 0.08), stroke=None)
        + rect(-50, -4, 100, 62, 6, None)
        + rect(-38, 18, 30, 24, 4, light(SKY, 0.3), width=3)
        + gloss("M-33 24l8 -4", 3)
        + path("M10 58V28a13 13 0 0 1 26 0V58Z", WOOD, width=3)
        + circle(30, 44, 2.5, BUTTER, stroke=None)
        + awning
        + roof
    )


def stamp():
    """The mark of a cleared stage: an inked seal with a tick."""
    ring = circle(0, 0, 38, "#E5394FDD", stroke=dark(CHERRY, 0.3), width=4) + circle(
        0, 0, 29, None, stroke=WHITE, width=3)
    tick = line("M-15 1L-4 12L17 -11", WHITE, 9)
    return place(ring + tick, rotate=-14)


def here_pin():
    """Where the player is: a map pin with a chef's hat."""
    return (
        path("M0 46C-8 30 -34 12 -34 -12A34 34 0 0 1 34 -12C34 12 8 30 0 46Z", STRAWBERRY)
        + circle(0, -12, 22, WHITE, width=3)
        + place(m.chef_hat(), 0, -10, 0.42)
        + gloss("M-24 -22q4 -12 14 -16", 4)
    )


def stops_piece(name, stops):
    groups = "".join(f'\n    <group x="{x}" y="{y}"/>' for x, y in stops)
    return f'  <piece name="{name}">\n  <group>{groups}\n  </group>\n  </piece>\n'


def generate():
    shapes, tile = main_map(), SCREEN // TILES
    for i in range(TILES):
        picture = document(WIDTH, tile, within(shapes, i * tile, (i + 1) * tile),
                           origin=(0, -i * tile))
        yield f"World/WorldMap_Main_{i + 1}.svg", picture
    for event in catalog.EVENTS:
        yield f"World/WorldMap_Season_{event.id:02d}.svg", season_map(event)
    yield "Atlas/Main/WorldMap_Bakery.svg", centred(150, 150, place(bakery(), 0, -8))
    yield "Atlas/Main/WorldMap_Stamp.svg", centred(92, 92, stamp())
    yield "Atlas/Main/WorldMap_Here.svg", centred(80, 100, place(here_pin(), 0, -2))
    yield "Pieces/worldmap_stops.xml", (
        "<library>\n  <!-- Generated with the map pictures by tools/art/worldmap.py: the 40\n"
        "       stops of one map screen, from the bottom up. -->\n"
        + stops_piece("worldmap-stops-main", main_stops())
        + stops_piece("worldmap-stops-season", season_stops())
        + "</library>\n"
    )
