"""Vegetables, nuts and herbs: whole, and in the cuts and states that the games chop and fry them into."""
import math
import random

from kit.brush import (
    INK,
    LEAF,
    LIME,
    TOMATO,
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
    mix,
    oval,
    polar,
    puddle,
    puff,
    scatter,
    shadow,
    solid,
)
from props.common import check
from props.cuts import cooked_extras, cube, heap, pile_shadow, round_slice, stick, veg_colour, wedge

CARROT_ORANGE, ONION_SKIN, ONION_FLESH, POTATO_SKIN = "#ff8a2a", "#b9609a", "#f1d7ec", "#c98f55"
CUCUMBER, CUKE_FLESH, CORN_KERNEL, MUSHROOM_CAP = "#3f9a4a", "#dff2b0", "#ffcc2e", "#c48a5c"
PEPPERS = {"red": "#ec3b35", "green": "#4fae3a", "yellow": "#ffc928"}
STEM = "#4e9a3c"

CUTS = ("whole", "slices", "pieces", "diced")


def _whole_round(radius, skin, inside=""):
    """A round vegetable or fruit: body, shine, and whatever names it on top."""
    return at(6, radius * 0.85, shadow(oval(0, 0, radius * 0.9, radius * 0.25))) + solid(
        oval(0, 0, radius),
        skin,
        inside
        + gleam(
            f"M{-radius * .6:g} {-radius * .3:g}q{radius * .15:g} {-radius * .4:g} {radius * .55:g} {-radius * .5:g}", 8
        ),
    )


def _calyx(size=1.0):
    """The green star on top of a tomato or a strawberry."""
    leaf = solid("M0 0q6 -6 22 -4q-8 10 -22 4Z", LEAF, depth=2, edge=2.5)
    return at(0, 0, around(5, leaf, -90), solid(oval(0, 0, 5), STEM, depth=1, edge=2.5), scale=size)


def tomato(cut="whole", state="raw"):
    """A tomato, about 120 px: "whole" with its green star, a "slices" disc with seed pockets, "pieces" (wedges), "diced"."""
    check("tomato", cut, CUTS)
    red = veg_colour(TOMATO, state)
    if cut == "whole":
        return centred(_whole_round(56, red) + at(0, -40, _calyx(1.1)), 130, 140, (0.5, 0.52))
    pocket = flat("M10 -4L32 -17Q42 0 32 17L10 4Z", "#d63a3a") + flat(oval(28, -5, 4, 2.5) + oval(28, 6, 4, 2.5), YOLK)
    if cut == "slices":
        return centred(
            round_slice(50, red, lighter(red, 0.25), around(5, pocket) + cooked_extras(state, 3, 40, 40)), 120, 120
        )
    if cut == "pieces":
        pockets = "".join(flat(oval(x, 12, 9, 7), "#d63a3a") + flat(oval(x, 13, 3, 2), YOLK) for x in (-18, 0, 18))
        piece = wedge(46, red, "#ff7a62", pockets + cooked_extras(state, 4, 30, 20))
        return centred(at(-20, -14, piece, turn=-16) + at(22, 12, piece, turn=20), 150, 120)
    return centred(pile_shadow(50, 24) + heap(6, cube(24, TOMATO, state, 1), 9, 40, 26), 140, 110)


