"""The game's icon, drawn here as a PNG: a row of city blocks with lit windows
on the theme colour, kept inside the middle four fifths that a round or
rounded mask leaves whole."""
import struct
import zlib

# Each block: left edge, width and height, as fractions of the icon.
BLOCKS = ((0.16, 0.16, 0.42), (0.33, 0.14, 0.60), (0.48, 0.18, 0.50), (0.67, 0.17, 0.34))
GROUND = 0.78
BLOCK = (235, 240, 245)
WINDOW = (255, 196, 64)


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def pixel(x, y, size, theme):
    u, v = (x + 0.5) / size, (y + 0.5) / size
    for left, width, height in BLOCKS:
        if left <= u < left + width and GROUND - height <= v < GROUND:
            # windows: a grid of small squares within the block's face
            across, down = (u - left) / width, (GROUND - v) / height
            lit = 0.2 < (across * 3) % 1 < 0.7 and 0.35 < (down * height * 14) % 1 < 0.8 and down < 0.9
            return WINDOW if lit else BLOCK
    if GROUND <= v < GROUND + 0.03 and 0.12 <= u < 0.88:
        return BLOCK
    return theme


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def icon_png(size, theme_text):
    theme = hex_colour(theme_text)
    rows = b"".join(b"\0" + bytes(c for x in range(size) for c in pixel(x, y, size, theme)) for y in range(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
