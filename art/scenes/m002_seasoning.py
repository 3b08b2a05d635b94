"""Seasoning: the meat on its board, and a tray of salt and pepper shakers and bowls of liquid with a brush standing
in each. Grains of salt and pepper fall from a tipped shaker and stay on the meat; a brush leaves wet strokes."""
import math
import random

from kit.brush import INK, WHITE, WOOD, box, centred, darker, flat, gleam, lighter, limb, line, oval, put, soft, solid
from kit.layout import Group, Layout, Sprite
from kit.particles import Emitter
from kit.picture import picture_job
from props.grounds import ground
from props.meats import fish_fillet, pork, silhouette, steak
from props.particles import dot, pepper_grain, salt_grain
from props.vessels import board, bowl, tray

# The meat lies left of the middle, clear of the tray that stands by the right edge even on a 4:3 screen.
MEAT_AT = (560, 440)
BOARD_SIZE = (560, 400)
TRAY_AT = (1233, 420)  # the code puts it 130 from the visible right edge
SHAKER_ROW, BOWL_ROW = -150, 135
LEFT_SLOT, RIGHT_SLOT = -60, 62

# The liquids, each in its bowl with a brush wet with it.
LIQUIDS = {
    "water": "#9fdcf2",
    "oil": "#f5c84a",
    "claret": "#9a2a48",
    "egg": "#ffcf3a",
    "peameal": "#f1dc9a",
}
LEFT_BOWLS, RIGHT_BOWLS = ("water", "claret", "egg"), ("oil", "peameal")
GLAZE, WATER_SHEEN = 0.5, 0.2  # how thick a brushed liquid lies; water only wets

# A tipped shaker (turned 120 degrees to the left) pours from its cap; its grains land this far below the cap.
CAP = (0, -70)
GRAIN_FALL = 90
TIP_DOWN = (-0.866, -0.5)  # the shaker's own direction that points down once it is tipped
BRUSH_TIP = (0, 92)  # the bristles' end below the grip


