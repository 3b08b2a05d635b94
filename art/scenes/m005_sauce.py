"""Sauce pump: the cooked steak (or the pasta) on a plate, and a tray of sauce pumps at the right edge, each bottle the
colour of its sauce with a picture of what is in it on its label: black pepper, mushroom, coconut, curry, red wine,
tomato. A pump held over the food presses and drops blobs of its sauce; once the food is covered the chosen sauce
lies glossy over it, with a pool of it underneath.

The food, the sauces over it and their pool all lie at the origin of their layers, unscaled, as the plating game
lays its food (the pasta a little up and left, where the plating game's plate holds it): a clone of a sauce lands
right on the food there."""
import random

from kit.brush import (
    WHITE,
    at,
    box,
    centred,
    darker,
    fit,
    flat,
    gleam,
    lighter,
    limb,
    line,
    oval,
    puddle,
    put,
    soft,
    solid,
)
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.picture import picture_job
from kit.skeleton import Rig
from props import fruit, vegetables
from props.grains import spaghetti
from props.grounds import ground
from props.meats import pork, steak
from props.particles import dot
from props.vessels import plate, tray

FOOD_AT = (560, 420)
PLATE_RADIUS = 280
TRAY_Y = 384  # the code sets the tray's x by the visible right edge
PUMP_SCALE = 0.76
SLOT_ROWS = (-264, -88, 88, 264)
# The pasta lies as the plating game lays it, at the same size and on the same point of the screen: the sauced
# pasta that is carried over onto its plate then covers the plate's own exactly.
PASTA_WIDTH = 380
PASTA_AT = (-20, -40)
RIBBON_WIDTH = 40  # the poured sauce's stroke: broad enough to read as sauce, narrow enough for the grill marks

# Each sauce: its colour, and the little picture on its bottle's label.
SAUCES = {
    "bpepper": "#5b3a24",
    "mushroom": "#a8784a",
    "coco": "#f6eedc",
    "PepperBeef": "#74482a",
    "curry": "#f0a41c",
    "TomatoSauce": "#e5402a",
    "claret": "#8c1f3c",
}
# The finished sauces by index, as the game chooses them.
FINISHED = ["bpepper", "mushroom", "coco", "curry", "claret"]
# Where each pump stands on the tray (its slot), y down from the tray's middle.
PLACES = {"bpepper": SLOT_ROWS[0], "mushroom": SLOT_ROWS[1], "coco": SLOT_ROWS[2], "curry": SLOT_ROWS[3],
          "claret": 0, "TomatoSauce": 0, "PepperBeef": 0}
SINGLES = ("claret", "TomatoSauce", "PepperBeef")


def peppercorns():
    rng = random.Random(5)
    return centred("".join(solid(oval(rng.uniform(-22, 22), rng.uniform(-16, 16), 7), "#2e2624",
                                 gleam("M-3 -3l2 -2", 2), depth=1, edge=2) for _ in range(7)), 70, 56)


def curry_drop():
    return centred(solid("M0 -26Q22 0 16 12Q8 26 0 26Q-8 26 -16 12Q-22 0 0 -26Z", "#f0a41c",
                         gleam("M-8 0q2 -8 6 -12", 4), depth=2, edge=3)
                   + "".join(flat(oval(x, y, 2.5), "#b0561a") for x, y in ((-5, 8), (6, 4), (1, 16))), 60, 64)


def beef_chunk():
    return centred(solid(box(-22, -16, 44, 32, 10), "#8a4a2e", gleam("M-14 -8h14", 4), depth=3, edge=3)
                   + put(peppercorns(), 14, 14, 0.5), 70, 60)


def label_icon(name):
    """What a child sees on the bottle: the ingredient the sauce is made of."""
    icons = {
        "bpepper": peppercorns,
        "mushroom": lambda: vegetables.mushroom("whole"),
        "coco": lambda: fruit.coconut("half"),
        "PepperBeef": beef_chunk,
        "curry": curry_drop,
        "TomatoSauce": lambda: vegetables.tomato("whole"),
        "claret": lambda: fruit.grape("bunch"),
    }
    drawing = icons[name]()
    k = 54 / max(drawing.width, drawing.height)
    return put(drawing, 0, 0, k)


def bottle(name):
    """The sauce bottle under the pump: the sauce's colour through the glass and a round label with its picture."""
    colour = SAUCES[name]
    glass = box(-48, -60, 96, 150, 30)
    return centred(
        at(8, 14, soft(oval(0, 96, 50, 12), "#30404a", 0.25))
        + solid(glass, colour, gleam("M-32 -44v100", 8) + flat(box(-46, 60, 92, 28, 14), darker(colour, 0.2), 0.5),
                depth=8)
        + solid(box(-20, -78, 40, 22, 8), "#e8eef4", depth=3)
        + solid(oval(0, 18, 36), WHITE, depth=3)
        + at(0, 18, label_icon(name)),
        140, 220, (0.5, 0.5))


