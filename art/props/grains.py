"""Rice, pasta and noodles, and the soft things of the pantry: many small shapes from seeded loops, the same every time."""
import math
import random

from kit.brush import (
    TOMATO,
    WHITE,
    YOLK,
    at,
    box,
    centred,
    darker,
    flat,
    gleam,
    lighter,
    limb,
    line,
    oval,
    polar,
    pool,
    puff,
    puddle,
    scatter,
    shadow,
    solid,
    CHAR,
    mix,
)
from props.common import check, glaze
from props.cuts import cube, heap, pile_shadow

RICE_COLOURS = {
    "raw": "#f4efe2",
    "cooked": "#fffdf6",
    "fried": "#f5c46a",
    "yellow": "#ffd84a",
    "curry": "#f2b03a",
    "burnt": "#8a5a3a",
}
PASTA_RAW, PASTA_COOKED = "#f7d36a", "#ffe7a0"
SAUCES = {"tomato": TOMATO, "pepper": "#7a4a32", "cream": "#fff2d6", "curry": "#f0a530"}


def _grains(seed, count, rx, ry, colour, length=12, width=5.5):
    """Rice grains: little ovals at seeded places and angles over an oval, darker ones under lighter ones."""
    back = mix(colour, "#c8a070", 0.45)
    grains = []
    for x, y, turn in scatter(seed, count, rx, ry):
        grains.append(
            (
                y,
                at(
                    x,
                    y,
                    flat(oval(0, 0, length / 2 + 1, width / 2 + 1), back)
                    + flat(oval(-0.6, -0.6, length / 2, width / 2), colour),
                    turn=turn,
                ),
            )
        )
    return "".join(svg for _, svg in sorted(grains))


def rice(state="cooked", shape="mound", extras=True):
    """Rice: "raw", "cooked" (white), "fried" (golden), "yellow" (turmeric), "curry", "burnt"; a loose "mound" (about
    230 x 150) or a moulded "dome". Fried rice carries peas, carrot and egg unless `extras` is off."""
    check("rice", state, tuple(RICE_COLOURS))
    check("rice shape", shape, ("mound", "dome"))
    colour = RICE_COLOURS[state]
    outline = puff(110, 66, 26) if shape == "mound" else "M-90 30Q-96 -70 0 -70T90 30Q0 46 -90 30Z"
    base = mix(colour, "#e0c090", 0.35) if state != "burnt" else CHAR
    bits = ""
    if state == "fried" and extras:
        rng = random.Random(61)
        for i in range(22):
            x, y = rng.uniform(-80, 80), rng.uniform(-44, 36)
            bits += at(
                x,
                y,
                [
                    solid(oval(0, 0, 6), "#6cc444", depth=2, edge=2),
                    solid(box(-5, -5, 10, 10, 3), "#ff8a2a", depth=2, edge=2),
                    solid(puddle(8, 6, i, 0.3), YOLK, depth=2, edge=2),
                ][i % 3],
            )
    if state == "burnt":
        bits = "".join(flat(oval(x, y, 10, 7), CHAR, 0.6) for x, y, _ in scatter(62, 10, 80, 40))
    grains = _grains(60, 300 if shape == "mound" else 220, 104, 62, colour)
    return centred(
        at(8, 50, shadow(oval(0, 0, 110, 20)))
        + solid(outline, base, grains + bits + gleam("M-60 -30q20 -20 50 -24", 6), depth=4),
        250,
        176,
    )


def _tangle(seed, count, rx, ry, colour, width):
    """Cooked strands of pasta: loose curls drawn through seeded points, each with its own outline."""
    rng = random.Random(seed)
    strands = ""
    for _ in range(count):
        x, y = rng.uniform(-rx, rx) * 0.7, rng.uniform(-ry, ry) * 0.7
        a = rng.uniform(0, 360)
        points = [
            (
                x + math.cos(math.radians(a + t * 50)) * rx * 0.45 * (1 + t * 0.2),
                y + math.sin(math.radians(a + t * 50)) * ry * 0.45,
            )
            for t in range(5)
        ]
        path = f"M{points[0][0]:.0f} {points[0][1]:.0f}" + "".join(
            f"Q{p[0]:.0f} {p[1]:.0f} {(p[0] + q[0]) / 2:.0f} {(p[1] + q[1]) / 2:.0f}"
            for p, q in zip(points, points[1:])
        )
        strands += limb(path, colour, width)
    return strands


