"""The palette and the shapes that every picture is drawn with.

A shape is a string of SVG, so shapes are stacked with `+`, back to front. Closed shapes take a
`fill` and carry the ink outline unless given `stroke=None`; `width` and `opacity` adjust it. Only
what the game's rasteriser understands is offered: no text, filters, masks, clipping or `use`.
"""

import math
import re

INK = "#4A2C2A"
COCOA = "#6B4A45"
CREAM = "#FFF6E5"
INSET = "#F6E3C3"
SPONGE = "#F2C078"
STRAWBERRY = "#FF7BA9"
CHERRY = "#E5394F"
BUTTER = "#FFD447"
LEAF = "#5CC94F"
MINT = "#6FD6B5"
SKY = "#62B6F0"
GRAPE = "#9B7BE8"
STEEL = "#B9C4D6"
WHITE = "#FFFFFF"
ORANGE = "#FF9F43"
HONEY = "#F7AE2B"
WOOD = "#C97B3F"
ICE = "#5FD8F5"
SLATE = "#5A5F7F"

OUTLINE = 4


def mix(colour, other, amount):
    """The colour `amount` (0 to 1) of the way from `colour` to `other`."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def light(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def dark(colour, amount=0.2):
    """Shades towards a warm plum rather than black, so that shadows keep their colour."""
    return mix(colour, "#5A2440", amount)


def number(value):
    return f"{round(value, 2) + 0:g}" if abs(value) >= 0.005 else "0"


def element(tag, children="", **attributes):
    """An XML element. Attributes that are None are left out; `_` in a name becomes `-`."""
    text = "".join(
        f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{text}>\n{children}</{tag}>\n" if children else f"<{tag}{text}/>\n"


def _shape(tag, fill, stroke=INK, width=OUTLINE, opacity=None, **geometry):
    outline = {"stroke": stroke, "stroke_width": width} if stroke else {}
    return element(tag, **geometry, fill=fill or "none", **outline, opacity=opacity)


def circle(x, y, radius, fill, **style):
    return _shape("circle", fill, cx=x, cy=y, r=radius, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return _shape("ellipse", fill, cx=x, cy=y, rx=rx, ry=ry, **style)


def rect(x, y, w, h, radius, fill, **style):
    """A rounded rectangle from its top left corner."""
    r = min(radius, w / 2, h / 2)
    if r == 0:
        return polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], fill, **style)
    arc = f"a{r} {r} 0 0 1"
    across, down = w - 2 * r, h - 2 * r
    return path(
        f"M{x + r} {y}h{across}{arc} {r} {r}v{down}{arc} {-r} {r}"
        f"h{-across}{arc} {-r} {-r}v{-down}{arc} {r} {-r}Z",
        fill,
        **style,
    )


def polygon(points, fill, **style):
    corners = " ".join(f"{number(x)},{number(y)}" for x, y in points)
    return _shape("polygon", fill, points=corners, **style)


def path(d, fill, **style):
    tidy = re.sub(r"\d+\.\d+(e-\d+)?", lambda match: number(float(match[0])), d)
    return _shape("path", fill, d=tidy, **style)


def line(d, colour=INK, width=OUTLINE, opacity=None):
    """An open stroke along path data."""
    return path(d, None, stroke=colour, width=width, opacity=opacity)


def tube(d, colour, width, outline=OUTLINE):
    """A thick outlined stroke: a pipe, a handle, a limb."""
    return line(d, INK, width + 2 * outline) + line(d, colour, width)


def gloss(d, width=OUTLINE, opacity=0.65):
    return line(d, WHITE, width, opacity)


def polar(x, y, radius, degrees):
    """The point at `radius` from (x, y), `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(x, y, radius, fill, points=5, inner=0.52, **style):
    radii = (radius, radius * inner)
    corners = [polar(x, y, radii[i % 2], i * 180 / points) for i in range(2 * points)]
    return polygon(corners, fill, **style)


def sparkle(x, y, radius, fill=WHITE):
    r, c = radius, f"Q{x} {y}"
    d = f"M{x} {y - r}{c} {x + r} {y}{c} {x} {y + r}{c} {x - r} {y}{c} {x} {y - r}Z"
    return path(d, fill, stroke=None)


def heart(x, y, radius, fill, **style):
    r = radius
    return path(
        f"M{x} {y + r}C{x - 1.9 * r} {y - 0.2 * r} {x - 0.7 * r} {y - 1.5 * r} {x} {y - 0.5 * r}"
        f"C{x + 0.7 * r} {y - 1.5 * r} {x + 1.9 * r} {y - 0.2 * r} {x} {y + r}Z",
        fill,
        **style,
    )


def puffs(circles, fill, width=OUTLINE):
    """Overlapping (x, y, radius) circles under one outline: clouds, cream, wool."""
    outline = "".join(circle(x, y, r + width / 2, INK, stroke=None) for x, y, r in circles)
    return outline + "".join(circle(x, y, r - width / 2, fill, stroke=None) for x, y, r in circles)


def shadow(x, y, rx, ry=None):
    return ellipse(x, y, rx, ry or rx / 2, INK, stroke=None, opacity=0.16)


def place(shapes, x=0, y=0, scale=1, rotate=0, flip=False, opacity=None):
    """Shapes drawn about their own origin, mirrored, scaled, turned clockwise and moved."""
    steps = [
        f"translate({number(x)} {number(y)})" if x or y else "",
        f"rotate({number(rotate)})" if rotate else "",
        f"scale({number(-scale if flip else scale)} {number(scale)})" if flip or scale != 1 else "",
    ]
    return element("g", shapes, transform=" ".join(filter(None, steps)) or None, opacity=opacity)


def mirrored(shapes):
    """Shapes together with their reflection in x = 0."""
    return shapes + place(shapes, flip=True)


def gradient(name, top, bottom):
    """Defines a vertical gradient, for use as the fill `url(#name)`."""
    stops = element("stop", offset=0, stop_color=top) + element("stop", offset=1, stop_color=bottom)
    ends = {"x1": "0%", "y1": "0%", "x2": "0%", "y2": "100%"}
    return element("defs", element("linearGradient", stops, id=name, **ends))


def iso(u, v, z=0):
    """Projects 2:1 isometric coordinates: u runs down to the right, v down to the left, z up."""
    return u - v, (u + v) / 2 - z


def iso_box(u, v, z, du, dv, height, colour, top=None, **style):
    """A box from its far bottom corner, in three tones."""
    u2, v2, z2 = u + du, v + dv, z + height
    faces = (
        ([(u, v2, z), (u2, v2, z), (u2, v2, z2), (u, v2, z2)], colour),
        ([(u2, v2, z), (u2, v, z), (u2, v, z2), (u2, v2, z2)], dark(colour)),
        ([(u, v, z2), (u2, v, z2), (u2, v2, z2), (u, v2, z2)], top or light(colour)),
    )
    return "".join(polygon([iso(*c) for c in corners], fill, **style) for corners, fill in faces)


def on_left_face(shapes, u, v, z):
    """Lays flat shapes on a wall that faces down-left, with their origin at (u, v, z)."""
    x, y = iso(u, v, z)
    return element("g", shapes, transform=f"matrix(1 0.5 0 1 {number(x)} {number(y)})")


def on_right_face(shapes, u, v, z):
    """Lays flat shapes on a wall that faces down-right, with their origin at (u, v, z)."""
    x, y = iso(u, v, z)
    return element("g", shapes, transform=f"matrix(1 -0.5 0 1 {number(x)} {number(y)})")


def on_floor(shapes, x, y):
    """Lays flat shapes on the ground, with their origin at the picture point (x, y)."""
    return element("g", shapes, transform=f"matrix(1 0 0 0.5 {number(x)} {number(y)})")


def cylinder(x, y, radius, height, colour, top=None, squash=0.5, **style):
    """An upright cylinder standing on the picture point (x, y), in three tones."""
    r, ry, h = radius, radius * squash, height
    side = f"M{x - r} {y - h}v{h}a{r} {ry} 0 0 0 {2 * r} 0v{-h}Z"
    shade = f"M{x + 0.6 * r} {y - h}V{y + 0.8 * ry}A{r} {ry} 0 0 0 {x + r} {y}v{-h}Z"
    return (
        path(side, colour, stroke=None)
        + path(shade, dark(colour, 0.16), stroke=None)
        + path(side, None, **style)
        + ellipse(x, y - h, r, ry, top or light(colour), **style)
    )


def document(width, height, shapes, origin=(0, 0), nine_slice=None):
    """The text of a picture whose shapes have their (0, 0) at the pixel `origin`.

    `nine_slice` is (left, top, right, bottom).
    """
    body = place(shapes, *origin) if any(origin) else shapes
    return element(
        "svg",
        element("g", body, stroke_linejoin="round", stroke_linecap="round"),
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        data_slice=" ".join(map(number, nine_slice)) if nine_slice else None,
    )


def centred(width, height, shapes):
    """The text of a picture whose shapes are drawn about its middle."""
    return document(width, height, shapes, origin=(width / 2, height / 2))
