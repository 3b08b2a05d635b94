"""Fruit: whole, peeled, and in the slices, wedges and pieces that salads, kebabs and drinks are made of."""
import math

from kit.brush import (
    CREAM,
    INK,
    LEAF,
    LIME,
    WHITE,
    YOLK,
    around,
    at,
    blob,
    box,
    centred,
    darker,
    flat,
    gleam,
    lighter,
    limb,
    line,
    oval,
    scatter,
    shadow,
    solid,
)
from props.common import check, seeds
from props.cuts import cube, heap, pile_shadow, round_slice, wedge
from props.vegetables import STEM

ORANGE, LEMON, GRAPEFRUIT, POMELO_FLESH = "#ffa024", "#ffe04a", "#ffb27a", "#ff8f8a"
APPLE, STRAWBERRY, BANANA, KIWI_SKIN = "#ee3b3b", "#f03a4a", "#ffe066", "#a9794a"
PINEAPPLE_SKIN, PINEAPPLE_FLESH, WATERMELON, MANGO, GRAPE = "#e8a53a", "#ffe15a", "#4caf50", "#ffb22e", "#9a5fd0"


def _citrus(name, skin, flesh, cut, radius=56, spokes=8):
    """Oranges, lemons and grapefruit share their look: a dimpled skin whole, spokes of segments when cut."""
    check(name, cut, ("whole", "slices", "pieces"))
    rind = darker(skin, 0.05)
    half = radius * 0.66 * math.tan(math.pi / spokes) * 0.78
    segment = flat(
        f"M5 -2L{radius * .66:.0f} -{half:.0f}Q{radius * .74:.0f} 0 {radius * .66:.0f} {half:.0f}L5 2Z", flesh
    )
    spokes_ = (
        flat(oval(0, 0, radius * 0.74), lighter(flesh, 0.7))
        + around(spokes, segment)
        + flat(oval(0, 0, radius * 0.08), lighter(flesh, 0.7))
    )
    if cut == "whole":
        pores = "".join(
            flat(oval(x, y, 2.2), darker(skin, 0.15), 0.6)
            for x, y, _ in scatter(len(name), 26, radius * 0.8, radius * 0.8)
        )
        return centred(
            at(6, radius * 0.86, shadow(oval(0, 0, radius * 0.9, radius * 0.22)))
            + solid(
                oval(0, 0, radius),
                skin,
                pores
                + gleam(
                    f"M{-radius * .6:g} {-radius * .3:g}q{radius * .15:g} {-radius * .4:g} {radius * .55:g} {-radius * .5:g}",
                    8,
                ),
            )
            + solid("M0 -50q10 -12 24 -10q-8 14 -24 10Z", LEAF, depth=2, edge=2.5),
            radius * 2 + 30,
            radius * 2 + 30,
        )
    if cut == "slices":
        return centred(
            round_slice(radius * 0.9, rind, lighter(flesh, 0.7), spokes_, rind_width=radius * 0.1),
            radius * 2 + 10,
            radius * 2 + 10,
        )
    piece = wedge(radius * 0.8, rind, flesh, spread=30, rind_width=radius * 0.1)
    return centred(
        at(-radius * 0.3, -radius * 0.2, piece, turn=-20) + at(radius * 0.35, radius * 0.1, piece, turn=25),
        radius * 2 + 40,
        radius * 1.75,
        (0.5, 0.38),
    )


def orange(cut="whole"):
    """An orange, about 140 px: "whole", "slices" (a wheel), "pieces" (wedges)."""
    return _citrus("orange", ORANGE, ORANGE, cut)


