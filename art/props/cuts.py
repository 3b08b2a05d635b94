"""The shapes that vegetables and fruit share once a knife has been at them: round slices, wedges, heaps of pieces."""
import random

from kit.brush import CHAR, at, box, darker, flat, gleam, lighter, line, mix, oval, polar, shadow, solid
from props.common import char_spots, check

VEG_STATES = ("raw", "cooked", "burnt")


def veg_colour(colour, state):
    """A vegetable's colour when stir-fried: deeper and glossier when cooked, browned and dark when burnt."""
    check("vegetable", state, VEG_STATES)
    if state == "cooked":
        return darker(colour, 0.14)
    if state == "burnt":
        return mix(darker(colour, 0.3), CHAR, 0.55)
    return colour


def cooked_extras(state, seed, rx, ry):
    """What heat adds on top of a piece: a shine when cooked, scorch marks when burnt."""
    if state == "cooked":
        return gleam(f"M{-rx * .5:g} {-ry * .4:g}q{rx * .2:g} {-ry * .3:g} {rx * .5:g} {-ry * .3:g}", 4)
    if state == "burnt":
        return char_spots(seed, rx, ry, 3, 0.35)
    return ""


def round_slice(radius, rind, flesh, pattern="", rind_width=6, depth=4):
    """A disc cut across a round food: a rind of one colour round the flesh, the pattern (seeds, rays) on top."""
    return solid(
        oval(0, 0, radius),
        rind,
        flat(oval(0, 0, radius - rind_width), flesh)
        + pattern
        + gleam(
            f"M{-radius * .6:g} {-radius * .35:g}q{radius * .2:g} {-radius * .4:g} {radius * .6:g} {-radius * .45:g}", 5
        ),
        depth=depth,
    )


def wedge(radius, rind, flesh, pattern="", spread=0, rind_width=7):
    """A half-moon cut from a round food, cut face up and rind along the curve: pieces of orange, tomato, melon.

    `pattern` is drawn on the flesh, round the middle of the cut edge; `spread` (degrees) fans segment lines out."""
    outer = f"M{-radius:g} 0A{radius:g} {radius:g} 0 0 0 {radius:g} 0Z"
    inner = (
        f"M{-radius + rind_width:g} 0A{radius - rind_width:g} {radius - rind_width:g} 0 0 0 {radius - rind_width:g} 0Z"
    )
    fans = (
        "".join(
            line(
                f"M0 -2L{polar(radius - rind_width - 3, a)[0]:.1f} {polar(radius - rind_width - 3, a)[1]:.1f}",
                lighter(flesh, 0.5),
                3,
            )
            for a in range(30, 151, 30)
        )
        if spread
        else ""
    )
    return solid(
        outer, rind, flat(inner, flesh) + fans + pattern + gleam(f"M{-radius * .7:g} 5h{radius * .5:g}", 4), depth=4
    )


def heap(seed, piece, count, rx, ry, size=1.0):
    """`count` copies of a piece lying in a loose pile, turned at random, the same for the same seed."""
    rng = random.Random(seed)
    placed = []
    for i in range(count):
        r = (i / max(1, count - 1)) ** 0.5
        x, y = polar(r, rng.uniform(0, 360), rx, ry)
        placed.append((y, at(x, y, piece, turn=rng.uniform(-180, 180), scale=size * rng.uniform(0.9, 1.1))))
    return "".join(svg for _, svg in sorted(placed))


def cube(size, colour, state="raw", seed=0):
    """A diced piece seen from above at a slant: a top face and a darker side."""
    c = veg_colour(colour, state)
    return solid(box(-size / 2, -size / 2, size, size, size * 0.22), darker(c, 0.15), depth=3, edge=3) + solid(
        box(-size / 2 - 2, -size / 2 - 5, size - 2, size - 4, size * 0.22),
        lighter(c, 0.15) if state == "raw" else c,
        cooked_extras(state, seed, size / 2, size / 2),
        depth=0,
        edge=2.5,
    )


def stick(length, width, colour, state="raw", seed=0):
    """A long thin piece: a stick of carrot or cucumber, a strip of pepper."""
    c = veg_colour(colour, state)
    return solid(
        box(-length / 2, -width / 2, length, width, width / 2),
        c,
        flat(box(-length / 2 + 4, -width / 2 + 2, length - 8, width * 0.3, width * 0.15), lighter(c, 0.35), 0.7)
        + cooked_extras(state, seed, length / 2, width / 2),
        depth=3,
        edge=3,
    )


def pile_shadow(rx, ry):
    """The shadow under a heap of pieces, a little smaller than the heap so that it shows only at the lower right."""
    return at(8, 12, shadow(oval(0, 0, rx * 0.85, ry * 0.75)))
