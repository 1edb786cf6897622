#!/usr/bin/env python3
"""Draws the toolbar strip, the cookbook tree's item images, the picture placeholder and the
program icon into resources/.

The pictures are small pixel drawings kept here as text, so that they can be changed
with an editor and drawn again:  python3 tools/draw_images.py
The toolbar is an 8-bit bitmap whose light grey (C0C0C0) the toolbar turns into the
colour of button faces; toolbar_2x.bmp is the same strip at twice the size for screens of
144 DPI and more, enlarged with Scale2x so that edges stay sharp instead of blurring. The
icon holds 16, 24, 32, 48 and 256 pixel images with alpha (the 256 one as PNG, as Windows
expects it there); the larger ones are drawn four times as large and averaged down, so
that their edges are smooth.
"""
import math
import pathlib
import struct
import zlib

RESOURCES = pathlib.Path(__file__).resolve().parent.parent / "resources"

PALETTE = {
    ".": (0xC0, 0xC0, 0xC0),  # button face after mapping
    "k": (0x00, 0x00, 0x00),
    "w": (0xFF, 0xFF, 0xFF),
    "g": (0x80, 0x80, 0x80),
    "d": (0x40, 0x40, 0x40),
    "s": (0xD8, 0xD8, 0xD8),
    "y": (0xFF, 0xD8, 0x40),
    "Y": (0xD0, 0xA0, 0x20),
    "b": (0x20, 0x50, 0xC0),
    "B": (0xA8, 0xD0, 0xF8),
    "r": (0xD0, 0x20, 0x20),
    "G": (0x20, 0x90, 0x40),
    "n": (0x9A, 0x66, 0x33),
    "o": (0xF0, 0x90, 0x20),
}

FOLDER = [
    "kYYYYYYkkkkkkkkkk.",
    "kyyyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyyyk.",
    "kkkkkkkkkkkkkkkkk.",
    "..................",
]

