"""Packing pictures tightly onto pages, and writing a skeleton's atlas text.

Packing is by shelves: the pictures, tallest first, fill rows of a page whose width is tried in a few steps around
the square root of their area; the smallest page wins. The same pictures always give the same pages.
"""
import math
from dataclasses import dataclass

from . import png

MAX_PAGE = 2048
PADDING = 2  # transparent pixels between pictures, so that filtering never mixes two of them


@dataclass(frozen=True)
class Place:
    name: str
    page: int
    x: int
    y: int
    width: int
    height: int


def _shelves(items, page_width, limit):
    """Places of (name, w, h) items in rows no wider than `page_width`, on pages of at most `limit` high."""
    places, page, x, y, row = [], 0, PADDING, PADDING, 0
    for name, w, h in items:
        if x + w + PADDING > page_width:
            x, y, row = PADDING, y + row + PADDING, 0
        if y + h + PADDING > limit:
            page, x, y, row = page + 1, PADDING, PADDING, 0
        places.append(Place(name, page, x, y, w, h))
        x += w + PADDING
        row = max(row, h)
    return places


def pack(sizes, limit=MAX_PAGE):
    """Places for {name: (width, height)} and the (width, height) of each page."""
    items = sorted(((n, w, h) for n, (w, h) in sizes.items()), key=lambda i: (-i[2], -i[1], i[0]))
    for name, w, h in items:
        if w + 2 * PADDING > limit or h + 2 * PADDING > limit:
            raise ValueError(f"{name} ({w} x {h}) does not fit on a page of {limit}")
    area = sum((w + PADDING) * (h + PADDING) for _, w, h in items)
    widest = max((w for _, w, _ in items), default=1) + 2 * PADDING
    best = None
    for step in range(6):
        width = min(limit, max(widest, math.ceil(math.sqrt(area) * (0.8 + 0.15 * step))))
        places = _shelves(items, width, limit)
        pages = _page_sizes(places)
        cost = (len(pages), sum(w * h for w, h in pages))
        if best is None or cost < best[0]:
            best = (cost, places, pages)
    return best[1], best[2]


def _page_sizes(places):
    sizes = {}
    for p in places:
        w, h = sizes.get(p.page, (0, 0))
        sizes[p.page] = (max(w, p.x + p.width + PADDING), max(h, p.y + p.height + PADDING))
    return [sizes[i] for i in sorted(sizes)]


def compose(places, pages, images):
    """The page pictures, from {name: png.Image}."""
    out = [png.blank(w, h) for w, h in pages]
    for p in places:
        png.paste(out[p.page], images[p.name], p.x, p.y)
    return out
