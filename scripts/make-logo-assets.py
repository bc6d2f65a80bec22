#!/usr/bin/env python3
"""Makes the logo pictures a built game shows at start, in three sizes.

Writes Editor/resource/png/logo_<size>_<language>.png (size L, M or S; language j or e): the
runtime's own logo drawn at the size that suits a large, middle or small game screen. Run from the
repository root; the output is committed, so the build needs no Python.
"""

import os

import pngfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Editor", "resource", "png")
SIZES = {"L": (640, 240), "M": (480, 180), "S": (320, 120)}
GROUND = (240, 240, 240)
PANEL = (30, 60, 120)


def logo(width, height):
    """A panel with a light bar across its middle on a light ground."""
    margin = width // 40
    bar_left, bar_right = width // 4, width * 3 // 4
    bar_top, bar_bottom = height * 9 // 20, height * 11 // 20
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            inside = margin <= x < width - margin and margin <= y < height - margin
            bar = bar_left <= x < bar_right and bar_top <= y < bar_bottom
            rows += bytes((PANEL if inside and not bar else GROUND) + (255,))
    return rows


def main():
    for size, (width, height) in SIZES.items():
        rows = logo(width, height)
        for language in ("j", "e"):
            pngfile.write_rgba(os.path.join(ROOT, "logo_%s_%s.png" % (size, language)), width, height, rows)


if __name__ == "__main__":
    main()
