"""The chefs, the part-timer and the event crews: their rigs, rig parts and card pictures."""

from typing import NamedTuple

import motifs as m
from animals import SPECIES
from content import CARD_CANVAS, catalog
from rigs import Canvas, bone, clip, event, fade, move, part, rig, rotate, scale, skin, swing
from svg import (
    BUTTER, CHERRY, CREAM, HONEY, INK, LEAF, SKY, SPONGE, STEEL, WHITE, centred, circle, dark,
    ellipse, heart, light, line, mirrored, mix, path, place, rect, shadow, sparkle, star,
)
from utensils import UTENSILS

CANVASES = {
    "Head": Canvas(62, 108, 62, 22),
    "Body": Canvas(36, 56, 36, 10),
    "Arm": Canvas(12, 12, 12, 32),
    "Foot": Canvas(14, 14, 14, 6),
    "Tail": Canvas(42, 36, 8, 14),
    "Tool": Canvas(22, 46, 22, 16),
}

# Joints: the hip and feet from the ground, the face from the neck, the rest from the hip.
HIP, FOOT = (0, -10), (11, -3)
NECK, SHOULDER, TAIL = (0, -44), (20, -36), (-19, -8)
FACE, PAW = (0, -26), (0, 21)
# Degrees outwards from hanging straight down.
FREE_ARM, TOOL_ARM = 28, 62
TOOL_TILT = 22


def eye(x):
    return ellipse(x, 0, 4.3, 5.2, INK, stroke=None) + circle(
        x - 1.3, -1.9, 1.7, WHITE, stroke=None
    )


OPEN_EYES = eye(-15) + eye(15)
EYES = {
    "Round": OPEN_EYES,
    "Lashes": OPEN_EYES + mirrored(line("M18 -3l5 -3M19 0l4 -1", width=2)),
    "Keen": OPEN_EYES + mirrored(line("M10 -9l10 -3", width=2.6)),
    "Kind": OPEN_EYES + mirrored(line("M11 -11q5 -2 9 2", width=2.4)),
    "Wink": eye(-15) + line("M19 -4L11 0L19 3", width=3),
    "Specs": (
        OPEN_EYES + mirrored(circle(15, 0, 10, None, width=2.4)) + line("M-5 -1h10", width=2.4)
    ),
}


def toque(_colour):
    return place(m.chef_hat(), 0, -25, 0.88)


def banded_toque(colour):
    return place(m.chef_hat(band=light(colour, 0.2)), -3, -25, 0.88, -9)


def beret(colour):
    cap = path("M-24 -24C-46 -42 -8 -56 14 -50C40 -46 38 -30 24 -24Q0 -19 -24 -24Z", WHITE)
    return (
        circle(2, -54, 5, colour, width=3)
        + cap
        + path("M-24 -29Q0 -24 24 -29V-22Q0 -17 -24 -22Z", colour, width=3)
    )


def paper_hat(colour):
    return path("M-24 -23L-20 -44L4 -52L23 -42L25 -23Q0 -18 -24 -23Z", WHITE) + line(
        "M-19 -31Q0 -27 20 -31", colour
    )


def master_toque(colour):
    pleats = path("M-19 -26L-22 -56H22L19 -26Z", WHITE) + line(
        "M-9 -34l-1 -18M9 -34l1 -18M0 -34v-18", STEEL, 2.5
    )
    puff = path(
        "M-22 -52C-38 -62 -24 -76 -12 -71C-6 -80 6 -80 12 -71C24 -76 38 -62 22 -52Q0 -58 -22 -52Z",
        WHITE,
    )
    band = path("M-21 -34Q0 -30 21 -34V-23Q0 -18 -21 -23Z", BUTTER, width=3.5)
    return pleats + puff + band + star(0, -30, 9, colour, width=2.5)


def cap(colour):
    dome = path("M-27 -20C-28 -56 28 -56 27 -20Z", colour) + circle(0, -34, 6, WHITE, stroke=None)
    return dome + path("M-28 -21Q10 -30 42 -17Q4 -11 -28 -21Z", light(colour))


def straw_hat(colour):
    crown = path("M-21 -28C-22 -58 22 -58 21 -28Q0 -21 -21 -28Z", light(SPONGE))
    return (
        ellipse(0, -26, 44, 10, SPONGE)
        + crown
        + path("M-21 -35Q0 -29 21 -35V-28Q0 -21 -21 -28Z", colour, width=3)
    )


