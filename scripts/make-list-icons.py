#!/usr/bin/env python3
"""Makes the small icons of the editor's resource lists (Editor/icon/*.png), the textures and
placing ghosts of the scene canvas's parts, and the companion's tool bar icons
(Tutorforge/resource/png).

Each icon is drawn from a few rectangles and polygons on a transparent 16 x 16 ground (the
canvas textures on a ground of their own size), four times over-sampled. Run from the repository root; the output is committed, so the build needs
no Python.
"""

import math
import os

import pngfile

SIZE = 16
SAMPLES = 4
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Editor", "icon")
COMPANION_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Tutorforge", "resource", "png")


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows += bytes(pixels[y][x])
    pngfile.write_rgba(path, width, height, rows)


def inside_polygon(px, py, points):
    hit = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def render(shapes, width=SIZE, height=SIZE):
    """shapes: (colour, polygon) pairs, later ones on top; a polygon in pixel coordinates."""
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for y in range(height):
        for x in range(width):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    px = x + (sx + 0.5) / SAMPLES
                    py = y + (sy + 0.5) / SAMPLES
                    colour = None
                    for fill, polygon in shapes:
                        if inside_polygon(px, py, polygon):
                            colour = fill
                    # A shape of no colour cuts a hole into those below it.
                    if colour:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 255
            n = SAMPLES * SAMPLES
            if a > 0:
                cover = a / 255
                pixels[y][x] = (int(r / cover), int(g / cover), int(b / cover), int(a / n))
    return pixels


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def circle(cx, cy, r, n=24):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def line(x1, y1, x2, y2, w=1.6):
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length * w / 2, dx / length * w / 2
    return [(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)]


def ring(cx, cy, r, w, colour, ground=None):
    shapes = [(colour, circle(cx, cy, r))]
    shapes.append((ground, circle(cx, cy, r - w)) if ground else (None, circle(cx, cy, r - w)))
    return shapes


OUTLINE = (90, 70, 20)
FOLDER = (240, 200, 90)

DARK = (40, 40, 40)
BLUE = (60, 110, 200)
GREEN = (60, 160, 70)
RED = (200, 60, 50)
ORANGE = (230, 140, 40)
GREY = (130, 130, 130)
PURPLE = (150, 80, 190)