def carrot_round(radius, state="raw"):
    """A round cut across a carrot, seen a little from the side so its thickness shows: the darker skin with its
    small bumps, the bright flesh, a pale ring and the yellow-orange core with its faint rays."""
    orange = veg_colour(CARROT_ORANGE, state)
    skin, core = darker(orange, 0.12), mix(orange, "#ffd060", 0.55)
    face = puddle(radius, radius * 0.92, 7, 0.04)
    # Outlines keep to a small share of the round, so that small rounds in a heap stay orange.
    edge = min(4, max(2, radius / 12))
    side = at(0, radius * 0.14, solid(face, darker(orange, 0.22), depth=0, edge=edge))
    rays = "".join(
        line(f"M0 0L{polar(radius * 0.42, a)[0]:.1f} {polar(radius * 0.42, a)[1]:.1f}", lighter(core, 0.45),
             edge / 2, 0.9)
        for a in range(0, 360, 40)
    )
    inside = (
        flat(oval(0, 0, radius * 0.86, radius * 0.79), orange)
        + line(oval(0, 0, radius * 0.64, radius * 0.59), lighter(orange, 0.35), edge * 0.8, 0.9)
        + solid(oval(0, 0, radius * 0.44, radius * 0.4), core, rays, depth=0, edge=edge / 2)
        + cooked_extras(state, 2, radius * 0.7, radius * 0.7)
        + gleam(f"M{-radius * .62:.1f} {-radius * .3:.1f}q{radius * .2:.1f} {-radius * .36:.1f} "
                f"{radius * .62:.1f} {-radius * .42:.1f}", edge)
    )
    return side + solid(face, skin, inside, depth=3, edge=edge)


def carrot(cut="whole", state="raw"):
    """A carrot: "whole" with its feathery top (about 300 x 90), "slices" (rounds), "pieces" (sticks), "diced"."""
    check("carrot", cut, CUTS)
    orange = veg_colour(CARROT_ORANGE, state)
    if cut == "whole":
        body = "M-110 -30Q-120 0 -110 30Q0 18 140 4Q150 0 140 -4Q0 -18 -110 -30Z"
        rings = "".join(
            line(f"M{x} {-20 + abs(x) * .05:g}q4 10 0 20", darker(orange, 0.25), 3) for x in range(-80, 120, 34)
        )
        tops = "".join(at(-112, 0, limb(f"M0 0q-30 {dy * .4:g} -60 {dy:g}", LEAF, 8)) for dy in (-34, 0, 34))
        return centred(
            tops
            + at(0, 0, shadow("M-100 34Q0 44 140 20Z"))
            + solid(body, orange, rings + gleam("M-90 -14q60 -6 140 -4", 6)),
            340,
            100,
            (0.55, 0.5),
        )
    if cut == "slices":
        return centred(heap(7, carrot_round(22, state), 7, 40, 30), 140, 120)
    if cut == "pieces":
        return centred(heap(8, stick(70, 14, CARROT_ORANGE, state, 3), 7, 36, 28), 160, 130)
    return centred(pile_shadow(44, 22) + heap(9, cube(20, CARROT_ORANGE, state, 4), 10, 38, 24), 130, 100)


def onion(cut="whole", state="raw"):
    """A red onion: "whole" with its papery tip and roots (about 130 px), "slices" (rings), "pieces" (petals), "diced"."""
    check("onion", cut, CUTS)
    skin, flesh = veg_colour(ONION_SKIN, state), veg_colour(ONION_FLESH, state)
    if cut == "whole":
        body = blob((0, -66), (40, -40), (64, 10), (36, 56), (-36, 56), (-64, 10), (-40, -40))
        layers = "".join(
            line(f"M{x} -44q{x * 1.2:g} 40 {x * .3:g} 90", darker(skin, 0.2), 3, 0.7) for x in (-26, -8, 10, 28)
        )
        roots = "".join(line(f"M{x} 52l{x * .4:g} 14", "#e8d0a8", 3) for x in (-10, -4, 4, 10))
        return centred(
            at(4, 56, shadow(oval(0, 0, 48, 10)))
            + roots
            + solid(body, skin, layers + gleam("M-30 -10q6 -26 26 -36"))
            + limb("M0 -60q4 -14 10 -20", "#d8b890", 6),
            120,
            170,
            (0.5, 0.54),
        )
    ring = solid(oval(0, 0, 34) + oval(0, 0, 26), skin, flat(oval(0, 0, 32) + oval(0, 0, 28), flesh), depth=2, edge=3)
    if cut == "slices":
        return centred(
            heap(10, ring + at(0, 0, ring, scale=0.62) + cooked_extras(state, 1, 20, 20), 4, 30, 20), 150, 130
        )
    petal = solid(
        "M-28 10Q0 -26 28 10L18 18Q0 -8 -18 18Z",
        flesh,
        line("M-27 9Q0 -24 27 9", skin, 5) + cooked_extras(state, 5, 20, 8),
        depth=2,
        edge=3,
    )
    if cut == "pieces":
        return centred(heap(11, petal, 7, 34, 24), 150, 120)
    return centred(pile_shadow(44, 22) + heap(12, cube(18, ONION_FLESH, state, 2), 12, 38, 24), 130, 100)


