"""The shop window's dressing: its awning, its wallpaper and the banner that names a chest."""

from svg import CREAM, INK, STRAWBERRY, WHITE, circle, document, path, rect

STRIPES, STRIPE_WIDTH = 10, 75


def _scallop(index, hem):
    return f"M{index * STRIPE_WIDTH} 0v{hem}a{STRIPE_WIDTH / 2} 26 0 0 0 {STRIPE_WIDTH} 0V0z"


def awning():
    stripes = range(STRIPES)
    shade = "".join(path(_scallop(i, 98), INK, stroke=None, opacity=0.18) for i in stripes)
    cloth = "".join(path(_scallop(i, 90), CREAM if i % 2 else STRAWBERRY) for i in stripes)
    fold = rect(0, 0, 750, 20, 0, INK, stroke=None, opacity=0.16)
    return document(750, 126, shade + cloth + fold)


def wallpaper():
    paper = rect(0, 0, 150, 150, 0, "#F9DDB8", stroke=None)
    stripe = rect(0, 0, 75, 150, 0, "#F6D3A6", stroke=None)
    dots = circle(37, 36, 7, CREAM, stroke=None) + circle(112, 111, 7, CREAM, stroke=None)
    return document(150, 150, paper + stripe + dots)


def banner():
    """Nearly white, to be tinted."""
    shapes = rect(2, 2, 116, 58, 22, "#F0F0F0") + rect(14, 8, 92, 14, 7, WHITE, stroke=None)
    return document(120, 62, shapes, nine_slice=(26, 26, 26, 26))


def generate():
    yield "Atlas/Shop/Shop_Awning.svg", awning()
    yield "Atlas/Shop/Shop_Wallpaper.svg", wallpaper()
    yield "Atlas/Shop/Shop_Banner.svg", banner()
