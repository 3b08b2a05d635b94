"""What food lies on or in: boards, trays, plates, bowls, pans, pots, cups, the grill, the steamer and the leaf.

Vessels are seen from above like the food, so that a prop put at a vessel's anchor lies in it. A vessel that holds
liquid takes what is in it as an argument.
"""
import math
import random

from kit.brush import (
    CREAM,
    IRON,
    LEAF,
    LIME,
    SEA,
    STEEL,
    TOMATO,
    WHITE,
    WOOD,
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
    put,
    puddle,
    shadow,
    sheen,
    solid,
    unique_id,
    mix,
)
from props.common import check

OIL, WATER, BOILING = "#f5c84a", "#8fd8f0", "#a9e4f5"
PLATE_RIMS = {"white": "#eef4fa", "blue": "#7fc8ec", "pink": "#ffb3c6", "yellow": "#ffe27a"}
WOK_IRON = "#514650"  # seasoned iron, warm so that oil spread thin over it stays amber
LIQUIDS = {"empty": None, "water": WATER, "boiling": BOILING, "oil": OIL, "soup": "#f2c46a"}


def _wood_grain(seed, width, height, colour):
    rng = random.Random(seed)
    return "".join(
        line(
            f"M{x:.0f} {-height / 2 - 10:g}q{rng.uniform(10, 24):.0f} {height / 4:g} 0 {height / 2:g}t0 {height / 2 + 20:g}",
            darker(colour, 0.16),
            3,
        )
        for x in [rng.uniform(-width / 2, width / 2) for _ in range(int(width / 60) + 2)]
    )


def board(width=520, height=340, colour=WOOD):
    """A wooden chopping board with its grain and a hanging hole, about 560 x 370."""
    outline = box(-width / 2, -height / 2, width, height, 40)
    grain = at(0, 0, _wood_grain(81, height, width, colour), turn=90)
    hole = flat(oval(width / 2 - 38, 0, 12), darker(colour, 0.5)) + flat(
        oval(width / 2 - 38, 0, 7), mix(colour, "#3a2440", 0.5)
    )
    return centred(
        at(10, 14, shadow(outline))
        + at(0, 10, solid(outline, darker(colour, 0.25), depth=0))
        + solid(
            outline,
            lighter(colour, 0.15),
            grain + hole + gleam(f"M{-width / 2 + 40:g} {-height / 2 + 20:g}h{width * .4:g}"),
        ),
        width + 40,
        height + 40,
    )


def tray(width=260, height=540, colour="#eab877"):
    """The wooden tray that holds the pieces to pick up, about 280 x 560 (as on the stove picture's right): a raised
    lip round a sunken floor of planks, and a hand hole at each end."""
    outline = box(-width / 2, -height / 2, width, height, 44)
    lip = 16
    floor = box(-width / 2 + lip, -height / 2 + lip + 26, width - 2 * lip, height - 2 * lip - 52, 30)
    grain = "".join(
        line(
            f"M{x:g} {-height / 2 - 30:g}q18 {height / 4:g} 0 {height / 2:g}t0 {height / 2 + 40:g}",
            darker(WOOD, 0.16),
            3,
        )
        for x in (-width * 0.27, -width * 0.08, width * 0.15, width * 0.33)
    )
    holes = "".join(
        solid(box(-width * 0.2, y - 8, width * 0.4, 16, 8), darker(colour, 0.42), depth=-3, edge=3)
        for y in (-height / 2 + 22, height / 2 - 22)
    )
    sunk = solid(floor, lighter(colour, 0.08), grain, depth=-6, edge=3)
    shine = gleam(f"M{-width / 2 + 10:g} {-height / 2 + 60:g}v{height * 0.28:g}", 5)
    return centred(at(7, 12, shadow(outline)) + solid(outline, colour, sunk + holes + shine, depth=12),
                   width + 30, height + 30)