def pump_head(name):
    """The white pump head and its spout, which points left and down; its tip is where the sauce comes out."""
    colour = SAUCES[name]
    return centred(
        solid(box(-12, -120, 24, 50, 6), "#dfe6ee", depth=2, edge=3)
        + solid(box(-40, -140, 80, 28, 12), WHITE, gleam("M-28 -132h30", 4), depth=3)
        + limb("M-36 -128Q-70 -128 -74 -104", WHITE, 16)
        + line("M-36 -128Q-70 -128 -74 -104", darker("#dfe6ee", 0.45), 3)
        + solid(oval(-74, -100, 8, 6), darker(colour, 0.2), depth=1, edge=2),
        180, 320, (0.5, 0.5))


def drip(name):
    """A drop of the sauce hanging from the spout."""
    colour = SAUCES[name]
    return centred(solid("M0 -14Q14 4 10 12Q6 20 0 20Q-6 20 -10 12Q-14 4 0 -14Z", colour,
                         gleam("M-4 2q1 -6 3 -8", 3), depth=2, edge=3), 40, 44)


SPOUT_TIP = (-74, -92)  # below the spout's mouth, where the drops fall from


def mouth(name):
    """The spout's open end, wet with its sauce."""
    return centred(solid(oval(0, 0, 9, 6), SAUCES[name], depth=1, edge=2.5), 26, 20)


def pump_rig(name):
    """A pump: the bottle stays, the head presses down and springs back, a drop swells at the spout and falls."""
    rig = Rig(f"m005/{name}")
    rig.bone("bottle", at=(0, 0), scale=PUMP_SCALE)
    rig.bone("head", parent="bottle", at=(0, 0))
    rig.bone("drop", parent="bottle", at=(SPOUT_TIP[0], SPOUT_TIP[1] + 14))
    rig.slot("bottle", bone="bottle", drawing=bottle(name))
    rig.slot("head", bone="head", drawing=pump_head(name))
    rig.slot("drip", bone="drop", drawing=drip(name), colour=(255, 255, 255, 0))
    use = rig.animation("aniUse")
    use.move("head", [(0, (0, 0), "quad_in"), (0.15, (0, 22), "quad_out"), (0.3, (0, 4), "back_out"),
                      (0.4, (0, 0))])
    use.tint("drip", [(0, (255, 255, 255, 0)), (0.15, (255, 255, 255, 255)), (0.4, (255, 255, 255, 255))])
    use.scale("drop", [(0, 0.3), (0.15, 1.0, "back_out"), (0.4, 1.0)])
    idle = rig.animation("aniUseidle")
    idle.move("head", [(0, (0, 0), "quad_in"), (0.1, (0, 20), "quad_out"), (0.2, (0, 0))])
    idle.tint("drip", [(0, (255, 255, 255, 255)), (0.2, (255, 255, 255, 255))])
    idle.move("drop", [(0, (0, 0), "quad_in"), (0.1, (0, 18), "quad_in"), (0.11, (0, 0)), (0.2, (0, 0))])
    idle.scale("drop", [(0, 1.0), (0.1, 0.6), (0.11, 0.3), (0.2, 1.0, "back_out")])
    back = rig.animation("aniUseback")
    back.move("head", [(0, (0, 8), "back_out"), (0.25, (0, 0))])
    back.tint("drip", [(0, (255, 255, 255, 200)), (0.2, (255, 255, 255, 0))])
    return rig


def sauce_print(name):
    """A blob of sauce as it lands: a round splat with two little drops and a shine."""
    colour = SAUCES[name]
    return centred(
        solid(puddle(22, 18, sum(map(ord, name)) % 50, 0.3), colour, gleam("M-10 -6q4 -6 10 -7", 4), depth=3, edge=3)
        + solid(oval(24, -14, 5), colour, depth=1, edge=2) + solid(oval(-22, 16, 4), colour, depth=1, edge=2),
        80, 70)


def ribbon(colour, bits=""):
    """A glossy sauce poured over the steak in a broad zigzag, running down its sides in a few drips, with what is in
    the sauce; the seared meat and its grill marks still show between the turns of the zigzag."""
    turns = ((-112, -30), (-62, 34), (-12, -36), (38, 32), (88, -30), (116, 18))
    path = f"M{turns[0][0]} {turns[0][1]}" + "".join(
        f"Q{(x0 + x1) / 2 + 10} {(y0 + y1) / 2 - 4} {x1} {y1}" for (x0, y0), (x1, y1) in zip(turns, turns[1:])
    )
    drips = "".join(solid(f"M{x - 11} {y}Q{x} {y + 40} {x + 11} {y}Z", colour, depth=2, edge=3)
                    for x, y in ((-62, 44), (38, 42), (116, 26)))
    coat = limb(path, colour, RIBBON_WIDTH) + at(-3, -6, line(path, lighter(colour, 0.3), 8, 0.6))
    return centred(drips + coat + bits, 370, 260)


