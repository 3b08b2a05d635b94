"""The pieces that go on a barbecue skewer, seen from the side as they hang on the stick, and the skewer itself.

Six pieces of meat and vegetables (beef, shrimp, sausage, green pepper, mushroom, cherry tomato) and six of fruit
(strawberry, pineapple, banana, kiwi, grape, orange). Each is one drawing whose states are arguments: "raw",
"cook" (browned, with grill marks) and "suace" (glazed with sauce; fruit with chocolate). A piece has two sides: its
"back", the whole piece with its far side, which flies through the air and lies behind the stick, and its "front",
the near face that covers the stick where it passes through."""
import random

from kit.brush import (WHITE, at, clipped, box, centred, darker, flat, gleam, lighter, limb, line, mix, oval, polar,
                       put, shadow, solid)
from props.common import check, grill_marks

STATES = ("raw", "cook", "suace")
SIDES = ("front", "back")
MEAT_AND_VEG = ("beef", "shrimp", "sausage", "pepper", "mushroom", "tomato")
FRUIT = ("strawberry", "pineapple", "banana", "kiwi", "grape", "orange")
PIECE_BOX = 130
# How much a face is drawn up: a shrimp is smaller than a cube of beef, and lies as a piece in the stir-fry's wok too.
SIZES = {"shrimp": 0.85}
BBQ_SAUCE = "#b8361c"
CHOCOLATE = "#6a3a22"
STEEL = "#c8d4e0"
ROAST = "#9a5a2a"


def _browned(colour, state):
    return mix(colour, ROAST, 0.45) if state != "raw" else colour


def _beef(state):
    colour = _browned("#d9534f", state)
    face = box(-36, -34, 72, 70, 12)
    fat = "#fff0e0" if state == "raw" else "#f0c890"
    marbling = (limb("M-30 -6q16 -10 30 0t30 -4", fat, 7) + limb("M-24 18q12 -6 22 2", fat, 5)
                + flat(box(-36, -34, 72, 14, 12), lighter(colour, 0.25)))
    return face, colour, marbling


def _shrimp(state):
    """A peeled shrimp curled on itself, thick at its head end and narrowing to a fanned tail: pink raw, coral once
    cooked. The stir-fry wok and the salad bowl show the same picture."""
    colour = "#f6b3c0" if state == "raw" else "#ff8a5c"
    body = ("M16 -22Q-30 -38 -40 -4Q-44 30 -6 40Q26 44 36 22Q38 8 24 8"
            "Q12 24 -6 20Q-22 14 -20 -2Q-16 -16 12 -8Z")
    tail = "M8 -14Q14 -34 26 -44Q34 -40 30 -28Q42 -36 48 -26Q42 -12 22 -8Z"
    face = body + tail
    bands = "".join(line(path, darker(colour, 0.22), 3, 0.8) for path in
                    ("M-6 -28q0 10 4 16", "M-26 -20q8 6 8 14", "M-36 2q12 0 16 6", "M-30 26q8 -8 16 -6",
                     "M-8 38q0 -10 4 -16", "M16 36q-4 -8 -2 -16"))
    fan = line("M24 -12Q30 -28 28 -40", darker(colour, 0.25), 2.5, 0.7) + line("M26 -12Q38 -20 44 -26", darker(
        colour, 0.25), 2.5, 0.7)
    shine = line("M-32 0q0 -20 22 -28", lighter(colour, 0.5), 4, 0.8)
    return face, colour, bands + fan + shine


def _sausage(state):
    colour = _browned("#f07a6a", state)
    face = oval(0, 0, 34, 38)
    cut = flat(oval(0, 0, 26, 30), lighter(colour, 0.3)) + "".join(
        flat(oval(*polar(14, a), 3.5), "#fff0e0") for a in range(0, 360, 60))
    return face, colour, cut


def _pepper(state):
    colour = _browned("#4fb848", state)
    face = "M-34 -28Q0 -40 34 -28Q40 0 34 28Q0 38 -34 28Q-40 0 -34 -28Z"
    ridge = line("M-28 -14Q0 -24 28 -14", lighter(colour, 0.45), 5, 0.8)
    return face, colour, ridge


def _mushroom(state):
    colour = _browned("#e8c8a0", state)
    cap = "M-44 2Q-44 -40 0 -42Q44 -40 44 2Q0 12 -44 2Z"
    stem = box(-14, 0, 28, 40, 10)
    gills = "".join(line(f"M{x} 2l{x * 0.1:g} 8", darker(colour, 0.3), 2.5) for x in range(-34, 38, 10))
    face = cap + stem
    spots = flat(oval(-18, -22, 7, 4), lighter(colour, 0.4)) + flat(oval(14, -28, 5, 3), lighter(colour, 0.4))
    return face, colour, gills + spots