def lemon(cut="whole"):
    """A lemon, about 120 px: "whole", "slices", "pieces"."""
    if cut == "whole":
        body = blob((-60, 0), (-40, -40), (40, -40), (60, 0), (40, 40), (-40, 40))
        tips = solid(oval(-60, 0, 10, 8), LEMON, depth=2, edge=3) + solid(oval(60, 0, 10, 8), LEMON, depth=2, edge=3)
        return centred(
            at(6, 36, shadow(oval(0, 0, 56, 10))) + tips + solid(body, LEMON, gleam("M-40 -16q14 -18 40 -20")), 150, 110
        )
    return _citrus("lemon", LEMON, "#fff07a", cut, 48)


def grapefruit(cut="whole"):
    """A pink grapefruit (also the pomelo of the salads), about 160 px: "whole", "slices", "pieces", or "segments"
    peeled and ready for a salad."""
    if cut == "segments":
        segment = "M-40 -6Q0 -34 40 -6Q20 16 0 16T-40 -6Z"
        pulp = "".join(line(f"M{x} -10l{x * .1:g} 18", lighter(POMELO_FLESH, 0.4), 3, 0.7) for x in range(-28, 32, 10))
        piece = solid(segment, POMELO_FLESH, pulp + gleam("M-24 -12q20 -12 40 -4", 4), depth=3, edge=3)
        return centred(heap(41, piece, 5, 34, 24), 160, 120)
    return _citrus("grapefruit", "#ffcf5a", POMELO_FLESH, cut, 64, 10)


def apple(cut="whole"):
    """A red apple, about 130 px: "whole" with stalk and leaf, "slices" (crescents with seeds), "diced"."""
    check("apple", cut, ("whole", "slices", "diced"))
    if cut == "whole":
        body = blob((0, -40), (40, -56), (62, -10), (46, 46), (0, 56), (-46, 46), (-62, -10), (-40, -56))
        return centred(
            at(6, 52, shadow(oval(0, 0, 54, 10)))
            + solid(body, APPLE, gleam("M-40 -20q6 -22 26 -28"))
            + limb("M0 -40q0 -18 6 -26", "#8a5a3a", 6)
            + solid("M6 -56q18 -20 36 -10q-16 18 -36 10Z", LEAF, depth=2, edge=3),
            136,
            150,
            (0.5, 0.53),
        )
    if cut == "slices":
        piece = solid(
            "M-40 0Q0 -40 40 0Q0 16 -40 0Z",
            APPLE,
            flat("M-34 0Q0 -30 34 0Q0 10 -34 0Z", "#fff4cc") + seeds(((-6, -6, 30), (6, -6, -30)), "#6a3a1a", 4, 2.4),
            depth=3,
            edge=3,
        )
        return centred(heap(42, piece, 4, 30, 22), 150, 110)
    chunk = solid(
        "M-20 -8Q0 -22 20 -8L16 16Q0 20 -16 16Z", APPLE, flat("M-17 -4Q0 -16 17 -4L14 13Q0 16 -14 13Z", "#fff2c4"), 3, 3
    )
    return centred(pile_shadow(44, 22) + heap(43, chunk, 6, 32, 20), 130, 100)


def strawberry(cut="whole"):
    """A strawberry, about 100 px: "whole" with seeds and leaves, or "pieces" (halves with their pale heart)."""
    check("strawberry", cut, ("whole", "pieces"))
    body = "M0 44Q-46 20 -44 -16Q-40 -40 0 -36Q40 -40 44 -16Q46 20 0 44Z"
    dots = seeds(((x, y, 90) for x, y, _ in scatter(44, 18, 30, 26) if y < 30), YOLK, 2.2, 3.2)
    if cut == "whole":
        return centred(
            solid(body, STRAWBERRY, dots + gleam("M-30 -14q4 -14 18 -18")) + at(0, -36, _leaves()),
            110,
            124,
            (0.5, 0.55),
        )
    half = solid(
        body,
        STRAWBERRY,
        flat("M0 36Q-36 16 -34 -14Q-30 -30 0 -28Q30 -30 34 -14Q36 16 0 36Z", "#ff8a8a")
        + flat("M0 28Q-12 0 0 -24Q12 0 0 28Z", "#ffd0d0"),
        depth=4,
    )
    return centred(at(-30, 0, half, turn=-14, scale=0.8) + at(30, 6, half, turn=12, scale=0.8), 150, 100)