def potato(cut="whole", state="raw"):
    """A potato: "whole" with eyes (about 150 x 110), "slices", "pieces" (chips, golden when "cooked"), "diced"."""
    check("potato", cut, CUTS)
    flesh = {"raw": "#fbe8a8", "cooked": "#f5c04a", "burnt": "#8a5a2a"}[state]
    if cut == "whole":
        body = blob((-64, -30), (-10, -52), (60, -36), (70, 20), (20, 46), (-50, 40))
        eyes = "".join(
            line(f"M{x} {y}q4 3 8 0", darker(POTATO_SKIN, 0.4), 3)
            for x, y in ((-30, -14), (14, -24), (30, 14), (-14, 20))
        )
        dots = "".join(
            flat(oval(x, y, 2.5), darker(POTATO_SKIN, 0.2)) for x, y in ((-44, 4), (0, 0), (40, -8), (-6, 30), (50, 24))
        )
        return centred(
            at(6, 44, shadow(oval(0, 0, 60, 10)))
            + solid(body, POTATO_SKIN, eyes + dots + gleam("M-44 -18q20 -18 50 -20")),
            160,
            120,
        )
    if cut == "slices":
        piece = round_slice(
            24, darker(POTATO_SKIN, 0.05), flesh, cooked_extras(state, 3, 18, 18), rind_width=3, depth=3
        )
        return centred(heap(13, piece, 6, 36, 26), 130, 110)
    if cut == "pieces":
        return centred(pile_shadow(50, 26) + heap(14, stick(78, 16, flesh, "raw", 1), 9, 36, 26), 170, 130)
    return centred(pile_shadow(44, 22) + heap(15, cube(22, flesh, "raw", 3), 9, 38, 24), 130, 100)


def broccoli(cut="whole", state="raw"):
    """Broccoli: a "whole" head on its stalk (about 110 x 120) or "pieces" (florets); "cooked" is a brighter green."""
    check("broccoli", cut, ("whole", "pieces"))
    green = {"raw": LEAF, "cooked": "#3fbf4a", "burnt": veg_colour(LEAF, "burnt")}[state]
    dots = "".join(
        flat(oval(*polar(r, a), 3.5), LIME) for r, a in ((20, 200), (8, 280), (26, 320), (30, 170), (16, 20))
    )
    head = solid("M-20 0L-11 46q11 7 22 0L20 0Z", LIME, depth=4) + at(
        0, -12, solid(puff(38, 26, 8), green, dots + cooked_extras(state, 2, 30, 20))
    )
    if cut == "whole":
        return centred(at(0, 10, head, scale=1.15), 116, 130, (0.5, 0.4))
    return centred(heap(16, at(0, 0, head, scale=0.55), 5, 36, 26), 140, 120)


