"""The calm grounds that each dish family cooks on, wide enough for every sideways shift of a layout.

A layout is 1363 x 768 and slides up to 300 px either way, so a ground is 1963 wide; its anchor is its middle.
"""
import random

from kit.brush import MINT, WHITE, at, clipped, box, centred, darker, flat, lighter, line, oval
from props.common import check

WIDTH, HEIGHT = 1363 + 2 * 300, 768
FAMILIES = ("steak", "rice", "pasta", "barbecue", "salad", "soup", "drink")


def _gingham(back, band, square=96, opacity=0.24):
    """A checked cloth: bands of a paler tone both ways, the crossings doubly pale."""
    half = square / 2
    return (
        flat(f"M0 0h{WIDTH}v{HEIGHT}H0Z", back)
        + "".join(flat(f"M{x} 0h{half:g}v{HEIGHT}h{-half:g}Z", band, opacity) for x in range(0, WIDTH, square))
        + "".join(flat(f"M0 {y}h{WIDTH}v{half:g}H0Z", band, opacity) for y in range(0, HEIGHT, square))
    )


def _planks(colour, height=128, seed=91):
    """Wooden planks laid across, each its own tone, with grain lines and nail heads."""
    rng = random.Random(seed)
    parts = ""
    for y in range(0, HEIGHT, height):
        tone = lighter(colour, rng.uniform(0, 0.12)) if rng.random() < 0.5 else darker(colour, rng.uniform(0, 0.06))
        parts += flat(f"M0 {y}h{WIDTH}v{height}H0Z", tone) + line(f"M0 {y}h{WIDTH}", darker(colour, 0.3), 4)
        for _ in range(5):
            gx, gy = rng.uniform(0, WIDTH), y + rng.uniform(24, height - 24)
            parts += line(f"M{gx:.0f} {gy:.0f}q120 -10 240 0t240 0", darker(colour, 0.12), 3, 0.8)
        seam = rng.uniform(200, 700)
        while seam < WIDTH:
            parts += line(f"M{seam:.0f} {y}v{height}", darker(colour, 0.25), 3)
            parts += "".join(
                flat(oval(seam + dx, y + dy, 5), darker(colour, 0.35)) for dx in (-14, 14) for dy in (18, height - 18)
            )
            seam += rng.uniform(500, 800)
    return parts


def _tiles(back, grout, size=128, accent=None):
    """Square tiles with rounded corners on a grout of `grout`, every few of them in an accent colour."""
    parts = flat(f"M0 0h{WIDTH}v{HEIGHT}H0Z", grout)
    for i, x in enumerate(range(0, WIDTH, size)):
        for j, y in enumerate(range(0, HEIGHT, size)):
            colour = accent if accent and (i * 3 + j * 5) % 7 == 0 else back
            parts += flat(box(x + 4, y + 4, size - 8, size - 8, 14), colour)
            parts += flat(box(x + 14, y + 12, size * 0.4, 10, 5), WHITE, 0.35)
    return parts


def _mat(colour):
    """A woven bamboo mat: narrow slats across, bound by threads down."""
    parts = flat(f"M0 0h{WIDTH}v{HEIGHT}H0Z", colour)
    parts += "".join(
        line(f"M0 {y}h{WIDTH}", darker(colour, 0.12), 4) + line(f"M0 {y + 8}h{WIDTH}", lighter(colour, 0.3), 3, 0.7)
        for y in range(0, HEIGHT, 32)
    )
    parts += "".join(line(f"M{x} 0v{HEIGHT}", darker(colour, 0.25), 5, 0.6) for x in range(60, WIDTH, 280))
    return parts


def _stripes(back, stripe, width=120):
    """A summer cloth of broad soft stripes, with dots along the pale ones."""
    parts = flat(f"M0 0h{WIDTH}v{HEIGHT}H0Z", back)
    parts += "".join(
        flat(f"M{x} 0h{width / 2:g}v{HEIGHT}h{-width / 2:g}Z", stripe, 0.55) for x in range(0, WIDTH, width)
    )
    parts += "".join(
        flat(oval(x + width * 0.75, y, 6), WHITE, 0.5) for x in range(0, WIDTH, width) for y in range(30, HEIGHT, 60)
    )
    return parts


def ground(family):
    """The ground of a dish family, 1963 x 768: "steak" mint cloth, "rice" bamboo mat, "pasta" red gingham,
    "barbecue" wooden deck, "salad" green tiles, "soup" blue tiles, "drink" striped cloth."""
    check("ground", family, FAMILIES)
    art = {
        "steak": lambda: _gingham(MINT, WHITE),
        "rice": lambda: _mat("#f0d79a"),
        "pasta": lambda: _gingham("#ffe9df", "#f28b7a", opacity=0.32),
        "barbecue": lambda: _planks("#d9a46a"),
        "salad": lambda: _tiles("#dff3c8", "#c5e2aa", accent="#f7fbe8"),
        "soup": lambda: _tiles("#d4eef8", "#b5dcec", accent="#f0fafd"),
        "drink": lambda: _stripes("#fff2c8", "#ffc9d6"),
    }[family]()
    return centred(at(-WIDTH / 2, -HEIGHT / 2, clipped(f"M0 0h{WIDTH}v{HEIGHT}H0Z", art)), WIDTH, HEIGHT)
