#!/usr/bin/env python3
"""Draws the program icon (a calendar sheet with a clock) as a 16-colour .ico holding 32x32
and 16x16 images: tools/draw-icon.py resources/ztsched.ico"""
import struct
import sys

# The standard 16-colour palette, as the system's 4-bit icons expect it.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_RED, NAVY, SILVER, GRAY, RED, YELLOW, BLUE, WHITE = 0, 1, 4, 7, 8, 9, 11, 12, 15
CLEAR = None


class Canvas:
    def __init__(self, size):
        self.size = size
        self.px = [[CLEAR] * size for _ in range(size)]

    def put(self, x, y, c):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, fill, border=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                self.put(x, y, border if edge and border is not None else fill)

    def disc(self, cx, cy, r, fill, border):
        for y in range(self.size):
            for x in range(self.size):
                d2 = (x - cx) ** 2 + (y - cy) ** 2
                if d2 <= r * r:
                    self.put(x, y, border if d2 > (r - 1) ** 2 else fill)

    def line(self, x0, y0, x1, y1, c):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(steps + 1):
            self.put(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)


def draw32():
    c = Canvas(32)
    c.rect(2, 5, 27, 29, WHITE, BLACK)           # the sheet
    c.rect(2, 5, 27, 11, RED, DARK_RED)          # its coloured head
    for x in (8, 20):                            # the two rings
        c.rect(x, 2, x + 1, 8, SILVER, GRAY)
    for row in range(3):                         # days
        for col in range(5):
            c.rect(5 + col * 4, 14 + row * 4, 6 + col * 4, 15 + row * 4, GRAY)
    c.disc(22, 22, 9, YELLOW, NAVY)              # the clock over the corner
    c.line(22, 22, 22, 16, BLACK)
    c.line(22, 22, 27, 22, BLUE)
    c.put(22, 22, NAVY)
    return c


def draw16():
    c = Canvas(16)
    c.rect(0, 2, 13, 15, WHITE, BLACK)
    c.rect(0, 2, 13, 5, RED, DARK_RED)
    for x in (3, 9):
        c.put(x, 1, GRAY)
        c.put(x, 2, SILVER)
    for col in range(3):
        c.put(2 + col * 3, 8, GRAY)
        c.put(2 + col * 3, 11, GRAY)
    c.disc(11, 11, 5, YELLOW, NAVY)
    c.line(11, 11, 11, 8, BLACK)
    c.line(11, 11, 14, 11, BLUE)
    return c


def image_bytes(c):
    n = c.size
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    colour_stride = (n * 4 + 31) // 32 * 4
    mask_stride = (n + 31) // 32 * 4
    colours = bytearray()
    mask = bytearray()
    for y in reversed(range(n)):                 # bitmaps are stored bottom row first
        row = bytearray(colour_stride)
        bits = bytearray(mask_stride)
        for x in range(n):
            v = c.px[y][x]
            if v is None:
                bits[x // 8] |= 0x80 >> (x % 8)
                v = 0
            row[x // 2] |= v << (4 if x % 2 == 0 else 0)
        colours += row
        mask += bits
    return header + palette + bytes(colours) + bytes(mask)


def main():
    images = [draw32(), draw16()]
    blobs = [image_bytes(c) for c in images]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for c, blob in zip(images, blobs):
        out += struct.pack("<BBBBHHII", c.size, c.size, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
    out += b"".join(blobs)
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