ICONS = {
    "mini_folder.png": [
        (OUTLINE, [(1, 3), (6, 3), (8, 5), (15, 5), (15, 14), (1, 14)]),
        (FOLDER, [(2, 4), (5.5, 4), (7.5, 6), (14, 6), (14, 13), (2, 13)]),
    ],
    "tileset.png": [
        (DARK, rect(1, 1, 14, 14)),
        (GREEN, rect(2, 2, 5.5, 5.5)), (BLUE, rect(8.5, 2, 5.5, 5.5)),
        (BLUE, rect(2, 8.5, 5.5, 5.5)), (GREEN, rect(8.5, 8.5, 5.5, 5.5)),
    ],
    "start_point.png": [
        (DARK, line(4, 2, 4, 15, 1.6)),
        (RED, [(4.8, 2), (14, 5), (4.8, 8)]),
    ],
    "disk.png": [(DARK, circle(8, 8, 7)), (BLUE, circle(8, 8, 5.8))],
    "rectangle.png": [(DARK, rect(1, 3, 14, 10)), (BLUE, rect(2.2, 4.2, 11.6, 7.6))],
    "pin.png": [(DARK, line(8, 7, 8, 15, 1.6)), (RED, circle(8, 5, 3.5))],
    "rope.png": [(DARK, line(2, 3, 6, 13, 1.4)), (DARK, line(6, 13, 10, 3, 1.4)), (DARK, line(10, 3, 14, 13, 1.4))],
    "spring.png": [(DARK, line(2, 8, 4, 3, 1.4)), (DARK, line(4, 3, 7, 13, 1.4)), (DARK, line(7, 13, 10, 3, 1.4)),
                   (DARK, line(10, 3, 12, 13, 1.4)), (DARK, line(12, 13, 14, 8, 1.4))],
    "axis.png": [(DARK, circle(8, 8, 6.5)), (None, circle(8, 8, 5)), (DARK, circle(8, 8, 2))],
    "explosion.png": [(ORANGE, [(8, 0.5), (9.8, 5.5), (15, 4), (11, 8), (15, 12), (9.8, 10.5), (8, 15.5),
                                (6.2, 10.5), (1, 12), (5, 8), (1, 4), (6.2, 5.5)]),
                      (RED, circle(8, 8, 2.2))],
    "force.png": [(DARK, line(2, 8, 11, 8, 2)), (DARK, [(10, 3.5), (15, 8), (10, 12.5)])],
    "camera.png": [(DARK, rect(1, 5, 10, 8)), (DARK, [(11, 8), (15, 5), (15, 13), (11, 10)]), (GREY, circle(6, 9, 2))],
    "line_course.png": [(GREEN, line(2, 13, 14, 3, 1.8)), (DARK, circle(2.5, 12.5, 1.8)), (DARK, circle(13.5, 3.5, 1.8))],
    "curve_course.png": [(GREEN, line(2, 13, 5, 6, 1.8)), (GREEN, line(5, 6, 10, 4, 1.8)), (GREEN, line(10, 4, 14, 8, 1.8)),
                         (DARK, circle(2.5, 12.5, 1.8)), (DARK, circle(13.5, 8, 1.8))],
    "circle_course.png": [(GREEN, circle(8, 8, 6.5)), (None, circle(8, 8, 4.8)), (DARK, circle(14.3, 8, 1.6))],
    "slope.png": [(GREY, [(1, 14), (15, 14), (15, 3)])],
    "loop.png": [(PURPLE, circle(8, 7, 6)), (None, circle(8, 7, 4.2)), (PURPLE, rect(1, 12.5, 14, 2))],
    "portal.png": [(PURPLE, circle(8, 8, 7)), (None, circle(8, 8, 4.5)), (BLUE, circle(8, 8, 2.5))],
    "motion.png": [(BLUE, circle(6, 4, 2.5)), (BLUE, line(6, 6, 6, 11, 2)), (BLUE, line(6, 11, 3, 15, 1.8)),
                   (BLUE, line(6, 11, 10, 15, 1.8)), (BLUE, line(2, 8, 11, 6, 1.6))],
    "effect.png": [(ORANGE, [(8, 1), (10, 6), (15, 8), (10, 10), (8, 15), (6, 10), (1, 8), (6, 6)])],
    "start_scene.png": [(GREEN, [(4, 2), (14, 8), (4, 14)])],
    "controller.png": [(DARK, [(2, 6), (14, 6), (15.5, 12), (12, 13), (10, 10.5), (6, 10.5), (4, 13), (0.5, 12)]),
                       (GREY, rect(3.5, 7.5, 3, 1)), (GREY, rect(4.5, 6.5, 1, 3)), (RED, circle(11.5, 8, 1))],
    "locked.png": [(DARK, circle(8, 6, 4)), (None, circle(8, 6, 2.6)), (ORANGE, rect(3, 7, 10, 8)), (DARK, rect(7.3, 9, 1.4, 3))],
    "unlocked.png": [(GREY, circle(11, 5, 4)), (None, circle(11, 5, 2.6)), (None, rect(6, 6, 10, 3)),
                     (GREY, rect(1, 7, 10, 8)), (DARK, rect(5.3, 9, 1.4, 3))],
    "visible.png": [(DARK, [(1, 8), (4, 4.5), (8, 3.5), (12, 4.5), (15, 8), (12, 11.5), (8, 12.5), (4, 11.5)]),
                    (None, [(2.6, 8), (5, 5.6), (8, 4.9), (11, 5.6), (13.4, 8), (11, 10.4), (8, 11.1), (5, 10.4)]),
                    (DARK, circle(8, 8, 2.4))],
    "invisible.png": [(GREY, [(1, 8), (4, 4.5), (8, 3.5), (12, 4.5), (15, 8), (12, 11.5), (8, 12.5), (4, 11.5)]),
                      (None, [(2.6, 8), (5, 5.6), (8, 4.9), (11, 5.6), (13.4, 8), (11, 10.4), (8, 11.1), (5, 10.4)]),
                      (GREY, circle(8, 8, 2.4)), (RED, line(2, 14, 14, 2, 1.6))],
    "no_save.png": [(BLUE, rect(2, 2, 12, 12)), (None, rect(4.5, 2, 7, 4.5)), (RED, line(3, 3, 13, 13, 1.8)),
                    (RED, line(13, 3, 3, 13, 1.8))],
    "plus.png": [(GREEN, rect(2, 6.5, 12, 3)), (GREEN, rect(6.5, 2, 3, 12))],
    "particle.png": [(RED, circle(4, 4, 2)), (ORANGE, circle(11, 5, 2.5)), (RED, circle(6, 11, 2.5)), (ORANGE, circle(12, 12, 1.8))],
}


def arrow(x, y, dy, w=2.4):
    """An arrow from (x, y) dy long, up for a negative dy."""
    tip = y + dy
    head = 5 if dy > 0 else -5
    return [(DARK, line(x, y, x, tip - head, w)), (DARK, [(x - 4.5, tip - head), (x + 4.5, tip - head), (x, tip)])]


