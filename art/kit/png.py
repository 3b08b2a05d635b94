"""Reading and writing 8-bit RGBA PNG pictures with the standard library alone.

rsvg-convert writes every picture; the kit reads it back to crop it, clean its alpha and pack it into atlases. Rows are
undone with whole-row integer arithmetic where the PNG filter allows it, so a full-screen picture takes well under a
second. Pixels are straight (not premultiplied) RGBA, rows top to bottom.
"""
import struct
import zlib
from dataclasses import dataclass

_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_CHANNELS = 4
_COMPRESSION = 9
_COLOUR_CHANNELS = {2: 3, 6: 4}  # colour type: bytes per pixel; rsvg-convert writes type 2 for a picture without alpha


class PngError(ValueError):
    pass


@dataclass
class Image:
    width: int
    height: int
    pixels: bytearray  # width * height * 4 bytes, RGBA, top row first

    def row(self, y):
        stride = self.width * _CHANNELS
        return self.pixels[y * stride:(y + 1) * stride]

    def alpha(self):
        return self.pixels[3::_CHANNELS]


def blank(width, height):
    return Image(width, height, bytearray(width * height * _CHANNELS))


# Bytewise addition and subtraction modulo 256 over a whole row held as one big integer.

def _masks(length):
    return int.from_bytes(b"\x80" * length, "big"), int.from_bytes(b"\x7f" * length, "big")


def _add(a, b, high, low):
    return ((a & low) + (b & low)) ^ ((a ^ b) & high)


def _sub(a, b, high, low):
    return ((a | high) - (b & low)) ^ ((a ^ ~b) & high)


def _prefix_sum(row, bpp, high, low):
    """Each byte plus every byte a whole number of pixels to its left, modulo 256: the inverse of the Sub filter."""
    value = int.from_bytes(row, "big")
    shift = bpp * 8
    width_bits = len(row) * 8
    while shift < width_bits:
        value = _add(value, value >> shift, high, low)
        shift *= 2
    return value.to_bytes(len(row), "big")


def _unfilter_slow(kind, line, prior, bpp):
    out = bytearray(line)
    n = len(out)
    if kind == 3:
        for i in range(n):
            left = out[i - bpp] if i >= bpp else 0
            out[i] = (out[i] + ((left + prior[i]) >> 1)) & 255
        return out
    for i in range(n):
        a = out[i - bpp] if i >= bpp else 0
        b = prior[i]
        c = prior[i - bpp] if i >= bpp else 0
        p = a + b - c
        pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
        out[i] = (out[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    return out


def decode(data):
    if not data.startswith(_SIGNATURE):
        raise PngError("not a PNG file")
    pos, header, chunks = len(_SIGNATURE), None, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        elif kind == b"IEND":
            break
    if header is None:
        raise PngError("no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in _COLOUR_CHANNELS or interlace:
        raise PngError(f"only 8-bit non-interlaced RGB and RGBA are read (depth {depth}, colour type {colour})")
    bpp = _COLOUR_CHANNELS[colour]
    raw = zlib.decompress(b"".join(chunks))
    stride = width * bpp
    high, low = _masks(stride)
    pixels = bytearray(stride * height)
    prior = bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], raw[start + 1:start + 1 + stride]
        if kind == 0:
            row = line
        elif kind == 1:
            row = _prefix_sum(line, bpp, high, low)
        elif kind == 2:
            row = _add(int.from_bytes(line, "big"), int.from_bytes(prior, "big"), high, low).to_bytes(stride, "big")
        elif kind in (3, 4):
            row = bytes(_unfilter_slow(kind, line, prior, bpp))
        else:
            raise PngError(f"unknown row filter {kind}")
        pixels[y * stride:(y + 1) * stride] = row
        prior = row
    if bpp == 3:
        rgba = bytearray(b"\xff" * (width * height * _CHANNELS))
        for channel in range(3):
            rgba[channel::_CHANNELS] = pixels[channel::3]
        pixels = rgba
    return Image(width, height, pixels)


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def encode(image):
    """A PNG of the picture; each row takes whichever of no filter, Sub and Up leaves most zeros.
    The same picture always gives the same bytes."""
    stride = image.width * _CHANNELS
    high, low = _masks(stride)
    lines = []
    prior = 0
    for y in range(image.height):
        row = bytes(image.row(y))
        value = int.from_bytes(row, "big")
        candidates = (
            (0, row),
            (1, _sub(value, value >> (_CHANNELS * 8), high, low).to_bytes(stride, "big")),
            (2, _sub(value, prior, high, low).to_bytes(stride, "big")),
        )
        kind, best = min(candidates, key=lambda c: len(c[1]) - c[1].count(0))
        lines.append(bytes((kind,)) + best)
        prior = value
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, 6, 0, 0, 0)
    return (_SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(b"".join(lines), _COMPRESSION))
            + _chunk(b"IEND", b""))


def opaque_box(image):
    """(x, y, width, height) of the smallest box that holds every pixel with some alpha; None for an empty picture."""
    alpha = image.alpha()
    top, bottom, left, right = None, None, image.width, -1
    for y in range(image.height):
        line = alpha[y * image.width:(y + 1) * image.width]
        stripped = line.lstrip(b"\0")
        if not stripped:
            continue
        if top is None:
            top = y
        bottom = y
        left = min(left, image.width - len(stripped))
        right = max(right, len(line.rstrip(b"\0")) - 1)
    if top is None:
        return None
    return left, top, right - left + 1, bottom - top + 1


def crop(image, box):
    x, y, w, h = box
    out = blank(w, h)
    stride = image.width * _CHANNELS
    for row in range(h):
        start = (y + row) * stride + x * _CHANNELS
        out.pixels[row * w * _CHANNELS:(row + 1) * w * _CHANNELS] = image.pixels[start:start + w * _CHANNELS]
    return out


def paste(page, image, x, y):
    """Copies the picture into the page with its top-left pixel at (x, y)."""
    stride = page.width * _CHANNELS
    line = image.width * _CHANNELS
    for row in range(image.height):
        start = (y + row) * stride + x * _CHANNELS
        page.pixels[start:start + line] = image.pixels[row * line:(row + 1) * line]


def clean_alpha(image, threshold=128):
    """Every pixel becomes fully opaque or fully transparent black, so counting pixels or stencilling sees no halo."""
    table = bytes(255 if a >= threshold else 0 for a in range(256))
    mask = bytes(image.alpha()).translate(table)
    spread = bytearray(len(image.pixels))
    for channel in range(_CHANNELS):
        spread[channel::_CHANNELS] = mask
    kept = int.from_bytes(image.pixels, "big") & int.from_bytes(spread, "big")
    pixels = bytearray(kept.to_bytes(len(image.pixels), "big"))
    pixels[3::_CHANNELS] = mask
    return Image(image.width, image.height, pixels)