# The 13 toolbar images, 18 x 16 each, in the order of the bitmap.
TOOLBAR = [
    # 0 new recipe: a fresh page with a sparkle
    [
        "..............y...",
        "..kkkkkkk.....y...",
        "..kwwwwwkk..yyyyy.",
        "..kwwwwwkwk...y...",
        "..kwwwwwkkkk..y...",
        "..kwwwwwwwwk......",
        "..kwggggggwk......",
        "..kwwwwwwwwk......",
        "..kwggggggwk......",
        "..kwwwwwwwwk......",
        "..kwggggggwk......",
        "..kwwwwwwwwk......",
        "..kwgggggwwk......",
        "..kwwwwwwwwk......",
        "..kkkkkkkkkk......",
        "..................",
    ],
    # 1 import: an arrow down into a folder
    [
        ".........GG.......",
        ".........GG.......",
        ".........GG.......",
        ".........GG.......",
        "......GGGGGGGG....",
        ".......GGGGGG.....",
        "........GGGG......",
        ".kkkkk...GG.......",
        "kYYYYYk...........",
    ]
    + FOLDER,
    # 2 export: an arrow up out of a folder
    [
        ".........bb.......",
        "........bbbb......",
        ".......bbbbbb.....",
        "......bbbbbbbb....",
        ".........bb.......",
        ".........bb.......",
        ".........bb.......",
        ".kkkkk...bb.......",
        "kYYYYYk..bb.......",
    ]
    + FOLDER,
    # 3 print: a printer with a page
    [
        "..................",
        ".....kkkkkkkk.....",
        ".....kwwwwwwk.....",
        ".....kwggggwk.....",
        ".....kwwwwwwk.....",
        "..kkkkkkkkkkkkkk..",
        ".kssssssssssssssk.",
        ".kssssssssssssGsk.",
        ".kssssssssssssssk.",
        ".kggggggggggggggk.",
        ".kgkkkkkkkkkkkkgk.",
        ".kggkwwwwwwwwkggk.",
        "..kkkwggggggwkkk..",
        "....kwwwwwwwwk....",
        "....kkkkkkkkkk....",
        "..................",
    ],
    # 4 print preview: a page under a magnifying glass
    [
        ".kkkkkkkkk........",
        ".kwwwwwwwkk.......",
        ".kwggggwwkwk......",
        ".kwwwwwwwkkkk.....",
        ".kwggggggwwwk.....",
        ".kwwwwkkkkwwk.....",
        ".kwggkBBBBkwk.....",
        ".kwwkBwBBBBkk.....",
        ".kwgkBBBBBBkk.....",
        ".kwwkBBBBBBkk.....",
        ".kwggkBBBBkkk.....",
        ".kwwwwkkkkkdd.....",
        ".kkkkkkkkkkkddd...",
        "............ddd...",
        ".............ddd..",
        "..............dd..",
    ],
    # 5 copy as Meal-Master: two pages, "MM" on the front one
    [
        "kkkkkkkkk.........",
        "kwwwwwwwk.........",
        "kwggggwwk.........",
        "kwwwkkkkkkkkkkkkk.",
        "kwggkwwwwwwwwwwwk.",
        "kwwwkwwwwwwwwwwwk.",
        "kwggkbwwwbwbwwwbk.",
        "kwwwkbbwbbwbbwbbk.",
        "kwggkbwbwbwbwbwbk.",
        "kwwwkbwwwbwbwwwbk.",
        "kkkkkbwwwbwbwwwbk.",
        "....kwwwwwwwwwwwk.",
        "....kwggggggggwwk.",
        "....kwwwwwwwwwwwk.",
        "....kkkkkkkkkkkkk.",
        "..................",
    ],
    # 6 paste: a clipboard with a page
    [
        "......kkkkk.......",
        ".nnnnnksssknnnnn..",
        ".nnnnkkkkkkknnnn..",
        ".nnwwwwwwwwwwwnn..",
        ".nnwggggggggwwnn..",
        ".nnwwwwwwwwwwwnn..",
        ".nnwgggggggwwwnn..",
        ".nnwwwwwwwwwwwnn..",
        ".nnwggggggggwwnn..",
        ".nnwwwwwwwwwwwnn..",
        ".nnwgggggwwwwwnn..",
        ".nnwwwwwwwwwwwnn..",
        ".nnnnnnnnnnnnnnn..",
        ".nnnnnnnnnnnnnnn..",
        "..................",
        "..................",
    ],
    # 7 search: a magnifying glass
    [
        "..................",
        "....kkkkk.........",
        "...kBBBBBk........",
        "..kBwwBBBBk.......",
        "..kBwBBBBBk.......",
        "..kBBBBBBBk.......",
        "..kBBBBBBBk.......",
        "..kBBBBBBBk.......",
        "...kBBBBBk........",
        "....kkkkkdd.......",
        "..........ndd.....",
        "...........nnd....",
        "............nnd...",
        ".............nnd..",
        "..............nd..",
        "..................",
    ],
    # 8 help: a question mark on a blue disc
    [
        ".....kkkkkkk......",
        "...kkbbbbbbbkk....",
        "..kbbbbbbbbbbbk...",
        ".kbbbbwwwwwbbbbk..",
        ".kbbbwwbbbwwbbbk..",
        "kbbbbbbbbbwwbbbbk.",
        "kbbbbbbbbwwbbbbbk.",
        "kbbbbbbbwwbbbbbbk.",
        "kbbbbbbbwwbbbbbbk.",
        "kbbbbbbbbbbbbbbbk.",
        ".kbbbbbbwwbbbbbk..",
        ".kbbbbbbwwbbbbbk..",
        "..kbbbbbbbbbbbk...",
        "...kkbbbbbbbkk....",
        ".....kkkkkkk......",
        "..................",
    ],
    # 9 read aloud: a loudspeaker with sound waves
    [
        "..................",
        "........k.........",
        ".......kk.....b...",
        "......kdk..b...b..",
        ".kkkkkdsk...b...b.",
        ".kssssdsk.b..b..b.",
        ".kssssdsk..b.b..b.",
        ".kssssdsk..b.b..b.",
        ".kssssdsk.b..b..b.",
        ".kkkkkdsk...b...b.",
        "......kdk..b...b..",
        ".......kk.....b...",
        "........k.........",
        "..................",
        "..................",
        "..................",
    ],
    # 10 copy as RezKonv: two pages, "RK" on the front one
    [
        "kkkkkkkkk.........",
        "kwwwwwwwk.........",
        "kwggggwwk.........",
        "kwwwkkkkkkkkkkkkk.",
        "kwggkwwwwwwwwwwwk.",
        "kwwwkwwwwwwwwwwwk.",
        "kwggkwwrrrwwrwwrk.",
        "kwwwkwwrwwrwrwrwk.",
        "kwggkwwrrrwwrrwwk.",
        "kwwwkwwrwrwwrwrwk.",
        "kkkkkwwrwwrwrwwrk.",
        "....kwwwwwwwwwwwk.",
        "....kwggggggggwwk.",
        "....kwwwwwwwwwwwk.",
        "....kkkkkkkkkkkkk.",
        "..................",
    ],
    # 11 convert umlauts: an A with its two dots
    [
        "..................",
        "....rr....rr......",
        "....rr....rr......",
        "..................",
        "......kkkkk.......",
        ".....kk...kk......",
        "....kk.....kk.....",
        "....kk.....kk.....",
        "...kk.......kk....",
        "...kkkkkkkkkkk....",
        "...kk.......kk....",
        "..kk.........kk...",
        "..kk.........kk...",
        "..kk.........kk...",
        "..................",
        "..................",
    ],
    # 12 cookbook tree: a root with three branches
    [
        ".kkkkk............",
        ".kbbbk............",
        ".kkkkk............",
        "...g..............",
        "...g....kkkkk.....",
        "...gggggkGGGk.gggg",
        "...g....kkkkk.....",
        "...g..............",
        "...g....kkkkk.....",
        "...gggggkGGGk.gggg",
        "...g....kkkkk.....",
        "...g..............",
        "...g....kkkkk.....",
        "...gggggkGGGk.gggg",
        "........kkkkk.....",
        "..................",
    ],
]


