"""What rewards look like: the rolled recipe scroll that flies into the book, the glow behind it, the wooden
mallet that smashes the piggy bank, rays of light, and the pieces of a broken pig."""
from kit.brush import (CREAM, TOMATO, WOOD, YOLK, at, box, centred, darker, flat, gleam, line, lighter, oval, polar,
                       solid, soft, star)
from props import pigs


def scroll():
    """A rolled recipe with a red ribbon, about 170 x 110, anchored at its middle."""
    paper = solid(box(-62, -34, 124, 68, 10), CREAM, "".join(line(f"M-40 {y}h{80 - abs(y)}", darker(CREAM, 0.25), 4)
                                                           for y in (-14, 0, 14)), depth=4)
    rolls = "".join(solid(box(x - 12, -44, 24, 88, 12), lighter(WOOD, 0.45), gleam(f"M{x - 4} -34v30", 4), depth=3)
                    for x in (-66, 66))
    ribbon = solid("M-8 -40h16v80h-16Z", TOMATO, depth=2, edge=3) + solid("M0 30l-14 26l14 -8l14 8Z", TOMATO, depth=2,
                                                                             edge=3)
    return centred(paper + rolls + ribbon + flat(star(12, 5), YOLK), 190, 140)


def glow(radius=110, colour="#fff2a8"):
    """A soft round glow that a reward sits in."""
    return centred(soft(oval(0, 0, radius), colour, 0.9, 0.85), 2 * radius + 10, 2 * radius + 10)


def rays(radius=330, count=14):
    """Rays of warm light round a middle, to turn slowly behind a reward."""
    art = ""
    for i in range(count):
        a = 360 * i / count
        p1, p2 = polar(radius, a - 6), polar(radius, a + 6)
        art += flat(f"M0 0L{p1[0]:.1f} {p1[1]:.1f}L{p2[0]:.1f} {p2[1]:.1f}Z", "#fff4b8", 0.55 if i % 2 else 0.35)
    return centred(soft(oval(0, 0, radius * 0.5), "#fffbe0", 0.9, 0.9) + art, 2 * radius + 20, 2 * radius + 20)


def mallet():
    """A big wooden mallet, head at the origin and the handle running down to the right, about 300 x 300."""
    head = solid(box(-70, -44, 140, 88, 30), "#c8763e", line("M-40 -44v88M40 -44v88", darker("#c8763e", 0.25), 6)
                 + gleam("M-52 -28q20 -10 40 -10", 6), depth=8)
    handle = solid("M-10 30l150 150l-20 20l-150 -150Z", WOOD, gleam("M0 40l120 120", 4), depth=4)
    return centred(handle + head + solid(oval(132, 186, 16), TOMATO, depth=3), 420, 420, anchor=(0.33, 0.33))


def crack(heavy):
    """The zigzag cracks that a blow leaves on the pig."""
    path = "M-20 -60l14 22l-12 16l16 20l-10 18"
    if heavy:
        path += "M30 -50l-10 20l14 14l-8 22M-60 0l18 6l8 18"
    return centred(line(path, darker(pigs.PIG_PINK, 0.6), 6), 240, 240, anchor=(0.5, 0.55))


def pig_half(side, level=3):
    """One half of the broken pig: the pig's picture cut down the middle, its edge jagged."""
    whole = pigs.pig(level)
    jag = "M0 -130l12 24l-14 22l16 22l-14 24l14 22l-12 24l10 22" + (
        "L200 130L200 -130Z" if side > 0 else "L-200 130L-200 -130Z")
    clip = f'<clipPath id="half{side}"><path d="{jag}"/></clipPath>'
    ax, ay = whole.anchor[0] * whole.width, whole.anchor[1] * whole.height
    art = clip + f'<g clip-path="url(#half{side})">' + at(-ax, -ay, whole.svg) + "</g>"
    return centred(art, whole.width, whole.height, anchor=whole.anchor)


def coin_pile():
    coins = "".join(at(x, y, solid(oval(0, 0, 22, 10), pigs.GOLD, depth=3, edge=3))
                    for x, y in ((-60, 20), (-30, 24), (0, 22), (30, 24), (60, 20), (-44, 8), (-14, 10), (16, 10),
                                 (46, 8), (-28, -4), (2, -4), (30, -4), (-12, -16), (16, -16)))
    return centred(coins, 200, 90)