def plate(radius=190, rim="white"):
    """A round plate seen from above: a rim, a sunken middle and a shine, about 400 px; `rim` colours the edge
    ("white", "blue", "pink", "yellow")."""
    check("plate rim", rim, tuple(PLATE_RIMS))
    band = PLATE_RIMS[rim]
    return centred(
        at(8, 14, shadow(oval(0, 0, radius)))
        + solid(oval(0, 0, radius), band, depth=8)
        + solid(oval(0, 0, radius * 0.76), WHITE, depth=-8, edge=3)
        + gleam(
            f"M{-radius * .8:.0f} {-radius * .3:.0f}a{radius * .86:.0f} {radius * .86:.0f} 0 0 1 {radius * .5:.0f} {-radius * .5:.0f}",
            9,
        ),
        2 * radius + 30,
        2 * radius + 30,
    )


def oval_plate(width=440, height=280, rim="white"):
    """An oval serving plate for fish and kebabs, about 460 x 300."""
    check("plate rim", rim, tuple(PLATE_RIMS))
    return centred(
        at(8, 14, shadow(oval(0, 0, width / 2, height / 2)))
        + solid(oval(0, 0, width / 2, height / 2), PLATE_RIMS[rim])
        + solid(oval(0, 0, width * 0.38, height * 0.36), WHITE, depth=-8, edge=3)
        + gleam(
            f"M{-width * .4:.0f} {-height * .2:.0f}q{width * .1:.0f} {-height * .2:.0f} {width * .26:.0f} {-height * .26:.0f}",
            8,
        ),
        width + 30,
        height + 30,
    )


def bowl(radius=140, colour=SEA, filling=None, surface=None):
    """A round bowl seen from above at a slant, about 300 x 260: a coloured outside, a white inside; `filling` is a
    colour of soup, sauce or batter that fills it to near the brim. `surface(rx, ry)`, when given, draws what lies on
    the filling round its middle in place of its plain gleam."""
    rim = oval(0, 0, radius, radius * 0.62)
    body = f"M{-radius:g} 0A{radius:g} {radius * .62:g} 0 0 0 {radius:g} 0Q{radius * .9:g} {radius * .9:g} 0 {radius * .92:g}Q{-radius * .9:g} {radius * .9:g} {-radius:g} 0Z"
    inside = solid(oval(0, 0, radius * 0.9, radius * 0.52), "#fff8ee", depth=-10, edge=3)
    if filling:
        top = gleam(
            f"M{-radius * .5:.0f} {-radius * .1:.0f}q{radius * .3:.0f} {-radius * .2:.0f} {radius * .6:.0f} {-radius * .2:.0f}",
            6,
        )
        if surface:
            top = at(0, 4, surface(radius * 0.84, radius * 0.44))
        inside += solid(oval(0, 4, radius * 0.84, radius * 0.44), filling, top, depth=3, edge=3)
    stripe = line(
        f"M{-radius * .9:g} {radius * .34:g}Q0 {radius * 1.06:g} {radius * .9:g} {radius * .34:g}", WHITE, 8, 0.7
    )
    return centred(
        at(6, radius * 0.9, shadow(oval(0, 0, radius * 0.8, radius * 0.2)))
        + solid(body, colour, stripe)
        + solid(rim, lighter(colour, 0.35), depth=0)
        + inside,
        2 * radius + 30,
        radius * 1.7 + 20,
        (0.5, 0.4),
    )


