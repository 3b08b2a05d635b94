"""Steaming in a banana leaf: a bamboo steamer seen from above with a green leaf lying in it, a tray at the right with
a rice paddle and a coconut shell of grated coconut (or a spoon of jam), the rice and topping that fall where a spoon
is held, the four leaf flaps that fold over the rice, and the woven lid that comes down with a puff of steam."""
from kit.brush import (LIME, WOOD, at, box, centred, darker, flat, gleam, lighter, limb, line, oval, puff, scatter,
                       shadow, solid)
from kit.drawing import Drawing
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.skeleton import Rig
from props.grains import _grains
from props.grounds import ground
from props.particles import smoke_puff
from props.tools import hint_circle
from props.vessels import steamer, tray

STEAMER_AT = (560, 450)
STEAMER_SCALE = 1.2
LEAF_HALF = 125              # the square of leaf under the rice
FLAP = 135                   # how far a flap reaches out before it folds over
TARGET = (250, 250)          # "touchRect": where spoons pour, over the leaf
BOARD_OFF = (1363 + 320, 430)  # the tray's place in the layout, off screen: the game brings it to the visible edge
LID_OFF = (1363 + 300, -260)
LEAF_GREEN, FLAP_GREEN = "#3fa04a", "#57b85a"
COCONUT, JAM = "#fffaf0", "#c8782a"


# ---- The leaf -----------------------------------------------------------------------------------------------------


def _veins(half_w, half_h, across=False):
    if across:
        return line(f"M0 {-half_h + 10:g}V{half_h - 10:g}", LIME, 5) + "".join(
            line(f"M0 {y}l{half_w - 20:g} -20M0 {y}l{-half_w + 20:g} -20", lighter(LEAF_GREEN, 0.3), 3, 0.7)
            for y in range(int(-half_h + 30), int(half_h - 10), 36))
    return line(f"M{-half_w + 10:g} 0H{half_w - 10:g}", LIME, 5) + "".join(
        line(f"M{x} 0l-20 {half_h - 20:g}M{x} 0l-20 {-half_h + 20:g}", lighter(LEAF_GREEN, 0.3), 3, 0.7)
        for x in range(int(-half_w + 30), int(half_w - 10), 36))


def leaf_square():
    outline = box(-LEAF_HALF, -LEAF_HALF, 2 * LEAF_HALF, 2 * LEAF_HALF, 26)
    return centred(at(8, 10, shadow(outline)) + solid(outline, LEAF_GREEN, _veins(LEAF_HALF, LEAF_HALF)),
                   2 * LEAF_HALF + 30, 2 * LEAF_HALF + 30)


def flap(vertical):
    """One flap of the leaf, reaching out from its fold line at the anchor: up for a "vertical" flap, else left."""
    if vertical:
        outline = f"M{-LEAF_HALF:g} 0V{-FLAP + 30:g}Q{-LEAF_HALF:g} {-FLAP:g} {-LEAF_HALF + 40:g} {-FLAP:g}" \
                  f"H{LEAF_HALF - 40:g}Q{LEAF_HALF:g} {-FLAP:g} {LEAF_HALF:g} {-FLAP + 30:g}V0Z"
        veins = _veins(LEAF_HALF, FLAP / 2, across=True)
        return Drawing(at(LEAF_HALF + 10, FLAP + 10, solid(outline, FLAP_GREEN, at(0, -FLAP / 2, veins))),
                       2 * LEAF_HALF + 20, FLAP + 20, (0.5, (FLAP + 10) / (FLAP + 20)))
    outline = f"M0 {-LEAF_HALF:g}H{-FLAP + 30:g}Q{-FLAP:g} {-LEAF_HALF:g} {-FLAP:g} {-LEAF_HALF + 40:g}" \
              f"V{LEAF_HALF - 40:g}Q{-FLAP:g} {LEAF_HALF:g} {-FLAP + 30:g} {LEAF_HALF:g}H0Z"
    veins = _veins(FLAP / 2, LEAF_HALF)
    return Drawing(at(FLAP + 10, LEAF_HALF + 10, solid(outline, FLAP_GREEN, at(-FLAP / 2, 0, veins))),
                   FLAP + 20, 2 * LEAF_HALF + 20, ((FLAP + 10) / (FLAP + 20), 0.5))


FOLD_SECONDS = 0.6
# The flaps in the order they fold: the top one down, the left one across, the bottom one up, the right one last.
FLAPS = (("top", (0, -LEAF_HALF), 0, "y"), ("left", (-LEAF_HALF, 0), 0, "x"), ("bottom", (0, LEAF_HALF), 180, "y"),
         ("right", (LEAF_HALF, 0), 180, "x"))