def _tomato(state):
    colour = _browned("#f0402a", state) if state != "raw" else "#f0402a"
    face = oval(0, 0, 38)
    calyx = "".join(limb(f"M0 -34l{dx} {dy}", "#3f9a3a", 7) for dx, dy in ((-14, -6), (14, -6), (0, -12)))
    return face, colour, calyx


def _strawberry(_state):
    colour = "#f0354a"
    face = "M0 40Q-40 10 -38 -14Q-34 -38 0 -34Q34 -38 38 -14Q40 10 0 40Z"
    seeds = "".join(flat(oval(x, y, 2.6, 4), "#ffe27a") for x, y in
                    ((-20, -14), (0, -18), (20, -14), (-12, 2), (12, 2), (0, 18), (-24, -28), (24, -28)))
    leaves = "".join(limb(f"M0 -34l{dx} {dy}", "#3fa04a", 9) for dx, dy in ((-18, -8), (18, -8), (0, -14)))
    return face, colour, seeds + leaves


def _pineapple(_state):
    colour = "#ffd23a"
    face = "M-36 -30L36 -30L30 32L-30 32Z"
    fibres = "".join(line(f"M{x} -26L{x * 0.8:g} 28", darker(colour, 0.12), 3, 0.7) for x in (-20, 0, 20))
    rind = flat("M-36 -30L36 -30L35 -22L-35 -22Z", "#f5a020")
    return face, colour, fibres + rind


def _banana(_state):
    colour = "#fff2b0"
    face = oval(0, 0, 36, 34)
    skin_edge = line(oval(0, 0, 34, 32), "#ffd84a", 5)
    heart = "".join(flat(oval(*polar(8, a), 2.5, 2), "#c8a860") for a in range(0, 360, 120))
    return face, colour, skin_edge + flat(oval(0, 0, 12), lighter("#f0dc90", 0.2)) + heart


def _kiwi(_state):
    colour = "#7cc83a"
    face = oval(0, 0, 38, 36)
    skin = line(oval(0, 0, 36, 34), "#8a6a3a", 5)
    core = flat(oval(0, 0, 12, 11), "#f4f8d0")
    seeds = "".join(at(*polar(19, a), flat(oval(0, 0, 2.2, 4), "#2a2a20")) for a in range(0, 360, 30))
    return face, colour, skin + core + seeds


def _grape(_state):
    colour = "#8cd05a"
    face = oval(0, 0, 32, 36)
    return face, colour, line("M-10 -20q8 -8 18 -4", lighter(colour, 0.5), 5, 0.8)


def _orange(_state):
    colour = "#ffa024"
    face = "M-40 24Q0 -70 40 24Q0 36 -40 24Z"
    segments = "".join(line(f"M0 22L{x} -16", lighter(colour, 0.45), 3, 0.9) for x in (-20, 0, 20))
    peel = line("M-40 24Q0 36 40 24", "#f07a10", 8)
    return face, colour, segments + peel


SHAPES = {
    "beef": _beef, "shrimp": _shrimp, "sausage": _sausage, "pepper": _pepper, "mushroom": _mushroom,
    "tomato": _tomato, "strawberry": _strawberry, "pineapple": _pineapple, "banana": _banana, "kiwi": _kiwi,
    "grape": _grape, "orange": _orange,
}


def _coat(face, food, state, seed):
    """What cooking and sauce lay over a face: the grill's bars, then a glossy glaze that drips."""
    out = ""
    # A cooked shrimp shows it by turning coral: it is also the stir-fry's, where bars would be out of place.
    if food in MEAT_AND_VEG and food != "shrimp" and state != "raw":
        out += at(0, 0, grill_marks(darker(ROAST, 0.55), 80, 70, 26, 7))
    if state == "suace":
        colour = CHOCOLATE if food in FRUIT else BBQ_SAUCE
        rng = random.Random(seed)
        drips = "".join(
            solid(f"M{x - 7} 10h14v{h}a7 7 0 0 1 -14 0Z", colour, depth=0, edge=0)
            for x, h in ((rng.uniform(-26, -12), rng.uniform(14, 24)), (rng.uniform(8, 24), rng.uniform(10, 20))))
        cover = "M-60 -6Q-30 6 0 -4Q30 6 60 -6V70H-60Z" if food in FRUIT else "M-60 -60H60V70H-60Z"
        glaze = clipped(face, flat(cover, colour, 0.9 if food in FRUIT else 0.5) + drips)
        out += glaze + gleam("M-22 -8q10 -6 22 -4", 5) + gleam("M8 18q8 -2 12 -8", 4)
    return out