def pan(radius=245, liquid="empty", turn=32):
    """The frying pan of the stove picture: iron, with a wooden handle at `turn` degrees, about 760 x 560; `liquid`
    is "empty", "oil" (a golden film with bubbles) or one of the pot liquids."""
    check("pan", liquid, tuple(LIQUIDS))
    rng = random.Random(82)
    handle = at(
        0,
        0,
        solid(
            box(radius - 25, -30, radius * 0.94, 60, 28),
            WOOD,
            gleam(f"M{radius + 25:g} -14h{radius * .5:g}") + flat(oval(radius * 1.72 - 25, 0, 9), darker(WOOD, 0.48)),
        ),
        turn=turn,
    )
    inner = radius * 0.865
    film = ""
    if LIQUIDS[liquid]:
        bubbles = "".join(
            line(
                oval(*polar(rng.uniform(inner * 0.75, inner * 0.9), rng.uniform(0, 360)), rng.uniform(3, 8)),
                CREAM,
                2.5,
                0.8,
            )
            for _ in range(34)
        )
        if liquid == "oil":
            film = oil_film(inner * 0.86, inner * 0.78, 2, opacity=0.75) + bubbles
        else:
            film = flat(puddle(inner * 0.9, inner * 0.8, 2), LIQUIDS[liquid], 0.38) + bubbles
    return centred(
        handle
        + at(10, 16, shadow(oval(0, 0, radius)))
        + solid(
            oval(0, 0, radius),
            IRON,
            gleam(
                f"M{-radius * .88:.0f} {-radius * .29:.0f}a{radius * .93:.0f} {radius * .93:.0f} 0 0 1 {radius * .53:.0f} {-radius * .57:.0f}"
            ),
            depth=12,
        )
        + solid(oval(0, 0, inner), "#414958", film, depth=-14, edge=3),
        radius * 3.1,
        radius * 2 + 80,
        (0.37, 0.45),
    )