def zigzag(x0, y0, x1, y1, turns, amplitude, w):
    """Strokes across the line from (x0, y0) to (x1, y1), alternating sides."""
    points = [(x0, y0)]
    for i in range(1, turns):
        t = i / turns
        side = amplitude if i % 2 else -amplitude
        points.append((x0 + (x1 - x0) * t + side, y0 + (y1 - y0) * t))
    points.append((x1, y1))
    return [(DARK, line(a[0], a[1], b[0], b[1], w)) for a, b in zip(points, points[1:])]


def arc(cx, cy, r, start, end, w, colour, n=24):
    """A stroke along the circle from angle start to end (degrees, clockwise from the right)."""
    points = [(cx + r * math.cos(math.radians(start + (end - start) * i / n)),
               cy + r * math.sin(math.radians(start + (end - start) * i / n))) for i in range(n + 1)]
    return [(colour, line(a[0], a[1], b[0], b[1], w)) for a, b in zip(points, points[1:])]


# The scene canvas's textures: the type images of the physics kinds (the placing ghost shows a
# half-opacity copy of each), the force's overlays over its base, the slope's passability marks
# and the placing ghosts of slopes, loops and courses. Their sizes are those the canvas places
# them by: a ghost's point of placing lies where the part's own point will be.
TEXTURES = {
    "disk_tex.png": (32, 32, [(DARK, circle(16, 16, 15.5, 48)), (BLUE, circle(16, 16, 13.5, 48))]),
    "rectangle_tex.png": (32, 32, [(DARK, rect(0, 0, 32, 32)), (BLUE, rect(2, 2, 28, 28))]),
    "pin_tex.png": (16, 16, [(DARK, circle(8, 8, 7.5)), (RED, circle(8, 8, 5.8)), (DARK, circle(8, 8, 1.5))]),
    "rope_tex.png": (16, 32, [(OUTLINE, rect(4, 0, 8, 32)), (FOLDER, rect(5.5, 0, 5, 32))]
                     + [(OUTLINE, line(5, y, 11, y + 4, 1.2)) for y in range(0, 32, 6)]),
    "spring_tex.png": (16, 64, zigzag(8, 0, 8, 64, 12, 6, 1.8)),
    "axis_tex.png": (16, 16, [(DARK, circle(8, 8, 7.5)), (None, circle(8, 8, 5.5)), (DARK, circle(8, 8, 2.5))]),
    "force_attractive_tex.png": (18, 18, [(GREEN, line(2, 9, 6.5, 9, 2)), (GREEN, [(5, 5.5), (9, 9), (5, 12.5)]),
                                          (GREEN, line(16, 9, 11.5, 9, 2)), (GREEN, [(13, 5.5), (9, 9), (13, 12.5)])]),
    "force_repulsive_tex.png": (18, 18, [(RED, line(7, 9, 3, 9, 2)), (RED, [(4.5, 5.5), (0.5, 9), (4.5, 12.5)]),
                                         (RED, line(11, 9, 15, 9, 2)), (RED, [(13.5, 5.5), (17.5, 9), (13.5, 12.5)])]),
    "slope_upper_passable.png": (32, 32, arrow(16, 28, -24)),
    "slope_lower_passable.png": (32, 32, arrow(16, 4, 24)),
    "slope_dual_passable.png": (32, 32, arrow(16, 15, -13) + arrow(16, 17, 13)),
    "hover/others/course_line.png": (64, 12, [(GREEN, line(0, 6, 64, 6, 2)), (DARK, circle(29, 6, 3))]),
    "hover/others/course_curve.png": (72, 24, [(GREEN, line(0, 20, 18, 9, 2)), (GREEN, line(18, 9, 36, 6, 2)),
                                               (GREEN, line(36, 6, 54, 9, 2)), (GREEN, line(54, 9, 72, 20, 2)),
                                               (DARK, circle(36, 6, 3))]),
    "hover/others/course_circle.png": (72, 72, arc(36, 36, 32, 0, 360, 2, GREEN, 48) + [(DARK, circle(36, 36, 3))]),
    "hover/others/slope.png": (90, 14, [(RED, line(0, 13, 90, 1, 2)), (DARK, circle(45, 7, 3))]),
    "hover/others/loop.png": (88, 64, arc(44, 28, 16, 0, 360, 2, GREEN, 32)
                              + [(GREEN, line(12, 60, 44, 44, 2)), (GREEN, line(44, 44, 76, 60, 2)),
                                 (DARK, circle(44, 28, 3))]),
}


