#!/usr/bin/env python3
"""Draws the program's icon: a receipt and a coin on a blue tile.

nuvero.svg (any size) and nuvero-<size>.png for the desktop's usual sizes,
drawn from the one list of shapes below (the PNGs with 4 x 4 samples a pixel).
Run from this folder: python3 make_icon.py
"""
import struct
import zlib

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
UNIT = 256  # the shapes' coordinates: a square of 256 x 256
SAMPLES = 4

BAND = (1, 106, 166)       # the skins' title band
PAPER = (250, 251, 252)
LINE = (160, 176, 196)
TOTAL = (0, 70, 120)
COIN_EDGE = (196, 138, 0)
COIN = (248, 194, 30)

# Bottom to top: ("rect", x0, y0, x1, y1, radius, colour) or ("circle", cx, cy, r, colour).
SHAPES = [
    ("rect", 12, 12, 244, 244, 44, BAND),
    ("rect", 62, 34, 170, 210, 8, PAPER),
    ("rect", 82, 62, 152, 74, 6, LINE),
    ("rect", 82, 88, 140, 100, 6, LINE),
    ("rect", 82, 114, 152, 126, 6, LINE),
    ("rect", 82, 140, 126, 152, 6, LINE),
    ("rect", 82, 170, 150, 186, 6, TOTAL),
    ("circle", 180, 184, 52, COIN_EDGE),
    ("circle", 180, 184, 42, COIN),
    ("circle", 180, 184, 28, COIN_EDGE),
    ("circle", 180, 184, 21, COIN),
]


def inside(shape, x, y):
    if shape[0] == "circle":
        _, cx, cy, r, _ = shape
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    _, x0, y0, x1, y1, r, _ = shape
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    dx = max(x0 + r - x, 0, x - (x1 - r))
    dy = max(y0 + r - y, 0, y - (y1 - r))
    return dx * dx + dy * dy <= r * r


def render(size):
    """RGBA rows of the icon at size x size pixels."""
    step = UNIT / size / SAMPLES
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                y = (py * SAMPLES + sy + 0.5) * step
                for sx in range(SAMPLES):
                    x = (px * SAMPLES + sx + 0.5) * step
                    for shape in reversed(SHAPES):
                        if inside(shape, x, y):
                            c = shape[-1]
                            r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
                            break
            if a:
                row += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / SAMPLES ** 2)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def write_svg(path):
    def colour(c):
        return "#%02x%02x%02x" % c

    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % ((UNIT,) * 4)]
    for s in SHAPES:
        if s[0] == "circle":
            lines.append('  <circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (s[1], s[2], s[3], colour(s[4])))
        else:
            _, x0, y0, x1, y1, r, c = s
            lines.append('  <rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s"/>'
                         % (x0, y0, x1 - x0, y1 - y0, r, colour(c)))
    lines.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write_svg("nuvero.svg")
    for size in SIZES:
        write_png("nuvero-%d.png" % size, size, render(size))