def cream_swirl(rx, ry, turns=1.6, width=10, colour="#fffaf0"):
    """A swirl of cream poured onto a soup and drawn round with a spoon, widening from the origin out to `rx` by
    `ry`: a thick white ribbon with its cream-coloured edge and a gleam along its outer turn."""
    steps = int(turns * 28)
    points = []
    for i in range(steps + 1):
        t = i / steps
        angle = t * turns * 2 * math.pi + 0.8
        reach = 0.12 + 0.88 * t
        points.append((rx * reach * math.cos(angle), ry * reach * math.sin(angle)))
    path = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    outer = "M" + "L".join(f"{x:.1f} {y - width * 0.2:.1f}" for x, y in points[steps * 2 // 3:])
    return (line(path, darker(colour, 0.16), width + 5) + line(path, colour, width)
            + line(outer, WHITE, max(2, width * 0.3), 0.8))


def afloat(drawing):
    """A piece afloat: the soup's ring of ripples round it, so that it lies in the soup and not on it."""
    w, h = drawing.width, drawing.height
    rx, ry = w * 0.42, h * 0.4
    ripple = line(oval(2, 4, rx, ry), WHITE, 3, 0.45) + line(oval(2, 4, rx * 1.18, ry * 1.15), WHITE, 2, 0.25)
    return centred(ripple + at(4, 6, shadow(oval(0, 0, rx * 0.8, ry * 0.7))) + put(drawing, 0, 0),
                   w * 1.3, h * 1.3)


def oil_film(rx, ry, seed, colour="#ffa824", opacity=1, middle=0.5):
    """A thin film of hot oil on dark iron, round the origin: amber and glossy, golden where the light falls in,
    thinning out to nothing at its uneven edge, with the light it mirrors."""
    edge = puddle(rx, ry, seed, 0.08)
    return (pool(edge, colour, rx * 1.08, ry * 1.08, middle=middle, rim=0.2, fade=0.3, opacity=opacity)
            + sheen(rx * 0.9, ry * 0.9, max(5, rx / 22)))


def deep_oil(radius, colour, opacity=1, shine=True):
    """Deep hot oil seen from above, round the origin: dark amber at the wall, golden where the light falls in, and
    the light it mirrors (unless a film over the food carries it). Below 1 `opacity` lets a basket show through."""
    surface = pool(oval(0, 0, radius), colour, radius, middle=0.45, rim=0.42, opacity=opacity)
    return surface + (sheen(radius, radius, max(6, radius / 26)) if shine else "")


def basket_mesh(radius, colour):
    """A fryer basket's wire mesh and its steel ring, round the origin, seen through oil of `colour`."""
    wire = darker(colour, 0.5)
    wires = "".join(
        line(f"M{x} {-radius}V{radius}", wire, 3) + line(f"M{-radius} {x}H{radius}", wire, 3)
        for x in range(-radius + 10, radius, 30)
    )
    clip = oval(0, 0, radius)
    return (
        f'<clipPath id="{unique_id("c", clip)}"><path d="{clip}"/></clipPath>'
        f'<g clip-path="url(#{unique_id("c", clip)})" opacity="0.32">{wires}</g>'
        + line(clip, darker(STEEL, 0.3), 9)
        + line(clip, STEEL, 4)
    )


def frying_bubble(size, colour):
    """A bubble that rises round food frying in oil of `colour`: a pale ring of foam with a gleam."""
    return centred(
        flat(oval(0, 0, size), lighter(colour, 0.6), 0.6)
        + line(oval(0, 0, size + 2), darker(colour, 0.35), 2, 0.8)
        + line(oval(0, 0, size), WHITE, 3)
        + gleam(f"M{-size * .55:.1f} {-size * .1:.1f}q{size * .1:.1f} {-size * .4:.1f} {size * .5:.1f} "
                f"{-size * .5:.1f}", 2.5),
        size * 2 + 12,
        size * 2 + 12,
    )


def wok(radius=230, liquid="empty"):
    """A deep wok with two short handles for stir-frying, about 560 x 500."""
    check("wok", liquid, tuple(LIQUIDS))
    ears = "".join(
        at(side * (radius + 20), 0, solid(box(-34, -16, 68, 32, 16), "#3a3f4a", depth=3)) for side in (-1, 1)
    )
    # Its inside is seasoned dark iron, a deep bowl: paler at the bottom where the light falls in, darker up its wall.
    hollow = radius * 0.86
    inside = solid(
        oval(0, 0, hollow),
        WOK_IRON,
        pool(oval(0, 0, hollow), WOK_IRON, hollow, middle=0.2, rim=0.35)
        + (flat(oval(0, 0, radius * 0.6), LIQUIDS[liquid], 0.4) if LIQUIDS[liquid] else ""),
        depth=-16,
        edge=3,
    )
    return centred(
        ears
        + at(10, 16, shadow(oval(0, 0, radius)))
        + solid(
            oval(0, 0, radius),
            IRON,
            gleam(
                f"M{-radius * .85:.0f} {-radius * .3:.0f}q{radius * .2:.0f} {-radius * .5:.0f} {radius * .6:.0f} {-radius * .6:.0f}"
            ),
            depth=10,
        )
        + inside,
        2 * radius + 130,
        2 * radius + 40,
    )


def pot(radius=200, liquid="water", colour=TOMATO):
    """A cooking pot seen from above with two handles, about 520 x 440: "empty", "water", "boiling" (bubbles), "oil",
    "soup"."""
    check("pot", liquid, tuple(LIQUIDS))
    rng = random.Random(83)
    handles = "".join(
        at(side * (radius + 18), 0, solid(box(-30, -20, 60, 40, 18), darker(colour, 0.2), depth=3)) for side in (-1, 1)
    )
    fill = LIQUIDS[liquid]
    inside = solid(oval(0, 0, radius * 0.86), STEEL, depth=-12, edge=3)
    if fill:
        ripples = "".join(
            line(oval(*polar(rng.uniform(0, radius * 0.6), rng.uniform(0, 360)), rng.uniform(6, 16)), WHITE, 3, 0.7)
            for _ in range(16 if liquid == "boiling" else 4)
        )
        inside += solid(
            oval(0, 0, radius * 0.8),
            fill,
            ripples
            + gleam(
                f"M{-radius * .5:.0f} {-radius * .4:.0f}q{radius * .2:.0f} {-radius * .2:.0f} {radius * .5:.0f} {-radius * .2:.0f}"
            ),
            depth=4,
            edge=3,
        )
    return centred(
        handles
        + at(10, 16, shadow(oval(0, 0, radius)))
        + solid(
            oval(0, 0, radius),
            colour,
            gleam(
                f"M{-radius * .85:.0f} {-radius * .3:.0f}q{radius * .2:.0f} {-radius * .5:.0f} {radius * .6:.0f} {-radius * .6:.0f}"
            ),
            depth=10,
        )
        + inside,
        2 * radius + 110,
        2 * radius + 40,
    )


def pot_lid(radius=200, colour=TOMATO):
    """The lid of the pot, with its knob, about 420 px."""
    return centred(
        at(10, 16, shadow(oval(0, 0, radius)))
        + solid(
            oval(0, 0, radius),
            lighter(colour, 0.2),
            line(oval(0, 0, radius * 0.8), darker(colour, 0.1), 5)
            + gleam(
                f"M{-radius * .7:.0f} {-radius * .3:.0f}q{radius * .2:.0f} {-radius * .4:.0f} {radius * .5:.0f} {-radius * .5:.0f}",
                9,
            ),
        )
        + solid(box(-40, -20, 80, 40, 20), darker(colour, 0.2), gleam("M-26 -8h30", 5), depth=4),
        2 * radius + 30,
        2 * radius + 30,
    )


def cup(fill=0.7, colour="#ffa024", kind="glass"):
    """A drink's cup from the side, about 200 x 300: a clear "glass" or a paper "paper" cup, filled to `fill`
    (0 to 1) with a drink of `colour`."""
    check("cup", kind, ("glass", "paper"))
    if not 0 <= fill <= 1:
        raise ValueError(f"cup: fill {fill} lies outside 0 to 1")
    shape = "M-86 -130H86L64 130Q0 142 -64 130Z"
    top_y = 126 - 250 * fill
    half_width = 64 + 22 * (126 - top_y) / 256
    drink = (
        solid(
            f"M{-half_width:.1f} {top_y:.1f}H{half_width:.1f}L64 128Q0 140 -64 128Z",
            colour,
            flat(oval(0, top_y, half_width, 10), lighter(colour, 0.3)),
            depth=6,
            edge=3,
        )
        if fill > 0
        else ""
    )
    if kind == "paper":
        stripes = "".join(flat(f"M{x:g} -130h22l-16 262h-22Z", WHITE, 0.5) for x in range(-80, 90, 44))
        body = solid(shape, "#ff7f9a", stripes, depth=6)
        return centred(
            at(6, 134, shadow(oval(0, 0, 70, 12))) + body + solid(oval(0, -130, 86, 12), "#ffd0dc", depth=0, edge=3),
            210,
            310,
        )
    glass = (
        flat(shape, "#e8f8ff", 0.55)
        + drink
        + line(shape, "#7fb8d6", 4)
        + gleam("M-66 -100L-50 100", 8)
        + line(oval(0, -130, 86, 12), "#7fb8d6", 4)
    )
    return centred(at(6, 134, shadow(oval(0, 0, 70, 12))) + glass, 210, 310)


def straw(colour=TOMATO):
    """A bendy striped straw, about 60 x 220."""
    stripes = "".join(line(f"M-6 {y}l12 -8", WHITE, 4) for y in range(-70, 100, 16))
    path = "M10 100V-60Q10 -80 -6 -96L-20 -104"
    return centred(limb(path, colour, 12) + f'<g opacity=".8">{stripes}</g>', 70, 230)


def grill(width=700, height=420, hot=True):
    """The barbecue grill: bars over glowing coals, about 740 x 460; `hot` sets the coals glowing or grey-blue cold."""
    outline = box(-width / 2, -height / 2, width, height, 40)
    rng = random.Random(84)
    coal_colour = "#ff6a2a" if hot else "#6a6a8a"
    coals = "".join(
        at(
            rng.uniform(-width * 0.42, width * 0.42),
            rng.uniform(-height * 0.38, height * 0.38),
            solid(
                puddle(rng.uniform(22, 34), rng.uniform(16, 24), rng.randrange(99), 0.3),
                coal_colour,
                flat(oval(-4, -4, 8, 5), YOLK, 0.8) if hot else "",
                depth=3,
                edge=3,
            ),
        )
        for _ in range(40)
    )
    bars = "".join(
        limb(f"M{-width / 2 + 20:g} {y:g}H{width / 2 - 20:g}", STEEL, 10)
        for y in range(-int(height / 2) + 40, int(height / 2) - 20, 44)
    )
    return centred(
        at(10, 16, shadow(outline))
        + solid(outline, "#4a4f5e", depth=10)
        + solid(box(-width / 2 + 24, -height / 2 + 24, width - 48, height - 48, 24), "#2e3140", coals, depth=-8, edge=3)
        + bars,
        width + 40,
        height + 40,
    )


def steamer(opened=True):
    """A round bamboo steamer, about 420 px: "opened" shows its slatted floor; closed shows the woven lid."""
    rim = oval(0, 0, 190)
    bamboo = "#e8c27a"
    if opened:
        slats = "".join(line(f"M-160 {y}H160", darker(bamboo, 0.25), 6) for y in range(-140, 150, 28))
        inside = solid(oval(0, 0, 160), lighter(bamboo, 0.2), slats, depth=-10, edge=3)
    else:
        weave = "".join(
            line(f"M{x} -180l40 360", darker(bamboo, 0.18), 5, 0.8)
            + line(f"M{x} -180l-40 360", darker(bamboo, 0.18), 5, 0.8)
            for x in range(-200, 220, 30)
        )
        inside = solid(oval(0, 0, 160), bamboo, weave, depth=6, edge=3) + solid(
            oval(0, 0, 26), darker(bamboo, 0.15), depth=3
        )
    return centred(
        at(10, 16, shadow(rim)) + solid(rim, bamboo, line(oval(0, 0, 178), darker(bamboo, 0.2), 4)) + inside, 420, 420
    )


def banana_leaf(width=420, height=280):
    """A banana leaf to wrap or serve on, about 440 x 300, with its midrib and veins."""
    outline = f"M{-width / 2:g} 0Q{-width / 4:g} {-height / 2:g} {width / 2:g} {-height * .1:g}Q{width / 4:g} {height / 2:g} {-width / 2:g} 0Z"
    veins = "".join(
        line(f"M{x:g} {-x * .05:g}l{-30:g} {-h:g}", lighter(LEAF, 0.3), 3, 0.7)
        + line(f"M{x:g} {-x * .05:g}l-30 {h:g}", lighter(LEAF, 0.3), 3, 0.7)
        for x, h in ((-120, 60), (-60, 90), (0, 100), (60, 90), (120, 60))
    )
    return centred(
        at(8, 12, shadow(outline))
        + solid(outline, "#3fa04a", veins + line(f"M{-width / 2:g} 0L{width / 2:g} {-height * .1:g}", LIME, 6)),
        width + 30,
        height + 30,
    )


def skewer(length=320):
    """A bare wooden skewer, pointed at the right, about 340 x 30; the skewering game threads food on it."""
    return centred(
        limb(f"M{-length / 2:g} 0H{length / 2 - 14:g}", "#e8c890", 8)
        + solid(f"M{length / 2 - 16:g} -6L{length / 2:g} 0L{length / 2 - 16:g} 6Z", "#e8c890", depth=1, edge=2),
        length + 20,
        30,
    )


# The glaze of the oven dish that pasta is topped and baked in.
BAKING_DISH = "#f07850"


def baking_dish(width=380, height=260, colour=BAKING_DISH):
    """A glazed oven dish with handles, about 460 x 300, for the baked spaghetti: coloured outside, cream inside."""
    outline = box(-width / 2, -height / 2, width, height, 50)
    ears = "".join(
        at(side * (width / 2 + 14), 0, solid(box(-24, -30, 48, 60, 20), colour, depth=3)) for side in (-1, 1)
    )
    inside = box(-width / 2 + 22, -height / 2 + 22, width - 44, height - 44, 34)
    return centred(
        ears
        + at(8, 14, shadow(outline))
        + solid(outline, colour, gleam(f"M{-width / 2 + 30:g} {-height / 2 + 12:g}h{width * .4:g}", 6), depth=8)
        + solid(inside, "#fff3e0", depth=-8, edge=3),
        width + 80,
        height + 40,
    )


def kitchen_paper(width=300, height=220):
    """A sheet of kitchen paper with its quilted emboss, where fried food drains, about 320 x 240."""
    outline = box(-width / 2, -height / 2, width, height, 16)
    quilt = "".join(
        line(f"M{x} {-height / 2:g}l{height:g} {height:g}", "#dbe8f6", 3)
        + line(f"M{x} {height / 2:g}l{height:g} {-height:g}", "#dbe8f6", 3)
        for x in range(-int(width / 2) - int(height), int(width / 2), 40)
    )
    dots = "".join(
        flat(oval(x, y, 3), "#c8daf0")
        for x in range(-int(width / 2) + 20, int(width / 2), 40)
        for y in range(-int(height / 2) + 20, int(height / 2), 40)
    )
    return centred(at(6, 10, shadow(outline)) + solid(outline, WHITE, quilt + dots, depth=4), width + 20, height + 20)


def fryer(radius=200):
    """A deep-fryer pot of hot golden oil with a basket rim, about 520 x 440."""
    return pot(radius, "oil", "#8a96a8")


def blender(fill=0.0, colour="#ffa024", lid=True):
    """The juicer and blender: a glass jar on a round-shouldered base with a big button, about 300 x 500. The jar
    is filled to `fill` (0 to 1) with juice of `colour`; without its `lid` the jar stands open."""
    if not 0 <= fill <= 1:
        raise ValueError(f"blender: fill {fill} lies outside 0 to 1")
    jar = "M-100 -200H100L86 100H-86Z"
    top = 96 - 290 * fill
    half = 86 + 14 * (96 - top) / 296
    juice = (
        solid(
            f"M{-half:.1f} {top:.1f}H{half:.1f}L86 98H-86Z",
            colour,
            flat(oval(0, top, half, 10), lighter(colour, 0.3)),
            6,
            3,
        )
        if fill > 0
        else ""
    )
    glass = (
        flat(jar, "#e8f8ff", 0.55)
        + juice
        + "".join(line(f"M-100 {y}h16", "#7fb8d6", 4) for y in range(-150, 90, 50))
        + line(jar, "#7fb8d6", 5)
        + gleam("M-74 -170L-62 60", 9)
    )
    handle = limb("M100 -160Q160 -150 150 -50Q146 20 94 40", "#bfe4f2", 16)
    cap = solid(box(-110, -236, 220, 44, 18), TOMATO, gleam("M-90 -224h120", 5), depth=5) if lid else ""
    base = solid("M-120 100H120L134 220Q0 236 -134 220Z", "#f4f8fb", depth=10)
    button = solid(oval(0, 170, 30), LEAF, gleam("M-16 160q6 -10 16 -12", 5), depth=4)
    return centred(
        at(10, 226, shadow(oval(0, 0, 140, 16))) + handle + glass + cap + base + button, 340, 510, (0.47, 0.5)
    )


def oven(opened=False, on=False):
    """The oven seen from the front, about 520 x 480: knobs on top, a window in its door, lit orange inside when
    `on`; `opened` lets the door down to show the rack."""
    body = box(-240, -210, 480, 420, 40)
    knobs = "".join(at(x, -172, solid(oval(0, 0, 18), TOMATO if on else STEEL, depth=3)) for x in (-150, -96, 96, 150))
    light = flat(oval(0, -172, 12), "#ffd23f" if on else "#9aa6b8")
    inside_colour = "#ff9a3c" if on else "#4a5262"
    cavity = box(-200, -130, 400, 300, 30)
    if opened:
        rack = "".join(line(f"M{x} 20l{x * 0.1:g} 60", darker(STEEL, 0.2), 4) for x in range(-160, 180, 32))
        rack += limb("M-180 20H180", STEEL, 6) + limb("M-196 80H196", STEEL, 6)
        front = solid(cavity, inside_colour, rack, depth=-12, edge=4) + solid(
            "M-210 170H210L240 240H-240Z", "#e8eef4", depth=5
        )
    else:
        glow = flat(oval(0, 20, 150, 90), "#ffd23f", 0.4) if on else ""
        window = solid(
            box(-160, -80, 320, 200, 24), inside_colour, glow + gleam("M-140 -60l60 60", 8), depth=-8, edge=4
        )
        front = solid(cavity, "#e8eef4", window + limb("M-150 -108H150", STEEL, 12), depth=4)
    return centred(
        at(12, 18, shadow(body)) + solid(body, "#f4f8fb", knobs + light, depth=12) + front, 520, 500, (0.5, 0.48)
    )


def glass_bowl(rx=330, ry=140, part="whole"):
    """A wide glass salad bowl seen from above at a slant, about 2 rx across: a clear blue-green body on a low foot,
    the rim, long gleams on the glass. "back" is the far side and the inside, "front" the near wall and rim, both in
    the same box as "whole", so that what falls in lies between them."""
    check("glass bowl", part, ("whole", "back", "front"))
    glass = "#bfe9f2"
    depth = ry * 1.55
    body = (f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0Q{rx * .9:.0f} {depth * .9:.0f} {rx * .32:.0f} {depth:.0f}"
            f"H{-rx * .32:.0f}Q{-rx * .9:.0f} {depth * .9:.0f} {-rx} 0Z")
    near_rim = f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0"
    far_rim = f"M{-rx} 0A{rx} {ry} 0 0 1 {rx} 0"
    inside = oval(0, 0, rx - 16, ry - 12)
    wall = solid(body, glass, gleam(f"M{-rx * .8:.0f} {ry * .45:.0f}q40 {depth * .5:.0f} 150 {depth * .75:.0f}", 16)
                 + gleam(f"M{rx * .6:.0f} {ry * .6:.0f}q-16 {depth * .3:.0f} -60 {depth * .5:.0f}", 9), depth=8)
    rim_colour = darker(glass, 0.48)
    back = (solid(oval(0, 0, rx, ry), lighter(glass, 0.45), depth=0, edge=5)
            + flat(inside, "#e9fbff", 0.9)
            + flat(oval(0, ry * 0.3, rx * 0.72, ry * 0.5), "#d4f3f8", 0.8)
            + line(far_rim, WHITE, 6, 0.8)
            + gleam(f"M{-rx * .55:.0f} {-ry * .55:.0f}q{rx * .3:.0f} {-ry * .3:.0f} {rx * .6:.0f} {-ry * .35:.0f}", 10))
    under = at(10, depth + ry * 0.1, shadow(oval(0, 0, rx * 0.8, ry * 0.3))) + solid(
        oval(0, depth, rx * 0.36, ry * 0.2), darker(glass, 0.08), depth=3)
    front = (f'<g opacity="0.6">{wall}</g>' + line(near_rim, lighter(glass, 0.5), 14)
             + line(near_rim, rim_colour, 4) + line(near_rim, WHITE, 5, 0.8))
    drawn = {
        "whole": under + f'<g opacity="0.85">{wall}</g>' + back + line(near_rim, WHITE, 6, 0.8),
        "back": under + back,
        "front": front,
    }[part]
    top = ry + 20
    height = top + depth + ry * 0.5
    return centred(drawn, 2 * rx + 40, height, (0.5, top / height))