def upper_leaf_rig():
    rig = Rig("m010/KP_up")
    for name, place, turn, _axis in FLAPS:
        rig.bone(name, at=place, rotation=turn)
        rig.slot(name, bone=name, drawing=flap(name in ("top", "bottom")))
    for number in range(1, 5):
        anim = rig.animation(f"animation{number}")
        for index, (name, _place, _turn, axis) in enumerate(FLAPS):
            folded = (1, -1) if axis == "y" else (-1, 1)
            if index < number - 1:
                anim.scale(name, [(0, folded), (FOLD_SECONDS, folded)])
            elif index == number - 1:
                anim.scale(name, [(0, (1, 1), "quad_in"), (FOLD_SECONDS * 0.8, folded, "back_out"),
                                  (FOLD_SECONDS, folded)])
            else:
                anim.scale(name, [(0, (1, 1)), (FOLD_SECONDS, (1, 1))])
    return rig


def lower_leaf_rig():
    rig = Rig("m010/KP_down")
    rig.bone("leaf", at=(0, 0))
    rig.slot("leaf", bone="leaf", drawing=leaf_square())
    for number in range(1, 5):
        rig.animation(f"animation{number}").scale("leaf", [(0, (1, 1)), (FOLD_SECONDS * 0.7, (1.03, 0.97)),
                                                           (FOLD_SECONDS, (1, 1))])
    return rig


# ---- Rice and toppings -------------------------------------------------------------------------------------------


def rice_clump():
    return centred(_grains(7, 14, 24, 16, "#fffdf6", length=14, width=7), 70, 54)


def coconut_flakes():
    flakes = "".join(at(x, y, solid(box(-7, -2, 14, 4, 2), COCONUT, depth=1, edge=2), turn=t)
                     for x, y, t in scatter(11, 7, 16, 12))
    return centred(flakes, 50, 40)


def jam_drop():
    return centred(solid(puff(16, 13, 5), JAM, gleam("M-8 -5q4 -4 10 -4", 3), depth=2, edge=3), 50, 44)


def coconut_layer():
    flakes = "".join(flat(box(x - 6, y - 2, 12, 4, 2), "#efe6d0") for x, y, _ in scatter(12, 50, 95, 95))
    return centred(solid(puff(110, 105, 14), COCONUT, flakes, depth=3, edge=3), 250, 240)


def jam_layer():
    return centred(solid(puff(105, 100, 12), JAM, gleam("M-60 -50q30 -30 70 -34", 8), depth=3, edge=3), 240, 230)


# ---- The spoons ----------------------------------------------------------------------------------------------------

TIP = (-80, 70)  # where each spoon pours, from the grip the finger holds, before the rig's scale
TOOL_SCALE = 1.5


def paddle():
    """A wooden rice paddle heaped with white rice, held at the end of its handle."""
    handle = limb(f"M0 0L{TIP[0] * .55:g} {TIP[1] * .55:g}", darker(WOOD, 0.1), 22)
    blade = solid(oval(TIP[0], TIP[1], 52, 44), lighter(WOOD, 0.2), gleam(f"M{TIP[0] - 30} {TIP[1] - 20}q10 -16 30 -18"))
    rice = at(TIP[0], TIP[1] - 8, solid(puff(40, 28, 9), "#f4efe2", _grains(5, 26, 32, 20, "#fffdf6"), depth=3, edge=3))
    return centred(handle + blade + rice, 240, 240, (0.68, 0.3))


def coconut_shell():
    """Half a coconut shell full of grated coconut, held by its rim."""
    shell = solid(f"M{TIP[0] - 60} {TIP[1]}A60 44 0 0 0 {TIP[0] + 60} {TIP[1]}Z", "#8a5a3a", depth=4)
    flakes = "".join(flat(box(TIP[0] + x - 6, TIP[1] + y - 2, 12, 4, 2), "#e8dcc0")
                     for x, y, _ in scatter(13, 12, 44, 12))
    top = solid(oval(TIP[0], TIP[1], 60, 22), COCONUT, flakes, depth=3)
    grip = limb(f"M0 0L{TIP[0] + 50:g} {TIP[1] - 14:g}", "#8a5a3a", 16)
    return centred(grip + shell + top, 240, 240, (0.68, 0.3))


def jam_spoon():
    """A spoon heaped with golden-brown jam."""
    handle = limb(f"M0 0L{TIP[0] * .6:g} {TIP[1] * .6:g}", "#c9d3de", 16)
    bowl = solid(oval(TIP[0], TIP[1], 44, 34), "#dfe6ee", depth=3)
    jam = at(TIP[0], TIP[1], solid(puff(32, 24, 6), JAM, gleam("M-16 -8q6 -8 16 -8", 4), depth=2, edge=3))
    return centred(handle + bowl + jam, 240, 240, (0.68, 0.3))


def tool_rig(name, drawing):
    rig = Rig(f"m010/{name}")
    rig.bone("grip", at=(0, 0))
    rig.slot("tool", bone="grip", drawing=drawing, scale=TOOL_SCALE)
    rig.animation("aniAct_01").scale("grip", [(0, (1, 1)), (0.12, (1.12, 1.12), "back_out"), (0.3, (1, 1))])
    rig.animation("aniAct_01_idle").rotate("grip", [(0, 0, "sine_in_out"), (0.6, 4, "sine_in_out"), (1.2, 0)])
    rig.animation("aniAct_02").rotate("grip", [(0, -10, "sine_in_out"), (0.2, -26, "sine_in_out"), (0.4, -10)])
    rig.animation("aniAct_03").scale("grip", [(0, (1, 1)), (0.15, (0.92, 0.92)), (0.3, (1, 1))])
    return rig