def spaghetti(state="cooked", sauce=None):
    """Spaghetti: a "raw" bundle of straight sticks (about 300 x 60) or a "cooked" swirl (about 240 x 170); a sauce
    ("tomato", "pepper", "cream") pours over the swirl, the tomato one with bits of meat."""
    check("spaghetti", state, ("raw", "cooked"))
    if state == "raw":
        sticks = "".join(line(f"M-150 {y:g}L150 {y * .5:g}", darker(PASTA_RAW, 0.12), 2) for y in range(-16, 18, 5))
        ends = "".join(
            flat(oval(x, y, 2.5), lighter(PASTA_RAW, 0.4)) for y in range(-16, 18, 5) for x in (-148, 148 - abs(y) * 0)
        )
        bundle = solid(
            "M-150 -20L150 -10V10L-150 20Z", PASTA_RAW, sticks + gleam("M-130 -10L120 -4", 4), depth=3, edge=3
        )
        band = solid(box(-20, -20, 40, 40, 10), TOMATO, gleam("M-12 -10h14", 4), depth=3, edge=3)
        return centred(at(4, 18, shadow("M-150 -6L150 0V10L-150 14Z")) + bundle + ends + band, 320, 70)
    nest = _tangle(63, 40, 84, 52, darker(PASTA_COOKED, 0.08), 5.5) + _tangle(73, 30, 70, 42, PASTA_COOKED, 5.5)
    body = (
        at(8, 40, shadow(oval(0, 0, 104, 22))) + solid(oval(0, 0, 92, 56), darker(PASTA_COOKED, 0.18), depth=0) + nest
    )
    return centred(body + (_sauce_on_top(sauce) if sauce else ""), 276, 150, (0.49, 0.52))


def _sauce_on_top(kind):
    check("sauce", kind, tuple(SAUCES))
    colour = SAUCES[kind]
    top = solid(
        puff(70, 46, 9), colour, flat(puff(50, 30, 7), lighter(colour, 0.15), 0.6) + glaze(60, 38), depth=6, edge=3
    )
    if kind == "tomato":
        top += "".join(
            at(x, y, solid(puddle(7, 6, int(x * 7 + y), 0.35), "#8a3a2a", depth=2, edge=2))
            for x, y, _ in scatter(64, 9, 40, 22)
        )
    if kind == "pepper":
        top += "".join(flat(oval(x, y, 2.2), CHAR) for x, y, _ in scatter(65, 26, 50, 30))
    return at(0, -12, top)


def macaroni(state="cooked", sauce=None):
    """Macaroni elbows: a "raw" handful (pale and ridged) or "cooked"; a sauce colours them and adds its shine."""
    check("macaroni", state, ("raw", "cooked"))
    colour = PASTA_RAW if state == "raw" else PASTA_COOKED
    if sauce:
        colour = mix(colour, SAUCES[check("sauce", sauce, tuple(SAUCES))], 0.6)
    elbow = solid(
        "M-16 -8A18 18 0 0 1 16 -8L10 2A10 10 0 0 0 -10 2Z",
        colour,
        line("M-12 -4A14 14 0 0 1 12 -4", darker(colour, 0.15), 2) + gleam("M-8 -10q8 -4 14 0", 3),
        depth=3,
        edge=2.5,
    )
    hole = flat(oval(-13, -3, 4, 3), darker(colour, 0.35))
    return centred(pile_shadow(60, 28) + heap(66 if state == "raw" else 67, elbow + hole, 22, 56, 34), 170, 120)


def noodles(state="raw"):
    """Egg noodles in a nest: "raw" pale yellow, "fried" golden and crisp, "burnt" dark; about 180 px."""
    check("noodles", state, ("raw", "fried", "burnt"))
    colour = {"raw": "#ffe49a", "fried": "#f0a83a", "burnt": "#7a4a2a"}[state]
    wavy = []
    rng = random.Random(68)
    for i in range(60):
        r, a = 66 * rng.random() ** 0.5, rng.uniform(0, 360)
        x, y = polar(r, a, 1, 0.8)
        wavy.append(at(x, y, limb("M-30 0q8 -8 15 0t15 0t15 0t15 0", colour, 4), turn=rng.uniform(0, 180)))
    return centred(
        at(6, 60, shadow(oval(0, 0, 80, 16))) + solid(oval(0, 0, 80, 64), darker(colour, 0.2), "".join(wavy), depth=0),
        190,
        170,
    )


def flour(shape="pile"):
    """Flour: a soft white "pile" (about 160 x 100) or a "dusting" of scattered specks."""
    check("flour", shape, ("pile", "dusting"))
    if shape == "dusting":
        return centred("".join(flat(oval(x, y, 3), WHITE, 0.8) for x, y, _ in scatter(69, 60, 70, 46)), 160, 110)
    return centred(
        at(6, 30, shadow(oval(0, 0, 70, 12)))
        + solid("M-70 30Q-30 -50 0 -50T70 30Q0 40 -70 30Z", WHITE, flat(oval(-20, -10, 14, 8), "#f4f0ff"), depth=4),
        160,
        110,
        (0.5, 0.53),
    )


