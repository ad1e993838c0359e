"""The bingo machine: a toy slot cabinet with a lit marquee, three reel drums and a lever."""

from svg import (BUTTER, CHERRY, COCOA, CREAM, HONEY, SKY, STEEL, STRAWBERRY, WHITE, centred,
                 circle, dark, document, ellipse, gloss, gradient, light, path, polar, rect,
                 shadow, sparkle, star, tube)

WIDTH, HEIGHT = 640, 660
REEL_W, REEL_H = 156, 264
# Heights from the cabinet's middle, y down; the template places the reels and buttons to match.
MARQUEE_TOP, FRONT_TOP, BOTTOM = -310, -236, 300
BAY_TOP, BAY_BOTTOM = -158, 150
PANEL_TOP, PANEL_BOTTOM = 158, 262


def cabinet():
    """The body, drawn about its middle; the reels and the buttons sit in its wells."""
    half = 300
    shapes = shadow(0, BOTTOM + 16, half + 10, 18)
    # Side panels, darker, behind the front.
    shapes += rect(-half - 8, FRONT_TOP + 14, 2 * half + 16, BOTTOM - FRONT_TOP - 10, 44,
                   dark(STRAWBERRY, 0.25))
    shapes += rect(-half, FRONT_TOP, 2 * half, BOTTOM - FRONT_TOP, 40, STRAWBERRY)
    # The marquee: a butter arch above the front.
    arch = (f"M{-half + 12} {FRONT_TOP + 50}V{MARQUEE_TOP + 70}Q{-half + 12} {MARQUEE_TOP} 0 "
            f"{MARQUEE_TOP}Q{half - 12} {MARQUEE_TOP} {half - 12} {MARQUEE_TOP + 70}"
            f"V{FRONT_TOP + 50}Z")
    shapes += path(arch, HONEY)
    inner = (f"M{-half + 32} {FRONT_TOP + 40}V{MARQUEE_TOP + 80}Q{-half + 32} {MARQUEE_TOP + 20} 0 "
             f"{MARQUEE_TOP + 20}Q{half - 32} {MARQUEE_TOP + 20} {half - 32} {MARQUEE_TOP + 80}"
             f"V{FRONT_TOP + 40}Z")
    shapes += path(inner, BUTTER, stroke=None)
    shapes += gloss(f"M{-half + 52} {MARQUEE_TOP + 70}Q{-half + 70} {MARQUEE_TOP + 34} "
                    f"{-half + 170} {MARQUEE_TOP + 28}", width=6, opacity=0.5)
    # The reel bay: a cocoa well with a cream rim.
    bay = 280
    shapes += rect(-bay, BAY_TOP, 2 * bay, BAY_BOTTOM - BAY_TOP, 30, CREAM)
    shapes += rect(-bay + 12, BAY_TOP + 12, 2 * bay - 24, BAY_BOTTOM - BAY_TOP - 24, 22, COCOA)
    middle = (BAY_TOP + BAY_BOTTOM) / 2
    # Pay-line markers either side of the bay.
    for side in (-1, 1):
        tip = side * (bay - 4)
        shapes += path(f"M{tip + side * 24} {middle - 20}L{tip} {middle}L{tip + side * 24} "
                       f"{middle + 20}Z", CHERRY)
    # The button panel and the tray.
    shapes += rect(-bay, PANEL_TOP, 2 * bay, PANEL_BOTTOM - PANEL_TOP, 26, dark(STRAWBERRY, 0.12))
    shapes += rect(-bay + 10, PANEL_TOP + 8, 2 * bay - 20, 12, 6, light(STRAWBERRY, 0.2),
                   stroke=None)
    shapes += rect(-150, PANEL_BOTTOM + 8, 300, 40, 18, dark(STEEL, 0.1))
    shapes += rect(-132, PANEL_BOTTOM + 18, 264, 16, 8, dark(STEEL, 0.45), stroke=None)
    # Sprinkles on the front, for the bakery.
    for sx, sy, colour in ((-250, PANEL_BOTTOM + 14, SKY), (-206, PANEL_BOTTOM + 28, BUTTER),
                           (214, PANEL_BOTTOM + 12, WHITE), (252, PANEL_BOTTOM + 28, SKY)):
        shapes += rect(sx - 9, sy - 4, 18, 8, 4, colour, width=3)
    return centred(WIDTH, HEIGHT, shapes)


