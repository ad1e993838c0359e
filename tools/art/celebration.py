"""The grounds and props of the reward screens, and the rig of the stage clear."""

import rigs
from svg import (
    BUTTER, CREAM, GRAPE, HONEY, MINT, ORANGE, SKY, SPONGE, STRAWBERRY, WHITE, WOOD,
    circle, cylinder, dark, document, ellipse, gloss, gradient, light, line, path, polygon, rect,
    shadow, sparkle, star,
)  # fmt: skip

PARTY_COLOURS = (STRAWBERRY, BUTTER, MINT, SKY, GRAPE)
STAND = rigs.Canvas(150, 90, 150, 50)
# Where each gift lands, with y down from the foot of the cake stand.
GIFTS = ((-180, -30), (180, -30), (-236, 30), (236, 30))


def bunting(left, right, top, sag, flags, size=40):
    """Pennants on a string that hangs between two points."""

    def on_string(t):
        return left + (right - left) * t, top + 4 * sag * t * (1 - t)

    shapes = [line(f"M{left} {top}Q{(left + right) / 2} {top + 2 * sag} {right} {top}", width=3)]
    for i in range(flags):
        a, b = on_string((i + 0.12) / flags), on_string((i + 0.88) / flags)
        tip = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + size)
        shapes.append(polygon([a, b, tip], PARTY_COLOURS[i % len(PARTY_COLOURS)], width=3))
    return "".join(shapes)


def starry(width, height, count):
    """Stars spread evenly, but on no visible grid."""
    return "".join(
        sparkle(16 + i * 0.618 % 1 * (width - 32), 16 + i / count * height, 4 + i * 7 % 6, light(GRAPE))
        for i in range(count)
    )


def reward_stage():
    return document(750, 1334, "".join([
        gradient("dusk", "#3B2566", "#7A4A9E"),
        rect(0, 0, 750, 1334, 0, "url(#dusk)", stroke=None),
        starry(750, 980, 44),
        path("M0 1060Q375 960 750 1060V1334H0Z", "#4E3080", stroke=None),
        line("M0 1060Q375 960 750 1060", "#A883D6", 6),
        bunting(-20, 250, 70, 6, 4, 52),
        bunting(500, 770, 70, 6, 4, 52),
    ]))  # fmt: skip


def reward_card():
    return document(174, 240, "".join([
        rect(2, 2, 170, 236, 20, ORANGE),
        rect(12, 12, 150, 150, 14, light(BUTTER, 0.55), stroke=None),
        star(87, 87, 70, light(BUTTER, 0.85), points=12, inner=0.78, stroke=None),
    ]))  # fmt: skip


def clear_backdrop():
    return document(624, 480, "".join([
        rect(2, 2, 620, 476, 28, light(MINT, 0.25), stroke=None),
        *(rect(x, 2, 28, 330, 0, light(MINT, 0.45), stroke=None) for x in range(46, 590, 56)),
        path("M2 320H622V450A28 28 0 0 1 594 478H30A28 28 0 0 1 2 450Z", light(SPONGE), stroke=None),
        rect(2, 308, 620, 16, 0, WHITE, width=3),
        bunting(4, 312, 34, 22, 6),
        bunting(312, 620, 34, 22, 6),
        rect(2, 2, 620, 476, 28, None),
    ]), nine_slice=(30, 110, 30, 100))  # fmt: skip


def offline_night():
    coins = ((392, 278, 2), (452, 270, 4), (506, 282, 3), (548, 274, 1), (236, 284, 2))
    return document(604, 320, "".join([
        gradient("night", "#35306E", "#7B62C4"),
        rect(2, 2, 600, 316, 28, "url(#night)", stroke=None),
        starry(604, 190, 20),
        path("M530 34A44 44 0 1 0 566 96A36 36 0 0 1 530 34Z", BUTTER),
        path("M2 236H602V290A28 28 0 0 1 574 318H30A28 28 0 0 1 2 290Z", SPONGE),
        shadow(352, 280, 96, 16),
        *(cylinder(x, y - 12 * i, 26, 12, HONEY, top=BUTTER, width=3) for x, y, n in coins for i in range(n)),
        rect(2, 2, 600, 316, 28, None),
    ]))  # fmt: skip


def shelf():
    scallops = "".join("a15.5 13 0 0 1 -31 0" for _ in range(20))
    return document(640, 80, "".join([
        path(f"M10 46H630V58{scallops}Z", STRAWBERRY, width=3),
        polygon([(24, 4), (616, 4), (636, 36), (4, 36)], light(WOOD, 0.45)),
        rect(4, 36, 632, 16, 6, WOOD),
        gloss("M20 42H120", 3, 0.4),
    ]))  # fmt: skip


def cake_stand():
    return STAND.picture("".join([
        shadow(0, 16, 110, 26),
        ellipse(0, 6, 66, 20, light(STRAWBERRY)),
        path("M-34 4Q-12 -16 -18 -50H18Q12 -16 34 4Q0 16 -34 4Z", STRAWBERRY),
        ellipse(0, -42, 142, 36, dark(STRAWBERRY, 0.1)),
        ellipse(0, -52, 142, 35, CREAM),
        *(circle(x, -13 - x * x / 800, 3, WHITE, stroke=None) for x in range(-100, 101, 25)),
    ]))  # fmt: skip


def stage_clear_rig():
    gifts = [f"Cakebox{i + 1}" for i in range(len(GIFTS))]
    entrance = [
        rigs.scale("stand", "0: 0 | 0.3: 1 outBack | 0.5: 1 | 0.58: 1.08 0.9 | 0.8: 1 outBack"),
        rigs.move("Cake", "0: 0 130 | 0.2: 0 150 outQuad | 0.9: 0 0 outBounce"),
    ]
    idle = [rigs.move("Cake", "0: 0 0 | 0.8: 0 10 | 1.6: 0 0")]
    for i, (gift, (x, _)) in enumerate(zip(gifts, GIFTS)):
        leap, hop = 0.35 + 0.1 * i, 0.3 * i + 0.05
        entrance.append(rigs.move(gift, (
            f"{leap:.2f}: {-x} 110 | {leap + 0.25:.2f}: {-x // 3} 170 outQuad"
            f" | {leap + 0.55:.2f}: 0 0 inQuad"
        )))  # fmt: skip
        idle.append(rigs.move(gift, (
            f"{hop:.2f}: 0 0 | {hop + 0.2:.2f}: 0 22 outQuad | {hop + 0.4:.2f}: 0 0 inQuad"
        )))  # fmt: skip
    rows = rigs.node("rig", [
        rigs.part("stand", "Clear_Stand", STAND),
        rigs.bone("Cake", [], (0, -62)),
        *(rigs.bone(gift, [], at) for gift, at in zip(gifts, GIFTS)),
        rigs.clip("Stage_Clear", 1.2, entrance),
        rigs.clip("Stage_Clear_Idle", 1.6, idle),
    ])  # fmt: skip
    return "\n".join(rows) + "\n"


def generate():
    yield "Atlas/Main/Reward_Stage.svg", reward_stage()
    yield "Atlas/Main/Reward_Card.svg", reward_card()
    yield "Atlas/Main/Clear_Backdrop.svg", clear_backdrop()
    yield "Atlas/Main/Offline_Night.svg", offline_night()
    yield "Atlas/Main/Collection_Shelf.svg", shelf()
    yield "Spine/Popup/Clear_Stand.svg", cake_stand()
    yield "Spine/Popup/StageClear.xml", stage_clear_rig()