def cream(shape="swirl"):
    """Whipped cream: a "swirl" for the top of a drink (about 110 x 100) or a "dollop"."""
    check("cream", shape, ("swirl", "dollop"))
    if shape == "dollop":
        return centred(solid(puff(40, 26, 7), WHITE, gleam("M-20 -10q8 -10 20 -10", 4), depth=4), 100, 80)
    tiers = "".join(at(0, y, solid(puff(w, 16, 6), WHITE, depth=3, edge=3)) for y, w in ((24, 50), (4, 40), (-16, 28)))
    return centred(tiers + solid("M-8 -26Q0 -50 6 -34Z", WHITE, depth=2, edge=3), 120, 110)


def cheese(cut="wedge"):
    """Cheese: a yellow "wedge" with holes (about 150 x 110) or "grated" strands."""
    check("cheese", cut, ("wedge", "grated"))
    yellow = "#ffd84a"
    if cut == "grated":
        return centred(pile_shadow(50, 22) + heap(70, limb("M-12 0q12 -6 24 0", yellow, 4), 26, 44, 26), 140, 100)
    top = "M-70 10L60 -40L70 10Z"
    side = "M-70 10H70V40H-70Z"
    holes = "".join(flat(oval(x, y, r), darker(yellow, 0.2)) for x, y, r in ((-30, 26, 7), (20, 22, 6), (44, 32, 4)))
    return centred(
        solid(side, darker(yellow, 0.08), holes, depth=3)
        + solid(top, yellow, flat(oval(30, -4, 6, 4), darker(yellow, 0.2)), depth=3),
        160,
        110,
        (0.5, 0.6),
    )


def ice(shape="cube"):
    """Ice: one clear "cube" (about 60 px) or "crushed" ice."""
    check("ice", shape, ("cube", "crushed"))
    cube_ = solid(
        box(-24, -24, 48, 48, 10),
        "#dff6ff",
        gleam("M-14 -12q4 -8 12 -8", 5) + flat(box(-12, 4, 20, 10, 4), WHITE, 0.6),
        depth=5,
    )
    if shape == "cube":
        return centred(cube_, 70, 70)
    return centred(heap(71, at(0, 0, cube_, scale=0.4), 16, 40, 24), 120, 90)


def curry_sauce():
    """A glossy pool of golden curry, about 200 x 140, with chunks a child can name: carrot, potato, onion and peas,
    each half sunk in the sauce and shining with it."""
    colour = SAUCES["curry"]
    edge = puddle(90, 58, 9, 0.2)
    carrot = cube(23, "#ff8a2a", "cooked", 1)
    potato = cube(24, "#f8df96", "raw", 2)
    onion = solid("M-15 5q2 -18 18 -20q-8 10 -2 22q-8 3 -16 -2Z", "#f5e2d2", gleam("M-8 -3q3 -6 8 -9", 2.5), depth=2,
                  edge=2.5)
    pea = solid(oval(0, 0, 7), "#58b957", gleam("M-3 -3l3 -1.5", 2.5), depth=2, edge=2.2)
    chunks = [(carrot, -46, -8, 12), (potato, -12, 16, -8), (carrot, 26, -16, -20), (potato, 50, 12, 14),
              (onion, -52, 26, 30), (onion, 4, -30, -40), (potato, -30, -30, 20)]
    peas = [(pea, x, y, 0) for x, y in ((6, -4), (30, 30), (-70, 2), (-8, 40), (56, -26))]
    # Each piece sits in the sauce, with the sauce darker round its foot.
    seats = "".join(flat(oval(x + 3, y + 6, 16, 10), darker(colour, 0.25), 0.35) for _, x, y, _ in chunks + peas)
    pieces = "".join(at(x, y, part, turn=turn) for part, x, y, turn in chunks + peas)
    body = pool(edge, colour, 96, 62, middle=0.45, rim=0.15) + seats + pieces + glaze(80, 50)
    return centred(at(6, 8, shadow(edge)) + solid(edge, colour, body, depth=0, edge=4), 210, 150)


def sauce_pool(kind="tomato"):
    """A plain glossy pool of sauce, about 180 x 120: "tomato", "pepper", "cream", "curry"."""
    check("sauce", kind, tuple(SAUCES))
    return centred(solid(puddle(80, 50, 10, 0.2), SAUCES[kind], glaze(70, 44), depth=4), 190, 130)
