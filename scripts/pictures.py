"""Pictures beside the programs, drawn with python3 alone.

The package picture of each picture name of the chip catalogue shows the package
that the name stands for: its outline, one drawn pin per pin, pin 1 marked in
red (a dot on the body, a notch on a DIP, and the number 1 beside the pin) and
the package name above it. The title pictures of the main window carry the
maker's name and the programmer's.

Package pictures are 8-bit run-length coded bitmaps (BI_RLE8) of the size of the
picture box of the chip selection dialog; pins are drawn in PIN_RGB and nothing
else is.
"""
import struct

PICTURE_SIZE = (369, 329)

# What each picture of the catalogue shows: package kind and pin count. The
# default picture shows the 20-pin package that the package code "20" names.
PACKAGES = {
    "pp.bmp": ("DIP", 20),
    "k339b.bmp": ("SOT23", 6),
    "k333.bmp": ("SOP", 8),
    "k364.bmp": ("SOP", 16),
    "k353b.bmp": ("SOP", 14),
    "k358.bmp": ("DIP", 8),
    "k348.bmp": ("MSOP", 10),
    "k359.bmp": ("DIP", 14),
    "k658.bmp": ("SOP", 20),
    "k648.bmp": ("SSOP", 20),
    "k698.bmp": ("DIP", 16),
    "k853r.bmp": ("SSOP", 24),
    "k858.bmp": ("TSSOP", 20),
    "k888.bmp": ("SOP", 28),
    "k8504.bmp": ("QFN", 32),
    "k6888.bmp": ("LQFP", 48),
    "k604.bmp": ("DIP", 24),
    "K887.bmp": ("SSOP", 28),
    "k374.bmp": ("QFN", 20),
    "k679.bmp": ("LQFP", 32),
    "k358t.bmp": ("MSOP", 8),
    "k305.bmp": ("LQFP", 64),
}


def package_name(kind, pins):
    return "SOT23-%d" % pins if kind == "SOT23" else "%s%d" % (kind, pins)


# ---- a 5 x 7 pixel font ---------------------------------------------------------
FONT = {
"A": [".###.","#...#","#...#","#####","#...#","#...#","#...#"],
"B": ["####.","#...#","#...#","####.","#...#","#...#","####."],
"C": [".###.","#...#","#....","#....","#....","#...#",".###."],
"D": ["####.","#...#","#...#","#...#","#...#","#...#","####."],
"E": ["#####","#....","#....","####.","#....","#....","#####"],
"F": ["#####","#....","#....","####.","#....","#....","#...."],
"G": [".###.","#...#","#....","#.###","#...#","#...#",".####"],
"H": ["#...#","#...#","#...#","#####","#...#","#...#","#...#"],
"I": [".###.","..#..","..#..","..#..","..#..","..#..",".###."],
"J": ["..###","...#.","...#.","...#.","#..#.","#..#.",".##.."],
"K": ["#...#","#..#.","#.#..","##...","#.#..","#..#.","#...#"],
"L": ["#....","#....","#....","#....","#....","#....","#####"],
"M": ["#...#","##.##","#.#.#","#.#.#","#...#","#...#","#...#"],
"N": ["#...#","#...#","##..#","#.#.#","#..##","#...#","#...#"],
"O": [".###.","#...#","#...#","#...#","#...#","#...#",".###."],
"P": ["####.","#...#","#...#","####.","#....","#....","#...."],
"Q": [".###.","#...#","#...#","#...#","#.#.#","#..#.",".##.#"],
"R": ["####.","#...#","#...#","####.","#.#..","#..#.","#...#"],
"S": [".####","#....","#....",".###.","....#","....#","####."],
"T": ["#####","..#..","..#..","..#..","..#..","..#..","..#.."],
"U": ["#...#","#...#","#...#","#...#","#...#","#...#",".###."],
"V": ["#...#","#...#","#...#",".#.#.",".#.#.","..#..","..#.."],
"W": ["#...#","#...#","#...#","#.#.#","#.#.#","#.#.#",".#.#."],
"X": ["#...#","#...#",".#.#.","..#..",".#.#.","#...#","#...#"],
"Y": ["#...#","#...#",".#.#.","..#..","..#..","..#..","..#.."],
"Z": ["#####","....#","...#.","..#..",".#...","#....","#####"],
"0": [".###.","#...#","#..##","#.#.#","##..#","#...#",".###."],
"1": ["..#..",".##..","..#..","..#..","..#..","..#..",".###."],
"2": [".###.","#...#","....#","...#.","..#..",".#...","#####"],
"3": ["#####","...#.","..#..","...#.","....#","#...#",".###."],
"4": ["...#.","..##.",".#.#.","#..#.","#####","...#.","...#."],
"5": ["#####","#....","####.","....#","....#","#...#",".###."],
"6": ["..##.",".#...","#....","####.","#...#","#...#",".###."],
"7": ["#####","....#","...#.","..#..",".#...",".#...",".#..."],
"8": [".###.","#...#","#...#",".###.","#...#","#...#",".###."],
"9": [".###.","#...#","#...#",".####","....#","...#.",".##.."],
"-": [".....",".....",".....","#####",".....",".....","....."],
".": [".....",".....",".....",".....",".....",".##..",".##.."],
"/": [".....","....#","...#.","..#..",".#...","#....","....."],
" ": [".....",".....",".....",".....",".....",".....","....."],
}


