"""Meat, fish and seafood, seen from above, in the states that the games cook them through."""
import random

from kit.brush import (
    OUTLINE_WIDTH,
    ROAST,
    CREAM,
    clipped,
    CRUST,
    INK,
    WHITE,
    YOLK,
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
    polar,
    puddle,
    shadow,
    solid,
)
from props.common import char_spots, check, cooked_colour, glaze, grill_marks
from props.cuts import heap

BEEF, PORK, CHICKEN, FAT = "#d9534f", "#f3a0a0", "#f7c6a8", "#fff0d8"
SHRIMP_RAW, SHRIMP_COOKED, FISH_SKIN, FISH_FLESH = "#b9c9f0", "#ff8c5a", "#f7a88a", "#ffd9c4"
FISH_GRILLED, FISH_CHAR = "#e8a040", "#5a2410"  # a grilled fish's golden skin and the dark bars of the grill
CRUMB = "#f0b445"
# Pale pork sears to a deeper brown than beef does, so that a cooked chop is as brown as a cooked steak.
PORK_ROAST = "#a04812"

MEAT_STATES = ("raw", "hammered", "cooked", "burnt")
COATED_STATES = ("floured", "light_fried", "fried", "burnt_fried")


def sauce(colour, rx, ry, seed=1):
    """A glossy sauce poured over a food: a zigzag ribbon across its middle, ending in round drops."""
    ribbon = f"M{-rx:g} {-ry * .5:g}" + "".join(
        f"Q{x + rx * .2:g} {ry * (1 if i % 2 else -1):g} {x + rx * .4:g} {ry * (-.5 if i % 2 else .5):g}"
        for i, x in enumerate([-rx + rx * 0.4 * k for k in range(5)])
    )
    drops = "".join(
        solid(oval(x, y, 9), colour, gleam(f"M{x - 4:g} {y - 3:g}l3 -3", 3), depth=2, edge=3)
        for x, y in ((-rx - 4, -ry * 0.5), (rx + 6, ry * 0.5 * (1 if seed % 2 else -1)))
    )
    return limb(ribbon, colour, 18) + at(-2, -4, line(ribbon, "#fff", 4, 0.45)) + drops


def _coated(outline, state, seed):
    """Breadcrumb coat: pale when floured, straw when it begins to fry, golden when fried, dark when it burnt; crumbs
    from a seeded loop."""
    colour = {"floured": "#f7ead0", "light_fried": "#f5d68a", "fried": CRUST, "burnt_fried": "#8a4a2a"}[state]
    rng = random.Random(seed)
    crumbs = "".join(
        flat(
            oval(rng.uniform(-160, 160), rng.uniform(-110, 110), rng.uniform(3, 6), rng.uniform(2, 4)),
            darker(colour, 0.25) if i % 2 else lighter(colour, 0.45),
            0.9,
        )
        for i in range(160)
    )
    return solid(
        outline,
        colour,
        crumbs + (char_spots(seed, 110, 70, 6) if state == "burnt_fried" else "") + gleam("M-90 -40q20 -30 70 -34"),
        edge=4,
    )