def headscarf(colour):
    dots = "".join(
        circle(x, y, 2.6, WHITE, stroke=None)
        for x, y in ((-22, -22), (-8, -29), (8, -26), (23, -22))
    )
    return (
        path("M-37 -9C-36 -46 36 -46 37 -9Q0 -28 -37 -9Z", colour)
        + dots
        + place(m.bow(colour), 12, -36, 0.66, 15)
    )


def crown(_colour):
    return place(m.crown(), 0, -42, 0.62)


TRUNK = "M-15 -48C-28 -38 -27 -12 -24 -4Q0 8 24 -4C27 -12 28 -38 15 -48Z"


def neckerchief(colour):
    return path("M-16 -44H16L0 -26Z", colour, width=3)


def apron(colour):
    cloth = path("M-12 -36H12L14 -24L23 -20L22 -4Q0 6 -22 -4L-23 -20L-14 -24Z", colour, width=3)
    return (
        path(TRUNK, WHITE)
        + line("M-10 -36l-2 -10M10 -36l2 -10", width=3)
        + cloth
        + heart(0, -14, 7, WHITE, stroke=None)
    )


def jacket(colour):
    buttons = "".join(mirrored(circle(8, y, 2.4, colour, stroke=None)) for y in (-22, -12))
    return path(TRUNK, WHITE) + line("M-21 -5Q0 4 21 -5", colour) + buttons + neckerchief(colour)


def dungarees(colour):
    bib = path("M-25 -18H-13V-32H13V-18H25L24 -4Q0 8 -24 -4Z", colour, width=3)
    straps = mirrored(line("M10 -31l3 -15", colour, 5) + circle(9, -27, 2.4, BUTTER, stroke=None))
    return path(TRUNK, CREAM) + bib + straps + rect(-7, -18, 14, 11, 3, light(colour), width=2.5)


def pinafore(colour):
    frill = "".join(circle(x, -3 - abs(x) / 6, 6, WHITE, width=3) for x in (-24, 24, -12, 12, 0))
    dress = path("M-14 -48Q-26 -34 -30 -8Q0 2 30 -8Q26 -34 14 -48Z", colour)
    return (
        frill
        + dress
        + path("M-12 -27H12Q16 -9 0 -9T-12 -27Z", WHITE, width=2.5)
        + place(m.bow(CHERRY), 0, -33, 0.4)
    )


def master_coat(colour):
    cape = path("M-16 -48Q-32 -28 -33 2Q0 8 33 2Q32 -28 16 -48Z", dark(colour, 0.25))
    trim = line("M-20 -6Q0 3 20 -6M0 -20V-2", BUTTER)
    medal = path("M-12 -44L0 -26L12 -44Z", WHITE, width=2.5) + circle(0, -24, 7, BUTTER, width=3)
    return cape + path(TRUNK, colour) + trim + medal


# Eyes, hat, clothes, and the fur where it differs from the animal's usual coat.
LOOKS = {
    "Bruno": ("Round", toque, apron, None),
    "Miso": ("Round", toque, apron, None),
    "Clover": ("Lashes", toque, pinafore, None),
    "Pip": ("Wink", banded_toque, jacket, None),
    "Biscuit": ("Round", paper_hat, dungarees, None),
    "Truffle": ("Kind", toque, jacket, None),
    "Crumb": ("Specs", banded_toque, apron, None),
    "Bao": ("Round", paper_hat, apron, None),
    "Rolo": ("Round", beret, dungarees, None),
    "Pebble": ("Kind", banded_toque, jacket, None),
    "Taffy": ("Lashes", beret, pinafore, None),
    "Wick": ("Round", toque, dungarees, None),
    "Nova": ("Lashes", beret, jacket, None),
    "Duchess": ("Lashes", master_toque, master_coat, "#FFF6EC"),
    "Buttercup": ("Lashes", master_toque, master_coat, None),
    "Mango": ("Wink", master_toque, master_coat, None),
    "Confetti": ("Lashes", master_toque, master_coat, None),
    "Ganache": ("Specs", master_toque, master_coat, "#A9714B"),
    "Marmalade": ("Round", master_toque, master_coat, None),
    "Atlas": ("Kind", master_toque, master_coat, None),
    "Maple": ("Lashes", master_toque, master_coat, None),
    "Opal": ("Wink", master_toque, master_coat, "#DCCDF7"),
    "Velvet": ("Lashes", master_toque, master_coat, "#E0667C"),
    "Ember": ("Keen", master_toque, master_coat, None),
    "Regis": ("Keen", master_toque, master_coat, None),
}

# By accessory: eyes, hat, clothes, and a colour that tinges the fur.
CREW_LOOKS = {
    "cap": ("Keen", cap, dungarees, SKY),
    "straw hat": ("Round", straw_hat, apron, WHITE),
    "headscarf": ("Lashes", headscarf, pinafore, "#FFB3C7"),
    "crown": ("Kind", crown, master_coat, HONEY),
}


