#!/usr/bin/env python3
"""Draws the program's skin pictures and background tile.

back.gif (sale screen), back2.gif (dialogs), back4.gif (back-office forms):
a rounded panel with a title band on a magenta surround; the magenta of the
top-left pixel is cut away from the window. back3.gif: a soft background
pattern. logo.bmp: the tile of the background window.
Run from this folder: python3 make_skins.py
"""
import struct

MAGENTA = (255, 0, 255)
BAND = (1, 106, 166)
BAND_DARK = (0, 70, 120)
BODY = (226, 234, 244)
BODY_LINE = (205, 217, 232)
FRAME = (30, 50, 80)


def lzw_encode(indices, min_code_size=8):
    clear, eoi = 1 << min_code_size, (1 << min_code_size) + 1
    out, bitbuf, bitcount = bytearray(), 0, 0
    code_size = min_code_size + 1

    def emit(code):
        nonlocal bitbuf, bitcount
        bitbuf |= code << bitcount
        bitcount += code_size
        while bitcount >= 8:
            out.append(bitbuf & 0xFF)
            bitbuf >>= 8
            bitcount -= 8

    def reset():
        return {bytes([i]): i for i in range(clear)}, eoi + 1

    table, next_code = reset()
    emit(clear)
    w = bytes([indices[0]])
    for b in indices[1:]:
        wc = w + bytes([b])
        if wc in table:
            w = wc
            continue
        emit(table[w])
        if next_code == 4096:
            emit(clear)
            table, next_code = reset()
            code_size = min_code_size + 1
        else:
            table[wc] = next_code
            next_code += 1
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        w = bytes([b])
    emit(table[w])
    emit(eoi)
    if bitcount:
        out.append(bitbuf & 0xFF)
    return bytes(out)


def write_gif(path, width, height, palette, indices):
    pal = list(palette) + [(0, 0, 0)] * (256 - len(palette))
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", width, height, 0xF7, 0, 0)
    for r, g, b in pal:
        data += bytes([r, g, b])
    data += b"," + struct.pack("<HHHHB", 0, 0, width, height, 0)
    data.append(8)
    lzw = lzw_encode(indices)
    for i in range(0, len(lzw), 255):
        chunk = lzw[i:i + 255]
        data.append(len(chunk))
        data += chunk
    data += b"\x00;"
    with open(path, "wb") as f:
        f.write(data)


def write_bmp(path, width, height, pixel):
    row = (width * 3 + 3) & ~3
    size = 54 + row * height
    data = bytearray(b"BM" + struct.pack("<IHHI", size, 0, 0, 54))
    data += struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, row * height, 2835, 2835, 0, 0)
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes([b, g, r])
        data += line + b"\x00" * (row - len(line))
    with open(path, "wb") as f:
        f.write(data)


def panel(path, width, height, radius=18, band=26):
    palette = [MAGENTA, FRAME, BAND, BAND_DARK, BODY, BODY_LINE]
    idx = bytearray()
    for y in range(height):
        for x in range(width):
            # outside the rounded corners: the cut-away colour
            cx = radius if x < radius else (width - 1 - radius if x > width - 1 - radius else x)
            cy = radius if y < radius else (height - 1 - radius if y > height - 1 - radius else y)
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            if d2 > radius * radius:
                idx.append(0)
            elif d2 > (radius - 2) ** 2 or x < 2 or y < 2 or x > width - 3 or y > height - 3:
                idx.append(1)
            elif y < band:
                idx.append(3 if y < band // 3 else 2)
            else:
                idx.append(5 if (y - band) % 24 == 23 else 4)
    write_gif(path, width, height, palette, idx)


def pattern(path, size=128):
    palette = [(210, 222, 238), (196, 210, 230), (184, 200, 224)]
    idx = bytearray()
    for y in range(size):
        for x in range(size):
            idx.append(((x // 16) + (y // 16)) % 2 + (1 if (x + y) % 32 == 0 else 0))
    write_gif(path, size, size, palette, idx)


def logo(path, width=96, height=64):
    def pixel(x, y):
        cx, cy = width // 2, height // 2
        if abs(x - cx) / 26 + abs(y - cy) / 22 <= 1:
            return (0, 150, 80) if abs(x - cx) / 26 + abs(y - cy) / 22 > 0.6 else (0, 190, 100)
        return (0, 0, 64)
    write_bmp(path, width, height, pixel)


if __name__ == "__main__":
    panel("back.gif", 1000, 700)
    panel("back2.gif", 420, 260)
    panel("back4.gif", 640, 480)
    pattern("back3.gif")
    logo("logo.bmp")
