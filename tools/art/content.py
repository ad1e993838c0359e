"""Gives the generators the game's catalog, and the measures that several of them must agree on."""

import sys
from pathlib import Path

from rigs import Canvas

sys.path.append(str(Path(__file__).resolve().parents[1] / "design"))

import catalog  # noqa: E402

__all__ = ["CARD_CANVAS", "catalog"]

# A card's picture, about the point of the ground that its figure stands on.
CARD_CANVAS = Canvas(64, 152, 64, 8)