def text_width(s, scale):
    return len(s) * 6 * scale - scale


# ---- a canvas of colour values ----------------------------------------------------

class Canvas:
    def __init__(self, width, height, background):
        self.w, self.h = width, height
        self.px = [background] * (width * height)

    def rect(self, x0, y0, x1, y1, c):
        """Fills x0 <= x < x1, y0 <= y < y1."""
        x0, y0 = max(0, int(round(x0))), max(0, int(round(y0)))
        x1, y1 = min(self.w, int(round(x1))), min(self.h, int(round(y1)))
        for y in range(y0, y1):
            row = y * self.w
            self.px[row + x0:row + x1] = [c] * max(0, x1 - x0)

    def box(self, x0, y0, x1, y1, fill, edge):
        self.rect(x0, y0, x1, y1, edge)
        self.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill)

    def disc(self, cx, cy, r, c):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if 0 <= x < self.w and 0 <= y < self.h and (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.px[y * self.w + x] = c

    def text(self, s, x, y, scale, c):
        x, y = int(round(x)), int(round(y))
        for ch in s:
            glyph = FONT[ch]
            for gy, line in enumerate(glyph):
                for gx, bit in enumerate(line):
                    if bit == "#":
                        self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, c)
            x += 6 * scale

    def centred_text(self, s, cx, y, scale, c):
        self.text(s, cx - text_width(s, scale) / 2, y, scale, c)


# ---- package pictures ----------------------------------------------------------------

PALETTE = [
    (246, 247, 249),  # 0 background
    (44, 48, 56),     # 1 body
    (18, 20, 24),     # 2 body edge
    (196, 200, 208),  # 3 pin
    (112, 118, 128),  # 4 pin edge
    (28, 40, 64),     # 5 dark text
    (232, 236, 242),  # 6 text on the body
    (214, 40, 40),    # 7 pin 1 mark
    (140, 146, 156),  # 8 exposed pad
    (204, 210, 220),  # 9 frame
    (96, 104, 118),   # 10 pin numbers
]
BG, BODY, BODY_EDGE, PIN, PIN_EDGE, TEXT, BODY_TEXT, MARK, EPAD, FRAME, NUMBERS = range(len(PALETTE))
PIN_RGB = PALETTE[PIN]

# Two-sided packages: largest pitch, pin width (share of the pitch), pin length, body height.
DUAL = {
    "DIP": (26, 0.50, 24, 92),
    "SOP": (22, 0.45, 18, 72),
    "SSOP": (15, 0.45, 16, 62),
    "TSSOP": (14, 0.45, 14, 54),
    "MSOP": (16, 0.45, 14, 54),
    "SOT23": (26, 0.40, 14, 40),
}


def body_label(c, name, x0, x1, cy):
    for scale in (2, 1):
        if text_width(name, scale) <= (x1 - x0) - 12:
            c.centred_text(name, (x0 + x1) / 2, cy - 7 * scale / 2, scale, BODY_TEXT)
            return


