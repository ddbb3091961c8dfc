#!/usr/bin/env python3
"""Draws the demonstration's pictures as 16-colour PNG files.

    draw_pictures.py [FOLDER] [--preview SCALE]

The PNG files beside this script are its output, and the sources from which
the build makes the image files (with brx-img). Run it again after changing
a drawing; --preview also writes enlarged copies (*.preview.png) to look at.
Only the Python standard library is needed.
"""
import math
import os
import struct
import sys
import zlib

VGA = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
       0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]
BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LGREY = range(8)
DGREY, BBLUE, BGREEN, BCYAN, BRED, BMAGENTA, YELLOW, WHITE = range(8, 16)


class Canvas:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = [[colour] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill_where(self, inside, c):
        """Every pixel whose centre passes inside(x, y) gets colour c."""
        for y in range(self.h):
            for x in range(self.w):
                if inside(x + 0.5, y + 0.5):
                    self.px[y][x] = c

    def ellipse(self, cx, cy, rx, ry, c):
        self.fill_where(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, c)

    def polygon(self, pts, c):
        def inside(x, y):
            odd = False
            for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
                if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                    odd = not odd
            return odd
        self.fill_where(inside, c)

    def rect(self, x1, y1, x2, y2, c):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.set(x, y, c)

    def outline(self, c, inner, outer):
        """Pixels of colour `outer` next to pixels of the set `inner` become c."""
        marks = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] != outer:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < self.w and 0 <= ny < self.h and self.px[ny][nx] in inner:
                        marks.append((x, y))
                        break
        for x, y in marks:
            self.px[y][x] = c

    def art(self, x0, y0, rows, key):
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != ' ':
                    self.set(x0 + dx, y0 + dy, key[ch])


def grid(rows, key, width, height):
    assert len(rows) == height, f"{len(rows)} rows, {height} wanted"
    for r in rows:
        assert len(r) == width, f"row {r!r} is {len(r)} wide"
    c = Canvas(width, height, LGREY)
    c.art(0, 0, rows, key)
    return c


KEY = {'.': LGREY, 'k': BLACK, 'b': BLUE, 'g': GREEN, 'c': CYAN, 'r': RED, 'm': MAGENTA,
       'n': BROWN, 'd': DGREY, 'B': BBLUE, 'G': BGREEN, 'C': BCYAN, 'R': BRED,
       'M': BMAGENTA, 'y': YELLOW, 'w': WHITE}


def siren():
    """A flashing police light on its base, throwing out yellow light."""
    return grid([
        "....................",
        ".........yy.........",
        "..y......yy......y..",
        "...y............y...",
        "....y...kkkk...y....",
        "......kkRRRRkk......",
        ".....kRwwRRRRrk.....",
        "yy..kRwwRRRRRRrk..yy",
        "....kRwRRRRRRRrk....",
        "....kRRRRRRRRRrk....",
        "...y.kRRRRRRRrk.y...",
        "..y..krRRRRRrrk..y..",
        "...kkkkkkkkkkkkkk...",
        "..kddddddddddddddk..",
        "..kdwwwwwwwwwwwwdk..",
        "..kddddddddddddddk..",
        "..kkkkkkkkkkkkkkkk..",
        "....................",
        "....................",
        "....................",
    ], KEY, 20, 20)


def telephone():
    """A red desk telephone with its handset on the cradle and a dial."""
    return grid([
        "....................",
        "....................",
        "..kkkk........kkkk..",
        ".kRRRRkkkkkkkkRRRRk.",
        ".kRwwRRRRRRRRRRRRrk.",
        ".kRRRkkkkkkkkkkRRrk.",
        "..kkk..........kkk..",
        "......kk....kk......",
        ".....kRRkkkkRRk.....",
        "....kRRRRRRRRRRk....",
        "...kRRRkkkkkkRRrk...",
        "...kRRkwkwwkwkRrk...",
        "..kRRkwwwwwwwwkRrk..",
        "..kRRkkwwkkwwkkRrk..",
        ".kRRRkwwwkkwwwkRRrk.",
        ".kRRRkkwwwwwwkkRRrk.",
        ".kRRRRkkwkkwkkRRRrk.",
        ".krrrrrkkkkkkrrrrrk.",
        "..kkkkkkkkkkkkkkkk..",
        "....................",
    ], KEY, 20, 20)