def upright_shaker(kind):
    """A glass shaker standing cap up, the way it is picked up: grains settled at the bottom, holes in the dome."""
    grain, cap = {"salt": (WHITE, "#cfdbe6"), "pepper": (INK, "#2f3a4a")}[kind]
    body = box(-40, -44, 80, 118, 26)
    fill = "".join(
        flat(oval(x, y, 3.2), grain) for x in range(-33, 37, 7) for y in range(8 + (x // 7 % 2) * 3, 68, 6)
    )
    holes = "".join(flat(oval(x, y, 3.5), darker(cap, 0.45)) for x, y in ((-16, -56), (0, -62), (16, -56), (-8, -50),
                                                                           (8, -50)))
    glass = solid(body, "#e4f4fb", flat("M-40 4H40V74H-40Z", "#c4e2ee") + fill + gleam("M-24 -30v70", 6), depth=4)
    dome = solid("M-42 -36V-46Q0 -92 42 -46V-36Z", cap, holes + gleam("M-24 -56q10 -12 24 -14", 4), depth=4)
    return centred(glass + dome, 110, 180)


def shaker_shadow():
    return centred(soft(oval(0, 0, 48, 14), INK, 0.25, 0.6), 120, 40)


def brush(colour):
    """A pastry brush held by its handle, its bristles soaked in the liquid below."""
    bristles = "".join(line(f"M{x} 58v34", darker(colour, 0.25), 3) for x in range(-18, 22, 7))
    return centred(
        limb("M0 -110V24", WOOD, 16)
        + solid("M-20 14h40v16h-40Z", "#cfdbe6", depth=3, edge=3)
        + solid("M-22 30H22L20 92Q0 100 -20 92Z", lighter(colour, 0.15), bristles + gleam("M-12 40v30", 4), depth=4)
        + gleam("M-3 -96v90", 4),
        70,
        250,
        (0.5, 0.5),
    )


def liquid_bowl(colour):
    return bowl(radius=52, colour="#ffffff" if colour != LIQUIDS["water"] else "#d0eefa", filling=colour)


def grains_print(seed, grain, count, rx, ry):
    """Where a shaker's stream landed: a shower of grains, thickest in the middle and thinning out, with a few big
    ones, so that each grain can be seen on the meat."""
    rng = random.Random(seed)
    parts = ""
    for _ in range(count):
        r = rng.random() ** 1.3
        a = rng.uniform(0, 6.283)
        parts += put(grain, r * rx * math.cos(a), r * ry * math.sin(a), scale=rng.uniform(0.55, 0.95),
                     turn=rng.uniform(0, 90))
    return centred(parts, 2 * rx + 30, 2 * ry + 30)


def stroke_print(colour, seed, opacity=GLAZE):
    """A brush stroke of liquid: a thin wet glaze, clear enough that the grains under it still show; it fades as it
    soaks in."""
    rng = random.Random(seed)
    body = (f"M-50 {rng.uniform(-8, -2):.0f}Q-42 -22 0 -19Q42 -23 52 -3Q48 17 4 15Q-46 19 -50 "
            f"{rng.uniform(-8, -2):.0f}Z")
    return centred(soft(body, colour, opacity, 0.35), 124, 64)


def screen():
    layout = Layout("m002", touch_surface=False)
    layout.add(Sprite("ground", ground("steak"), at=(681.5, 384), crop=False))
    layout.add(Sprite("board", board(*BOARD_SIZE), at=MEAT_AT))
    meat = layout.add(Group("steak_layer", at=MEAT_AT))
    # The hidden boxes are the meats' own outlines, so the grid, the hit area and the prints' outline match the meat.
    meats = (("steak", steak("raw")), ("pork", pork("raw")), ("fish", fish_fillet("raw")))
    for name, drawing in meats:
        meat.add(Sprite(name, drawing, visible=False))
    # Over the meat: the prints' layer goes one z order above its box.
    for name, food in (("steak", "steak"), ("pork", "pork"), ("fish", "fish_fillet")):
        meat.add(Sprite(f"{name}_box", silhouette(food), visible=False, clean=True, crop=False))
    layout.add(Sprite("progressBar_pos", dot(), at=(600, 70), visible=False, moved_by_code=True))

    tray_layer = layout.add(Group("slaverLayer", at=TRAY_AT, moved_by_code=True))
    tray_layer.add(Sprite("tray", tray(250, 560)))
    for name, x in (("salt_shadow", LEFT_SLOT), ("papper_shadow", RIGHT_SLOT)):
        tray_layer.add(Sprite(name, shaker_shadow(), at=(x + 6, SHAKER_ROW + 84)))
    for name, kind, x in (("p_salt", "salt", LEFT_SLOT), ("p_pepper", "pepper", RIGHT_SLOT)):
        drawing = upright_shaker(kind)
        item = tray_layer.add(Sprite(name, drawing, at=(x, SHAKER_ROW), callback="onPickle", moved_by_code=True))
        cx, cy = drawing.width / 2, drawing.height / 2
        cap = (cx + CAP[0], cy + CAP[1])
        item.add(Sprite("particle_pos", dot(), at=cap, visible=False))
        item.add(Sprite("collision_pos", dot(), at=(cap[0] + TIP_DOWN[0] * GRAIN_FALL, cap[1] + TIP_DOWN[1] * GRAIN_FALL),
                        visible=False))
    for liquid, colour in LIQUIDS.items():
        x = LEFT_SLOT if liquid in LEFT_BOWLS else RIGHT_SLOT
        drawing = liquid_bowl(colour)
        holder = tray_layer.add(Sprite(f"p_{liquid}", drawing, at=(x, BOWL_ROW), visible=False))
        tool = brush(colour)
        # The brush stands in the bowl, its bristles in the liquid, leaning out over the tray's edge.
        middle = (drawing.width * drawing.anchor[0], drawing.height * drawing.anchor[1])
        standing = holder.add(Sprite(f"brush_{liquid}", tool, at=(middle[0], middle[1] - BRUSH_TIP[1] + 10),
                                     rotation=-12 if x < 0 else 12, callback="onPickle", moved_by_code=True))
        standing.add(Sprite("collision_pos", dot(), at=(tool.width / 2 + BRUSH_TIP[0], tool.height / 2 + BRUSH_TIP[1]),
                            visible=False))
    return layout


def streams():
    """Salt and pepper pour in an endless stream for as long as the shaker is held over the meat."""
    common = dict(count=40, life=(0.45, 0.1), angle=(270, 12), speed=(160, 40), gravity=(0, -600), area=(14, 6),
                  spin=(0, 180), end_spin=(360, 180))
    return [
        Emitter("particles/salt.plist", salt_grain(), size=(14, 4), end_size=(12, 3),
                colour=((255, 255, 255, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 220), (0, 0, 0, 0)),
                **common),
        Emitter("particles/pepper.plist", pepper_grain(), size=(12, 4), end_size=(10, 3),
                colour=((255, 255, 255, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 220), (0, 0, 0, 0)),
                **common),
    ]


def prints():
    """The pictures the game lays on the meat, one for each seasoning."""
    drawings = {
        "s_salt": grains_print(5, salt_grain(), 90, 120, 80),
        "s_pepper": grains_print(6, pepper_grain(), 90, 120, 80),
    }
    for i, (liquid, colour) in enumerate(LIQUIDS.items()):
        drawings[f"f_{liquid}"] = stroke_print(colour, i, WATER_SHEEN if liquid == "water" else GLAZE)
    return [picture_job(f"game/k06_unit/{name}.png", drawing) for name, drawing in drawings.items()]


def jobs():
    return screen().jobs() + sum((e.jobs() for e in streams()), []) + prints()
