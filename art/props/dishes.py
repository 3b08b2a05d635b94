"""The 35 finished dishes, each laid out from the shared props on its plate, bowl, board or cup.

`dish(number)` draws the dish whose number is its family times ten plus its variant (10 to 74), 440 x 440 with the
anchor in the middle. Each dish is a row: the vessel, then what lies on it, each part as (drawing, x, y, scale, turn)
from the middle of the picture.
"""
import math
import random

from kit.brush import LEAF, at, centred, darker, flat, oval, pool, put, sheen, solid
from kit.drawing import Drawing
from kit.picture import picture_job
from props import drinks
from props import fruit as f
from props import grains as g
from props import meats as m
from props import vegetables as v
from props import vessels as vs
from props.cuts import cube

SIZE = 440
WINE_SAUCE, PEANUT_SAUCE, SAMBAL = "#8a2a3a", "#c8843a", "#e0452a"
BOWL_COLOURS = ("#7fc8ec", "#ffe27a", "#ffb3c6")
CUP_FOOT, CUP_SCALE = 196, 1.3  # a drink's cup stands on its foot, below the middle
BROTH, PUMPKIN_SOUP, CREAM_SOUP, CORN_SOUP, TOM_YUM = "#f4e2b0", "#ff9f3a", "#cce78a", "#ffd75a", "#f2703a"


def _kebab(*pieces, turn=-12):
    """A skewer threaded with pieces from left to right, as the parts of a dish."""
    step = 260 / len(pieces)
    return [(vs.skewer(), 0, 0, 1, turn)] + [
        (piece, (i + 0.5) * step - 130, ((i + 0.5) * step - 130) * -0.21, scale, 0)
        for i, (piece, scale) in enumerate(pieces)
    ]


def _bowlful(*pieces):
    """Pieces heaped in a salad bowl on a bed of lettuce: the first in the middle, the rest in a ring round it."""
    rim = -10  # the bowl's rim is centred a little above the picture's middle, so that its foot stays inside
    bed = [
        (v.lettuce("leaf"), x, rim + y, 1.0, t)
        for x, y, t in ((-80, 0, -20), (80, 4, 30), (0, -16, 80), (-40, 34, 10), (44, 36, -40))
    ]
    ring = [(-84, 0), (84, 4), (-30, 36), (40, 40), (-40, -34), (44, -30)]
    placed = [(piece, x, rim + y, scale, 0) for (piece, scale), (x, y) in zip(pieces[1:], ring)]
    bowl = (vs.bowl(180, BOWL_COLOURS[len(pieces) % 3]), 0, rim, 1, 0)
    return [bowl] + bed + placed + [(pieces[0][0], 0, rim, pieces[0][1], 0)]


def _moved(parts, dx, dy):
    return [(d, x + dx, y + dy, s, t) for d, x, y, s, t in parts]


def _steak_family():
    return {
        10: [
            (vs.plate(), 0, 0, 1, 0),
            (m.steak("cooked"), 10, -30, 0.82, -8),
            (v.broccoli(), -110, 100, 0.65, 0),
            (v.carrot("slices"), 20, 120, 0.7, 0),
            (v.tomato("slices"), 120, 80, 0.6, 0),
        ],
        11: [
            (vs.plate(rim="pink"), 0, 0, 1, 0),
            (m.steak("cooked", sauce_colour=WINE_SAUCE), 0, -24, 0.85, -6),
            (v.mushroom("slices", "cooked"), -90, 110, 0.7, 0),
            (f.mint_leaf(), 100, 100, 0.9, 0),
        ],
        12: [
            (vs.plate(rim="yellow"), 0, 0, 1, 0),
            (v.lettuce("leaf"), -60, 70, 0.9, 20),
            (m.pork("cooked"), 10, -20, 0.82, 6),
            (v.tomato("pieces"), 100, 100, 0.6, 0),
        ],
        13: [
            (vs.plate(rim="blue"), 0, 0, 1, 0),
            (v.lettuce("shredded"), -70, 90, 1, 0),
            (m.pork("fried"), 10, -24, 0.82, -4),
            (f.lemon("pieces"), 110, 96, 0.7, 0),
        ],
        14: [
            (vs.plate(), 0, 0, 1, 0),
            (v.lettuce("leaf"), -80, 60, 0.9, -20),
            (m.fish_fillet("fried"), 10, -20, 0.8, -10),
            (f.lemon("pieces"), 100, 100, 0.7, 0),
            (v.tomato("slices"), -30, 120, 0.5, 0),
        ],
    }