def bits(name):
    rng = random.Random(len(name))
    if name == "bpepper":
        return "".join(flat(oval(rng.uniform(-95, 95), rng.uniform(-45, 40), 3), "#1e1814") for _ in range(40))
    if name == "mushroom":
        slice_ = vegetables.mushroom("slices", "cooked")
        return "".join(put(slice_, x, y, 0.3) for x, y in ((-70, -10), (-10, 10), (50, -24), (70, 26)))
    if name == "coco":
        return "".join(flat(box(rng.uniform(-90, 90), rng.uniform(-40, 30), 12, 4, 2), WHITE, 0.9)
                       for _ in range(16))
    if name == "curry":
        return "".join(at(x, y, solid(box(-7, -7, 14, 14, 4), c, depth=2, edge=2))
                       for (x, y), c in zip(((-70, -20), (-20, 6), (40, -30), (76, 14)), ("#ff8a2a", "#fbe8a8") * 2))
    return ""  # the wine sauce is smooth


def pool(colour):
    """The sauce pooled round the food, peeping out from under it as a rim, lower right the widest."""
    return centred(at(14, 16, solid(puddle(176, 120, 21, 0.08), colour, gleam("M-140 -56q30 -34 80 -46", 8), depth=4,
                                     edge=4)), 440, 320)


def pasta(sauce=None):
    """The spaghetti filling the plate's well, as a plate of pasta is served."""
    return fit(spaghetti("cooked", sauce=sauce), PASTA_WIDTH)


def screen():
    layout = Layout("m005")
    layout.add(Sprite("ground", ground("steak"), at=(681.5, 384), crop=False))
    layout.add(Sprite("plate", plate(PLATE_RADIUS), at=FOOD_AT))
    down = layout.add(Group("juice_down", at=FOOD_AT))
    for name in FINISHED:
        down.add(Sprite(f"meat_{name}_pool", pool(SAUCES[name]), visible=False))
    foods = layout.add(Group("a002_steak_done", at=FOOD_AT))
    for name, drawing, box_of in (("steak", steak("cooked"), steak("cooked")), ("pork", pork("cooked"), pork("cooked"))):
        foods.add(Sprite(f"{name}_done", drawing))
        foods.add(Sprite(f"{name}_done_bad", steak("burnt") if name == "steak" else pork("burnt")))
        foods.add(Sprite(f"{name}_box", box_of, clean=True, visible=False))
    foods.add(Sprite("noodle_done", pasta(), at=PASTA_AT))
    foods.add(Sprite("pos_pasta", pasta(), at=PASTA_AT, clean=True, visible=False))
    up = layout.add(Group("juice_up", at=FOOD_AT))
    for name in FINISHED:
        up.add(Sprite(f"meat_{name}", ribbon(SAUCES[name], bits(name)), visible=False))
    up.add(Sprite("pasta_tomato", pasta("tomato"), at=PASTA_AT, visible=False))
    layout.add(Sprite("progressBar_pos", dot(), at=(FOOD_AT[0], 60), visible=False, moved_by_code=True))

    salver = layout.add(Group("salverLayer", at=(1233, TRAY_Y), moved_by_code=True))
    salver.add(Sprite("salver", tray(230, 730)))
    salver.add(Sprite("slaver_small", tray(230, 300)))
    for name in SAUCES:
        y = PLACES[name]
        salver.add(Sprite(f"shadow_{name}", centred(soft(oval(0, 0, 46, 14), "#5a3a1a", 0.3), 120, 40),
                          at=(6, y + 66)))
    for name in SAUCES:
        y = PLACES[name]
        pump = salver.add(Group(f"ware_{name}", at=(0, y)))
        pump.add(SkeletonNode(name, f"game/skeleton/m005/{name}.json", at=(0, 0)))
        # The spout's mouth: where the sauce comes out and lands.
        pump.add(Sprite("collision_pos", mouth(name), at=(SPOUT_TIP[0] * PUMP_SCALE, SPOUT_TIP[1] * PUMP_SCALE),
                        picture=f"game/m005/mouth_{name}.png"))
    return layout


def jobs():
    out = screen().jobs()
    for name in SAUCES:
        out += pump_rig(name).jobs()
        # The wine sauce's print is the seasoning game's, which brushes the same sauce on: one picture for both.
        if name != "claret":
            out += [picture_job(f"game/k06_unit/f_{name}.png", sauce_print(name))]
    return out