def _cut_of_meat(name, outline, meat, state, marks, seed, bone="", roast=ROAST):
    """A slab of meat with a rim of fat: marbled when raw, dimpled when hammered, seared when cooked, charred when burnt.

    A cooked slab carries grill `marks` unless they are turned off (a pan-fried look without bars); `roast` is the
    brown that its top sears to."""
    check(name, state, MEAT_STATES + COATED_STATES)
    if state in COATED_STATES:
        return (
            at(8, 16, shadow(outline)) + at(0, 12, solid(outline, darker(CRUST, 0.3))) + _coated(outline, state, seed)
        )
    doneness = {"hammered": "raw"}.get(state, state)
    top = cooked_colour(meat, doneness, roast)
    fat = cooked_colour(FAT, doneness)
    rng = random.Random(seed)
    if doneness == "raw":
        detail = "".join(
            line(
                f"M{rng.uniform(-120, 80):.0f} {rng.uniform(-60, 50):.0f}q24 -14 {rng.uniform(30, 60):.0f} 4",
                lighter(meat, 0.6),
                rng.uniform(3, 6),
                0.8,
            )
            for _ in range(9)
        )
        if state == "hammered":
            # The studded head leaves rows of small diamond dents, a little out of line where each blow fell.
            detail += "".join(
                at(x + rng.uniform(-4, 4), y + rng.uniform(-3, 3), flat("M0 -6L6 0L0 6L-6 0Z", darker(meat, 0.2), 0.75))
                for x in range(-130, 140, 22)
                for y in range(-80 + (x // 22 % 2) * 11, 90, 22)
            )
    else:
        detail = grill_marks(darker(top, 0.45), 260, 150, 44, 13) if marks else ""
        if state == "burnt":
            detail += char_spots(seed, 120, 70, 9, 0.3)
    shine = gleam("M-110 -30q14 -34 60 -40") if state != "burnt" else ""
    return (
        at(8, 18, shadow(outline))
        + at(0, 14, solid(outline, darker(top, 0.25)))
        + solid(outline, fat, depth=4)
        + at(0, 2, solid(outline, top, detail + shine, edge=2), scale=0.86)
        + bone
    )


_STEAK = blob((-150, -30), (-110, -105), (0, -90), (80, -115), (165, -55), (150, 50), (60, 100), (-20, 62), (-120, 80))
_HAMMERED = blob(
    (-168, -34), (-124, -112), (0, -98), (90, -124), (184, -60), (168, 56), (66, 110), (-22, 70), (-136, 88)
)
_PORK = blob((-150, -70), (-40, -100), (90, -90), (150, -20), (130, 70), (20, 100), (-90, 80), (-160, 20))
_FILLET = blob((-170, -20), (-120, -70), (40, -72), (160, -40), (176, 20), (120, 64), (-60, 70), (-160, 40))


def steak(state="raw", marks=True, sauce_colour=None):
    """Beef steak, about 330 x 230: "raw", "hammered", "cooked", "burnt"; a sauce colour pours a sauce on it."""
    outline = _HAMMERED if state == "hammered" else _STEAK
    body = _cut_of_meat("steak", outline, BEEF, state, marks, 11)
    return centred(body + (sauce(sauce_colour, 90, 50) if sauce_colour else ""), 370, 260)


def pork(state="raw", marks=True, sauce_colour=None):
    """Pork chop with its bone, about 340 x 240: the meat states, and "floured", "light_fried", "fried",
    "burnt_fried" when crumbed."""
    bone = (
        limb("M92 -58Q124 -10 96 52", CREAM, 20)
        + solid(oval(92, -62, 15), CREAM, depth=3)
        + gleam("M100 -40q10 20 6 40", 4)
    )
    outline = _HAMMERED if state == "hammered" else _PORK
    body = _cut_of_meat("pork", outline, PORK, state, marks, 12, bone if state in MEAT_STATES else "", PORK_ROAST)
    return centred(body + (sauce(sauce_colour, 90, 50) if sauce_colour else ""), 390, 260)


def silhouette(food):
    """The top of a "steak", "pork" chop or "fish_fillet" as one opaque shape, in the box and anchor of its picture:
    the outline that a coverage grid or a stencil of marks takes, without the meat's side and shadow."""
    outline, width, height = {"steak": (_STEAK, 370, 260), "pork": (_PORK, 390, 260), "fish_fillet": (_FILLET, 380, 180)}[
        check("silhouette", food, ("steak", "pork", "fish_fillet"))
    ]
    return centred(flat(outline, INK) + line(outline, INK, OUTLINE_WIDTH), width, height)


def fish_fillet(state="floured"):
    """A fillet of white fish for frying, about 360 x 170: "raw", "floured", "light_fried", "fried", "burnt_fried"."""
    check("fish_fillet", state, ("raw",) + COATED_STATES)
    if state == "raw":
        flakes = "".join(line(f"M{x} -60q-16 60 0 120", darker(FISH_FLESH, 0.12), 4) for x in range(-120, 150, 36))
        body = at(8, 14, shadow(_FILLET)) + solid(_FILLET, FISH_FLESH, flakes + gleam("M-120 -30q20 -24 70 -28"))
    else:
        body = at(8, 14, shadow(_FILLET)) + at(0, 10, solid(_FILLET, darker(CRUST, 0.3))) + _coated(_FILLET, state, 14)
    return centred(body, 380, 180)


_FISH_PIECE = blob((-175, -10), (-120, -62), (20, -70), (120, -44), (150, -8), (214, -56), (196, 4), (214, 62),
                   (150, 14), (118, 46), (10, 68), (-130, 52))


def fried_fish(state="floured"):
    """A crumbed piece of fish shaped like a little fish, with its tail and an eye, about 420 x 170: "floured",
    "light_fried", "fried", "burnt_fried"."""
    check("fried_fish", state, COATED_STATES)
    eye = solid(oval(-120, -14, 11), WHITE, flat(oval(-122, -14, 6), "#3a3340"), depth=1, edge=3)
    return centred(
        at(8, 14, shadow(_FISH_PIECE)) + at(0, 10, solid(_FISH_PIECE, darker(CRUST, 0.3))) +
        _coated(_FISH_PIECE, state, 15) + line("M-96 -40q-14 30 0 56", darker(CRUST, 0.35), 5, 0.6) + eye,
        450,
        180,
    )


def meat_cube(meat="beef", state="raw", seed=0):
    """A cube of meat for a kebab, about 90 px: "beef", "pork" or "chicken"; "raw", "cooked" (browned, with a bar
    mark), "burnt". `seed` turns the cube a little differently, so that a skewer of them does not look stamped."""
    check("meat_cube", meat, ("beef", "pork", "chicken"))
    check("meat_cube", state, ("raw", "cooked", "burnt"))
    colour = cooked_colour({"beef": BEEF, "pork": PORK, "chicken": CHICKEN}[meat], state, "#c0703a")
    rng = random.Random(seed)
    top = blob(
        *((x + rng.uniform(-4, 4), y + rng.uniform(-4, 4)) for x, y in ((-28, -26), (28, -28), (30, 24), (-26, 28)))
    )
    detail = (
        line("M-18 -10q12 -6 26 0", lighter(colour, 0.4), 4, 0.7)
        if state == "raw"
        else line("M-22 8L14 -22", darker(colour, 0.45), 9)
    )
    if state == "burnt":
        detail += char_spots(seed + 3, 22, 22, 3, 0.4)
    cube = (
        at(4, 8, shadow(top))
        + at(0, 8, solid(top, darker(colour, 0.2), depth=0))
        + solid(top, colour, detail + glaze(24, 24), depth=4)
    )
    return centred(at(0, -4, cube, scale=1.4), 100, 104)


def meat_strips(meat="beef", state="raw"):
    """Thin strips of meat for stir-frying and pasta, a loose pile about 150 x 120: "beef", "pork" or "chicken";
    "raw", "cooked", "burnt"."""
    check("meat_strips", meat, ("beef", "pork", "chicken"))
    check("meat_strips", state, ("raw", "cooked", "burnt"))
    colour = cooked_colour({"beef": BEEF, "pork": PORK, "chicken": CHICKEN}[meat], state)
    strip = solid(
        "M-34 -8Q0 -14 34 -6L32 8Q0 14 -34 8Z",
        colour,
        line("M-28 0Q0 -4 28 0", lighter(colour, 0.35), 3, 0.7)
        + (char_spots(5, 20, 6, 2, 0.6) if state == "burnt" else ""),
        depth=3,
        edge=3,
    )
    return centred(heap(36 + len(meat), strip, 7, 34, 26), 150, 120)


def steak_slices(state="cooked"):
    """A cooked steak cut across into slices that part a little, each showing its pink cut face, about 420 x 270:
    "cooked" or "burnt"."""
    check("steak_slices", state, ("cooked", "burnt"))
    whole = _cut_of_meat("steak_slices", _STEAK, BEEF, state, True, 11)
    face = "#ee7f86" if state == "cooked" else "#b0605a"
    slices, width, gap = "", 56, 10
    for i, x in enumerate(range(-170, 180, width)):
        band = f"M{x} -140h{width}v290h{-width}Z"
        cut_face = clipped(
            _STEAK, flat(f"M{x} -140h9v290h-9Z", face) + flat(f"M{x + 2} -140h3v290h-3Z", "#ffc0c4", 0.8)
        )
        edges = clipped(
            _STEAK, line(f"M{x} -140v290", darker(face, 0.5), 4) + line(f"M{x + width} -140v290", darker(face, 0.5), 4)
        )
        slices += at((i - 3) * gap, 0, clipped(band, whole + (cut_face if x > -170 else "") + edges))
    return centred(slices, 420, 270, (0.47, 0.5))


def chicken(state="raw"):
    """A chicken drumstick with its white bone, about 240 x 150: "raw", "cooked", "burnt", and crumbed for the fryer
    "floured", "light_fried", "fried", "burnt_fried"."""
    check("chicken", state, ("raw", "cooked", "burnt") + COATED_STATES)
    meat = blob((-110, -10), (-80, -62), (0, -58), (60, -26), (70, 20), (0, 50), (-80, 52))
    bone = (
        limb("M60 0L100 0", WHITE, 18)
        + solid(oval(108, -10, 13), WHITE, depth=3)
        + solid(oval(108, 10, 13), WHITE, depth=3)
    )
    if state in COATED_STATES:
        coat = at(6, 12, shadow(meat)) + bone + at(0, 8, solid(meat, darker(CRUST, 0.3))) + _coated(meat, state, 7)
        return centred(coat, 260, 160)
    skin = cooked_colour(CHICKEN, state, "#d07a30")
    spots = char_spots(7, 70, 40, 6) if state == "burnt" else ""
    bumps = "".join(
        flat(oval(x, y, 4), darker(skin, 0.12)) for x, y in ((-60, -20), (-30, 10), (-70, 20), (0, -20), (20, 14))
    )
    return centred(at(6, 12, shadow(meat)) + bone + solid(meat, skin, bumps + spots + glaze(80, 40)), 260, 160)


def shrimp(state="raw", peeled=False):
    """A curled shrimp, about 120 x 120: "raw" is pale blue, "cooked" is coral; a peeled one keeps only its tail."""
    check("shrimp", state, ("raw", "cooked"))
    colour = SHRIMP_RAW if state == "raw" else SHRIMP_COOKED
    if peeled:
        colour = "#f3c0cc" if state == "raw" else "#ffab8a"
    tail = solid(
        "M-6 30q-26 -22 -40 -8q14 6 14 12q-8 8 -8 20q24 2 34 -24Z",
        darker(colour, 0.05) if peeled else colour,
        depth=3,
        edge=3,
    )
    stripe = WHITE if peeled else lighter(colour, 0.5)
    rings = "".join(
        at(
            *polar(30, a),
            solid(
                oval(0, 0, r),
                colour,
                line(f"M{-r * .7} {r * .35}q{r * .7} {r * .35} {r * 1.4} 0", stripe, 3, 0.8)
                + gleam(f"M{-r / 2} {-r / 3}q4 -6 10 -6", 4),
                depth=5,
                edge=3,
            ),
        )
        for a, r in ((95, 12), (55, 15), (10, 18), (-35, 21), (-85, 23), (-140, 24))
    )
    head = (
        ""
        if peeled
        else (
            line("M-24 -40q-40 -30 -60 -10", darker(colour, 0.4), 3)
            + line("M-20 -46q-30 -44 -62 -34", darker(colour, 0.4), 3)
            + flat(oval(-16, -36, 4), INK)
        )
    )
    return centred(tail + rings + head, 150, 150, (0.62, 0.6))


def fish(state="raw", scaled=False, skin=None, char=FISH_CHAR):
    """A whole fish from the side, about 320 x 160: "raw" is coral pink with a pale belly; "cooked" is grilled golden
    with dark bars from the grill, "burnt" is charred. `scaled` takes its scales off. `skin` and `char` replace the
    cooked skin and the colour of its bars, for a picture that shows through another one laid over it."""
    check("fish", state, ("raw", "cooked", "burnt"))
    if state == "raw":
        skin = FISH_SKIN
    elif state == "cooked":
        skin = skin or FISH_GRILLED
    else:
        skin = cooked_colour(skin or FISH_GRILLED, "burnt")
    body = blob((-150, 0), (-90, -66), (40, -70), (130, -20), (140, 10), (60, 62), (-90, 60))
    scales = (
        ""
        if scaled
        else "".join(
            line(f"M{x} {y - 9}a10 10 0 0 0 0 18", darker(skin, 0.25), 3, 0.7)
            for x in range(-60, 100, 20)
            for y in range(-36 + (x // 20 % 2) * 10, 46, 20)
        )
    )
    if scaled:
        scales = "".join(
            flat(oval(x, y, 9, 6), lighter(skin, 0.5), 0.5) for x, y in ((-40, 0), (0, 14), (40, -6), (70, 18))
        )
    back = flat("M-120 -36q110 -50 250 6q-110 -30 -250 -6Z", darker(skin, 0.12), 0.7)
    belly = flat("M-120 20q100 50 240 0q-100 60 -240 0Z", lighter(skin, 0.6), 0.8)
    marks = grill_marks(char, 200, 110, 40, 13) if state != "raw" else ""
    marks += char_spots(8, 100, 40, 7) if state == "burnt" else ""
    tail = solid(
        "M120 0L176 -50q10 50 0 100Z",
        darker(skin, 0.1),
        line("M134 0l32 -30M134 0l32 30", darker(skin, 0.3), 3),
        depth=4,
    )
    fin = solid("M-20 -62q30 -40 80 -10Z", darker(skin, 0.1), depth=3, edge=3)
    belly_fin = solid("M-10 56q24 30 56 4Z", darker(skin, 0.1), depth=2, edge=3)
    eye = flat(oval(-100, -14, 13), WHITE) + flat(oval(-98, -14, 8), INK) + flat(oval(-101, -18, 3), WHITE)
    gill = line("M-72 -34q14 30 0 60", darker(skin, 0.35), 4)
    return centred(
        at(6, 14, shadow(body))
        + fin
        + belly_fin
        + tail
        + solid(body, skin, back + belly + scales + marks + gill + gleam("M-110 -40q30 -24 80 -30"))
        + eye,
        340,
        180,
        (0.43, 0.52),
    )


def anchovy(state="raw"):
    """A little silver fish for crisp frying, about 110 x 40: "raw" or "fried"."""
    check("anchovy", state, ("raw", "fried"))
    skin = "#a9c8e8" if state == "raw" else "#e8a84a"
    body = blob((-50, 0), (-30, -14), (30, -12), (46, 0), (30, 12), (-30, 14))
    return centred(
        solid("M40 0l16 -12v24Z", skin, depth=2, edge=3)
        + solid(body, skin, line("M-34 0h64", WHITE, 3, 0.7) + flat(oval(-36, -3, 3), INK), depth=3, edge=3),
        120,
        44,
    )


def anchovies():
    """A heap of crisp fried anchovies, the little fish served with rice, about 150 x 110: seven golden-brown fish,
    curled from the frying, each with its eye, its tail and a silver line along its side."""
    skin, crisp = "#e0983a", "#b8642a"
    fish = []
    for bend in (-1, 1):
        body = (f"M-34 0Q-20 {-10 + bend * 4} 0 {-8 + bend * 6}Q18 {-6 + bend * 8} 30 {bend * 6}"
                f"Q18 {8 + bend * 8} 0 {8 + bend * 6}Q-20 {10 + bend * 4} -34 0Z")
        tail = f"M28 {bend * 6}l14 {-10 + bend * 3}l-2 {12 + bend * 2}l4 {10 - bend * 3}Z"
        fish.append(
            solid(tail, crisp, depth=2, edge=2.5)
            + solid(body, skin, line(f"M-26 1Q0 {bend * 6 + 1} 26 {bend * 6}", "#f4f0e6", 2.5, 0.8)
                    + flat(oval(-24, -1, 4), WHITE) + flat(oval(-24, -1, 2.4), INK)
                    + gleam(f"M-18 -5Q0 {-6 + bend * 5} 14 {-4 + bend * 6}", 2.5), depth=3, edge=2.5))
    rng = random.Random(36)
    placed = []
    for i, (x, y) in enumerate(((-24, -20), (20, -24), (-36, 6), (4, -2), (36, 4), (-12, 24), (22, 26))):
        placed.append((y, at(x, y, fish[i % 2], turn=rng.uniform(-35, 35) + (180 if i % 3 == 0 else 0))))
    return centred(at(6, 10, shadow(oval(0, 0, 58, 34))) + "".join(svg for _, svg in sorted(placed)), 160, 120)


def squid(state="raw", cut="whole"):
    """A squid, "whole" (about 140 x 260) or cut in "rings"; "raw" is pearly pink, "cooked" golden."""
    check("squid", state, ("raw", "cooked"))
    check("squid cut", cut, ("whole", "rings"))
    skin = "#f5d3e0" if state == "raw" else "#f4c27a"
    dots = "".join(
        flat(oval(x, y, 4), darker(skin, 0.25), 0.6) for x, y in ((-14, -70), (10, -40), (-8, -10), (16, -90), (0, 10))
    )
    if cut == "rings":
        ring = solid(oval(0, 0, 28, 22) + oval(0, 0, 15, 11), skin, gleam("M-18 -10q6 -8 16 -10", 4), depth=4, edge=3)
        return centred(
            "".join(at(x, y, ring, turn=t) for x, y, t in ((-38, -20, 10), (36, -24, -20), (0, 24, 30))), 150, 120
        )
    legs = "".join(limb(f"M{x} 40q{x * .4} 50 {x * .9} 90", skin, 10) for x in (-24, -12, 0, 12, 24))
    mantle = blob((0, -130), (36, -60), (30, 50), (-30, 50), (-36, -60))
    fins = solid("M-20 -110l-36 30l30 10Z", skin, depth=2, edge=3) + solid(
        "M20 -110l36 30l-30 10Z", skin, depth=2, edge=3
    )
    eyes = "".join(flat(oval(x, 44, 6), INK) for x in (-16, 16))
    return centred(
        legs + fins + solid(mantle, skin, dots + gleam("M-16 -90q4 -20 14 -26")) + eyes, 160, 290, (0.5, 0.45)
    )


def _shell_ribs(colour, rx, count):
    return "".join(
        line(
            f"M0 30L{polar(rx, 180 + 180 * (i + .5) / count)[0]:.0f} {polar(rx, 180 + 180 * (i + .5) / count)[1]:.0f}",
            darker(colour, 0.2),
            4,
        )
        for i in range(count)
    )


def scallop(state="raw", opened=True):
    """A scallop in its fan shell, about 180 x 170; opened shows the round white meat, "cooked" browns its top."""
    check("scallop", state, ("raw", "cooked"))
    shell = "M-80 -10Q-80 -90 0 -90T80 -10L20 50H-20Z"
    colour = "#ffb59a"
    fan = solid(shell, colour, _shell_ribs(colour, 110, 9)) + solid(
        "M-24 44h48l8 22h-64Z", darker(colour, 0.1), depth=3, edge=3
    )
    if not opened:
        return centred(fan, 190, 170, (0.5, 0.55))
    meat = cooked_colour("#fff4e6", "light" if state == "cooked" else "raw", CRUST)
    inside = solid("M-66 -10Q-66 -74 0 -74T66 -10L16 40H-16Z", "#ffe6dc", depth=-6, edge=3)
    top = solid(
        oval(0, -20, 36, 30),
        meat,
        gleam("M-22 -30q8 -16 24 -18", 5)
        + (grill_marks(darker(CRUST, 0.3), 60, 50, 20, 6) if state == "cooked" else ""),
        depth=5,
    )
    roe = solid("M20 -6q30 -10 36 16q-20 14 -40 -4Z", "#ff9a5a", depth=3, edge=3)
    return centred(fan + inside + roe + top, 190, 170, (0.5, 0.55))


def clam(opened=False, state="raw"):
    """A clam, about 130 x 110: closed with stripes, or opened on steaming with its plump meat showing."""
    check("clam", state, ("raw", "cooked"))
    colour = "#e8cfa4"
    bands = "".join(line(f"M-60 {y}q60 -30 120 0", darker(colour, 0.22), 5, 0.6) for y in (-14, 4, 22))
    valve = "M-60 10Q-56 -50 0 -50T60 10Q30 40 0 40T-60 10Z"
    if not opened:
        return centred(
            at(4, 8, shadow(valve)) + solid(valve, colour, bands + gleam("M-36 -26q16 -14 36 -14", 5)), 140, 110
        )
    # Opened, the two valves lie hinged back to back: the upper shows its striped outside, the lower its meat.
    fan = "M0 0Q56 -4 60 34Q40 70 0 70Q-40 70 -60 34Q-56 -4 0 0Z"
    ribs = "".join(line(f"M-60 {y}q60 16 120 0", darker(colour, 0.22), 4, 0.6) for y in (22, 40, 56))
    meat = "#ffd7a8" if state == "cooked" else "#fbe2cf"
    upper = at(0, -2, solid(fan, colour, ribs, depth=4), sy=-0.8)
    lower = solid(fan, colour, flat("M0 8Q48 6 50 34Q34 60 0 60Q-34 60 -50 34Q-48 6 0 8Z", "#fff0ec"), depth=4)
    return centred(
        at(4, 64, shadow(oval(0, 0, 56, 10)))
        + upper
        + lower
        + solid(oval(0, 34, 30, 18), meat, gleam("M-14 28q8 -8 18 -8", 4), depth=4, edge=3),
        140,
        150,
        (0.5, 0.44),
    )


def sausage(state="raw", cut="whole"):
    """A sausage: "whole" (about 220 x 70) or "slices"; "raw" pink, "cooked" browned with bars, "burnt" charred."""
    check("sausage", state, ("raw", "cooked", "burnt"))
    check("sausage cut", cut, ("whole", "slices"))
    skin = cooked_colour("#f07a6a", state)
    if cut == "slices":
        slice_ = solid(
            oval(0, 0, 30),
            skin,
            flat(oval(-2, -2, 24), lighter(skin, 0.35))
            + "".join(flat(oval(*polar(12, a), 3), "#fff0e0") for a in range(0, 360, 72)),
            depth=4,
            edge=3,
        )
        return centred("".join(at(x, y, slice_) for x, y in ((-36, -16), (34, -22), (0, 26))), 150, 130)
    body = box(-100, -28, 200, 56, 28)
    marks = grill_marks(darker(skin, 0.45), 160, 56, 34, 9) if state != "raw" else ""
    marks += char_spots(9, 90, 24, 6) if state == "burnt" else ""
    ends = "".join(limb(f"M{x} 0h{d}", darker(skin, 0.2), 6) for x, d in ((-100, -10), (100, 10)))
    return centred(at(5, 10, shadow(body)) + ends + solid(body, skin, marks + gleam("M-80 -14h120", 6)), 240, 80)


def egg(state="fried"):
    """An egg, about 130 x 120: "shell" (whole, brown), "raw" (clear white, standing yolk), "fried", "burnt"."""
    check("egg", state, ("shell", "raw", "fried", "burnt"))
    if state == "shell":
        shell = blob((0, -58), (40, -40), (44, 20), (0, 52), (-44, 20), (-40, -40))
        return centred(at(4, 8, shadow(shell)) + solid(shell, "#f6d2a8", gleam("M-24 -26q6 -18 20 -22")), 110, 130)
    white = puddle(56, 50, 4)
    rim = {"raw": "", "fried": line(white, CRUST, 8, 0.7), "burnt": line(white, "#8a4a2a", 14)}[state]
    burnt = char_spots(5, 40, 36, 5, 0.2) if state == "burnt" else ""
    white_colour = "#f4f6ff" if state == "raw" else WHITE
    yolk = solid(oval(2, -2, 23), YOLK if state != "burnt" else "#e8a020", gleam("M-11 -6q3 -9 12 -10", 5), depth=5)
    return centred(
        solid(white, white_colour, rim + burnt, depth=5 if state != "raw" else 2, edge=4 if state != "raw" else 3)
        + yolk,
        130,
        120,
    )


def meat_splash():
    """The small red fleck that hammering leaves beside the meat."""
    return centred(
        solid(puddle(14, 10, 3, 0.3), BEEF, depth=2, edge=3) + solid(oval(20, -10, 5), BEEF, depth=1, edge=2),
        52,
        40,
        (0.38, 0.55),
    )


def chocolate(cut="bar"):
    """Chocolate, a "bar" of squares (about 200 x 120) or "crumbs" from crushing."""
    check("chocolate", cut, ("bar", "crumbs"))
    brown = "#8a4a32"
    if cut == "crumbs":
        rng = random.Random(21)
        bits = "".join(
            at(
                rng.uniform(-60, 60),
                rng.uniform(-40, 40),
                solid(puddle(rng.uniform(8, 14), rng.uniform(6, 10), rng.randrange(99), 0.35), brown, depth=3, edge=3),
            )
            for _ in range(14)
        )
        return centred(bits, 160, 120)
    squares = "".join(
        solid(box(x, y, 40, 40, 6), brown, gleam(f"M{x + 8} {y + 10}h16", 4), depth=5, edge=3)
        for x in (-90, -44, 2, 48)
        for y in (-44, 2)
    )
    return centred(solid(box(-100, -54, 200, 108, 12), darker(brown, 0.1), depth=4) + squares, 210, 120)