def _rice_family():
    return {
        20: [
            (vs.plate(rim="blue"), 0, 0, 1, 0),
            (vs.banana_leaf(), 0, 0, 0.86, -20),
            (g.rice("cooked", "dome"), -40, -20, 0.7, 0),
            (m.egg("fried"), 90, -60, 0.7, 0),
            (m.anchovies(), 96, 40, 0.7, 0),
            (v.peanut("nuts"), 40, 118, 0.8, 0),
            (v.cucumber("slices"), -70, 100, 0.6, 0),
            (g.sambal(), -110, -80, 0.6, 0),
        ],
        21: [
            (vs.plate(rim="yellow"), 0, 0, 1, 0),
            (g.rice("yellow"), 0, 10, 1.2, 0),
            (m.chicken("cooked"), 40, -30, 0.7, -20),
            (v.onion("slices"), -80, -50, 0.55, 0),
            (v.cashew("cooked"), -60, 80, 0.8, 0),
            (f.mint_leaf(), 90, 70, 0.8, 0),
        ],
        22: [
            (vs.plate(), 0, 0, 1, 0),
            (g.rice("cooked", "dome"), -60, -30, 0.75, 0),
            (g.curry_sauce(), 30, 60, 1.1, 0),
            (v.peas("peas"), 70, -80, 0.7, 0),
        ],
        23: [
            (vs.plate(rim="pink"), 0, 0, 1, 0),
            (g.rice("fried"), 0, 10, 1.2, 0),
            (m.egg("fried"), 80, -70, 0.7, 0),
            (m.shrimp("cooked"), -80, -60, 0.55, 0),
            (v.cucumber("slices"), -100, 100, 0.55, 0),
        ],
        24: [
            (vs.plate(rim="yellow"), 0, 0, 1, 0),
            (f.pineapple("scooped"), -8, 0, 0.95, 0),
            (g.rice("fried"), -20, -20, 0.95, 0),
            (m.shrimp("cooked", peeled=True), 10, -50, 0.45, 0),
            (v.cashew("cooked"), -70, -20, 0.6, 0),
        ],
    }


def _pasta_family():
    return {
        30: [
            (vs.plate(rim="yellow"), 0, 0, 1, 0),
            (g.spaghetti("cooked", "tomato"), 0, 0, 1.15, 0),
        ],
        31: [
            (vs.plate(rim="blue"), 0, 0, 1, 0),
            (g.macaroni("cooked"), 0, 0, 2.1, 0),
            (v.peas("peas"), -50, -40, 0.6, 0),
            (v.carrot("diced"), 50, -30, 0.6, 0),
            (v.corn("kernels"), 10, 50, 0.6, 0),
        ],
        32: [
            (vs.plate(), 0, 0, 1, 0),
            (g.spaghetti("cooked", "pepper"), 0, 0, 1.15, 0),
            (m.meat_strips("beef", "cooked"), 0, -20, 0.75, 0),
            (v.pepper("green", "pieces", "cooked"), 60, 30, 0.55, 0),
        ],
        33: [
            (vs.plate(rim="pink"), 0, 0, 1, 0),
            (g.macaroni("cooked", "tomato"), 0, 0, 2.1, 0),
            (m.shrimp("cooked", peeled=True), -50, -20, 0.5, 0),
            (m.shrimp("cooked", peeled=True), 50, 10, 0.5, 30),
            (f.mint_leaf(), 0, -60, 0.8, 0),
        ],
        34: [
            (vs.baking_dish(), 0, 0, 0.9, 0),
            (g.spaghetti("cooked", "tomato"), 0, 0, 1.05, 0),
            (g.cheese("grated"), -20, -10, 1.1, 0),
            (m.sausage("cooked", "slices"), 70, 30, 0.6, 0),
            (m.sausage("cooked", "slices"), -80, 30, 0.5, 40),
        ],
    }