# The cookbook tree's item images, 16 x 16 on the tree's white: a closed cookbook, an open
# cookbook, a recipe card.
TREE_IMAGES = {
    "tree_book.bmp": [
        "wwwwwwwwwwwwwwww",
        "wwwkkkkkkkkkkkww",
        "wwkbbbbbbbbbbkww",
        "wwkbBBBBBBBBbkww",
        "wwkbBwwwwwwBbkww",
        "wwkbBwrrrrwBbkww",
        "wwkbBwwwwwwBbkww",
        "wwkbBBBBBBBBbkww",
        "wwkbbbbbbbbbbkww",
        "wwkbbbbbbbbbbkww",
        "wwkbbbbbbbbbbkww",
        "wwkbbbbbbbbbbkww",
        "wwkkkkkkkkkkkkww",
        "wwkwwwwwwwwwwkww",
        "wwwkkkkkkkkkkkww",
        "wwwwwwwwwwwwwwww",
    ],
    "tree_open_book.bmp": [
        "wwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwww",
        "wkkkkkkwwkkkkkkw",
        "kwwwwwwkkwwwwwwk",
        "kwggggwkkwggggwk",
        "kwwwwwwkkwwwwwwk",
        "kwggggwkkwgggwwk",
        "kwwwwwwkkwwwwwwk",
        "kwgggwwkkwggggwk",
        "kwwwwwwkkwwwwwwk",
        "kbkkkkkkkkkkkkbk",
        "kbbbbbbbkbbbbbbk",
        "wkkkkkkkkkkkkkkw",
        "wwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwww",
    ],
    "tree_recipe.bmp": [
        "wwwwwwwwwwwwwwww",
        "wwkkkkkkkkkkkwww",
        "wwkyyyyyyyyyykww",
        "wwkyrryyyyyyykww",
        "wwkyyyyyyyyyykww",
        "wwkyggggggggykww",
        "wwkyyyyyyyyyykww",
        "wwkyggggggyyykww",
        "wwkyyyyyyyyyykww",
        "wwkyggggggggykww",
        "wwkyyyyyyyyyykww",
        "wwkygggggyyyykww",
        "wwkyyyyyyyyyykww",
        "wwkkkkkkkkkkkkww",
        "wwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwww",
    ],
}


def check(images, width, height):
    for number, rows in enumerate(images):
        assert len(rows) == height, (number, len(rows))
        for row in rows:
            assert len(row) == width, (number, row, len(row))
            assert set(row) <= set(PALETTE), (number, row)


