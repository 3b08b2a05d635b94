"""Bitmap fonts: glyphs of a system font rasterised by rsvg-convert in the house style, packed on one page.

"fonts/textnum.fnt" gets its page "fonts/textnum.png": a font's page shares its base name. The text file lists, for
each character, its place on the page, where it sits against the line's top and how far the pen moves.
"""
import functools
import hashlib
import pathlib
from xml.sax.saxutils import escape

from . import atlas, png
from . import picture as pictures
from .drawing import Drawing
from .job import Job
from .origin import BakeError, here

FAMILY = "WenQuanYi Micro Hei"
_PAD = 0.3  # room around a glyph while it is drawn, in font sizes


def glyph(char, size, fill, edge, edge_width):
    """The drawing of one character, its baseline at 1.0 size from the top of a padded box."""
    pad = size * _PAD
    text = (f'<text x="{pad:g}" y="{pad + size:g}" font-family="{FAMILY}" font-size="{size}" font-weight="bold" '
            f'fill="{fill}" stroke="{edge}" stroke-width="{edge_width}" stroke-linejoin="round" '
            f'paint-order="stroke">{escape(char)}</text>')
    return Drawing(text, size * (1 + 2 * _PAD), size * (1.3 + 2 * _PAD), anchor=(0, 0))


class BitmapFont:
    """A bitmap font of `chars` at `size` px: white-hot fill, a coloured edge. Digits share one advance, so a
    counting number does not wobble."""

    def __init__(self, path, chars, size=48, fill="#fffdf8", edge="#c0503a", edge_width=8, spacing=2):
        self.origin = here()
        if not path.endswith(".fnt"):
            raise BakeError(self.origin, f"{path}: a bitmap font is a .fnt file")
        if len(set(chars)) != len(chars):
            raise BakeError(self.origin, f"{path}: a character is listed twice")
        self.path, self.chars, self.size = path, chars, size
        self.fill, self.edge, self.edge_width, self.spacing = fill, edge, edge_width, spacing

    @property
    def page(self):
        return str(pathlib.PurePosixPath(self.path).with_suffix(".png"))

    def jobs(self):
        key = hashlib.sha256(repr(vars(self)).encode()).hexdigest()
        return [Job(outputs=(self.path, self.page), make=functools.partial(_write_font, self), origin=self.origin,
                    key=key)]


def _write_font(font, pack):
    images, crops = {}, {}
    for char in font.chars:
        data, crops[char] = pictures.render(glyph(char, font.size, font.fill, font.edge, font.edge_width),
                                            origin=font.origin)
        images[char] = png.decode(data)
    places, pages = atlas.pack({c: (im.width, im.height) for c, im in images.items()}, limit=1024)
    if len(pages) != 1:
        raise BakeError(font.origin, f"{font.path}: the glyphs do not fit one page")
    pad = font.size * _PAD
    line_top = pad - font.size * 0.1  # the line's top lies a little above the tallest capital
    digit_advance = max((crops[c].width for c in font.chars if c.isdigit()), default=0) + font.spacing
    lines = [f'info face="{pathlib.PurePosixPath(font.path).stem}" size={font.size} bold=1 italic=0 charset="" '
             f'unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing={atlas.PADDING},{atlas.PADDING}',
             f"common lineHeight={round(font.size * 1.3)} base={round(pad + font.size - line_top)} "
             f"scaleW={pages[0][0]} scaleH={pages[0][1]} pages=1 packed=0",
             f'page id=0 file="{pathlib.PurePosixPath(font.page).name}"', f"chars count={len(font.chars)}"]
    for p in sorted(places, key=lambda p: ord(p.name)):
        crop = crops[p.name]
        advance = digit_advance if p.name.isdigit() else crop.width + font.spacing
        offset_x = (advance - font.spacing - crop.width) // 2 if p.name.isdigit() else 0
        lines.append(f"char id={ord(p.name)} x={p.x} y={p.y} width={p.width} height={p.height} "
                     f"xoffset={offset_x} yoffset={round(crop.y - line_top)} xadvance={advance} page=0 chnl=15")
    target = pathlib.Path(pack) / font.path
    target.parent.mkdir(parents=True, exist_ok=True)
    (pathlib.Path(pack) / font.page).write_bytes(png.encode(atlas.compose(places, pages, images)[0]))
    target.write_text("\n".join(lines) + "\n")