def _barbecue_family():
    beef, chicken = (m.meat_cube("beef", "cooked", i) for i in (1, 2)), m.meat_cube("chicken", "cooked", 3)
    beef1, beef2 = beef
    pepper, onion = v.pepper("green", "diced", "cooked"), v.onion("diced", "cooked")
    fruit_pieces = (
        (f.pineapple("pieces"), 0.7),
        (f.strawberry(), 0.55),
        (f.kiwi("slices"), 0.5),
        (f.grape("pieces"), 0.6),
    )
    return {
        40: [(vs.oval_plate(), 0, 0, 0.95, 0)]
        + _moved(_kebab((beef1, 0.8), (pepper, 0.55), (beef2, 0.8), (onion, 0.55), (beef1, 0.8)), 0, -40)
        + _moved(_kebab((beef2, 0.8), (onion, 0.55), (beef1, 0.8), (pepper, 0.55), (beef2, 0.8)), 0, 40),
        41: [(vs.oval_plate(rim="yellow"), 0, 0, 0.95, 0), (vs.bowl(60, "#ffb3c6", PEANUT_SAUCE), 110, 70, 1, 0)]
        + _moved(_kebab((chicken, 0.75), (chicken, 0.75), (chicken, 0.75), (chicken, 0.75)), -30, -40)
        + _moved(_kebab((chicken, 0.75), (chicken, 0.75), (chicken, 0.75)), -50, 30)
        + [(v.cucumber("slices"), -110, 90, 0.5, 0)],
        42: [
            (vs.oval_plate(rim="blue"), 0, 0, 0.95, 0),
            (m.scallop("cooked"), -110, -10, 0.75, -10),
            (m.scallop("cooked"), 0, -20, 0.75, 0),
            (m.scallop("cooked"), 110, -10, 0.75, 10),
            (f.lemon("pieces"), 0, 90, 0.7, 0),
        ],
        43: [
            (vs.oval_plate(), 0, 0, 0.95, 0),
            (m.fish("cooked"), 0, -10, 1.1, -6),
            (f.lemon("slices"), -100, 80, 0.5, 0),
            (f.lemon("slices"), -50, 95, 0.5, 0),
            (f.mint_leaf(), 120, 70, 0.9, 0),
        ],
        44: [(vs.oval_plate(rim="pink"), 0, 0, 0.95, 0)]
        + _moved(_kebab(*fruit_pieces), 0, -40)
        + _moved(_kebab(*reversed(fruit_pieces)), 0, 40),
    }


def _salad_family():
    return {
        50: _bowlful(
            (v.tomato("pieces"), 0.75),
            (v.cucumber("slices"), 0.7),
            (v.corn("kernels"), 0.7),
            (v.carrot("slices"), 0.6),
            (v.tomato("slices"), 0.5),
            (v.pepper("yellow", "slices"), 0.5),
            (v.onion("slices"), 0.45),
        ),
        51: _bowlful(
            (f.grapefruit("segments"), 1.0),
            (f.mint_leaf(), 0.9),
            (f.grapefruit("segments"), 0.6),
            (v.cucumber("slices"), 0.5),
            (f.grapefruit("segments"), 0.55),
        ),
        52: _bowlful(
            (g.cream("dollop"), 0.7),
            (f.pineapple("pieces"), 0.75),
            (f.apple("diced"), 0.75),
            (f.grape("pieces"), 0.75),
            (f.banana("slices"), 0.65),
            (f.strawberry("pieces"), 0.6),
            (f.kiwi("slices"), 0.5),
        )
        + [(f.cherry(), 4, -42, 0.7, 0)],
        53: _bowlful(
            (m.shrimp("cooked", peeled=True), 0.7),
            (m.squid("cooked", "rings"), 0.65),
            (v.tomato("pieces"), 0.6),
            (m.shrimp("cooked", peeled=True), 0.5),
            (f.lemon("pieces"), 0.55),
            (m.squid("cooked", "rings"), 0.5),
        ),
        54: [
            (vs.plate(rim="blue"), 0, 0, 1, 0),
            (v.papaya("shreds"), 0, 0, 1.6, 0),
            (v.tomato("pieces"), 80, -70, 0.6, 0),
            (v.peanut("nuts"), -90, 70, 0.8, 0),
            (v.chili(), 90, 80, 0.7, 20),
            (v.carrot("pieces"), -80, -70, 0.6, 0),
            (f.lemon("pieces"), 10, 110, 0.5, 0),
        ],
    }