class Character(NamedTuple):
    name: str
    card_picture: str
    eyes: str
    parts: dict


def draw_parts(species, fur, colour, hat, clothes, tool):
    sleeve = colour if clothes in (master_coat, pinafore) else WHITE
    arm = rect(-7, -7, 14, 26, 7, sleeve, width=3.5) + circle(
        *PAW, 7.5, species.paws or fur, width=3.5
    )
    return {
        "Head": place(species.head(fur) + hat(colour), *FACE),
        "Body": clothes(colour),
        "Arm": arm,
        "Foot": path("M-10 2C-13 -15 13 -15 10 2Z", species.feet or fur, width=3.5),
        "Tail": species.tail(fur),
        "Tool": place(tool, 0, -16, 0.6),
    }


def chef(card):
    eyes, hat, clothes, fur = LOOKS[card.name]
    species = SPECIES[card.species]
    utensil = UTENSILS[card.machine.key if card.machine else "Wafer"]
    tool = utensil(card.colour, BUTTER if card.kind == "SPECIAL" else light(STEEL))
    parts = draw_parts(species, fur or species.fur, card.colour, hat, clothes, tool)
    return Character(card.clip_base, card.picture, eyes, parts)


def part_timer():
    chick = SPECIES["chick"]
    parts = draw_parts(
        chick, chick.fur, LEAF, cap, apron, UTENSILS["Drizzle"](CHERRY, light(STEEL))
    )
    return Character("PartTimer", "PartTimer", "Round", parts)


def crew_member(card):
    eyes, hat, clothes, tinge = CREW_LOOKS[card.accessory]
    species = SPECIES[card.species]
    tool = line("M0 0V44", width=7) + place(m.EVENT_POINTS[card.event_id](), 0, -12, 0.74)
    parts = draw_parts(species, mix(species.fur, tinge, 0.22), card.colour, hat, clothes, tool)
    return Character(card.clip_base, card.picture, eyes, parts)


def figure(character):
    """The character put together as the rig does it, waving."""
    parts = character.parts
    tool = place(parts["Tool"], *PAW, rotate=-TOOL_ARM - TOOL_TILT)
    trunk = (
        place(parts["Tail"], *TAIL)
        + parts["Body"]
        + place(parts["Head"] + place(EYES[character.eyes], *FACE), *NECK, rotate=3)
        + place(tool + parts["Arm"], -SHOULDER[0], SHOULDER[1], rotate=TOOL_ARM)
        + place(parts["Arm"], *SHOULDER, rotate=-105)
    )
    return shadow(0, -1, 32, 7) + mirrored(place(parts["Foot"], *FOOT)) + place(trunk, *HIP)


def skeleton():
    def limb(name, kind, **placement):
        return part(name, canvas=CANVASES[kind], **placement)

    tool = limb("tool", "Tool", at=PAW, rotation=TOOL_ARM + TOOL_TILT)
    trunk = [
        limb("tail", "Tail", at=TAIL),
        limb("body", "Body"),
        bone("neck", [limb("head", "Head"), part("eyes", at=FACE)], NECK),
        bone(
            "toolShoulder",
            [tool, limb("toolArm", "Arm")],
            (-SHOULDER[0], SHOULDER[1]),
            rotation=-TOOL_ARM,
        ),
        limb("freeArm", "Arm", at=SHOULDER, rotation=FREE_ARM),
    ]
    feet = [limb("leftFoot", "Foot", at=(-FOOT[0], FOOT[1])), limb("rightFoot", "Foot", at=FOOT)]
    return [
        part("shadow", "Chef_Shadow"),
        bone("figure", [*feet, bone("hip", trunk, HIP)]),
        part("glints", "Chef_Glints", at=(0, -80), alpha=0),
    ]


def idle():
    return clip(
        "Idle",
        4.8,
        [
            scale("hip", swing(4.8, 3, "1 1", "0.98 1.04")),
            rotate("neck", "0: 0 | 1.2: -3 | 2.4: 0 | 3: 6 | 4: 6 | 4.8: 0"),
            rotate("tail", swing(4.8, 4, -8, 10)),
            rotate("toolShoulder", swing(4.8, 3, 0, -7)),
            rotate(
                "freeArm", "2.5: 0 | 2.85: 100 | 3.1: 65 | 3.35: 100 | 3.6: 65 | 3.85: 100 | 4.4: 0"
            ),
            scale("eyes", "1.3: 1 1 | 1.38: 1 0.1 | 1.5: 1 1"),
        ],
    )


