#!/usr/bin/env python3
"""Draws the game's icon at the hicolor sizes into packaging/icons/<N>x<N>/org.example.Pipework.png.

The picture: a rounded dark tile with a 3x3 board, a red line and a blue line each joining its two
dots. Drawn by supersampling simple shapes (no image library needed: PNG is written with zlib).

    python3 tools/packaging/make_icons.py
"""
import math
import os
import struct
import zlib

SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
APP_ID = "org.example.Pipework"
SS = 4  # samples per pixel side

TILE = (0x1A, 0x1F, 0x2E)
GRID = (0x3A, 0x44, 0x62)
RED = (0xE8, 0x3A, 0x2E)
BLUE = (0x3D, 0x6E, 0xF5)


def rounded_rect(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def shade(x, y):
    """Colour and coverage of the point (x, y) in 0..1 icon units (y down)."""
    if not rounded_rect(x, y, 0.04, 0.04, 0.96, 0.96, 0.18):
        return None
    # Cells of a 3x3 board between 0.14 and 0.86.
    lo, hi = 0.14, 0.86
    cell = (hi - lo) / 3
    centre = lambda c, r: (lo + (c + 0.5) * cell, lo + (r + 0.5) * cell)
    lines = [
        (RED, [centre(0, 0), centre(2, 0), centre(2, 1)]),
        (BLUE, [centre(0, 2), centre(0, 1), centre(1, 1)]),
    ]
    for colour, points in lines:
        for end in (points[0], points[-1]):
            if math.hypot(x - end[0], y - end[1]) <= cell * 0.36:
                return colour
        for a, b in zip(points, points[1:]):
            if segment_distance(x, y, a, b) <= cell * 0.16:
                return colour
    if lo <= x <= hi and lo <= y <= hi:
        for k in range(4):
            g = lo + k * cell
            if abs(x - g) <= 0.012 or abs(y - g) <= 0.012:
                return GRID
    return TILE


def render(size):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    c = shade((px + (sx + 0.5) / SS) / size, (py + (sy + 0.5) / SS) / size)
                    if c is not None:
                        acc[0] += c[0]
                        acc[1] += c[1]
                        acc[2] += c[2]
                        acc[3] += 1
            n = SS * SS
            a = acc[3] / n
            if acc[3]:
                row += bytes([round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(a * 255)])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes([0]) + bytes(row))
    return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = zlib.compress(b"".join(rows), 9)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", raw) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "icons")
    for size in SIZES:
        folder = os.path.join(root, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, APP_ID + ".png"), size, render(size))
    print("icons written to", os.path.normpath(root))


if __name__ == "__main__":
    main()