def cucumber(cut="whole", state="raw"):
    """A cucumber: "whole" with bumps and stripes (about 300 x 80), "slices" with a ring of seeds, "pieces" (sticks), "diced"."""
    check("cucumber", cut, CUTS)
    green = veg_colour(CUCUMBER, state)
    if cut == "whole":
        body = box(-140, -30, 280, 60, 30)
        stripes = "".join(line(f"M-120 {y}h240", lighter(green, 0.3), 4, 0.6) for y in (-14, 2, 16))
        bumps = "".join(
            flat(oval(x, y, 3), darker(green, 0.3)) for x in range(-110, 120, 26) for y in ((-6 if x % 52 else 10),)
        )
        return centred(
            at(6, 30, shadow(oval(0, 0, 140, 10)))
            + solid(body, green, stripes + bumps + gleam("M-110 -16h150"))
            + solid(oval(142, 0, 8, 10), "#a8c84a", depth=2, edge=3),
            310,
            90,
        )
    seeds_ = around(8, flat(oval(11, 0, 3.5, 2), "#c8dc8a"))
    if cut == "slices":
        piece = round_slice(
            26,
            green,
            veg_colour(CUKE_FLESH, state),
            flat(oval(0, 0, 15), veg_colour("#eef8c8", state)) + seeds_,
            rind_width=4,
            depth=3,
        )
        return centred(heap(17, piece, 6, 36, 26), 140, 120)
    if cut == "pieces":
        piece = solid(box(-36, -9, 72, 18, 8), CUCUMBER, depth=2, edge=3) + solid(
            box(-34, -9, 68, 12, 6), veg_colour(CUKE_FLESH, state), depth=0, edge=2
        )
        return centred(heap(18, piece, 7, 34, 26), 150, 120)
    return centred(pile_shadow(44, 22) + heap(19, cube(20, CUKE_FLESH, state, 5), 10, 38, 24), 130, 100)


def pepper(colour="red", cut="whole", state="raw"):
    """A bell pepper, "red", "green" or "yellow": "whole" with its stalk (about 130 px), "slices" (rings), "pieces" (strips), "diced"."""
    check("pepper", colour, tuple(PEPPERS))
    check("pepper", cut, CUTS)
    skin = veg_colour(PEPPERS[colour], state)
    if cut == "whole":
        body = blob((-50, -44), (0, -34), (50, -44), (58, 20), (30, 56), (0, 44), (-30, 56), (-58, 20))
        lobes = line("M0 -30q-8 40 0 74", darker(skin, 0.2), 4) + line(
            "M-28 -36q-16 40 -4 84", darker(skin, 0.15), 3, 0.6
        )
        return centred(
            at(6, 54, shadow(oval(0, 0, 54, 10)))
            + solid(body, skin, lobes + gleam("M-38 -20q2 -16 14 -20"))
            + limb("M0 -36q2 -16 12 -24", STEM, 9),
            140,
            140,
        )
    ring = solid(puff(30, 26, 4) + oval(0, 0, 22, 18), skin, cooked_extras(state, 2, 20, 20), depth=2, edge=3)
    if cut == "slices":
        return centred(heap(20, ring, 4, 32, 22), 150, 120)
    if cut == "pieces":
        strip = solid(
            "M-36 -4Q0 -16 36 -4L34 12Q0 0 -34 12Z",
            skin,
            line("M-28 -3Q0 -13 28 -3", lighter(skin, 0.45), 4, 0.8) + cooked_extras(state, 4, 24, 6),
            depth=2,
            edge=3,
        )
        return centred(heap(21, strip, 6, 32, 26), 150, 130)
    return centred(pile_shadow(44, 22) + heap(22, cube(18, PEPPERS[colour], state, 6), 10, 38, 24), 130, 100)


def chili(state="raw"):
    """A small red chili with a green cap, about 120 x 50."""
    red = veg_colour("#e83a2a", state)
    return centred(
        solid("M-40 -10Q20 -24 56 12Q10 4 -40 14Z", red, gleam("M-26 -8q30 -8 56 0", 4), depth=3, edge=3)
        + solid(oval(-44, 2, 10, 13), STEM, depth=2, edge=3)
        + limb("M-52 2q-10 -4 -12 -14", STEM, 5),
        142,
        50,
        (0.54, 0.52),
    )