def bitmap_8bit(rows):
    """A bottom-up 8-bit BMP of text rows, with the palette in PALETTE's order."""
    keys = list(PALETTE)
    height, width = len(rows), len(rows[0])
    stride = (width + 3) & ~3
    pixels = b"".join(
        bytes(keys.index(c) for c in row) + b"\0" * (stride - width) for row in reversed(rows)
    )
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE.values())
    colours += b"\0" * (4 * 256 - len(colours))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    offset = 14 + len(info) + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + colours + pixels


def toolbar_strip():
    check(TOOLBAR, 18, 16)
    return ["".join(image[y] for image in TOOLBAR) for y in range(16)]


def scale2x(rows):
    """Scale2x (EPX): every pixel becomes four, which take a neighbour's colour where two
    neighbours agree, so diagonals stay lines instead of turning into stairs or blur."""
    height, width = len(rows), len(rows[0])

    def at(x, y):
        return rows[min(max(y, 0), height - 1)][min(max(x, 0), width - 1)]

    out = []
    for y in range(height):
        top, bottom = [], []
        for x in range(width):
            p, a, b, c, d = at(x, y), at(x, y - 1), at(x + 1, y), at(x - 1, y), at(x, y + 1)
            if c == a and c != d and a != b:
                e0 = a
            else:
                e0 = p
            e1 = b if a == b and a != c and b != d else p
            e2 = c if d == c and d != b and c != a else p
            e3 = d if b == d and b != a and d != c else p
            top += [e0, e1]
            bottom += [e2, e3]
        out += ["".join(top), "".join(bottom)]
    return out


def toolbar_strip_2x():
    # Image by image, so that no image borrows a colour from its neighbour in the strip.
    images = [scale2x(image) for image in TOOLBAR]
    return ["".join(image[y] for image in images) for y in range(32)]


# The icon: a red enamel cooking pot with a lid and rising steam.
def pot_pixels(size):
    scale = size / 32.0
    red, dark, light = (200, 40, 30), (130, 22, 16), (236, 96, 80)
    steel, steel_dark, black = (190, 198, 206), (110, 118, 126), (30, 20, 20)
    pixels = [[None] * size for _ in range(size)]

    def put(x, y, colour):
        if 0 <= x < size and 0 <= y < size:
            pixels[y][x] = colour

    def rect(x0, y0, x1, y1, colour):
        for y in range(round(y0 * scale), round(y1 * scale)):
            for x in range(round(x0 * scale), round(x1 * scale)):
                put(x, y, colour)

    # handles, body with shading, rim
    rect(0, 16, 5, 20, black)
    rect(27, 16, 32, 20, black)
    rect(4, 14, 28, 29, black)
    for y in range(round(15 * scale), round(28 * scale)):
        for x in range(round(5 * scale), round(27 * scale)):
            t = (x / scale - 5) / 22
            put(x, y, light if t < 0.18 else dark if t > 0.8 else red)
    for cx, cy in ((10, 19), (17, 23), (22, 18), (12, 25)):
        rect(cx, cy, cx + 2, cy + 2, (250, 240, 235))
    rect(3, 12, 29, 15, black)
    rect(4, 13, 28, 14, dark)
    # lid: half an ellipse, and its knob
    cx, cy, rx, ry = 16 * scale, 12 * scale, 12 * scale, 5 * scale
    for y in range(size):
        for x in range(size):
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            if y + 0.5 < cy and dx * dx + dy * dy <= 1.0:
                edge = dx * dx + dy * dy > 0.72
                put(x, y, black if edge else steel_dark if dx > 0.45 else steel)
    rect(14, 4, 18, 7, black)
    rect(15, 5, 17, 6, steel)
    # steam
    for base in (9, 22):
        for i in range(round(5 * scale)):
            x = base * scale + math.sin(i / scale * 1.3) * 1.2 * scale
            # as thick as one pixel of the 32 pixel drawing, whatever the size
            for dx in range(max(1, round(scale))):
                put(int(x) + dx, i, (150, 160, 175))
    return pixels


