"""Each event's icons, its point station and the box that the station fills."""

from typing import NamedTuple

import motifs as m
from content import catalog
from icons import CURRENCY_SIZE, QUEST_SIZE, icon, pile
from rigs import Canvas, bone, clip, fade, move, part, rig, rotate, scale, skin, swing
from svg import (
    BUTTER, CHERRY, COCOA, CREAM, GRAPE, ICE, LEAF, MINT, SKY, SLATE, SPONGE, STEEL, STRAWBERRY,
    WHITE, WOOD, centred, circle, cylinder, dark, ellipse, gloss, iso, iso_box, light, line,
    mirrored, on_left_face, on_right_face, path, place, polygon, puffs, rect, shadow, tube,
)
from utensils import flame

BACK = Canvas(125, 230, 125, 70)
MOVER = Canvas(110, 130, 110, 90)
BOX = Canvas(64, 96, 64, 36)


class Station(NamedTuple):
    """A fixed `back` and `front`, and between them a `mover` that rocks about its `joint`."""

    back: str
    mover: str
    joint: tuple
    sway: int
    front: str = ""


def flower_bed():
    bed = iso_box(-50, -50, 0, 100, 100, 26, WOOD, top=light(WOOD))
    soil = polygon(
        [iso(u, v, 26) for u, v in ((-41, -41), (41, -41), (41, 41), (-41, 41))], COCOA, width=3
    )
    planks = line("M-98 -12L0 37L98 -12", dark(WOOD, 0.35), 2.5)

    def flower(x, y, height, size):
        leaves = place(m.leaf(), 0, -8, 0.8, 58) + place(m.leaf(), 0, -14, 0.7, -58)
        return place(
            leaves + tube(f"M0 0V{-height}", LEAF, 5, 3) + place(m.sunflower(), 0, -height, size),
            x,
            y,
        )

    can = (
        tube("M20 -12C50 -22 50 18 20 14", SKY, 4, 3)
        + tube("M-18 10L-42 -12", SKY, 7, 3)
        + place(ellipse(0, 0, 6, 12, STEEL), -45, -15, rotate=42)
        + cylinder(0, 18, 23, 34, SKY, dark(SKY, 0.4), 0.35)
        + gloss("M-14 -2v16")
    )
    post = tube("M74 -28V-150", SPONGE, 7)
    flowers = flower(-4, -48, 78, 0.85) + flower(-52, -26, 56, 0.7) + flower(42, -22, 48, 0.66)
    return Station(
        bed + soil + planks + post + flowers,
        place(can, rotate=-12),
        (74, -168),
        30,
        flower(-4, -2, 34, 0.56),
    )


def cherry_tree():
    lawn = cylinder(0, 8, 96, 16, WOOD, light(LEAF, 0.25))
    trunk = path("M-24 -8Q-8 -36 -14 -100H14Q8 -36 24 -8Q0 4 -24 -8Z", "#9A6548") + line(
        "M-2 -24q4 -16 0 -32", COCOA, 3
    )
    crown = puffs(
        [
            (-62, -16, 34),
            (62, -16, 34),
            (-40, -56, 36),
            (40, -56, 36),
            (0, -74, 36),
            (-22, -14, 38),
            (22, -14, 38),
        ],
        "#FFB5D0",
    )
    blooms = ((-60, -20), (-28, -62), (18, -78), (54, -36), (0, -30), (-26, 0), (36, 0))
    crown += "".join(place(m.cherry_blossom(), x, y, 0.32, x) for x, y in blooms)
    basket = (
        path("M-26 0H26L20 26Q0 32 -20 26Z", SPONGE)
        + ellipse(0, 0, 27, 9, STRAWBERRY)
        + line("M-16 17q16 6 32 0", WOOD, 3)
    )
    petals = "".join(
        place(m.cherry_blossom(), x, y, 0.2) for x, y in ((-60, -6), (-30, 18), (66, -20))
    )
    return Station(lawn + trunk + petals, crown, (0, -104), 7, place(basket, 40, -6))


def snow_globe():
    stand = cylinder(0, 10, 78, 38, CHERRY, BUTTER, 0.42) + place(m.snowflake(), -4, 25, 0.3)
    fir = "".join(
        path(f"M{-w} {y}L0 {y - 38}L{w} {y}Q0 {y + 10} {-w} {y}Z", "#3FAF87", width=3)
        for w, y in ((30, -66), (23, -88), (16, -108))
    )
    snowman = (
        m.ball(30, -66, 17, WHITE)
        + circle(30, -91, 12, WHITE, width=3)
        + place(m.dot_eyes(4, 0, 1.8), 30, -93)
        + line("M20 -80q10 5 20 0", CHERRY, 5)
    )
    flakes = "".join(
        circle(x, y, 3.5, WHITE, stroke=None)
        for x, y in ((-52, -112), (12, -150), (40, -128), (-30, -156), (56, -100), (14, -120))
    )
    globe = (
        circle(0, -102, 76, "#9FD8F8")
        + path("M-60 -60Q0 -76 60 -60C30 -18 -30 -18 -60 -60Z", WHITE, stroke=None)
        + place(fir, -20, 4)
        + snowman
        + flakes
        + gloss("M-60 -124Q-52 -152 -26 -164", 6)
    )
    crank = tube("M0 0H18V-28H30", STEEL, 5, 3) + m.ball(34, -28, 9, BUTTER)
    return Station(stand + globe, crank, (74, -2), -70)


