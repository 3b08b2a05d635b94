"""The five drink cups of the belt, their juices, the ice, and the things a drink is decorated with.

A cup is drawn round the middle of its foot, y up being negative, in four layers that the games stack: the `back`
of the glass behind the drink, the drink itself (`juice`, filled to a level), the `front` with the rim, the gleam,
the pattern and the handle, and the `stencil`, the inside of the glass that a poured drink is clipped to. `whole`
puts them together. Juice is drawn in pale tones so that a rig can tint it to any fruit's colour.
"""
from kit.brush import (
    BERRY,
    LEAF,
    PINK,
    SEA,
    TOMATO,
    WHITE,
    WOOD,
    YOLK,
    at,
    box,
    centred,
    clipped,
    darker,
    flat,
    gleam,
    lighter,
    limb,
    line,
    oval,
    put,
    shadow,
    solid,
    star,
)
from kit.skeleton import Rig
from props import fruit
from props.common import check

KINDS = ("tumbler", "goblet", "jar", "hurricane", "mug")
JUICES = {"red": "#ff5f6d", "yellow": "#ffd23f", "green": "#8fd14f", "chocolate": "#8a4a32", "blue": "#4aa8f0",
          "orange": "#ff9a3c", "purple": "#a56fe0", "ice": "#ffb8c8"}
GLASS = "#e6f7ff"
# Each cup's own colour: its rim, its pattern and its handle.
ACCENTS = {"tumbler": PINK, "goblet": SEA, "jar": YOLK, "hurricane": LEAF, "mug": BERRY}
# The inside of each glass, from its top down to its bottom, round the middle of the foot.
INSIDES = {
    "tumbler": "M-72 -226L72 -226L58 -16Q0 -8 -58 -16Z",
    "goblet": "M-80 -226Q-86 -120 -30 -76Q0 -66 30 -76Q86 -120 80 -226Z",
    "jar": "M-68 -206Q-74 -196 -72 -178V-26Q-72 -12 -56 -12H56Q72 -12 72 -26V-178Q74 -196 68 -206Z",
    "hurricane": "M-62 -228Q-86 -170 -54 -124Q-30 -88 -48 -40Q-44 -14 0 -14Q44 -14 48 -40Q30 -88 54 -124"
                 "Q86 -170 62 -228Z",
    "mug": "M-98 -200H48V-26Q48 -12 34 -12H-84Q-98 -12 -98 -26Z",
}
TOPS = {"tumbler": -226, "goblet": -226, "jar": -206, "hurricane": -228, "mug": -200}
BOTTOMS = {"tumbler": -10, "goblet": -68, "jar": -12, "hurricane": -14, "mug": -12}
RIMS = {"tumbler": (0, 72), "goblet": (0, 80), "jar": (0, 70), "hurricane": (0, 62), "mug": (-25, 73)}
BOX = (260, 290)
ANCHOR = (0.5, 0.93)  # the middle of the foot


def _drawing(svg):
    return centred(svg, *BOX, ANCHOR)


def juice_top(kind, level):
    """The height of a drink filled to `level` (0 to 1) of the glass."""
    return BOTTOMS[kind] + (TOPS[kind] + 22 - BOTTOMS[kind]) * level


def back(kind):
    """The glass behind the drink: its clear tint, the far side of the rim and, for a goblet, the stem and foot."""
    check("cup", kind, KINDS)
    inside = INSIDES[kind]
    rim_x, rim_r = RIMS[kind]
    foot = ""
    if kind == "goblet":
        foot = (at(6, 2, shadow(oval(0, 0, 70, 12)))
                + solid(oval(0, -6, 62, 13), lighter(GLASS, 0.2), depth=3, edge=3)
                + solid("M-9 -72H9V-8H-9Z", GLASS, gleam("M-3 -62V-18", 4), depth=2, edge=3))
    else:
        foot = at(rim_x + 8, -6, shadow(oval(0, 0, 78, 13)))
    return foot + flat(inside, GLASS, 0.75) + flat(oval(rim_x, TOPS[kind], rim_r, 12), darker(GLASS, 0.12), 0.9)


def juice(kind, level, colour=WHITE):
    """The drink in the glass, up to `level` (0 to 1): a body with a paler surface, clipped to the glass."""
    check("cup", kind, KINDS)
    if level <= 0:
        return ""
    top = juice_top(kind, level)
    body = solid(f"M-120 {top:.1f}H120V0H-120Z", colour, depth=10, edge=0)
    surface = flat(oval(RIMS[kind][0], top, 130, 10), lighter(colour, 0.55))
    bubbles = "".join(flat(oval(x, top + dy, 4), lighter(colour, 0.7), 0.8) for x, dy in ((-30, 40), (24, 80),
                                                                                          (-8, 120)))
    return clipped(INSIDES[kind], body + surface + bubbles)