def along(p, q, t, off):
    """The point t of the way from p to q, moved `off` to its left."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(dx, dy)
    return (p[0] + dx * t - dy / n * off, p[1] + dy * t + dx / n * off)


def band(c, p, q, t1, t2, half, colour):
    """The part t1..t2 of a stick from p to q, `half` wide each side."""
    c.polygon([along(p, q, t1, -half), along(p, q, t2, -half), along(p, q, t2, half), along(p, q, t1, half)],
              colour)


def draw_icon():
    """A pencil drawing a blue wave on white paper."""
    c = Canvas(32, 32, WHITE)
    # The line it has drawn so far.
    for x in range(2, 10):
        y = 27 + round(2.5 * math.sin((x - 2) / 3.0))
        c.set(x, y, BLUE)
        c.set(x, y + 1, BLUE)
    tip, end = (9.0, 27.0), (29.0, 4.0)
    band(c, tip, end, 0.00, 0.20, 3.3, YELLOW)      # sharpened wood
    band(c, tip, end, 0.00, 0.09, 1.4, BLUE)        # the lead, blue like its line
    band(c, tip, end, 0.20, 0.78, 3.3, YELLOW)      # the painted body
    band(c, tip, end, 0.20, 0.78, 1.1, BROWN)       # its shaded edge
    band(c, tip, end, 0.78, 0.86, 3.3, LGREY)       # the metal band
    band(c, tip, end, 0.86, 1.00, 3.3, BRED)        # the eraser
    # Sharpened cone: cut the wood to a point.
    for y in range(32):
        for x in range(32):
            px, py = x + 0.5 - tip[0], y + 0.5 - tip[1]
            ax, ay = (end[0] - tip[0]), (end[1] - tip[1])
            n = math.hypot(ax, ay)
            t = (px * ax + py * ay) / n / n
            side = abs(-px * ay + py * ax) / n
            if 0 <= t < 0.20 and side > 3.3 * t / 0.20 + 0.3 and c.px[y][x] != WHITE:
                c.px[y][x] = WHITE
    c.outline(BLACK, {YELLOW, BROWN, LGREY, BRED}, WHITE)
    return c


def painter_icon():
    """A paint brush laying down a broad stroke of red paint."""
    c = Canvas(32, 32, WHITE)
    # The stroke of paint it leaves, a curve along the bottom.
    for x in range(2, 14):
        y = 27.0 - 4.5 * math.sin((x - 2) / 12.0 * math.pi / 2)
        for dy in range(-1, 2):
            c.set(x, round(y) + dy, BRED)
        c.set(x, round(y) + 2, RED)
    tip, end = (13.0, 21.0), (30.0, 3.0)
    # Bristles: from the ferrule's width down to a rounded point, soaked red.
    c.polygon([along(tip, end, 0.05, -1.2), along(tip, end, 0.30, -3.2), along(tip, end, 0.30, 3.2),
               along(tip, end, 0.05, 1.2), along(tip, end, -0.02, 0.0)], BRED)
    band(c, tip, end, 0.03, 0.30, 0.8, RED)
    band(c, tip, end, 0.30, 0.45, 3.2, LGREY)      # the ferrule
    band(c, tip, end, 0.33, 0.42, 0.9, WHITE)
    band(c, tip, end, 0.45, 1.00, 1.9, BROWN)      # the handle
    band(c, tip, end, 0.45, 0.97, 0.5, YELLOW)
    c.outline(BLACK, {BRED, RED, LGREY, BROWN, YELLOW}, WHITE)
    return c


def bouncing_ball_frames(count=6):
    """A beach ball falling onto the grass, squashed as it lands; shown
    back and forth it bounces."""
    frames = []
    for i in range(count):
        t = i / (count - 1)
        c = Canvas(32, 32, BCYAN)
        c.rect(0, 26, 31, 31, GREEN)
        c.rect(0, 26, 31, 26, BGREEN)
        for x in range(1, 32, 4):
            c.set(x, 25, BGREEN)
        # Falling under gravity: the height goes with the square of the time.
        ground = 25.5
        r = 6.0
        squash = 1.0 if i < count - 1 else 0.72
        ry, rx = r * squash, r / math.sqrt(squash)
        cy = 7.0 + (ground - ry - 7.0) * t * t
        # Its shadow grows darker and wider as it comes down.
        c.ellipse(16, 27.5, 3.0 + 4.0 * t, 1.0 + 0.6 * t, DGREY)
        # The ball: red and yellow segments, a white highlight.
        def ball(x, y):
            return ((x - 16) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0
        for y in range(32):
            for x in range(32):
                if ball(x + 0.5, y + 0.5):
                    angle = math.atan2((y + 0.5 - cy) / ry, (x + 0.5 - 16) / rx)
                    seg = int((angle + math.pi) / (math.pi / 3)) % 3
                    c.px[y][x] = (BRED, YELLOW, BBLUE)[seg]
        c.ellipse(14.0, cy - ry * 0.45, rx * 0.28, ry * 0.22, WHITE)
        c.outline(BLACK, {BRED, YELLOW, BBLUE, WHITE}, BCYAN)
        c.outline(BLACK, {BRED, YELLOW, BBLUE, WHITE}, GREEN)
        c.outline(BLACK, {BRED, YELLOW, BBLUE, WHITE}, BGREEN)
        c.outline(BLACK, {BRED, YELLOW, BBLUE, WHITE}, DGREY)
        frames.append(c)
    return frames


def side_by_side(frames):
    out = Canvas(sum(f.w for f in frames), max(f.h for f in frames), BLACK)
    x0 = 0
    for f in frames:
        for y in range(f.h):
            for x in range(f.w):
                out.px[y][x0 + x] = f.px[y][x]
        x0 += f.w
    return out


def write_png(path, canvas, scale=1):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    w, h = canvas.w * scale, canvas.h * scale
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        row = canvas.px[y // scale]
        for x in range(0, w, 2):
            a, b = row[x // scale], row[(x + 1) // scale] if x + 1 < w else 0
            raw.append(a << 4 | b)
    plte = b"".join(struct.pack(">I", v)[1:] for v in VGA)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 4, 3, 0, 0, 0)) +
            chunk(b"PLTE", plte) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def main():
    args = sys.argv[1:]
    scale = 0
    if "--preview" in args:
        i = args.index("--preview")
        scale = int(args[i + 1])
        del args[i:i + 2]
    folder = args[0] if args else os.path.dirname(os.path.abspath(__file__))
    pictures = {
        "siren": siren(),
        "telefone": telephone(),
        "draw": draw_icon(),
        "painter": painter_icon(),
        "icon": side_by_side(bouncing_ball_frames()),
    }
    for name, canvas in pictures.items():
        write_png(os.path.join(folder, name + ".png"), canvas)
        if scale:
            write_png(os.path.join(folder, name + ".preview.png"), canvas, scale)


if __name__ == "__main__":
    main()
