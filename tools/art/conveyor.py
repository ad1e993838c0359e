"""The belts, the press and its punch, and the marker that calls for a tap."""

import motifs as m
from content import catalog
from rigs import Canvas, bone, clip, event, fade, move, part, rig, rotate, scale, skin, swing
from svg import (
    BUTTER, CHERRY, COCOA, CREAM, INK, MINT, SPONGE, STEEL, WHITE, circle, cylinder, dark, ellipse,
    gloss, iso, iso_box, light, line, mirrored, mix, on_right_face, path, place, polar, polygon,
    puffs, rect, shadow, sparkle, tube,
)

FOLDER = "Spine/Factory"

LEG, TAIL = 600, 300
LEG_SECONDS = 9
HALF_WIDTH = 32
SIDE = 17
SLAT_GAP, SLATS_PER_STRIP = 30, 5
STRIP = SLAT_GAP * SLATS_PER_STRIP
TABLE_RADIUS, TABLE_SECTORS = 56, 10
FRAME = "#A9B8D4"
RIM = "#E6ECF7"

STRIP_CANVAS = Canvas(STRIP + 4, 18, 32, STRIP // 2 + 4)
TABLE_CANVAS = Canvas(60, 60, 60, 60)


def bed_canvas(length):
    return Canvas(length + 40, 36, 66, length // 2 + 60)


def band(near, far, length, fill, z=0, **style):
    corners = ((far, 0), (near, 0), (near, length), (far, length))
    return polygon([iso(u, v, z) for u, v in corners], fill, **style)


def bed(colour, length):
    """A leg's frame and belt, with the foot of the turntable that it starts from."""
    w = HALF_WIDTH
    stands = "".join(
        iso_box(w - 14, v, -SIDE - 13, 11, 14, 16, dark(FRAME, 0.3), width=3)
        for v in range(90, length - 40, STRIP)
    )
    side = rect(-length, 0, length, SIDE, 0, FRAME) + line(f"M{-length} 13H-3", dark(FRAME), 3)
    rollers = "".join(circle(-x, 8, 3.6, WHITE, width=2.2) for x in range(60, length, 50))
    return (
        band(w + 14, -w, length, INK, -SIDE - 13, stroke=None, opacity=0.13)
        + shadow(0, SIDE + 10, TABLE_RADIUS + 8, 30)
        + cylinder(0, SIDE + 4, TABLE_RADIUS, SIDE + 4, FRAME)
        + stands
        + on_right_face(side + rollers, w, 0, 0)
        + band(w, -w, length, RIM)
        + band(w - 7, 7 - w, length, colour, width=2.5)
        + band(13 - w, 8 - w, length, dark(colour, 0.3), stroke=None)
    )


def slats():
    def slat(v):
        (x1, y1), (x2, y2) = iso(11 - HALF_WIDTH, v), iso(HALF_WIDTH - 11, v)
        return f"M{x1} {y1}L{x2} {y2}"

    return line("".join(map(slat, range(0, STRIP, SLAT_GAP))), WHITE, 3, 0.22)


def table_top(colour):
    r = TABLE_RADIUS
    return ellipse(0, 0, r, r / 2, RIM) + ellipse(0, 0, r - 9, r / 2 - 5, colour, width=2.5)


def table_spokes():
    step = 360 / TABLE_SECTORS
    return "".join(
        m.wedge(
            0, 0, TABLE_RADIUS - 13, i * step, (i + 0.5) * step, WHITE, stroke=None, opacity=0.2
        )
        for i in range(TABLE_SECTORS)
    )


def belt():
    period = SLAT_GAP * LEG_SECONDS / LEG
    strips = [
        part(f"strip{i}", "Belt_Slats", STRIP_CANVAS, iso(0, i * STRIP))
        for i in range(LEG // STRIP)
    ]
    nodes = [
        part("leg", canvas=bed_canvas(LEG)),
        part("tail", canvas=bed_canvas(TAIL)),
        bone("slats", strips),
        part("table"),
        bone("plane", [part("spokes", "Belt_Spokes")], scale="1 0.5"),
        clip(
            "Run",
            period,
            [
                move("slats", f"0: 0 0 | {period}: {-SLAT_GAP} {-SLAT_GAP / 2}", "linear"),
                rotate("spokes", f"0: 0 | {period}: {-360 / TABLE_SECTORS}", "linear"),
            ],
        ),
    ]
    yield f"{FOLDER}/Belt/Belt_Slats.svg", STRIP_CANVAS.picture(slats())
    yield f"{FOLDER}/Belt/Belt_Spokes.svg", TABLE_CANVAS.picture(table_spokes())
    for name, colour in catalog.BELTS.items():
        table = f"Belt_Table_{name}"
        yield f"{FOLDER}/Belt/{table}.svg", TABLE_CANVAS.picture(table_top(colour))
        for kind, target, length in (("Run", "leg", LEG), ("Tail", "tail", TAIL)):
            title = f"Belt_{kind}_{name}"
            unused = {f"strip{i}": "none" for i in range(length // STRIP, LEG // STRIP)}
            nodes.append(skin(title, table=table, **{target: title}, **unused))
            nodes.append(clip(title, extends="Run", skin=title))
            yield f"{FOLDER}/Belt/{title}.svg", bed_canvas(length).picture(bed(colour, length))
    yield f"{FOLDER}/Belt.xml", rig(nodes)


BODY_CANVAS = Canvas(102, 170, 102, 24)
SMALL = Canvas(44, 44, 44, 44)


def press_body(colour):
    """A cabinet behind the turntable, with a niche for the punch."""
    front = "M-72 -6V-116q0 -20 20 -20H52q20 0 20 20V-6Q60 -2 50 -10Q0 -44 -50 -10Q-60 -2 -72 -6Z"
    niche = "M-42 -15V-74a42 34 0 0 1 84 0V-15Q0 -41 -42 -15Z"
    lamps = "".join(
        circle(57, y, 5, lamp, width=2.5) for y, lamp in ((-84, CHERRY), (-68, BUTTER), (-52, MINT))
    )
    return (
        shadow(0, -8, 94, 26)
        + tube("M-70 -34H-80q-8 0 -8 -8V-84q0 -8 8 -8H-70", STEEL, 7, 3.5)
        + tube("M70 -100H80q8 0 8 -8V-136", STEEL, 8, 3.5)
        + m.slab(78, -146, 20, 12, 4, BUTTER)
        + rect(-70, -154, 140, 50, 22, light(colour, 0.45))
        + path(front, colour, stroke=None)
        + path("M64 -5V-131q8 5 8 15V-6Z", dark(colour), stroke=None)
        + path(front, None)
        + path(niche, dark(colour, 0.55))
        + path("M-33 -22V-70a33 28 0 0 1 66 0V-22Q0 -38 -33 -22Z", dark(colour, 0.36), stroke=None)
        + gloss("M-63 -108q0 -19 16 -19H-32")
        + line("M-64 -44h14M-64 -35h14M-64 -26h14M51 -35h12M51 -26h12", dark(colour, 0.4), 3)
        + lamps
        + circle(-56, -78, 13, WHITE, width=3.5)
        + line("M-51 -86a9 9 0 0 1 4 8", CHERRY, 3)
    )


def hopper():
    """A mixing bowl of batter, standing on the origin."""
    return (
        path("M-40 -28C-38 10 38 10 40 -28Z", light(STEEL, 0.5))
        + ellipse(0, -28, 40, 11, WHITE)
        + ellipse(0, -27, 32, 6.5, SPONGE, stroke=None)
        + gloss("M-28 -13q5 7 13 9", 3.5, 0.9)
    )


def steam():
    return puffs([(-8, 2, 9), (2, -5, 11), (10, 3, 8)], WHITE, 3)


def press():
    spoon = tube("M0 0L9 -24", "#D99A5B", 5, 3) + ellipse(0, 1, 9, 3, dark(SPONGE), stroke=None)
    pictures = {"Hopper": hopper(), "Spoon": spoon, "Needle": line("M0 0V-8", width=3)}
    for name, shapes in {**pictures, "Steam": steam()}.items():
        yield f"{FOLDER}/Press/Press_{name}.svg", SMALL.picture(shapes)
    stir = move("spoon", swing(1.6, 1, "-16 0", "14 0"))
    nodes = [
        bone(
            "cabinet",
            [
                part("steam", "Press_Steam", at=(88, -154), alpha=0),
                part("body", canvas=BODY_CANVAS),
                part("needle", "Press_Needle", at=(-56, -78)),
                bone(
                    "bowl",
                    [part("hopper", "Press_Hopper"), part("spoon", "Press_Spoon", at=(0, -27))],
                    (0, -141),
                ),
            ],
        ),
        clip(
            "Idle",
            1.6,
            [
                stir,
                rotate("spoon", swing(1.6, 1, 30, -10)),
                rotate("needle", swing(1.6, 2, 40, 10)),
                scale("cabinet", swing(1.6, 1, "1 1", "0.995 1.012")),
            ],
        ),
        clip(
            "Hit",
            0.6,
            [
                scale("cabinet", "0: 1 | 0.12: 1.06 0.92 inQuad | 0.3: 0.98 1.04 | 0.6: 1 outBack"),
                move("bowl", "0.12: 0 0 | 0.3: 0 13 outQuad | 0.5: 0 0 outBounce"),
                move("spoon", "0: -16 0"),
                rotate("spoon", "0: 30"),
                rotate("needle", "0: 40 | 0.12: -80 | 0.6: 40"),
                fade("steam", "0.1: 0 | 0.16: 1 | 0.4: 1 | 0.6: 0"),
                move("steam", "0.1: 0 0 | 0.6: 6 30 outQuad"),
                scale("steam", "0.1: 0.4 | 0.6: 1.3 outQuad"),
            ],
        ),
    ]
    for name, colour in catalog.PRESSES.items():
        yield f"{FOLDER}/Press/Press_Body_{name}.svg", BODY_CANVAS.picture(press_body(colour))
        nodes.append(skin(name, body=f"Press_Body_{name}"))
        nodes += [clip(f"Press_{name}_{c}", extends=c, skin=name) for c in ("Idle", "Hit")]
    yield f"{FOLDER}/Press.xml", rig(nodes, skin=next(iter(catalog.PRESSES)))


def punch():
    flutes = line("M-22 -7v13M-8 -3v14M8 -3v14M22 -7v13", dark(STEEL, 0.25), 2.5)
    pictures = {
        "Rod": rect(-8, 0, 16, 30, 0, light(STEEL), width=3.5) + gloss("M-2 2v26", 3, 0.9),
        "Die": cylinder(0, 0, 34, 18, light(STEEL, 0.3), WHITE, 0.45)
        + flutes
        + cylinder(0, -19, 13, 5, BUTTER, width=3),
        "Housing": m.slab(-27, -17, 54, 34, 11, BUTTER) + place(m.cake(), 0, -2, 0.27),
        "Flour": mirrored(place(puffs([(0, 0, 10), (12, 4, 7)], CREAM, 2.5), 22, 0)),
    }
    for name, shapes in pictures.items():
        yield f"{FOLDER}/Punch/Punch_{name}.svg", SMALL.picture(shapes)

    def stroke(rest, down):
        return f"0: {rest} | 0.12: {down} inCubic | 0.2: {down} | 0.55: {rest} outBack"

    yield f"{FOLDER}/Punch.xml", rig(
        [
            part("die", "Punch_Die", at=(0, -62)),
            part("rod", "Punch_Rod", at=(0, -106), scale="1 0.7"),
            part("housing", "Punch_Housing", at=(0, -118)),
            part("flour", "Punch_Flour", at=(0, -2), alpha=0),
            clip(
                "Press_Punch_Idle",
                1.6,
                [
                    move("die", swing(1.6, 1, "0 0", "0 -3")),
                    scale("rod", swing(1.6, 1, "1 1", "1 1.14")),
                ],
            ),
            clip(
                "Press_Punch_Hit",
                0.6,
                [
                    move("die", stroke("0 0", "0 -52")),
                    scale("rod", stroke("1 1", "1 3.48")),
                    fade("flour", "0: 0 | 0.12: 1 step | 0.25: 1 | 0.5: 0"),
                    scale("flour", "0.12: 1.1 0.8 | 0.5: 1.8 1.3 outCubic"),
                    event("Hit", 0.12),
                ],
            ),
        ]
    )


def marker():
    glow = mix(BUTTER, WHITE, 0.2)
    ring = circle(0, 0, 44, None, stroke=glow, width=11, opacity=0.55)
    ring += circle(0, 0, 44, None, stroke=WHITE, width=4)
    glints = "".join(
        sparkle(*polar(0, 0, 44, angle), size + 3, COCOA)
        + sparkle(*polar(0, 0, 44, angle), size, glow)
        for angle, size in ((45, 12), (235, 9))
    )
    yield f"{FOLDER}/Marker/Marker_Ring.svg", TABLE_CANVAS.picture(ring + glints)
    yield f"{FOLDER}/Marker.xml", rig(
        [
            part("ring", "Marker_Ring", alpha=0),
            clip(
                "Ready",
                0.45,
                [
                    fade("ring", "0: 0 | 0.2: 1"),
                    scale("ring", "0: 1.6 | 0.45: 1 outBack"),
                    rotate("ring", "0: 90 | 0.45: 0 outCubic"),
                ],
            ),
            clip(
                "Hit",
                0.25,
                [fade("ring", "0: 0.8 | 0.25: 0"), scale("ring", "0: 1 | 0.25: 1.5 outCubic")],
            ),
        ]
    )


def generate():
    for family in (belt, press, punch, marker):
        yield from family()