def front(kind):
    """What lies before the drink: the outline of the glass, its gleam, the near rim, its pattern and handle."""
    check("cup", kind, KINDS)
    inside = INSIDES[kind]
    accent = ACCENTS[kind]
    rim_x, rim_r = RIMS[kind]
    top = TOPS[kind]
    pattern = ""
    if kind == "tumbler":
        pattern = "".join(solid(oval(x, y, 9), accent, depth=2, edge=2.5) for x, y in
                          ((-42, -60), (0, -44), (40, -62), (-22, -96), (24, -100)))
    elif kind == "jar":
        # A drinking jar: an open mouth with the glass threads under it, a sunny handle and a star on its side.
        threads = "".join(line(f"M-70 {top + 12 + 11 * i}Q0 {top + 22 + 11 * i} 70 {top + 12 + 11 * i}",
                               darker(GLASS, 0.25), 4, 0.9) for i in range(2))
        handle = limb("M72 -164Q122 -164 120 -108Q118 -54 72 -54", darker(accent, 0.35), 22) + limb(
            "M72 -164Q122 -164 120 -108Q118 -54 72 -54", accent, 14) + line("M96 -150Q112 -138 110 -112", WHITE, 4,
                                                                              0.7)
        pattern = threads + handle + at(0, -100, solid(star(22, 10), accent, depth=3, edge=3))
    elif kind == "hurricane":
        pattern = "".join(solid(f"M{x} -60q10 -22 20 0q-10 10 -20 0Z", accent, depth=2, edge=2.5)
                          for x in (-34, -8, 18))
    elif kind == "mug":
        pattern = limb("M48 -170Q104 -172 102 -106Q100 -52 48 -52", accent, 16) + "".join(
            solid(oval(x, -110, 11), lighter(accent, 0.15), depth=2, edge=2.5) for x in (-70, -25, 20))
    elif kind == "goblet":
        pattern = line("M-70 -176Q0 -150 70 -176", accent, 8) + line("M-64 -160Q0 -134 64 -160", WHITE, 4, 0.8)
    outline = line(inside, darker(accent, 0.35), 5)
    shine = gleam(f"M{-rim_r + 16 + rim_x} {top + 30}Q{-rim_r + 8 + rim_x} -120 {-rim_r + 24 + rim_x} -60", 9)
    rim = line(f"M{rim_x - rim_r} {top}A{rim_r} 12 0 0 0 {rim_x + rim_r} {top}", darker(accent, 0.35), 5) + line(
        f"M{rim_x - rim_r + 6} {top + 2}A{rim_r - 6} 9 0 0 0 {rim_x + rim_r - 6} {top + 2}", lighter(accent, 0.3), 4)
    return pattern + outline + shine + rim


def stencil(kind):
    """The inside of the glass, filled: what a poured drink is clipped to."""
    check("cup", kind, KINDS)
    return _drawing(flat(INSIDES[kind], WHITE))


def whole(kind, level=0, colour=None):
    """The cup as a picture: empty, or filled to `level` with a drink of `colour`."""
    drink = juice(kind, level, colour) if colour else ""
    return _drawing(back(kind) + drink + front(kind))


def layer(kind, part, level=0, colour=WHITE):
    """One layer of the cup as a picture, all in the same box: "back", "juice", "front"."""
    check("layer", part, ("back", "juice", "front"))
    svg = {"back": lambda: back(kind), "juice": lambda: juice(kind, level, colour), "front": lambda: front(kind)}
    return _drawing(svg[part]())


# A cup fills in steps of these levels; the juice is drawn pale and tinted to the fruit's colour.
FILL_LEVELS = (0.12, 0.24, 0.36, 0.48, 0.6, 0.7, 0.8, 0.88)
FILL_SECONDS = 1.2
# The four juices that the juicer's drinks fill a cup with.
CUP_JUICES = ("red", "yellow", "green", "chocolate")


def tint_of(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5)) + (255,)


