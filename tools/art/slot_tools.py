"""The arm that works a cake in a slot. One rig holds every machine's tool, plain and golden."""

from typing import NamedTuple

import motifs as m
from cakes import CHOCOLATE, fruit
from content import catalog
from rigs import Canvas, bone, clip, event, fade, move, part, rig, rotate, scale, skin, swing
from svg import (
    BUTTER, HONEY, SPONGE, STEEL, STRAWBERRY, WHITE, circle, cylinder, light, path, place, polar,
    rect, sparkle, star, tube,
)
from utensils import UTENSILS, flame

FOLDER = "Spine/Factory/SlotTool"
RUN = 2
TOPPED_AT = 1.7
POST, TOOL, LOAD = Canvas(22, 84, 24, 12), Canvas(44, 44, 56, 56), Canvas(20, 24, 20, 16)
BURST = Canvas(48, 48, 48, 48)
FOOT, WRIST = (-24, -17), (-1, -68)


def post(colour, metal):
    return (
        cylinder(0, 2, 11, 9, colour, width=3)
        + tube(f"M0 -8L-7 -38L{WRIST[0]} {WRIST[1]}", metal, 5, 3)
        + circle(-7, -38, 6.5, colour, width=3)
    )


def tool(key, colour, metal):
    """Held by its handle, and pointing down at the cake."""
    held = place(UTENSILS[key](colour, metal), 0, -14, 0.66)
    return place(held, rotate=118) + circle(0, 0, 4.5, metal, width=2.5)


def drop(colour):
    return path("M0 -12C4 -5 8 -1 7 3C5 10 -5 10 -7 3C-8 -1 -4 -5 0 -12Z", colour, width=2.5)


class Work(NamedTuple):
    """What falls from a tool, and how its wrist turns and shifts in each of `beats` strokes."""

    load: str
    beats: int
    turn: int
    shift: str = "0 0"


def work_of(machine, topping):
    if len(machine.toppings) > 1:
        return Work(place(fruit(topping), 0, 8, 0.8), 2, -26, "0 -5")
    return {
        "Icing": Work(drop(STRAWBERRY), 2, -34),
        "Cream": Work(place(m.swirl(), 0, 8, 0.36), 4, -14, "5 -3"),
        "Sprinkle": Work(
            m.sprinkles([(-9, -8), (4, -10), (-3, 0), (8, 2), (-8, 8)], 4), 8, -20, "0 5"
        ),
        "Drizzle": Work(drop(light(CHOCOLATE, 0.15)), 6, -30, "-5 0"),
        "Filling": Work(drop(machine.colour), 2, -8, "10 -9"),
        "Tier": Work(cylinder(0, 5, 13, 9, SPONGE, width=2.5), 1, -24, "7 0"),
        "Wafer": Work(place(rect(-4, -13, 8, 26, 3, SPONGE, width=2.5), rotate=30), 3, 14, "12 -6"),
        "Pearl": Work(m.ball(-5, -4, 5, WHITE) + m.ball(5, 4, 5, WHITE), 4, -28),
        "Ribbon": Work(place(m.bow(machine.colour), 0, 4, 0.45), 5, -16, "6 -8"),
        "Candle": Work(place(flame(), 0, 9, 0.5), 3, 12, "6 -6"),
        "Topper": Work(star(0, 0, 10, BUTTER, width=2.5), 4, -42),
    }[machine.key]


def seconds(time):
    """A key's time to a tenth of a millisecond, without trailing zeros."""
    return f"{time:.4f}".rstrip("0").rstrip(".")


def falling(beats):
    """The tracks that let the load fall once in each stroke."""
    step = RUN / beats

    def each(*keys):
        return " | ".join(
            f"{seconds((i + share) * step)}: {value}" for i in range(beats) for share, value in keys
        )

    return [
        move("load", each((0.3, "0 0"), (0.9, "0 -26 inQuad"))),
        fade("load", each((0.3, 0), (0.4, 1), (0.8, 1), (0.95, 0))),
    ]


def run_clip(name, work):
    return clip(
        name,
        RUN,
        [
            rotate("tool", swing(RUN, work.beats, 0, work.turn)),
            move("tool", swing(RUN, work.beats, "0 0", work.shift)),
            *falling(work.beats),
        ],
        extends="Run",
    )


def generate():
    nodes = [
        bone("arm", [part("post", canvas=POST), part("tool", canvas=TOOL, at=WRIST)], FOOT),
        part("load", canvas=LOAD, at=(3, -62), alpha=0),
        part("burst", "Tool_Burst", at=(0, -26), alpha=0),
        clip("Idle", RUN, [rotate("tool", swing(RUN, 1, 0, 7))]),
        clip(
            "Run",
            RUN,
            [
                fade("burst", f"0: 0 | {TOPPED_AT}: 1 step | {RUN}: 0 inQuad"),
                scale("burst", f"{TOPPED_AT}: 0.8 | {RUN}: 1.3 outCubic"),
                event("Next_Hit", TOPPED_AT),
            ],
        ),
    ]
    burst = "".join(
        sparkle(*polar(0, 0, 38, 50 * i - 125), 9, (HONEY, WHITE)[i % 2]) for i in range(6)
    )
    yield f"{FOLDER}/Tool_Burst.svg", BURST.picture(burst)
    for machine in catalog.MACHINES:
        key = machine.key
        finishes = (("", machine.colour, light(STEEL, 0.3)), ("Addon_", HONEY, BUTTER))
        for finish, colour, metal in finishes:
            yield f"{FOLDER}/Tool_{finish}{key}.svg", TOOL.picture(tool(key, colour, metal))
            yield f"{FOLDER}/Post_{finish}{key}.svg", POST.picture(post(machine.colour, metal))
        for topping in machine.toppings:
            work, load = work_of(machine, topping), machine.slot_clip("Load", topping)
            motion = machine.slot_clip("Motion", topping)
            yield f"{FOLDER}/{load}.svg", LOAD.picture(work.load)
            nodes.append(run_clip(motion, work))
            for finish, _, _ in finishes:
                idle, run = (
                    machine.slot_clip(finish + state, topping) for state in ("Idle", "Run")
                )
                nodes += [
                    skin(idle, post=f"Post_{finish}{key}", tool=f"Tool_{finish}{key}", load=load),
                    clip(idle, extends="Idle", skin=idle),
                    clip(run, extends=motion, skin=idle),
                ]
    yield f"{FOLDER}.xml", rig(nodes)
