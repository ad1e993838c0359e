"""The hot-air balloon that carries the flying offer across the floor."""

import motifs as m
from icons import pile
from rigs import Canvas, bone, clip, move, part, rig, rotate, skin, swing
from svg import BUTTER, CREAM, SPONGE, STRAWBERRY, WOOD, circle, gloss, line, mirrored, path, place

ENVELOPE = Canvas(62, 106, 62, 10)
BASKET = Canvas(46, 8, 46, 76)
NECK = (0, 14)


def envelope():
    def gore(half, neck, colour):
        d = f"M{-neck} 0C{-half} -40 {-half} -100 0 -100S{half} -40 {neck} 0Z"
        return path(d, colour)

    return (
        gore(76, 16, STRAWBERRY)
        + gore(46, 10, CREAM)
        + gore(16, 4, STRAWBERRY)
        + gloss("M-44 -62q1 -12 8 -20")
        + m.slab(-20, -5, 40, 10, 5, BUTTER)
    )


def basket(cargo):
    return (
        mirrored(line("M15 0L28 44", width=3))
        + cargo
        + path("M-29 44H29L24 71H-24Z", SPONGE)
        + m.slab(-33, 40, 66, 10, 5, WOOD)
        + circle(0, 59, 11, CREAM, width=3)
        + place(m.play(1, 0, 5, STRAWBERRY, stroke=None), 0, 59)
    )


def generate():
    loads = {
        "Ad_Money_Idle0 Ad_Nut_Idle0 Ad_Seed_Idle0": ("Empty", ""),
        "Ad_Money_Idle2": ("Gold", pile(m.coin(), (2,), 0.42, 30)),
        "Ad_Money_Idle3": ("MoreGold", pile(m.coin(), (2, 3), 0.36, 35)),
        "Ad_Nut_Idle2": ("Nuts", pile(m.nut(), (2,), 0.42, 30)),
        "Ad_Seed_Idle2": ("Seeds", pile(m.seed(), (2,), 0.44, 26)),
    }
    parts = [part("basket", canvas=BASKET), part("envelope", "Balloon_Envelope", ENVELOPE)]
    drift = [
        move("balloon", swing(2.4, 1, "0 -5", "0 5")),
        rotate("envelope", swing(2.4, 1, 3, -3)),
        rotate("basket", swing(2.4, 1, -6, 6)),
    ]
    skins = [skin(load, basket=f"Balloon_{load}") for load, _ in loads.values()]
    clips = [clip(names, extends="Drift", skin=load) for names, (load, _) in loads.items()]
    nodes = [bone("balloon", parts, NECK), *skins, clip("Drift", 2.4, drift), *clips]
    yield "Spine/Shop/Balloon.xml", rig(nodes, skin="Empty")
    yield "Spine/Shop/Balloon/Balloon_Envelope.svg", ENVELOPE.picture(envelope())
    for load, cargo in loads.values():
        yield f"Spine/Shop/Balloon/Balloon_{load}.svg", BASKET.picture(basket(cargo))
