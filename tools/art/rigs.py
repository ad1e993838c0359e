"""Writes rig files (docs/animation.md) and the pictures that their parts carry.

Positions are given as in the pictures, with y down, and are turned over on the way out. The keys
of a track are written as the rig file has them, with y up.
"""

from typing import NamedTuple

from svg import document, number


def node(tag, children=(), **attributes):
    """An element as a list of lines."""
    text = "".join(
        f' {name}="{value if isinstance(value, str) else number(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    if not children:
        return [f"<{tag}{text}/>"]
    return [f"<{tag}{text}>", *(f"  {row}" for child in children for row in child), f"</{tag}>"]


def _position(at):
    return f"{number(at[0])} {number(-at[1])}" if any(at) else None


class Canvas(NamedTuple):
    """The room that a part's picture takes on each side of its joint."""

    left: int
    top: int
    right: int
    bottom: int

    def picture(self, shapes):
        width, height = self.left + self.right, self.top + self.bottom
        return document(width, height, shapes, origin=(self.left, self.top))

    @property
    def pivot(self):
        x, y = self.left / (self.left + self.right), self.bottom / (self.top + self.bottom)
        return f"{x:.4g} {y:.4g}"


def bone(name, children, at=(0, 0), **attributes):
    return node("bone", children, name=name, pos=_position(at), **attributes)


def part(name, picture=None, canvas=None, at=(0, 0), **attributes):
    pivot = canvas.pivot if canvas else None
    return node("part", name=name, picture=picture, pivot=pivot, pos=_position(at), **attributes)


def skin(name, **pictures):
    return node(
        "skin", [node("set", part=p, picture=picture) for p, picture in pictures.items()], name=name
    )


def clip(name, length=None, tracks=(), **attributes):
    return node("clip", tracks, name=name, length=length, **attributes)


def _track(kind):
    return lambda target, keys, ease=None: node(kind, target=target, keys=keys, ease=ease)


move, rotate, scale, fade = map(_track, ("move", "rotate", "scale", "fade"))


def event(name, time):
    return node("event", name=name, time=time)


def swing(length, beats, rest, peak):
    """Keys that go from `rest` to `peak` and back `beats` times."""
    steps = 2 * beats
    return " | ".join(
        f"{number(length * i / steps)}: {peak if i % 2 else rest}" for i in range(steps + 1)
    )


def rig(children, **attributes):
    """The text of a rig file."""
    return "\n".join(node("rig", children, **attributes)) + "\n"