def cauldron():
    logs = mirrored(tube("M-58 18L52 40", WOOD, 13))
    pot = (
        mirrored(tube("M44 -14L56 14", SLATE, 10) + tube("M72 -82a13 13 0 1 1 4 24", STEEL, 3, 3))
        + path("M-62 -100C-104 -50 -62 6 0 6S104 -50 62 -100Z", SLATE)
        + gloss("M-62 -66Q-64 -40 -44 -22", 6, 0.3)
        + ellipse(0, -100, 74, 27, light(SLATE, 0.25))
        + ellipse(0, -100, 60, 18, "#A5E85C")
        + place(m.pumpkin(), 0, -42, 0.58)
    )
    bubbles = "".join(
        m.ball(x, y, r, "#C4F58A")
        for x, y, r in ((-32, -104, 12), (-8, -96, 7), (-40, -140, 8), (-18, -166, 6))
    )
    fire = "".join(place(flame(), x, 34, size) for x, size in ((-26, 0.95), (26, 0.95), (0, 1.3)))
    return Station(
        logs + pot + bubbles,
        tube("M0 0L22 -78", SPONGE, 8) + m.ball(23, -82, 10, GRAPE),
        (22, -100),
        34,
        fire,
    )


def giant_clam():
    pool = (
        ellipse(0, 2, 104, 50, light(SPONGE))
        + ellipse(0, 2, 86, 38, ICE)
        + gloss("M-66 12q10 10 26 13M30 28q16 -2 28 -9")
    )
    rocks = "".join(
        ellipse(x, y, r, r * 0.75, STEEL)
        for x, y, r in ((-88, -16, 19), (88, -12, 17), (-70, 34, 13), (78, 30, 11))
    )
    coral = tube("M-84 -26V-76M-84 -46Q-104 -48 -104 -66M-84 -56Q-70 -58 -68 -70", STRAWBERRY, 7, 3)
    weed = tube("M88 -22q-12 -16 0 -30t0 -28", MINT, 7, 3)
    lip = (
        path("M-68 -26Q-56 22 0 22T68 -26Z", light(GRAPE, 0.2))
        + mirrored(line("M14 -4L10 18M42 -10L32 13", dark(GRAPE), 3))
        + ellipse(0, -26, 68, 21, "#FFDDE6")
        + m.ball(0, -46, 26, WHITE)
    )
    return Station(
        pool + coral + weed + rocks,
        place(m.seashell(light(GRAPE, 0.35)), 0, -58, 1.75),
        (0, -26),
        10,
        lip,
    )


def lantern_stall():
    counter = iso_box(-42, -42, 0, 84, 84, 44, CHERRY, top=SPONGE)
    panel = rect(10, 9, 64, 26, 5, None, stroke=BUTTER, width=3) + circle(
        42, 22, 6, BUTTER, stroke=None
    )
    counter += on_left_face(panel, -42, 42, 44) + on_right_face(panel, 42, 42, 44)
    posts = mirrored(tube("M70 -46V-142", CHERRY, 7))

    def roof(y, size):
        half = "M0 -44Q34 -6 100 -16Q92 4 0 26Z"
        return place(
            path(half, dark(MINT))
            + place(path(half, MINT), flip=True)
            + tube("M-100 -16Q-92 4 0 26Q92 4 100 -16", BUTTER, 4, 3),
            0,
            y,
            size,
        )

    small = mirrored(place(m.lantern(), 98, -132, 0.42))
    front = small + roof(-148, 1) + roof(-182, 0.56) + m.ball(0, -212, 9, BUTTER)
    return Station(counter + posts, place(m.lantern(), 0, 42, 0.92), (0, -128), 20, front)


STATIONS = {
    6: flower_bed,
    5: cherry_tree,
    11: snow_globe,
    8: cauldron,
    7: giant_clam,
    2: lantern_stall,
}