TOOLS = (("sk_shovel", paddle), ("sk_coco", coconut_shell), ("sk_jam", jam_spoon))


# ---- The screen ----------------------------------------------------------------------------------------------------


def board():
    """The tray the spoons wait on, placed by its right edge."""
    wood = tray(250, 560)
    return Drawing(wood.svg, wood.width, wood.height, (1.0, 0.5))


def _tool(layer, name):
    tool = layer.add(SkeletonNode(name, f"game/skeleton/m010/{name}.json", at=(0, 0), scale=0.8, auto_play=False,
                                  moved_by_code=True))
    tip_x, tip_y = TIP[0] * TOOL_SCALE, TIP[1] * TOOL_SCALE
    tool.add(Group("rect", at=(tip_x - 40, tip_y - 40), size=(80, 80)))
    return tool


def screen():
    layout = Layout("m010", touch_surface=True)
    layout.add(Sprite("ground", ground("soup"), at=(681.5, 384), crop=False))
    layout.add(Sprite("steamer", steamer(True), at=STEAMER_AT, scale=STEAMER_SCALE))
    layout.add(SkeletonNode("KP_down", "game/skeleton/m010/KP_down.json", at=STEAMER_AT, auto_play=False))
    target = layout.add(Group("touchRect", at=(STEAMER_AT[0] - TARGET[0] / 2, STEAMER_AT[1] - TARGET[1] / 2),
                              size=TARGET))
    middle = (TARGET[0] / 2, TARGET[1] / 2)
    target.add(Sprite("f_coco_bg", coconut_layer(), at=middle, moved_by_code=True))
    target.add(Sprite("f_jam_bg", jam_layer(), at=middle, moved_by_code=True))
    layout.add(SkeletonNode("KP_up", "game/skeleton/m010/KP_up.json", at=STEAMER_AT, auto_play=False, visible=False))
    layout.add(Sprite("hint", hint_circle(), at=STEAMER_AT, scale=2))
    layout.add(Group("correct01Pos", at=(STEAMER_AT[0], STEAMER_AT[1] - 60)))
    # The pieces that the spoons drop are copies of these, which wait off screen.
    layout.add(Sprite("s_rice", rice_clump(), at=(-200, -200), template=True))
    layout.add(Sprite("f_coco", coconut_flakes(), at=(-200, -300), template=True))
    layout.add(Sprite("f_jam", jam_drop(), at=(-200, -400), template=True))
    lid = layout.add(Sprite("steamer_lid", steamer(False), at=LID_OFF, scale=STEAMER_SCALE))
    layout.animation("lidIn", 0, 125)
    lid.key(0, at=LID_OFF)
    lid.key(60, at=(STEAMER_AT[0] + 60, STEAMER_AT[1] - 120), ease="sine_in_out")
    lid.key(85, at=STEAMER_AT, ease="quad_in")
    lid.key(95, at=(STEAMER_AT[0], STEAMER_AT[1] - 12), ease="quad_out")
    lid.key(105, at=STEAMER_AT, ease="quad_in")
    lid.key(125, at=STEAMER_AT)
    tray_node = layout.add(Sprite("ui_board", board(), at=BOARD_OFF, moved_by_code=True))
    wood = board()
    upper = tray_node.add(Group("icon1Layer", at=(wood.width / 2 + 50, wood.height * 0.22), moved_by_code=True))
    lower = tray_node.add(Group("icon2Layer", at=(wood.width / 2 + 50, wood.height * 0.62), moved_by_code=True))
    _tool(upper, "sk_shovel")
    _tool(lower, "sk_coco")
    _tool(lower, "sk_jam")
    return layout


def steam():
    return Emitter("particles/smoke03.plist", smoke_puff(), count=36, life=(1.6, 0.4), duration=2.0, angle=(90, 25),
                   speed=(90, 25), area=(160, 60), size=(80, 20), end_size=(170, 30), gravity=(0, 12),
                   colour=((255, 255, 255, 220), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))


def sheet():
    return {"leaf": leaf_square(), "flap_v": flap(True), "flap_h": flap(False), "rice": rice_clump(),
            "coco": coconut_flakes(), "jam": jam_drop(), "coco_bg": coconut_layer(), "jam_bg": jam_layer(),
            "paddle": paddle(), "shell": coconut_shell(), "spoon": jam_spoon(), "board": board()}


def jobs():
    rigs = [upper_leaf_rig(), lower_leaf_rig()] + [tool_rig(name, drawing()) for name, drawing in TOOLS]
    return screen().jobs() + sum((rig.jobs() for rig in rigs), []) + steam().jobs()