def corn(cut="cob", state="raw"):
    """Corn: a "cob" of kernels in its husk (about 280 x 110), or loose "kernels"; "cooked" is golden, "burnt" has scorched rows."""
    check("corn", cut, ("cob", "kernels"))
    kernel_colour = {"raw": CORN_KERNEL, "cooked": "#ffb81e", "burnt": "#d98a1a"}[state]
    rng = random.Random(23)

    def kernel(scorched=False):
        c = "#6a3a1a" if scorched else kernel_colour
        return solid(box(-7, -6, 14, 12, 5), c, gleam("M-3 -2h4", 3), depth=2, edge=2)

    if cut == "kernels":
        return centred(pile_shadow(44, 22) + heap(24, kernel(), 26, 40, 26, 1.05), 130, 100)
    rows = "".join(
        at(x + rng.uniform(-1, 1), y, kernel(state == "burnt" and rng.random() < 0.3))
        for x in range(-100, 104, 15)
        for y in range(-28, 32, 13)
        if (x / 110) ** 2 + (y / 36) ** 2 < 1
    )
    cob = box(-112, -36, 224, 72, 36)
    husk = "".join(
        at(
            -104,
            0,
            solid(f"M0 0Q-40 {dy * .8:g} -80 {dy:g}Q-30 {dy * .2:g} 0 {dy * .3:g}Z", "#9ccf5a", depth=2, edge=3),
        )
        for dy in (-40, 0, 40)
    )
    return centred(
        at(4, 36, shadow(oval(0, 0, 120, 10))) + husk + solid(cob, darker(kernel_colour, 0.1), rows, depth=3),
        324,
        100,
        (0.6, 0.48),
    )


def lettuce(cut="head"):
    """Lettuce: a curly "head" (about 150 px), one "leaf" (about 160 x 130), or "shredded"."""
    check("lettuce", cut, ("head", "leaf", "shredded"))
    green = "#7ccf4a"
    leaf = blob(*(polar(1 if i % 2 else 0.88, 360 * i / 26, 78, 56) for i in range(26)))
    veins = limb("M-70 24Q0 0 66 -20", "#e4f6b8", 6) + "".join(
        line(f"M{x} {-x * .3 + 8:g}q{d * .3:g} -16 {d:g} {-30 if d < 0 else 24}", "#d8f2a0", 3)
        for x in (-30, 0, 30)
        for d in (-20, 20)
    )
    one_leaf = solid(leaf, green, flat(oval(-10, 4, 50, 30), lighter(green, 0.3), 0.5) + veins, depth=5)
    if cut == "leaf":
        return centred(at(4, 10, shadow(leaf)) + one_leaf, 170, 140)
    if cut == "shredded":
        shred = solid("M-30 -6q30 -8 60 0q-30 18 -60 0Z", green, line("M-26 -2h52", "#d8f2a0", 2.5), depth=2, edge=2.5)
        return centred(pile_shadow(54, 26) + heap(25, shred, 16, 44, 28), 160, 120)
    ruffle = puff(64, 58, 11)
    return centred(
        at(6, 54, shadow(oval(0, 0, 60, 12)))
        + solid(
            ruffle,
            green,
            flat(puff(46, 40, 9), lighter(green, 0.25))
            + flat(puff(26, 22, 7), "#c8ec8a")
            + gleam("M-40 -20q10 -20 30 -24"),
        ),
        150,
        140,
    )


def mushroom(cut="whole", state="raw"):
    """A button mushroom: "whole" with cap and stem (about 110 px), or "slices" showing its cross-section."""
    check("mushroom", cut, ("whole", "slices"))
    cap = veg_colour(MUSHROOM_CAP, state)
    stem_colour = veg_colour("#f5e6cc", state)
    if cut == "whole":
        spots = "".join(flat(oval(x, y, 5, 3), lighter(cap, 0.4), 0.7) for x, y in ((-24, -16), (8, -26), (26, -10)))
        return centred(
            solid(box(-16, -6, 32, 44, 12), stem_colour, depth=3)
            + solid("M-50 4Q-50 -46 0 -46T50 4Q0 18 -50 4Z", cap, spots + gleam("M-34 -14q8 -20 26 -22")),
            120,
            110,
        )
    section = "M-34 -2Q-34 -34 0 -34T34 -2Q22 4 12 2V30Q0 36 -12 30V2Q-22 4 -34 -2Z"
    piece = solid(
        section,
        stem_colour,
        line("M-30 -4Q-30 -30 0 -30T30 -4", cap, 5) + cooked_extras(state, 4, 20, 20),
        depth=3,
        edge=3,
    )
    return centred(heap(26, piece, 4, 34, 24), 150, 120)