def _creamy_surface(colour):
    """A thick creamed soup seen in its bowl, `rx` by `ry` round the middle: deep and velvety at the wall, pale
    where the light falls in, a swirl of cream and a pinch of chopped herbs in the middle, and the light it
    mirrors."""
    def surface(rx, ry):
        rng = random.Random(62)
        herbs = "".join(
            flat(oval(rng.uniform(-rx, rx) * 0.45, rng.uniform(-ry, ry) * 0.4, rng.uniform(2.5, 4), 2),
                 darker(LEAF, rng.uniform(0, 0.3)))
            for _ in range(14))
        return (pool(oval(0, 0, rx, ry), colour, rx, ry, middle=0.35, rim=0.25)
                + vs.cream_swirl(rx * 0.5, ry * 0.5, width=9) + herbs + sheen(rx * 0.92, ry * 0.8, 6))
    return surface


def _creamy_bowl(colour, rim):
    """A bowl of creamed vegetable soup: round carrot slices, potato cubes, broccoli and peas afloat in a ring
    round its swirl of cream, each in its ripple."""
    pea = solid(oval(0, 0, 10), "#6cc444", "", depth=3, edge=2.5)
    peas = centred("".join(at(x, y, pea) for x, y in ((-11, 4), (10, 6), (0, -9))), 50, 44)
    pieces = (centred(v.carrot_round(22, "cooked"), 56, 56), v.broccoli("pieces"), peas,
              centred(cube(28, "#fbe8a8", "cooked", 2), 48, 48), centred(v.carrot_round(20, "cooked"), 52, 52),
              v.broccoli("pieces"))
    scales = (1.05, 0.5, 1.1, 1.05, 1, 0.46)
    ring = []
    for i, (piece, scale) in enumerate(zip(pieces, scales)):
        angle = 2 * math.pi * i / len(pieces) + 0.3
        ring.append((vs.afloat(piece), 96 * math.cos(angle), -6 + 50 * math.sin(angle), scale, 0))
    return [(vs.bowl(180, rim, colour, surface=_creamy_surface(colour)), 0, -10, 1, 0)] + ring


def _soup_family():
    def bowl(colour, rim, *toppings):
        """A bowl of soup with its toppings floating round the middle of its surface."""
        return [(vs.bowl(180, rim, colour), 0, -10, 1, 0)] + _moved(list(toppings), 0, -16)

    return {
        60: bowl(
            BROTH,
            "#7fc8ec",
            (m.clam(True, "cooked"), -60, -4, 0.7, -10),
            (m.clam(True, "cooked"), 60, 0, 0.7, 10),
            (f.mint_leaf(), 0, 30, 0.7, 0),
        ),
        61: bowl(PUMPKIN_SOUP, "#ffffff", (g.cream("dollop"), 0, 0, 0.7, 0), (f.mint_leaf(), 10, -10, 0.6, 0)),
        62: _creamy_bowl(CREAM_SOUP, "#ffcf5a"),
        63: bowl(CORN_SOUP, "#ff9eb5", (v.corn("kernels"), 0, 4, 0.9, 0), (f.mint_leaf(), 40, -10, 0.6, 0)),
        64: bowl(
            TOM_YUM,
            "#7fc8ec",
            (m.shrimp("cooked"), -50, -4, 0.55, 0),
            (v.mushroom("slices", "cooked"), 40, 0, 0.5, 0),
            (v.lemongrass("slices"), -10, 30, 0.6, 0),
            (v.chili(), 40, -30, 0.5, -20),
        ),
    }