def station_rig(stations):
    """Every station stands hidden in the one rig, and its own clips show it."""
    nodes = [part("shadow", "Station_Shadow", at=(0, 12))]
    clips = []
    for event_id, station in stations.items():
        name, mover, point = f"Event_{event_id}", f"mover{event_id}", f"point{event_id}"
        parts = [
            part(None, f"{name}_Back", BACK),
            part(mover, f"{name}_Mover", MOVER, station.joint),
            *([part(None, f"{name}_Front", BACK)] if station.front else []),
            part(point, f"Icon_EventPoint_{event_id}", at=(0, -90), alpha=0),
        ]
        nodes.append(bone(name, parts, alpha=0))
        shown = fade(name, "0: 1")
        sway = station.sway
        clips += [
            clip(f"{name}_Idle", 3, [shown, rotate(mover, swing(3, 1, 0, sway / 4))]),
            clip(
                f"{name}_Run",
                1,
                [
                    shown,
                    scale(name, swing(1, 2, "1 1", "1.02 0.975")),
                    rotate(mover, swing(1, 2, 0, sway)),
                    fade(point, "0.5: 0 | 0.6: 1 | 0.9: 1 | 1: 0"),
                    move(point, "0.5: 0 0 | 0.75: 70 60 outQuad | 1: 140 -40 inQuad"),
                    scale(point, "0.5: 0.4 | 0.75: 0.9 | 1: 0.6"),
                ],
            ),
        ]
    return rig(nodes + clips)


def box(season, full):
    colour = season.accent
    rim = [iso(u, v, 36) for u, v in ((-22, -22), (22, -22), (22, 22), (-22, 22))]
    point = m.EVENT_POINTS[season.id]()
    label = circle(27, 18, 13, CREAM, width=2.5) + place(point, 27, 18, 0.22)
    return (
        shadow(0, 4, 62, 30)
        + iso_box(-27, -27, 0, 54, 54, 36, colour)
        + polygon(rim, dark(colour, 0.55), width=3)
        + on_left_face(label, -27, 27, 36)
        + on_right_face(line("M17 13h20", dark(colour, 0.6), 6), 27, 27, 36)
        + (pile(point, (1, 2), 0.52, -42) + place(point, 0, -31, 0.46) if full else "")
    )


def box_rig():
    nodes = [part("box", canvas=BOX)]
    skins, clips = [], []
    plump = scale("box", "0: 1 1 | 0.1: 1.12 0.88 | 0.4: 1 1 outBack")
    for season in catalog.EVENTS:
        for state, contents in (("Start", "Empty"), ("Idle", "Full")):
            look = f"Event_Box_{season.id}_{contents}"
            skins.append(skin(look, box=look))
            clips.append(clip(f"Event_Box_{season.id}_{state}", 0.4, [plump], skin=look))
    return rig(nodes + skins + clips)


def ready_rig():
    return rig(
        [
            part("ring", "Ready_Ring", alpha=0),
            part("glints", "Chef_Glints", at=(0, -60), alpha=0),
            clip(
                "Ready",
                1.2,
                [
                    fade("ring glints", "0: 0 | 0.2: 1 | 0.7: 1 | 1.2: 0"),
                    scale("ring glints", "0: 0.5 | 1.2: 1.2 outCubic"),
                ],
            ),
        ]
    )


def generate():
    stations = {season.id: STATIONS[season.id]() for season in catalog.EVENTS}
    yield "Spine/Event/Station.xml", station_rig(stations)
    yield "Spine/Event/Box.xml", box_rig()
    yield "Spine/Event/Ready.xml", ready_rig()
    yield "Spine/Event/Parts/Station_Shadow.svg", centred(240, 120, shadow(0, 0, 116, 56))
    ring = ellipse(0, 0, 90, 44, None, stroke=BUTTER, width=8) + ellipse(
        0, 0, 90, 44, None, stroke=WHITE, width=3
    )
    yield "Spine/Event/Parts/Ready_Ring.svg", centred(200, 104, ring)
    for season in catalog.EVENTS:
        point, station = m.EVENT_POINTS[season.id](), stations[season.id]
        yield f"Atlas/Main/{season.point_icon}.svg", icon(point, CURRENCY_SIZE)
        badge = (
            m.ball(0, 0, 43, season.accent)
            + circle(0, 0, 33, CREAM, width=3)
            + place(point, scale=0.68)
        )
        yield f"Atlas/Main/{season.quest_icon}.svg", icon(badge, QUEST_SIZE)
        parts = "Spine/Event/Parts/Event"
        yield f"{parts}_{season.id}_Back.svg", BACK.picture(station.back)
        yield f"{parts}_{season.id}_Mover.svg", MOVER.picture(station.mover)
        if station.front:
            yield f"{parts}_{season.id}_Front.svg", BACK.picture(station.front)
        yield f"{parts}_Box_{season.id}_Empty.svg", BOX.picture(box(season, full=False))
        yield f"{parts}_Box_{season.id}_Full.svg", BOX.picture(box(season, full=True))