def show():
    """Crouches, leaps, and lands with the "Hit"."""
    return clip(
        "Show",
        1.6,
        [
            move("figure", "0.3: 0 0 | 0.68: 0 70 outQuad | 1: 0 0 inQuad"),
            scale(
                "figure",
                (
                    "0: 1 1 | 0.3: 1.15 0.8 | 0.45: 0.9 1.14 | 0.95: 1 1 | 1.08: 1.16 0.84 | 1.5: 1"
                    " 1 outBack"
                ),
            ),
            scale("shadow", "0.3: 1 | 0.68: 0.6 | 1: 1"),
            rotate("freeArm", "0.3: 0 | 0.55: 95 | 1.1: 95 | 1.6: 0"),
            rotate("toolShoulder", "0.3: 0 | 0.55: -35 | 1.1: -35 | 1.6: 0"),
            rotate("tool", "0.3: 0 | 0.55: 45 | 1.1: 45 | 1.6: 0"),
            fade("glints", "0.4: 0 | 0.65: 1 | 1: 0"),
            scale("glints", "0.4: 0.6 | 1: 1.4 outQuad"),
            event("Hit", 1),
        ],
    )


def run():
    return clip(
        "Run",
        1,
        [
            move("hip", swing(1, 2, "0 0", "0 5")),
            rotate("hip", "0: 0 | 0.25: 4 | 0.75: -4 | 1: 0"),
            move("leftFoot", "0: 0 0 | 0.25: 0 8 | 0.5: 0 0"),
            move("rightFoot", "0.5: 0 0 | 0.75: 0 8 | 1: 0 0"),
            rotate("toolShoulder", swing(1, 2, 0, -25)),
            rotate("tool", swing(1, 2, 0, 35)),
            rotate("freeArm", swing(1, 2, 0, 45)),
            rotate("tail", swing(1, 2, -10, 14)),
        ],
    )


def card_pose():
    return clip(
        "Card",
        2.4,
        [
            scale("hip", swing(2.4, 2, "1 1", "0.98 1.04")),
            rotate("neck", swing(2.4, 1, -4, 4)),
            rotate("freeArm", swing(2.4, 3, 62, 95)),
            rotate("tail", swing(2.4, 2, -8, 10)),
            scale("eyes", "1.6: 1 1 | 1.68: 1 0.1 | 1.8: 1 1"),
        ],
    )


def wardrobe(character):
    """The character's skin, and the shared clips under its own names."""
    name = character.name
    worn = skin(
        name,
        head=f"{name}_Head",
        body=f"{name}_Body",
        tail=f"{name}_Tail",
        tool=f"{name}_Tool",
        toolArm=f"{name}_Arm",
        freeArm=f"{name}_Arm",
        leftFoot=f"{name}_Foot",
        rightFoot=f"{name}_Foot",
        eyes=f"Chef_Eyes_{character.eyes}",
    )
    suffixes = {"Idle": "_01_Idle", "Show": "_01_Show", "Run": "_01_Run", "Card": "_Card"}
    return [
        worn,
        *(clip(name + suffix, extends=base, skin=name) for base, suffix in suffixes.items()),
    ]


def troupe(name, characters):
    nodes = [node for character in characters for node in wardrobe(character)]
    yield f"Spine/Card/{name}.xml", rig(nodes, extends="Spine/Card/Figure", skin=characters[0].name)
    for character in characters:
        yield f"Item/{character.card_picture}.svg", CARD_CANVAS.picture(
            place(figure(character), scale=0.93)
        )
        for kind, shapes in character.parts.items():
            yield f"Spine/Card/{name}/{character.name}_{kind}.svg", CANVASES[kind].picture(shapes)


def generate():
    yield "Spine/Card/Figure.xml", rig([*skeleton(), idle(), show(), run(), card_pose()])
    yield "Spine/Card/Figure/Chef_Shadow.svg", centred(76, 28, shadow(0, 0, 36, 12))
    glints = mirrored(sparkle(62, -30, 13, BUTTER) + sparkle(48, 32, 9) + sparkle(30, -66, 8))
    yield "Spine/Card/Figure/Chef_Glints.svg", centred(160, 160, glints)
    for name, shapes in EYES.items():
        yield f"Spine/Card/Figure/Chef_Eyes_{name}.svg", centred(56, 32, shapes)
    yield from troupe("Chefs", [*(chef(c) for c in catalog.CARDS if c.species), part_timer()])
    yield from troupe("Crew", [crew_member(c) for season in catalog.EVENTS for c in season.cards])