def _drink_family():
    """Each juice in one of the bar's own cups, decorated from the decorating tray as a child would."""
    def cup(kind, juice, level=0.82):
        return [(drinks.whole(kind, level, drinks.JUICES[juice]), 0, CUP_FOOT, CUP_SCALE, 0)]

    def on_rim(kind, side):
        """A point on the cup's rim, `side` -1 at its left edge to 1 at its right."""
        rim_x, rim_r = drinks.RIMS[kind]
        return (rim_x + rim_r * side) * CUP_SCALE, CUP_FOOT + drinks.TOPS[kind] * CUP_SCALE

    def placed(drawing, kind, side, dy=0, scale=0.9, turn=0):
        x, y = on_rim(kind, side)
        return [(drawing, x, y + dy, scale, turn)]

    straw, umbrella = drinks.bendy_straw(), drinks.umbrella()
    ice = centred(drinks.ice_pile(120, 3), 200, 160, (0.5, 0.9))
    return {
        70: cup("tumbler", "red")
        + placed(straw, "tumbler", 0.3, 60, 1.0, 12)
        + placed(f.grapefruit("slices"), "tumbler", -0.85, 10, 0.75, -18),
        71: cup("hurricane", "yellow")
        + placed(umbrella, "hurricane", 0.75, -20, 0.75, 22)
        + placed(f.pineapple("slices"), "hurricane", -0.85, 10, 0.8, -18),
        72: cup("goblet", "green")
        + placed(straw, "goblet", 0.3, 60, 1.0, 12)
        + placed(f.kiwi("slices"), "goblet", -0.85, 10, 0.85, -18),
        73: cup("mug", "chocolate", 0.78)
        + placed(g.cream("swirl"), "mug", 0, -10, 1.2)
        + placed(m.chocolate("crumbs"), "mug", 0, -40, 0.45),
        74: cup("jar", "orange", 0.78)
        + placed(ice, "jar", 0, 175, 1.05)
        + placed(f.strawberry(), "jar", 0.9, -4, 0.8, 15),
    }


_FAMILIES = (_steak_family, _rice_family, _pasta_family, _barbecue_family, _salad_family, _soup_family, _drink_family)
NUMBERS = tuple(number for family in range(1, 8) for number in range(family * 10, family * 10 + 5))


def dish(number):
    """The finished dish `number` (10 to 74), 440 x 440."""
    if number not in NUMBERS:
        raise ValueError(f"dish: no dish {number!r}, expected one of {NUMBERS[0]} to {NUMBERS[-1]}")
    parts = _FAMILIES[number // 10 - 1]()[number]
    return Drawing("".join(put(d, SIZE / 2 + x, SIZE / 2 + y, s, t) for d, x, y, s, t in parts), SIZE, SIZE)


def ingredients(number):
    """What the dish is made of, in the order it is laid out: every part but its vessel, straw or skewer."""
    if number not in NUMBERS:
        raise ValueError(f"ingredients: no dish {number!r}, expected one of {NUMBERS[0]} to {NUMBERS[-1]}")
    tools = {vs.straw().svg, vs.skewer().svg, drinks.bendy_straw().svg, drinks.umbrella().svg}
    return [d for d, *_ in _FAMILIES[number // 10 - 1]()[number][1:] if d.svg not in tools]


# Dishes whose pictures lie apart from the others: five in their own folder, and the soups, which are numbered alone.
_SHOW_ONLY = {23, 24, 31, 32, 33}
_PICTURES = "game/k09_others/"


def picture_path(number):
    """Where the picture of a finished dish lies in the pack: the dish table's name for it."""
    family, variant = divmod(number, 10)
    if family == 6:
        return f"{_PICTURES}show_soup/{variant + 1:02d}.png"
    folder = "show_only" if number in _SHOW_ONLY else "show_other"
    return f"{_PICTURES}{folder}/p{family:02d}0_{variant + 1:03d}.png"


def jobs():
    return [picture_job(picture_path(number), dish(number)) for number in NUMBERS]