def _leaves():
    leaf = solid("M0 0q10 -4 26 4q-14 8 -26 -4Z", LEAF, depth=2, edge=2.5)
    return at(
        0, 0, *(at(0, 0, leaf, turn=a) for a in (-170, -120, -60, -10)), solid(oval(0, -4, 5), STEM, depth=1, edge=2.5)
    )


def banana(cut="whole"):
    """A banana: "whole" (about 260 x 110), "peeled" with its skin turned back, or "slices"."""
    check("banana", cut, ("whole", "peeled", "slices"))
    if cut == "slices":
        piece = round_slice(
            20,
            "#f8eab0",
            "#fff6d0",
            flat(oval(0, 0, 6), "#e8d8a0") + around(3, flat(oval(8, 0, 2), "#c8a870")),
            rind_width=3,
            depth=3,
        )
        return centred(heap(45, piece, 7, 36, 26), 130, 110)
    body = "M-110 -20Q0 60 110 -30Q118 -28 116 -20Q0 96 -116 -10Z"
    ridges = line("M-100 -6Q0 60 108 -22", darker(BANANA, 0.2), 3, 0.6)
    ends = limb("M110 -28l10 -12", "#8a6a3a", 9) + solid(oval(-114, -14, 6), "#6a4a2a", depth=1, edge=2)
    if cut == "whole":
        return centred(
            at(0, 20, shadow("M-100 0Q0 70 110 -10Q0 90 -100 0Z"))
            + solid(body, BANANA, ridges + gleam("M-80 0q60 30 140 -10", 6))
            + ends,
            270,
            130,
            (0.5, 0.4),
        )
    fruit = solid("M-26 -10Q-30 -80 0 -100Q30 -80 26 -10Z", "#fff4c8", gleam("M-14 -30q-2 -30 10 -54", 5), depth=4)
    flaps = "".join(
        at(
            0,
            0,
            solid(
                "M6 -10Q40 -40 52 -12Q34 -8 26 30Z",
                BANANA,
                line("M14 -4Q36 -24 46 -12", darker(BANANA, 0.2), 3),
                depth=3,
                edge=3,
            ),
            flip=f,
        )
        for f in (False, True)
    )
    skin = solid(
        "M-28 -14Q0 -4 28 -14L26 60Q0 76 -26 60Z", BANANA, line("M0 -6V66", darker(BANANA, 0.2), 3, 0.6), depth=4
    )
    return centred(
        at(6, 66, shadow(oval(0, 0, 30, 8)))
        + fruit
        + skin
        + flaps
        + solid(box(-9, 60, 18, 18, 6), "#8a6a3a", depth=2, edge=3),
        150,
        200,
        (0.5, 0.55),
    )


def kiwi(cut="whole"):
    """A kiwi: "whole" furry and brown (about 130 x 100), "peeled" green, "slices" with its ring of black seeds."""
    check("kiwi", cut, ("whole", "peeled", "slices"))
    if cut == "slices":
        ray = line("M16 0h20", "#d6f08c", 2.5) + at(0, 0, flat(oval(22, 0, 3.4, 2), INK), turn=11)
        return centred(
            round_slice(50, KIWI_SKIN, LIME, around(16, ray) + flat(oval(0, 0, 14, 12), CREAM), rind_width=6), 120, 120
        )
    body = oval(0, 0, 60, 46)
    if cut == "peeled":
        inner = flat(oval(0, 0, 40, 28), lighter(LIME, 0.3), 0.6) + seeds(
            ((x, y, t) for x, y, t in scatter(46, 14, 30, 20, 0.6)), INK, 3, 1.8
        )
        return centred(
            at(6, 42, shadow(oval(0, 0, 56, 10))) + solid(body, "#8ccf3a", inner + gleam("M-40 -14q10 -20 34 -24")),
            140,
            110,
        )
    fuzz = "".join(line(f"M{x:.0f} {y:.0f}l2 3", darker(KIWI_SKIN, 0.3), 2, 0.7) for x, y, _ in scatter(47, 60, 52, 38))
    return centred(
        at(6, 42, shadow(oval(0, 0, 56, 10)))
        + solid(body, KIWI_SKIN, fuzz)
        + solid(oval(-58, 0, 5), darker(KIWI_SKIN, 0.3), depth=1, edge=2),
        140,
        110,
    )


