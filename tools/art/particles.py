"""The pictures that particles are made of. They are white, so that an emitter can tint them."""

from svg import INK, WHITE, centred, circle, element, puffs, rect, sparkle, star

GLOW_FALLOFF = ((0, 1), (0.35, 0.7), (0.7, 0.2), (1, 0))


def glow(radius):
    stops = "".join(
        element("stop", offset=offset, stop_color=WHITE, stop_opacity=opacity)
        for offset, opacity in GLOW_FALLOFF
    )
    fade = element(
        "radialGradient", stops, id="glow", gradientUnits="userSpaceOnUse", cx=0, cy=0, r=radius
    )
    return element("defs", fade) + circle(0, 0, radius, "url(#glow)", stroke=None)


def generate():
    cloud = [(-20, 6, 17), (0, -9, 22), (20, 4, 18), (1, 12, 17)]
    pictures = {
        "Star": (48, 48, star(0, 1, 21, WHITE, width=3)),
        "Sparkle": (48, 48, sparkle(0, 0, 23)),
        "Dot": (20, 20, circle(0, 0, 9, WHITE, stroke=None)),
        "Ring": (96, 96, circle(0, 0, 43, None, stroke=WHITE, width=7)),
        "Puff": (88, 72, puffs(cloud, WHITE, width=2)),
        "Sprinkle": (28, 14, rect(-12, -5, 24, 10, 5, WHITE, stroke=INK, width=2)),
        "Glow": (128, 128, glow(63)),
    }
    for name, (width, height, shapes) in pictures.items():
        yield f"Fx/Fx_{name}.svg", centred(width, height, shapes)