def cup_rig(name, kind, scale=1.0, with_front=True):
    """A cup as a skeleton that fills: "aniJuice_<juice>" raises the drink of that colour to the top. Its root is
    the middle of the foot. Without its front, the rim and gleam are a picture of their own laid over it."""
    rig = Rig(name)
    rig.bone("cup", at=(0, 0), scale=scale)
    rig.slot("back", bone="cup", drawing=layer(kind, "back"))
    levels = {f"juice_{i + 1}": layer(kind, "juice", level) for i, level in enumerate(FILL_LEVELS)}
    rig.slot("juice", bone="cup", pictures=levels, show=None)
    if with_front:
        rig.slot("front", bone="cup", drawing=layer(kind, "front"))
    for juice_name in CUP_JUICES:
        fill = rig.animation(f"aniJuice_{juice_name}")
        step = FILL_SECONDS / len(FILL_LEVELS)
        fill.show("juice", [(0, None)] + [(step * (i + 1), f"juice_{i + 1}") for i in range(len(FILL_LEVELS))])
        fill.tint("juice", [(0, tint_of(JUICES[juice_name]))])
        fill.scale("cup", [(0, 1, "sine_in_out"), (FILL_SECONDS + 0.1, (1.04, 0.97), "back_out"),
                           (FILL_SECONDS + 0.4, 1)])
    return rig


def ice_cube(size=46, turn=0):
    """A clear ice cube with a bright edge, about `size` px."""
    half = size / 2
    return at(0, 0, solid(box(-half, -half, size, size, 10), "#dff6ff", gleam(f"M{-half + 9} {-half + 14}"
                                                                              f"q4 -6 12 -6", 5), depth=6, edge=3)
              + flat(box(-half + 8, -half + 8, size - 16, size - 16, 6), WHITE, 0.35), turn=turn)


def ice_pile(width=150, rows=3):
    """Ice cubes heaped in a glass, `width` wide, from the bottom up."""
    cubes = ""
    for row in range(rows):
        for i in range(3 - row % 2):
            x = -width / 2 + 30 + i * (width - 60) / max(1, 2 - row % 2) + (row % 2) * 18
            cubes += at(x, -24 - row * 34, ice_cube(44, turn=(i * 23 + row * 31) % 40 - 20))
    return cubes


def umbrella(colour=TOMATO, second=YOLK):
    """A paper cocktail umbrella, open, on its stick, about 150 x 190."""
    canopy = "M-70 0Q-60 -60 0 -64Q60 -60 70 0Q52 -12 35 0Q18 -12 0 0Q-18 -12 -35 0Q-52 -12 -70 0Z"
    ribs = "".join(line(f"M0 -62L{x} -4", darker(colour, 0.3), 2, 0.7) for x in (-52, -18, 18, 52))
    panels = flat("M0 -64Q-20 -40 -35 0Q-18 -12 0 0Z", second) + flat("M0 -64Q40 -40 35 0Q52 -12 70 0Q60 -60 0 -64Z",
                                                                       second)
    return centred(limb("M0 -60L8 100", "#e8c27a", 6) + solid(canopy, colour, panels + ribs, depth=6)
                   + solid(oval(0, -64, 6), YOLK, depth=0, edge=2), 170, 220, (0.5, 0.5))


def bendy_straw(colour=TOMATO):
    """A bendy striped straw standing in a drink, about 80 x 260."""
    stripes = "".join(line(f"M-7 {y}l14 -8", WHITE, 5) for y in range(-40, 140, 18))
    path = "M0 130V-60Q0 -84 -20 -100L-36 -110"
    return centred(limb(path, colour, 14) + clipped("M-7 -62H7V130H-7Z", stripes), 90, 270, (0.55, 0.5))


def fruit_wheel(skin, flesh, seeds=False, radius=46):
    """A thin wheel of fruit with a cut to slip it on a rim: lemon, orange, kiwi, about 110 px."""
    spokes = "".join(at(0, 0, flat(f"M4 -2L{radius * .62:.0f} -12Q{radius * .7:.0f} 0 {radius * .62:.0f} 12L4 2Z",
                                   flesh), turn=i * 45) for i in range(8))
    pips = "".join(at(0, 0, flat(oval(radius * 0.42, 0, 3, 5), "#2a2a2a"), turn=i * 30) for i in range(12)) \
        if seeds else ""
    inner = flat(oval(0, 0, radius * 0.78), lighter(flesh, 0.7)) + spokes + pips
    return centred(solid(oval(0, 0, radius), skin, inner, depth=4), radius * 2 + 20, radius * 2 + 20)


def sheet():
    """Every cup empty and filled, and the decorations."""
    cups = {f"{kind}": whole(kind) for kind in KINDS}
    cups.update({f"{kind} {name}": whole(kind, 0.85, JUICES[name]) for kind, name in zip(KINDS, JUICES)})
    cups.update({"umbrella": umbrella(), "straw": bendy_straw(), "lemon": fruit_wheel("#ffe04a", "#fff07a"),
                 "kiwi": fruit_wheel("#8a6a3a", "#8fd14f", seeds=True), "stencil": stencil("mug"),
                 "ice": centred(ice_pile(), 200, 160, (0.5, 0.9))})
    return cups