def pineapple_eye():
    """One brown eye of a peeled pineapple, the small piece that the player digs out."""
    return centred(solid(oval(0, 0, 10, 8), "#a86a2a", flat(oval(0, 0, 4), "#6a3a1a"), depth=2, edge=2.5), 28, 24)


def pineapple_crown(size=1.0):
    """A pineapple's crown, standing on the origin: a full fan of broad, stiff leaves, the back ones darker, each
    with a pale midrib; about 300 x 200 at size 1."""
    leaves = ((-62, 120, 0.2), (62, 120, 0.2), (-40, 150, 0.12), (40, 150, 0.12), (-20, 175, 0.06), (20, 175, 0.06),
              (0, 195, 0))
    parts = ""
    for turn, length, shade in leaves:
        width = 26 if abs(turn) > 30 else 24
        leaf = f"M{-width} 8Q{-width * 1.2:g} {-length * 0.45:g} 0 {-length}Q{width * 1.2:g} {-length * 0.45:g} {width} 8Z"
        colour = darker(LEAF, shade + 0.05)
        parts += at(0, 0, solid(leaf, colour, line(f"M0 0Q3 {-length * 0.5:g} 0 {-length * 0.85:g}",
                                                   lighter(colour, 0.45), 4), depth=4, edge=3.5), turn=turn)
    return at(0, 0, parts, scale=size)


