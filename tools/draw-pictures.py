#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the six key pictures as blue strokes on a transparent ground, and the
green check mark of the About box's OK key.

Each key picture is a few polylines in an 18 x 10 grid, the check mark in a
16 x 16 one; each is rendered at 1x and 2x (for high-DPI screens) with
supersampled anti-aliasing, and written as PNG with only the standard library.
The polylines themselves go to strokes.json beside them, from which the
calculator draws the key pictures at the sizes of its other zoom steps.

    tools/draw-pictures.py              # writes resources/pictures/*.png, strokes.json
"""
import json
import math
import os
import struct
import zlib

KEY_SIZE = (18, 10)
BLUE = (0, 0, 255)
OK_SIZE = (16, 16)
GREEN = (0, 128, 0)


def arc(cx, cy, rx, ry, start, end, steps=16):
    """Points of an elliptic arc; angles in degrees, counter-clockwise, y down."""
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy - ry * math.sin(math.radians(start + (end - start) * i / steps)))
            for i in range(steps + 1)]


def letter_x(left, top, right, bottom):
    return [[(left, top), (right, bottom)], [(right, top), (left, bottom)]]


def small_n(left, top, right, bottom):
    mid = (left + right) / 2
    r = (right - left) / 2
    return [[(left, bottom), (left, top)],
            [(left, top + r * 0.9)] + arc(mid, top + r, r, r * 0.9, 180, 0, 8)[1:]
            + [(right, bottom)]]


KEY_PICTURES = {
    # x squared: a lower-case x with a raised 2.
    "square": letter_x(2.5, 4.0, 7.5, 9.0) + [
        arc(10.6, 1.9, 1.6, 1.3, 160, -30, 8) + [(9.0, 5.0), (12.4, 5.0)],
    ],
    # Square root: a tick, then a long bar over the top.
    "sqrt": [[(1.5, 6.2), (3.0, 5.2), (5.8, 9.2), (8.8, 0.8), (16.5, 0.8)]],
    # Pi: a bar with a curl at its left end, two legs, the right one turned out.
    "pi": [
        arc(3.8, 3.6, 1.6, 1.2, 200, 90, 6) + [(15.0, 2.4)],
        [(7.0, 2.4), (6.6, 6.5), (5.6, 9.0)],
        [(11.6, 2.4), (11.4, 7.6)] + arc(12.9, 7.6, 1.5, 1.3, 180, 320, 6),
    ],
    # x to the n: a lower-case x with a raised n.
    "nthpower": letter_x(2.5, 4.0, 7.5, 9.0) + small_n(9.2, 1.0, 12.6, 5.0),
    # n-th root of x: a small raised n, the root sign, an x under its bar.
    "nthroot": small_n(0.8, 0.8, 3.6, 4.0) + [
        [(1.2, 7.0), (2.6, 6.2), (5.0, 9.2), (8.0, 0.8), (17.2, 0.8)],
    ] + letter_x(10.0, 3.8, 14.8, 9.0),
    # e to the x: a lower-case e with a raised x.
    "exponential": [
        [(2.0, 6.4), (7.2, 6.4)] + arc(4.6, 6.4, 2.6, 2.5, 0, 305, 20),
    ] + letter_x(9.2, 1.0, 12.6, 4.6),
}


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


# Every picture: its strokes, grid size, colour and pen width.
PICTURES = {name: (strokes, KEY_SIZE, BLUE, 1.15) for name, strokes in KEY_PICTURES.items()}
# OK: a check mark, short stroke down to the right, long stroke up.
PICTURES["ok"] = ([[(2.6, 8.4), (6.2, 12.2), (13.6, 3.4)]], OK_SIZE, GREEN, 2.2)


def render(strokes, size, colour, pen, scale, samples=6):
    segments = [(a[0], a[1], b[0], b[1]) for line in strokes for a, b in zip(line, line[1:])]
    half = pen / 2
    width, height = size
    rows = []
    for y in range(height * scale):
        row = bytearray([0])  # PNG filter type: none
        for x in range(width * scale):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    px = (x + (sx + 0.5) / samples) / scale
                    py = (y + (sy + 0.5) / samples) / scale
                    if any(distance_to_segment(px, py, *s) <= half for s in segments):
                        hits += 1
            alpha = round(255 * hits / (samples * samples))
            row += bytes(colour) + bytes([alpha])
        rows.append(bytes(row))
    return b"".join(rows)


def png(width, height, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def stroke_table():
    """The key pictures as the calculator reads them: grid, colour, pen, polylines."""
    return {name: {"size": list(size), "colour": list(colour), "pen": pen,
                   "strokes": [[[round(x, 4), round(y, 4)] for x, y in line] for line in strokes]}
            for name, (strokes, size, colour, pen) in PICTURES.items() if name in KEY_PICTURES}


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "pictures")
    os.makedirs(folder, exist_ok=True)
    for name, (strokes, size, colour, pen) in PICTURES.items():
        for scale, suffix in ((1, ""), (2, "@2x")):
            path = os.path.join(folder, f"{name}{suffix}.png")
            with open(path, "wb") as out:
                out.write(png(size[0] * scale, size[1] * scale,
                              render(strokes, size, colour, pen, scale)))
    with open(os.path.join(folder, "strokes.json"), "w") as out:
        pictures = [f" {json.dumps(name)}: {json.dumps(entry, sort_keys=True)}"
                    for name, entry in sorted(stroke_table().items())]
        out.write("{\n" + ",\n".join(pictures) + "\n}\n")


if __name__ == "__main__":
    main()