# The placeholder of recipes without a picture: a plate between fork and knife, 63 x 70, on
# white (the window draws it with SRCAND, so white lets the background show).
def placeholder_pixels(width=63, height=70):
    white = (255, 255, 255)
    pixels = [[white] * width for _ in range(height)]

    def disc(cx, cy, r, colour):
        for y in range(height):
            for x in range(width):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    pixels[y][x] = colour

    def rect(x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(height, y1 + 1)):
            for x in range(max(0, x0), min(width, x1 + 1)):
                pixels[y][x] = colour

    cx, cy = 31, 36
    disc(cx, cy, 21, (110, 120, 140))   # rim outline
    disc(cx, cy, 20, (215, 225, 240))   # rim
    disc(cx, cy, 14, (160, 170, 190))   # well outline
    disc(cx, cy, 13, (240, 244, 252))   # well
    disc(cx - 4, cy - 4, 3, white)      # a shine on the glaze
    steel, dark = (150, 150, 160), (90, 90, 100)
    # fork: four tines over a handle, left of the plate
    for tine in range(4):
        rect(2 + tine * 2, 14, 2 + tine * 2, 24, dark)
    rect(2, 24, 8, 27, dark)
    rect(4, 28, 6, 58, steel)
    rect(4, 28, 4, 58, dark)
    # knife: a blade over a handle, right of the plate
    rect(56, 14, 59, 34, steel)
    rect(56, 14, 56, 34, dark)
    rect(59, 12, 59, 14, dark)
    rect(56, 35, 60, 58, (120, 80, 50))
    return pixels


def bitmap_24bit(pixels):
    """A bottom-up 24-bit BMP of rows of (r, g, b)."""
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) & ~3
    rows = b"".join(
        bytes(c for r, g, b in row for c in (b, g, r)) + b"\0" * (stride - width * 3)
        for row in reversed(pixels)
    )
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    return header + info + rows


def smooth_pot_pixels(size, factor=4):
    """The pot drawn factor times as large and averaged down, with alpha for the edges."""
    big = pot_pixels(size * factor)
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            samples = [big[y * factor + j][x * factor + i]
                       for j in range(factor) for i in range(factor)]
            opaque = [p for p in samples if p]
            if not opaque:
                row.append(None)
                continue
            alpha = round(255 * len(opaque) / len(samples))
            row.append(tuple(round(sum(p[k] for p in opaque) / len(opaque)) for k in range(3))
                       + (alpha,))
        pixels.append(row)
    return pixels


def icon_pixels(size):
    # The smallest sizes keep their hard pixels: averaged down they would look washed out.
    if size <= 16:
        return [[p + (255,) if p else None for p in row] for row in pot_pixels(size)]
    return smooth_pot_pixels(size)


def png_image(pixels):
    size = len(pixels)
    raw = b"".join(
        b"\0" + bytes(c for p in row for c in (p if p else (0, 0, 0, 0))) for row in pixels
    )

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon_image(size):
    pixels = icon_pixels(size)
    if size >= 256:
        return png_image(pixels)
    rows = b"".join(
        bytes(c for p in pixels[y] for c in ((p[2], p[1], p[0], p[3]) if p else (0, 0, 0, 0)))
        for y in reversed(range(size))
    )
    mask_stride = ((size + 31) // 32) * 4
    mask = b""
    for y in reversed(range(size)):
        row = bytearray(mask_stride)
        for x in range(size):
            if pixels[y][x] is None:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(row)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0)
    return info + rows + mask


def icon_file(sizes):
    images = [icon_image(s) for s in sizes]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        # 0 stands for 256 in the directory's byte-sized fields.
        data += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return data + b"".join(images)


if __name__ == "__main__":
    (RESOURCES / "toolbar.bmp").write_bytes(bitmap_8bit(toolbar_strip()))
    (RESOURCES / "toolbar_2x.bmp").write_bytes(bitmap_8bit(toolbar_strip_2x()))
    (RESOURCES / "mehlwerk.ico").write_bytes(icon_file([16, 24, 32, 48, 256]))
    for name, rows in TREE_IMAGES.items():
        check([rows], 16, 16)
        (RESOURCES / name).write_bytes(bitmap_8bit(rows))
    (RESOURCES / "picture_placeholder.bmp").write_bytes(bitmap_24bit(placeholder_pixels()))
    print("drew the toolbar, the icon, the tree images and the picture placeholder")