def pineapple(cut="whole", eyes=True):
    """A pineapple: "whole" with diamond skin and crown (about 170 x 300), "peeled" (with `eyes` or without),
    "slices" (rings), "pieces" (chunks), "half" (a boat filled with fruit) or "scooped" (the empty boat)."""
    check("pineapple", cut, ("whole", "peeled", "slices", "pieces", "half", "scooped"))
    body = blob((-60, -80), (0, -96), (60, -80), (74, 20), (50, 104), (-50, 104), (-74, 20))
    crown = at(0, -80, pineapple_crown(0.58))
    if cut in ("whole", "peeled"):
        if cut == "whole":
            skin = "".join(
                line(f"M-80 {y}l160 120", darker(PINEAPPLE_SKIN, 0.3), 4)
                + line(f"M80 {y}l-160 120", darker(PINEAPPLE_SKIN, 0.3), 4)
                for y in range(-150, 120, 34)
            )
            skin += "".join(
                flat(oval(x, y, 4), "#7a4a1a")
                for x in range(-68, 70, 24)
                for y in range(-84 + (x // 24 % 2) * 17, 104, 34)
            )
            colour = PINEAPPLE_SKIN
        else:
            skin = (
                "".join(
                    at(x, y, pineapple_eye().svg, scale=0.8)
                    for x in range(-60, 62, 30)
                    for y in range(-80 + (x // 30 % 2) * 20, 100, 40)
                    if (x / 68) ** 2 + (y / 100) ** 2 < 0.8
                )
                if eyes
                else ""
            )
            colour = PINEAPPLE_FLESH
        return centred(
            at(6, 100, shadow(oval(0, 0, 70, 12))) + crown + solid(body, colour, skin + gleam("M-50 -40q6 -30 24 -44")),
            180,
            330,
            (0.5, 0.6),
        )
    if cut == "slices":
        rind_eyes = around(14, flat(oval(47, 0, 3.5, 2.5), "#8a4a1a"))
        ring = round_slice(
            56,
            PINEAPPLE_SKIN,
            "#ffd83a",
            around(12, line("M18 0h24", lighter("#ffd83a", 0.5), 3))
            + rind_eyes
            + solid(oval(0, 0, 14), "#fff3b0", depth=-3, edge=3),
            rind_width=9,
        )
        return centred(ring, 130, 130)
    if cut == "pieces":
        chunk = solid(
            "M-20 -16h40l-6 32h-28Z",
            PINEAPPLE_FLESH,
            line("M-14 -6h28", lighter(PINEAPPLE_FLESH, 0.4), 3),
            depth=3,
            edge=3,
        )
        return centred(pile_shadow(44, 22) + heap(48, chunk, 7, 36, 24), 130, 100)
    boat = "M-140 -30Q-140 60 0 60T140 -30Z"
    filling = (
        ""
        if cut == "scooped"
        else heap(49, solid("M-14 -10h28l-4 20h-20Z", PINEAPPLE_FLESH, depth=2, edge=2.5), 16, 96, 8)
    )
    flesh = flat("M-120 -30Q-120 26 0 26T120 -30Z", PINEAPPLE_FLESH if cut == "half" else "#f8e9a8")
    diamonds = "".join(
        line(f"M{x} -40l60 100", darker(PINEAPPLE_SKIN, 0.3), 4)
        + line(f"M{x} -40l-60 100", darker(PINEAPPLE_SKIN, 0.3), 4)
        for x in range(-200, 260, 40)
    )
    return centred(
        solid(boat, PINEAPPLE_SKIN, diamonds + flesh + line("M-140 -30H140", "#ffe680", 8))
        + at(0, -30, filling)
        + at(134, -24, at(0, 84, crown), turn=80, scale=0.6),
        400,
        160,
        (0.38, 0.5),
    )


def watermelon(cut="whole"):
    """A watermelon: "whole" striped (about 240 x 180), "slices" (a red wedge with black seeds), "pieces" (cubes)."""
    check("watermelon", cut, ("whole", "slices", "pieces"))
    if cut == "whole":
        stripes = "".join(
            line(f"M{x} -90q{x * .4:g} 90 0 180", darker(WATERMELON, 0.3), 12) for x in range(-100, 110, 40)
        )
        return centred(
            at(6, 82, shadow(oval(0, 0, 110, 14)))
            + solid(oval(0, 0, 112, 86), WATERMELON, stripes + gleam("M-80 -30q20 -40 60 -46")),
            250,
            200,
        )
    if cut == "slices":
        pips = seeds(
            ((x, y, 90) for x, y in ((-30, -14), (0, -20), (30, -14), (-14, 4), (14, 4), (0, 24))), INK, 4, 2.6
        )
        piece = "M-90 -40A90 90 0 0 0 90 -40Z"
        return centred(
            solid(
                piece,
                WATERMELON,
                flat("M-84 -40A84 84 0 0 0 84 -40Z", "#e8f8c8")
                + flat("M-76 -40A76 76 0 0 0 76 -40Z", "#ff5a6a")
                + pips
                + gleam("M-60 -30h50", 5),
            ),
            200,
            110,
            (0.5, 0.44),
        )
    flesh = cube(26, "#ff5a6a", "raw", 2) + flat("M-12 -14l3 3M4 -10l2 3", INK)
    return centred(pile_shadow(44, 22) + heap(50, flesh, 7, 36, 24), 130, 100)


def mango(cut="whole"):
    """A mango: "whole" (about 180 x 130, green to orange), "half" cut into a hedgehog of cubes, or "pieces"."""
    check("mango", cut, ("whole", "half", "pieces"))
    body = blob((-70, -10), (-40, -54), (40, -50), (76, -4), (50, 46), (-20, 52), (-70, 30))
    if cut == "whole":
        blush = flat(oval(30, -10, 46, 36), "#ff7a3a", 0.6) + flat(oval(-46, 20, 30, 24), "#b8d84a", 0.7)
        return centred(
            at(6, 46, shadow(oval(0, 0, 66, 10)))
            + solid(body, MANGO, blush + gleam("M-40 -30q20 -18 50 -16"))
            + limb("M-62 -18l-12 -10", "#7a5a2a", 6),
            190,
            140,
        )
    if cut == "half":
        grid = "".join(
            at(x, y, solid(box(-11, -11, 22, 22, 5), MANGO, depth=3, edge=2.5))
            for x in range(-44, 60, 24)
            for y in range(-30, 40, 24)
            if (x / 64) ** 2 + (y / 44) ** 2 < 0.9
        )
        return centred(solid(body, "#8ab83a", flat(oval(4, 0, 64, 44), "#ffc84a") + grid), 190, 140)
    return centred(pile_shadow(44, 22) + heap(51, cube(24, MANGO, "raw", 3), 8, 36, 24), 130, 100)


def grape(cut="bunch"):
    """Purple grapes: a "bunch" on its stalk (about 130 x 170) or single "pieces"."""
    check("grape", cut, ("bunch", "pieces"))
    berry = solid(oval(0, 0, 17, 18), GRAPE, gleam("M-9 -6q3 -6 9 -6", 4), depth=4, edge=3)
    if cut == "pieces":
        return centred(pile_shadow(40, 18) + heap(52, berry, 5, 30, 20), 120, 90)
    rows = ((-36, -34), (-12, -38), (12, -38), (36, -34), (-24, -8), (0, -10), (24, -8), (-12, 18), (12, 18), (0, 44))
    return centred(
        limb("M0 -50q4 -20 -6 -34", "#7a5a2a", 7)
        + solid("M4 -66q22 -20 40 -6q-18 18 -40 6Z", LEAF, depth=2, edge=3)
        + "".join(at(x, y, berry) for x, y in rows),
        130,
        180,
        (0.5, 0.55),
    )


def cherry():
    """A red cherry on its stalk, for the top of a drink, about 60 x 80."""
    return centred(
        limb("M0 -10q4 -22 16 -30", "#6a8a3a", 5)
        + solid(oval(0, 6, 18), "#e8283a", gleam("M-9 0q3 -7 9 -8", 4), depth=4),
        60,
        88,
        (0.48, 0.6),
    )


def mint_leaf():
    """A sprig of mint leaves for a drink or a salad, about 80 x 70."""
    leaf = solid("M0 0q14 -16 34 -6q-14 18 -34 6Z", LEAF, line("M2 0q14 -6 28 -4", LIME, 2), depth=3, edge=2.5)
    return centred(
        at(0, 10, leaf, turn=-60) + at(0, 10, leaf, turn=-120, flip=False) + at(0, 10, leaf, turn=-10), 90, 80
    )


def coconut(cut="whole"):
    """A coconut: "whole", hairy and brown (about 130 px), or a "half" with white flesh."""
    check("coconut", cut, ("whole", "half"))
    brown = "#8a5a3a"
    if cut == "whole":
        hairs = "".join(line(f"M{x:.0f} {y:.0f}l4 2", darker(brown, 0.3), 2.5) for x, y, _ in scatter(53, 50, 52, 52))
        holes = "".join(flat(oval(x, y, 5), "#4a2a1a") for x, y in ((-12, -30), (12, -30), (0, -16)))
        return centred(at(6, 52, shadow(oval(0, 0, 54, 10))) + solid(oval(0, 0, 58), brown, hairs + holes), 140, 140)
    return centred(
        solid("M-64 0A64 50 0 0 0 64 0Z", brown, depth=4)
        + solid(oval(0, 0, 64, 22), WHITE, flat(oval(0, 2, 50, 14), "#f8f4e8"), depth=3),
        150,
        90,
        (0.5, 0.4),
    )