def peas(cut="peas"):
    """Peas: loose "peas" from a seeded loop, or a "pod" split open."""
    check("peas", cut, ("peas", "pod"))
    pea = solid(oval(0, 0, 10), "#6cc444", gleam("M-5 -3q2 -4 6 -4", 3), depth=3, edge=2.5)
    if cut == "peas":
        return centred(pile_shadow(40, 18) + heap(27, pea, 16, 36, 22), 120, 90)
    pod = "M-80 0Q-40 -30 80 -6Q40 30 -80 0Z"
    return centred(
        solid(pod, "#8ad84a", "".join(at(x, -2, pea) for x in (-40, -16, 8, 32)))
        + limb("M-80 0q-10 -4 -14 -14", STEM, 4),
        196,
        50,
        (0.54, 0.54),
    )


def peanut(cut="shell"):
    """Peanuts: in the netted "shell" (about 100 x 50) or shelled "nuts"."""
    check("peanut", cut, ("shell", "nuts"))
    tan = "#e0b070"
    if cut == "shell":
        body = blob(
            (-44, -14), (-20, -20), (0, -8), (20, -20), (44, -14), (44, 14), (20, 20), (0, 8), (-20, 20), (-44, 14)
        )
        net = "".join(line(f"M{x} -18v36", darker(tan, 0.2), 2.5, 0.6) for x in range(-36, 40, 12))
        return centred(solid(body, tan, net + line("M-40 0h80", darker(tan, 0.2), 2.5, 0.6)), 110, 60)
    skin = "#d4804e"  # the pinkish-brown papery skin of a roasted peanut
    whole = solid(oval(0, 0, 14, 10), skin, flat(oval(-11, 0, 3, 4), darker(skin, 0.2))
                  + line("M-4 -8q-2 8 0 16", darker(skin, 0.18), 1.5) + gleam("M-8 -5q5 -4 11 -3", 3),
                  depth=2, edge=2.5)
    half = solid(oval(0, 0, 14, 10), "#f6dca4", line("M-11 0h22", darker("#f6dca4", 0.2), 1.5)
                 + flat(oval(-10, 0, 2.5, 3), "#e8b070") + gleam("M-8 -5q5 -3 10 -3", 3), depth=2, edge=2.5)
    rng = random.Random(28)
    nuts = []
    for i in range(10):
        r = (i / 9) ** 0.5
        x, y = polar(r, rng.uniform(0, 360), 28, 17)
        nuts.append((y, at(x, y, half if i % 4 == 1 else whole, turn=rng.uniform(-60, 60))))
    return centred(pile_shadow(38, 18) + "".join(svg for _, svg in sorted(nuts)), 100, 80)


def cashew(state="raw"):
    """A few curved cashew nuts: pale "raw" or golden "cooked" (roasted)."""
    colour = {"raw": "#f3ddb0", "cooked": "#e8b060"}[check("cashew", state, ("raw", "cooked"))]
    nut = solid(
        "M-20 -10Q-24 18 6 20Q24 18 22 6Q8 8 4 -6Q0 -18 -20 -10Z",
        colour,
        gleam("M-14 -4q0 10 8 14", 3),
        depth=3,
        edge=2.5,
    )
    return centred(heap(29, nut, 6, 30, 20), 110, 90)