def drum():
    """The cream drum behind a reel's strip, shaded at the ends like a turning cylinder."""
    w, h = REEL_W, REEL_H
    shapes = gradient("drum", light(CREAM, 0.2), CREAM)
    shapes += rect(-w / 2, -h / 2, w, h, 16, "url(#drum)", stroke=None)
    shapes += rect(-w / 2 + 6, -h / 2 + 8, 10, h - 16, 5, WHITE, stroke=None, opacity=0.7)
    return centred(w, h, shapes)


def glass():
    """Over a reel: the shade of the drum's far sides, a gloss and the frame."""
    w, h = REEL_W, REEL_H
    band = 70
    shapes = gradient("top", "#6B4A45", "#FFF6E5") + gradient("bottom", "#FFF6E5", "#6B4A45")
    shapes += rect(-w / 2, -h / 2, w, band, 14, "url(#top)", stroke=None, opacity=0.55)
    shapes += rect(-w / 2, h / 2 - band, w, band, 14, "url(#bottom)", stroke=None, opacity=0.55)
    shapes += rect(-w / 2 + 2, -h / 2 + 2, w - 4, h - 4, 16, "none", width=6)
    shapes += gloss(f"M{w / 2 - 18} {-h / 2 + 26}V{-h / 2 + 90}", width=6, opacity=0.6)
    return centred(w + 8, h + 8, shapes)


def payline():
    """The thin line across the middle of a drum where a prize is won."""
    return centred(REEL_W, 12, rect(-REEL_W / 2, -3, REEL_W, 6, 3, CHERRY, stroke=None,
                                    opacity=0.45))


def bulb(lit):
    core = WHITE if lit else dark(BUTTER, 0.35)
    shapes = circle(0, 0, 13, HONEY if lit else dark(HONEY, 0.3), width=3)
    shapes += circle(0, 0, 8, core, stroke=None)
    if lit:
        shapes = circle(0, 0, 22, BUTTER, stroke=None, opacity=0.35) + shapes
        shapes += circle(-3, -3, 3, WHITE, stroke=None)
    return centred(48, 48, shapes)


def lever():
    """Its pivot is the picture's bottom middle; it swings down when a reel is set turning."""
    shapes = tube("M0 120V24", STEEL, 12)
    shapes += circle(0, 14, 22, CHERRY) + circle(-7, 7, 7, light(CHERRY, 0.6), stroke=None)
    shapes += ellipse(0, 122, 22, 12, dark(STEEL, 0.2))
    return document(60, 150, shapes, origin=(30, 12))


def sign():
    """The cherry plate in the marquee that carries the bingo rule."""
    shapes = rect(-230, -34, 460, 68, 34, CHERRY)
    shapes += rect(-214, -26, 428, 14, 7, light(CHERRY, 0.35), stroke=None)
    for x in (-200, 200):
        shapes += star(x, 2, 16, BUTTER, width=3)
    return centred(470, 78, shapes)


def burst():
    """The glow behind the bingo banner."""
    shapes = circle(0, 0, 150, BUTTER, stroke=None, opacity=0.35)
    shapes += circle(0, 0, 100, WHITE, stroke=None, opacity=0.45)
    for angle, radius in ((20, 120), (110, 130), (200, 115), (290, 125)):
        x, y = polar(0, 0, radius, angle)
        shapes += sparkle(x, y, 22)
    return centred(320, 320, shapes)


def generate():
    pictures = {
        "Bingo_Cabinet": cabinet(),
        "Bingo_Drum": drum(),
        "Bingo_Glass": glass(),
        "Bingo_Payline": payline(),
        "Bingo_BulbOn": bulb(True),
        "Bingo_BulbOff": bulb(False),
        "Bingo_Lever": lever(),
        "Bingo_Sign": sign(),
        "Bingo_Burst": burst(),
    }
    for name, text in pictures.items():
        yield f"Event/{name}.svg", text