def piece(food, state="raw", side="back", seed=0):
    """One piece of the skewer, about 90 px, in the middle of a 130 px box."""
    check("piece", food, tuple(SHAPES))
    check("piece state", state, STATES if food in MEAT_AND_VEG else ("raw", "suace"))
    check("piece side", side, SIDES)
    face, colour, detail = SHAPES[food](state)
    size = SIZES.get(food, 1.2)
    near = at(0, 0, solid(face, colour, detail + _coat(face, food, state, seed) + gleam("M-20 -22q8 -6 18 -6", 6), depth=5),
              scale=size)
    if side == "front":
        return centred(near, PIECE_BOX, PIECE_BOX)
    far_colour = darker(colour, 0.22)
    if state == "suace":
        far_colour = mix(far_colour, CHOCOLATE if food in FRUIT else BBQ_SAUCE, 0.6)
    far = at(8, -8, solid(face, far_colour, depth=0), scale=size)
    return centred(at(6, 12, shadow(face), scale=size) + far + near, PIECE_BOX, PIECE_BOX)


def icon(food):
    """A round white badge with the raw piece in it: which pieces to catch."""
    return centred(
        at(3, 6, shadow(oval(0, 0, 46))) + solid(oval(0, 0, 46), WHITE, depth=4)
        + at(0, 0, solid(SHAPES[food]("raw")[0], SHAPES[food]("raw")[1], SHAPES[food]("raw")[2], depth=3),
             scale=0.8),
        104, 104)


def metal_skewer(length=620):
    """A shiny steel skewer lying flat, pointed at the right, with a ring for a handle at the left."""
    stick = limb(f"M{-length / 2 + 40:g} 0H{length / 2 - 20:g}", STEEL, 12)
    shine = line(f"M{-length / 2 + 46:g} -2H{length / 2 - 30:g}", WHITE, 3, 0.9)
    tip = solid(f"M{length / 2 - 24:g} -7L{length / 2:g} 0L{length / 2 - 24:g} 7Z", STEEL, depth=1, edge=3)
    ring = line(oval(-length / 2 + 22, 0, 22, 18), darker(STEEL, 0.35), 12) + line(
        oval(-length / 2 + 22, 0, 22, 18), STEEL, 7) + gleam(f"M{-length / 2 + 8:g} -8q6 -8 14 -8", 3)
    edge = limb(f"M{-length / 2 + 40:g} 0H{length / 2 - 20:g}", darker(STEEL, 0.4), 16)
    return centred(at(4, 8, line(f"M{-length / 2 + 40:g} 0H{length / 2 - 20:g}", "#000", 10, 0.12)) + edge + stick
                   + shine + tip + ring, length + 20, 60)


def skewer_icon():
    """A shiny empty skewer on a white badge: one skewer still to fill, or to dip, whatever goes on it."""
    stick = put(metal_skewer(170), 0, 0, scale=0.55, turn=-30)
    badge = at(3, 6, shadow(oval(0, 0, 50))) + solid(oval(0, 0, 50), WHITE, depth=4)
    ring = line(oval(0, 0, 42), "#ffd23a", 6)
    return centred(badge + ring + stick, 112, 112)


def food_of(kind, index):
    """The food of a kind (1 meat and vegetables, 2 fruit) and an index 0 to 5."""
    return (MEAT_AND_VEG if kind == 1 else FRUIT)[index]


def picture_of(kind, index, state, side):
    """Where the game loads a piece's picture: meats from k03_meat, vegetables from k04_veg, fruit from k05_fruit."""
    folder = "k05_fruit" if kind == 2 else ("k03_meat" if index <= 2 else "k04_veg")
    return f"game/{folder}/food{index + 1:02d}_{state}_{side}.png"


def all_pictures():
    """(path, drawing) of every piece in every state and side, and the icons."""
    out = []
    for kind in (1, 2):
        states = STATES if kind == 1 else ("raw", "suace")
        for index in range(6):
            food = food_of(kind, index)
            for state in states:
                for side in SIDES:
                    out.append((picture_of(kind, index, state, side), piece(food, state, side, seed=index)))
            folder = "meatvegIcon" if kind == 1 else "fruitIcon"
            out.append((f"game/k01_ui/{folder}/food{index + 1:02d}_icon.png", icon(food)))
    return out


def sheet():
    """Every piece in every state, for a look at them side by side."""
    out = {path.split("/")[-1].replace(".png", "") + path.split("/")[1][-5:]: drawing for path, drawing in all_pictures()}
    out["skewer"] = metal_skewer()
    return out