# The juice bar where the drinks are made: a counter, a garland of flags along the top, a bowl of fruit and a bottle
# of juice. The counter and the garland are a screen wide and reach this far beyond either edge.
BAR_MARGIN = 340
DECOR_WIDTH = 1363 + 2 * BAR_MARGIN
FLAG_COLOURS = (TOMATO, YOLK, "#58b957", "#35bfd6", "#ff9eb5", "#9a6fd6")


def counter():
    """The juice bar's wooden counter: a pale top with a rounded front edge and a panelled front below it."""
    w = DECOR_WIDTH
    top = solid(box(0, 0, w, 110, 18), lighter(WOOD, 0.35), gleam(f"M20 14H{w - 20}", 6), depth=6)
    grain = "".join(line(f"M{x} 30q60 -8 120 0", darker(WOOD, 0.12), 3, 0.5) for x in range(40, w, 230))
    front = solid(f"M0 96H{w}V620H0Z", WOOD, depth=0)
    panels = "".join(solid(box(x, 130, 190, 300, 16), darker(WOOD, 0.12), gleam(f"M{x + 14} 146v80", 4), depth=4)
                     for x in range(30, w - 190, 230))
    return centred(front + panels + top + grain, w, 640, (0, 0))


def garland():
    """A string of bright paper flags sagging across the top of the screen."""
    w = DECOR_WIDTH
    sag = 40
    string = line(f"M0 10Q{w / 4:g} {10 + 2 * sag} {w / 2:g} 10T{w:g} 10", darker(WOOD, 0.4), 4)
    flags = ""
    for i, x in enumerate(range(40, w, 90)):
        t = (x % (w / 2)) / (w / 2)
        y = 10 + 2 * sag * t * (1 - t) * 2
        colour = FLAG_COLOURS[i % len(FLAG_COLOURS)]
        flags += solid(f"M{x - 30} {y:.0f}L{x + 30} {y:.0f}L{x} {y + 62:.0f}Z", colour,
                       flat(oval(x, y + 20, 7), WHITE, 0.8), depth=4, edge=3)
    return centred(string + flags, w, 120, (0, 0))


def fruit_bowl():
    """A bowl heaped with oranges, lemons, a pineapple with its tall crown and strawberries, on the counter."""
    heap = (put(fruit.pineapple("whole"), 10, -150, scale=0.8) + put(fruit.orange(), -80, -70, scale=0.75)
            + put(fruit.lemon(), 80, -66, scale=0.7, turn=-20) + put(fruit.strawberry(), -10, -56, scale=0.6)
            + put(fruit.orange(), 30, -40, scale=0.7))
    bowl = "M-150 -30Q-140 70 0 76Q140 70 150 -30Z"
    body = solid(bowl, "#35bfd6", flat(oval(0, -30, 150, 22), darker("#35bfd6", 0.25))
                 + "".join(flat(oval(x, 20, 9), WHITE, 0.8) for x in range(-100, 120, 50)), depth=8)
    return centred(at(10, 76, shadow(oval(0, 0, 150, 16))) + heap + body, 360, 460, (0.5, 0.85))


def juice_bottle():
    """A tall glass bottle of orange juice with a red cap and a striped straw glass beside it."""
    glass = "M-34 -150H34V-120Q60 -90 60 -40V120Q60 140 40 140H-40Q-60 140 -60 120V-40Q-60 -90 -34 -120Z"
    juice = "M-56 -20H56V120Q56 136 40 136H-40Q-56 136 -56 120Z"
    bottle = (flat(glass, GLASS, 0.8) + solid(juice, "#ffa024", gleam("M-40 0V110", 8), depth=6, edge=0)
              + line(glass, "#5aa0c8", 5) + solid(box(-38, -176, 76, 34, 10), TOMATO, gleam("M-26 -168h40", 4),
                                                   depth=4)
              + solid(box(-50, 20, 100, 56, 14), WHITE, put(fruit.orange("slices"), 0, 48, scale=0.35), depth=3,
                      edge=3))
    leaf = solid("M0 0Q30 -40 70 -30Q40 10 0 0Z", LEAF, depth=3, edge=3)
    # Drawn round its middle and lifted so that the anchor is 40 px above its foot, where it stands on the counter;
    # the box holds the whole bottle, its shadow and the leaf beside the cap.
    whole = at(8, 140, shadow(oval(0, 0, 70, 12))) + bottle + at(40, -150, leaf)
    return centred(at(0, -100, whole), 260, 400, (0.5, 0.85))