def lemongrass(cut="stalk"):
    """Lemongrass: a pale green "stalk" (about 280 x 40) or "slices" of rings."""
    check("lemongrass", cut, ("stalk", "slices"))
    if cut == "slices":
        ring = solid(
            oval(0, 0, 12),
            "#d8eca0",
            flat(oval(0, 0, 7), "#f5fad8") + line(oval(0, 0, 4), "#c8dc80", 2),
            depth=2,
            edge=2.5,
        )
        return centred(heap(30, ring, 8, 30, 20), 100, 80)
    return centred(
        solid(
            "M-130 -10Q0 -16 130 -4L130 4Q0 16 -130 10Z",
            "#cfe690",
            line("M-120 0H120", "#f5fad8", 4) + flat("M-130 -10Q-60 -14 -40 -12V12Q-60 14 -130 10Z", "#e8f0c0"),
            depth=3,
            edge=3,
        ),
        290,
        50,
    )


KELP_GREEN = "#3a7a4a"


def kelp_blade(x0, x1, half, colour=KELP_GREEN, seed=0):
    """A blade of kelp lying flat from `x0` to `x1`, `half` high above and below its middle line: frilled edges that
    ripple in little scallops, a broad paler band down the middle, ruffles that fan out to the edges, the white
    salt bloom of dried kelp and a wet shine. Its picture reaches no further than `x0`, `x1` and `half` (the rounded
    ends a little more), so that what cuts it or masks it can count on that box."""
    rng = random.Random(seed)
    steps = max(4, round((x1 - x0) / 20))
    xs = [x0 + (x1 - x0) * i / steps for i in range(steps + 1)]
    wave = [math.sin(i * 0.7 + seed) * half * 0.3 for i in range(steps + 1)]

    def edge(sign, order):
        points = [(xs[i], sign * half * (0.74 + 0.08 * (i % 2)) + wave[i] * 0.7) for i in order]
        return "".join(f"Q{(p[0] + q[0]) / 2:.1f} {(p[1] + q[1]) / 2 + sign * half * 0.26:.1f} {q[0]:.1f} {q[1]:.1f}"
                       for p, q in zip(points, points[1:]))

    top = list(range(steps + 1))
    def corner(i, sign):
        return f"{xs[i]:.1f} {sign * half * (0.74 + 0.08 * (i % 2)) + wave[i] * 0.7:.1f}"

    outline = (f"M{corner(0, -1)}" + edge(-1, top) + f"Q{x1 + half * 0.4:.1f} {wave[-1] * 0.7:.1f} {corner(steps, 1)}"
               + edge(1, top[::-1]) + f"Q{x0 - half * 0.4:.1f} {wave[0] * 0.7:.1f} {corner(0, -1)}Z")
    reach = [x0 - half] + xs[1:-1] + [x1 + half]  # the outline clips the band's ends
    band = "M" + " L".join(f"{x:.1f} {w * 0.7 - half * 0.3:.1f}" for x, w in zip(reach, wave)) + " L" + " L".join(
        f"{x:.1f} {w * 0.7 + half * 0.3:.1f}" for x, w in zip(reach[::-1], wave[::-1])) + "Z"
    ruffles = "".join(
        line(f"M{x:.1f} {w * 0.7 + sign * half * 0.34:.1f}q{rng.uniform(-5, 5):.1f} {sign * half * 0.26:.1f} "
             f"{rng.uniform(-6, 6):.1f} {sign * half * 0.5:.1f}", darker(colour, 0.3), 2.5, 0.5)
        for x, w in list(zip(xs, wave))[1:-1:2] for sign in (-1, 1))
    bloom = "".join(flat(oval(rng.uniform(x0 + 10, x1 - 10), rng.uniform(-half * 0.45, half * 0.45),
                              rng.uniform(1.5, 3)), "#eef4e6", 0.6) for _ in range(max(4, steps)))
    midrib = line("M" + " L".join(f"{x:.1f} {w * 0.7:.1f}" for x, w in zip(xs, wave)), lighter(colour, 0.42), 3, 0.8)
    shine = gleam(f"M{x0 + (x1 - x0) * 0.1:.1f} {-half * 0.55:.1f}Q{(x0 + x1) / 2:.1f} {-half * 0.75:.1f} "
                  f"{x0 + (x1 - x0) * 0.7:.1f} {-half * 0.5:.1f}", max(3, half * 0.09))
    return solid(outline, colour, flat(band, lighter(colour, 0.2), 0.6) + ruffles + midrib + bloom + shine, depth=5,
                 edge=3.5)