# The group dialog's search mark: an arrow bending round to the right.
ICONS["redo.png"] = arc(8, 10, 5, 180, 320, 2, BLUE) + [(BLUE, [(9.5, 3.5), (15, 5.5), (11.5, 10)])]
# The mark of a row that needs the user's attention: an exclamation mark in a yellow triangle.
ICONS["caution.png"] = [(DARK, [(8, 0.5), (15.8, 15), (0.2, 15)]), ((245, 200, 40), [(8, 2.6), (14.2, 14), (1.8, 14)]),
                        (DARK, rect(7.2, 5.5, 1.6, 5)), (DARK, rect(7.2, 11.5, 1.6, 1.6))]


# The tileset palette's drawing tools, 30 x 30 like the palette's other buttons, drawn on a 16
# grid: each in its colours while chosen, lighter while hovered and grey otherwise.
TOOL_SIZE = 30
TOOL_LOOKS = {"": (DARK, ORANGE), "hover_": (GREY, (245, 190, 110)), "_off": (GREY, (190, 190, 190))}


def pen(dark, colour):
    return [(colour, [(11, 2), (14, 5), (6, 13), (3, 10)]), (dark, [(3, 10), (6, 13), (2, 14)])]


def tool_shapes(dark, colour):
    return {
        "pen": pen(dark, colour),
        "rectangle_pen": [(dark, rect(1, 1, 10, 10)), (None, rect(2.4, 2.4, 7.2, 7.2))]
                         + [(c, [(x / 1.6 + 6, y / 1.6 + 6) for x, y in poly]) for c, poly in pen(dark, colour)],
        "eraser": [(colour, [(9, 2), (15, 8), (9, 14), (3, 8)]), (dark, [(3, 8), (6, 5), (12, 11), (9, 14)]),
                   (dark, rect(1, 14.5, 14, 1))],
        "bounding": [(dark, rect(x, 2, 2, 1.2)) for x in range(2, 14, 3)]
                    + [(dark, rect(x, 12.8, 2, 1.2)) for x in range(2, 14, 3)]
                    + [(dark, rect(2, y, 1.2, 2)) for y in range(2, 14, 3)]
                    + [(dark, rect(12.8, y, 1.2, 2)) for y in range(2, 14, 3)],
        "bucket": [(dark, [(2, 7), (8, 1), (14, 7), (8, 13)]), (colour, [(3.6, 7), (8, 2.6), (12.4, 7), (8, 11.4)]),
                   (colour, circle(13.5, 12, 1.8))],
    }


def tool_icons():
    icons = {}
    scale = TOOL_SIZE / SIZE
    for look, (dark, colour) in TOOL_LOOKS.items():
        for name, shapes in tool_shapes(dark, colour).items():
            filename = (look + name if look.endswith("_") else name + look) + ".png"
            icons[filename] = [(c, [(x * scale, y * scale) for x, y in poly]) for c, poly in shapes]
    return icons


# The companion's item tree tool bar: a folder with a plus, a sheet with a plus, a cross.
COMPANION_ICONS = {
    "add_folder.png": [
        (OUTLINE, [(1, 3), (6, 3), (8, 5), (15, 5), (15, 14), (1, 14)]),
        (FOLDER, [(2, 4), (5.5, 4), (7.5, 6), (14, 6), (14, 13), (2, 13)]),
        (GREEN, rect(7, 7.5, 6, 2)), (GREEN, rect(9, 5.5, 2, 6)),
    ],
    "new_data.png": [
        (DARK, [(3, 1), (10, 1), (13, 4), (13, 15), (3, 15)]),
        ((255, 255, 255), [(4, 2), (9.5, 2), (12, 4.5), (12, 14), (4, 14)]),
        (GREEN, rect(5, 8, 6, 2)), (GREEN, rect(7, 6, 2, 6)),
    ],
    "delete.png": [(RED, line(3, 3, 13, 13, 2.6)), (RED, line(13, 3, 3, 13, 2.6))],
}


def main():
    for name, shapes in ICONS.items():
        write_png(os.path.join(ROOT, name), render(shapes))
    for name, shapes in COMPANION_ICONS.items():
        write_png(os.path.join(COMPANION_ROOT, name), render(shapes))
    for name, shapes in tool_icons().items():
        write_png(os.path.join(ROOT, name), render(shapes, TOOL_SIZE, TOOL_SIZE))
    for name, (width, height, shapes) in TEXTURES.items():
        path = os.path.join(ROOT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, render(shapes, width, height))


if __name__ == "__main__":
    main()