def draw_dual(c, kind, pins, cx, cy):
    pitch_max, ratio, pin_len, body_h = DUAL[kind]
    n = pins // 2
    # Small packages are drawn larger, as far as the picture has room.
    zoom = max(1.0, min(2.0, 230 / (n * pitch_max), 200 / (body_h + 2 * pin_len)))
    pitch_max, pin_len, body_h = round(pitch_max * zoom), round(pin_len * zoom), round(body_h * zoom)
    pitch = min(pitch_max, 300 // (n + 1))
    margin = pitch * 0.6
    body_w = n * pitch + 2 * margin
    x0, x1 = cx - body_w / 2, cx + body_w / 2
    y0, y1 = cy - body_h / 2, cy + body_h / 2
    c.box(x0, y0, x1, y1, BODY, BODY_EDGE)
    pin_w = max(3, round(pitch * ratio))
    xs = [round(x0 + margin + pitch * (i + 0.5)) for i in range(n)]
    for x in xs:
        c.box(x - pin_w / 2, y1, x + pin_w / 2, y1 + pin_len, PIN, PIN_EDGE)  # pins 1..n, left to right
        c.box(x - pin_w / 2, y0 - pin_len, x + pin_w / 2, y0, PIN, PIN_EDGE)  # pins n+1..2n, right to left
    # Pin 1: bottom left, seen from above with the notch (or dot) on the left.
    if kind == "DIP":
        c.disc(x0, cy, 11, BG)
        c.rect(x0 - 12, cy - 12, x0, cy + 12, BG)
    c.disc(xs[0], y1 - 10, 5, MARK)
    c.centred_text("1", xs[0], y1 + pin_len + 5, 2, MARK)
    c.centred_text(str(n), xs[-1], y1 + pin_len + 5, 1, NUMBERS)
    c.centred_text(str(n + 1), xs[-1], y0 - pin_len - 12, 1, NUMBERS)
    c.centred_text(str(2 * n), xs[0], y0 - pin_len - 12, 1, NUMBERS)
    body_label(c, package_name(kind, pins), x0 + (16 if kind == "DIP" else 0), x1, cy)


def draw_quad(c, kind, pins, cx, cy):
    n = pins // 4
    qfn = kind == "QFN"
    pitch = min(26 if qfn else 20, 200 // (n + 2))
    margin = pitch * (1.2 if qfn else 1.0)
    side = n * pitch + 2 * margin
    x0, y0 = cx - side / 2, cy - side / 2
    x1, y1 = x0 + side, y0 + side
    c.box(x0, y0, x1, y1, BODY, BODY_EDGE)
    pin_w = max(3, round(pitch * 0.5))
    pin_len = max(14, round(pitch * 0.7)) if qfn else 16
    offs = [round(margin + pitch * (i + 0.5)) for i in range(n)]
    # Counter-clockwise from the top of the left side, seen from above.
    for o in offs:
        if qfn:
            c.box(x0 + 3, y0 + o - pin_w / 2, x0 + 3 + pin_len, y0 + o + pin_w / 2, PIN, PIN_EDGE)
            c.box(x0 + o - pin_w / 2, y1 - 3 - pin_len, x0 + o + pin_w / 2, y1 - 3, PIN, PIN_EDGE)
            c.box(x1 - 3 - pin_len, y0 + o - pin_w / 2, x1 - 3, y0 + o + pin_w / 2, PIN, PIN_EDGE)
            c.box(x0 + o - pin_w / 2, y0 + 3, x0 + o + pin_w / 2, y0 + 3 + pin_len, PIN, PIN_EDGE)
        else:
            c.box(x0 - pin_len, y0 + o - pin_w / 2, x0, y0 + o + pin_w / 2, PIN, PIN_EDGE)
            c.box(x0 + o - pin_w / 2, y1, x0 + o + pin_w / 2, y1 + pin_len, PIN, PIN_EDGE)
            c.box(x1, y0 + o - pin_w / 2, x1 + pin_len, y0 + o + pin_w / 2, PIN, PIN_EDGE)
            c.box(x0 + o - pin_w / 2, y0 - pin_len, x0 + o + pin_w / 2, y0, PIN, PIN_EDGE)
    if qfn:
        pad = side - 2 * (pin_len + 18)
        c.box(cx - pad / 2, cy - pad / 2, cx + pad / 2, cy + pad / 2, EPAD, BODY_EDGE)
        c.disc(x0 + pin_len + 11, y0 + offs[0], 4, MARK)  # level with pin 1, inside the pads
    else:
        c.disc(x0 + 12, y0 + offs[0], 5, MARK)  # level with pin 1
    out = 0 if qfn else pin_len
    c.text("1", x0 - out - 6 - text_width("1", 2), y0 + offs[0] - 7, 2, MARK)
    c.text(str(n), x0 - out - 4 - text_width(str(n), 1), y0 + offs[-1] - 3, 1, NUMBERS)
    c.centred_text(str(n + 1), x0 + offs[0], y1 + out + 4, 1, NUMBERS)
    c.centred_text(str(2 * n), x0 + offs[-1], y1 + out + 4, 1, NUMBERS)
    c.text(str(2 * n + 1), x1 + out + 4, y0 + offs[-1] - 3, 1, NUMBERS)
    c.text(str(3 * n), x1 + out + 4, y0 + offs[0] - 3, 1, NUMBERS)
    c.centred_text(str(3 * n + 1), x0 + offs[-1], y0 - out - 11, 1, NUMBERS)
    c.centred_text(str(4 * n), x0 + offs[0], y0 - out - 11, 1, NUMBERS)
    if qfn:
        body_label(c, package_name(kind, pins), cx - pad / 2, cx + pad / 2, cy)
    else:
        body_label(c, package_name(kind, pins), x0, x1, cy)


def package_picture(kind, pins):
    w, h = PICTURE_SIZE
    c = Canvas(w, h, BG)
    c.rect(0, 0, w, 1, FRAME)
    c.rect(0, h - 1, w, h, FRAME)
    c.rect(0, 0, 1, h, FRAME)
    c.rect(w - 1, 0, w, h, FRAME)
    c.centred_text(package_name(kind, pins), w / 2, 10, 3, TEXT)
    if kind in ("QFN", "LQFP"):
        draw_quad(c, kind, pins, w // 2, 170)
    else:
        draw_dual(c, kind, pins, w // 2, 170)
    c.centred_text("%d PINS" % pins, w / 2, h - 24, 2, TEXT)
    return bmp_rle8(c, PALETTE)


# ---- title pictures -------------------------------------------------------------------

def blend(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def title_logo():
    """The maker's badge (60 x 40): a chip with the letters TV."""
    w, h = 60, 40
    c = Canvas(w, h, (255, 255, 255))
    for y in range(3, h - 3):
        c.rect(9, y, w - 9, y + 1, blend((24, 70, 140), (14, 36, 84), (y - 3) / (h - 6)))
    for x in range(13, w - 12, 6):
        c.rect(x, 0, x + 3, 3, (150, 160, 175))
        c.rect(x, h - 3, x + 3, h, (150, 160, 175))
    c.centred_text("TV", w / 2, 7, 3, (250, 250, 252))
    c.disc(14, h - 8, 2, (240, 190, 60))
    return bmp8(c)


def title_banner():
    """The title bar (725 x 41): the maker's name and the programmer's on a gradient."""
    w, h = 725, 41
    c = Canvas(w, h, (0, 0, 0))
    left, right = (14, 36, 84), (28, 120, 150)
    for x in range(w):
        c.rect(x, 0, x + 1, h, blend(left, right, x / (w - 1)))
    c.rect(0, h - 3, w, h, (240, 190, 60))
    c.text("TORVANE", 14, 8, 3, (250, 250, 252))
    x = 14 + text_width("TORVANE", 3) + 18
    c.text("HALDEN USB PROGRAMMER", x, 15, 2, (200, 220, 240))
    # a row of pins at the right end, as on a chip
    for px in range(w - 150, w - 14, 10):
        c.rect(px, 9, px + 5, 30, (200, 210, 224))
    return bmp8(c)


# ---- bitmap files ------------------------------------------------------------------------

def bmp_header(width, height, bits, compression, image_size, colours):
    offset = 14 + 40 + 4 * colours
    header = b"BM" + struct.pack("<IHHI", offset + image_size, 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, image_size, 2835, 2835, colours, 0)
    return header + info


def bmp_rle8(canvas, palette):
    """8-bit bitmap, run-length coded (BI_RLE8): runs of one colour, rows bottom up."""
    out = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        row = canvas.px[y * canvas.w:(y + 1) * canvas.w]
        x = 0
        while x < len(row):
            run = 1
            while x + run < len(row) and run < 255 and row[x + run] == row[x]:
                run += 1
            out += bytes([run, row[x]])
            x += run
        out += b"\0\0"  # end of line
    out += b"\0\1"  # end of bitmap
    pal = b"".join(bytes([b, g, r, 0]) for (r, g, b) in palette)
    return bmp_header(canvas.w, canvas.h, 8, 1, len(out), len(palette)) + pal + bytes(out)


def bmp8(canvas):
    """8-bit bitmap of a canvas of colours (at most 256), uncompressed, with the
    colours it uses as its palette: the program reads it as indices into that
    palette, with no conversion."""
    palette = sorted(set(canvas.px))
    if len(palette) > 256:
        raise ValueError("a picture of %d colours does not fit an 8-bit bitmap" % len(palette))
    index = {c: i for i, c in enumerate(palette)}
    pixels = bytearray()
    pad = (4 - canvas.w % 4) % 4
    for y in range(canvas.h - 1, -1, -1):
        pixels += bytes(index[c] for c in canvas.px[y * canvas.w:(y + 1) * canvas.w])
        pixels += b"\0" * pad
    pal = b"".join(bytes([b, g, r, 0]) for (r, g, b) in palette)
    return bmp_header(canvas.w, canvas.h, 8, 0, len(pixels), len(palette)) + pal + bytes(pixels)