def kelp(cut="sheet"):
    """Kelp: a frilled dark green "sheet" (about 200 x 100) or cut "pieces" (knots)."""
    check("kelp", cut, ("sheet", "pieces"))
    green = KELP_GREEN
    if cut == "sheet":
        return centred(at(6, 8, shadow(oval(0, 0, 92, 30))) + kelp_blade(-92, 92, 40, green, 3), 210, 110)
    knot = solid(
        "M-24 -4q24 -18 48 0q-24 18 -48 0Z", green, line(oval(0, -2, 8, 5), lighter(green, 0.3), 3), depth=2, edge=3
    )
    return centred(heap(31, knot, 6, 30, 20), 120, 90)


def pumpkin(cut="whole", state="raw"):
    """A small pumpkin: "whole" with ribs and stalk (about 150 x 130) or "pieces" with their green rind."""
    check("pumpkin", cut, ("whole", "pieces"))
    orange = veg_colour("#ff9a2a", state)
    if cut == "whole":
        body = puff(70, 52, 6)
        ribs = "".join(line(f"M{x} -46q{x * .6:g} 46 0 92", darker(orange, 0.2), 4) for x in (-40, -14, 14, 40))
        return centred(
            at(6, 50, shadow(oval(0, 0, 64, 10)))
            + solid(body, orange, ribs + gleam("M-50 -16q8 -20 26 -24"))
            + limb("M0 -46q2 -16 14 -20", "#7a9a3a", 10),
            164,
            156,
            (0.5, 0.52),
        )
    piece = solid(
        "M-22 -16h44l-6 32h-32Z",
        orange,
        flat("M-22 -16h44v6h-44Z", "#4a8a3a") + cooked_extras(state, 1, 18, 14),
        depth=3,
        edge=3,
    )
    return centred(pile_shadow(44, 22) + heap(32, piece, 7, 36, 24), 130, 100)


def papaya(cut="whole"):
    """A papaya for som tam: "whole" (about 220 x 130) with its green skin, "half" showing the orange flesh and black
    seeds, or that flesh grated into orange "shreds"."""
    check("papaya", cut, ("whole", "half", "shreds"))
    rind = "#6cb84a"
    body = blob((-100, -10), (-60, -56), (40, -54), (110, -20), (110, 24), (40, 54), (-60, 52), (-100, 12))
    if cut == "whole":
        return centred(
            at(6, 48, shadow(oval(0, 0, 100, 10)))
            + solid(body, rind, gleam("M-70 -30q40 -20 100 -16"))
            + limb("M-100 0h-14", "#8a6a3a", 8),
            250,
            130,
            (0.51, 0.5),
        )
    if cut == "half":
        seeds_ = "".join(flat(oval(x, y, 5, 4), INK) for x, y, _ in scatter(33, 24, 50, 14))
        return centred(
            solid(
                body,
                rind,
                flat(
                    blob((-88, -6), (-52, -44), (40, -42), (96, -14), (96, 18), (40, 42), (-52, 40), (-88, 8)),
                    "#ffb070",
                )
                + flat(oval(0, 0, 60, 20), "#ff8a50")
                + seeds_,
            ),
            240,
            130,
        )
    # Grated from the orange flesh that the cut half shows.
    strand = line("M-30 0q30 -10 60 0", "#e8823a", 6) + line("M-30 0q30 -10 60 0", "#ffbe70", 3.5)
    return centred(pile_shadow(54, 26) + heap(35, strand, 22, 42, 26), 150, 110)
