"""Chopping on the board: a big wooden board, one food at a time lying across it, the chef's knife that stands up at
each cut and lies beside the board between foods, the slices that each cut throws off, and a shrimp in three parts
(head, shell and the pink body under it) that is cut and then peeled.

Each food is drawn lying from left to right round the middle of its picture; its cuts are the markers of its layer,
placed from the right end leftwards, each as tall as the stroke from above the food down to the board."""
from dataclasses import dataclass

from kit.brush import (INK, LEAF, STEEL, TOMATO, WHITE, WOOD, YOLK, around, at, blob, box, centred, darker, flat, gleam,
                       lighter, limb, line, oval, puff, shadow, solid, star)
from kit.drawing import Drawing
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.picture import picture_job
from kit.skeleton import Rig
from props.cuts import round_slice
from props.grounds import ground
from props.meats import BEEF, CHICKEN, FAT, SHRIMP_RAW
from props.tools import hint_finger
from props.vegetables import CARROT_ORANGE, carrot_round, kelp_blade, CUCUMBER, CUKE_FLESH, MUSHROOM_CAP, ONION_FLESH, ONION_SKIN, PEPPERS, STEM
from props.vessels import board

CENTRE = (681.5, 470)               # the middle of the board and of the food on it
CUT_AREA = (800, 300)               # "layer_cut": the render texture of what is left of a food
FOOD_BOX = (780, 280)               # every whole food's picture, uncropped, so that all share one middle
KNIFE_AT = (823, 752)               # lying below the board; the game moves it sideways to its home
FOOD_KINDS = 29
STROKE_ABOVE = 30                   # the knife starts this far above a food's top
STROKE_BELOW = 10                   # and cuts down this far past its bottom, into the board
MASK_REACH = 250                    # the last cut clears this far left of the one before it

# Both knife pictures share the game's anchor: the blade's tip on a standing knife, the same corner of a lying one.
KNIFE_HEIGHT, STAND_WIDTH, FLAT_WIDTH = 300, 110, 360
KNIFE_ANCHOR = (0.2, 292 / KNIFE_HEIGHT)

GOURD, GOURD_FLESH, KELP, SQUID = "#8cc06a", "#f1f6d2", "#3d7a4a", "#f5d3e0"
SAUSAGE, BROCCOLI = "#e8705a", "#4fa83d"


def _food(svg):
    """A whole food, lying round the middle of the common box."""
    return centred(svg, *FOOD_BOX)


def _ground_shadow(rx, ry=14, dy=0):
    return at(10, dy, shadow(oval(0, 0, rx, ry)))


# ---- The whole foods -------------------------------------------------------------------------------------------


def sausage():
    body = box(-220, -34, 440, 68, 34)
    shine = gleam("M-190 -18h300", 7)
    spots = "".join(flat(oval(x, y, 4, 3), lighter(SAUSAGE, 0.35)) for x in range(-180, 200, 46) for y in (-8, 12)
                    if (x // 46 + (y > 0)) % 2)
    knots = "".join(solid(f"M{s * 218} -8l{s * 16} -8v32l{-s * 16} -8Z", darker(SAUSAGE, 0.2), depth=2, edge=3)
                    for s in (-1, 1))
    return _food(_ground_shadow(220, 12, 36) + knots + solid(body, SAUSAGE, spots + shine))


def chicken_breast():
    outline = blob((-200, -10), (-150, -68), (-20, -74), (120, -60), (200, -10), (180, 50), (60, 72), (-90, 70),
                   (-190, 40))
    fibres = "".join(line(f"M{x} -50q20 50 0 100", darker(CHICKEN, 0.12), 3, 0.6) for x in range(-150, 170, 55))
    return _food(at(10, 12, shadow(outline)) + solid(outline, CHICKEN, fibres + gleam("M-150 -40q80 -30 200 -20")))


def pepper_lying():
    skin = PEPPERS["green"]
    body = blob((-120, -40), (-80, -92), (40, -96), (120, -60), (130, 0), (120, 60), (40, 96), (-80, 92), (-120, 40))
    lobes = line("M-110 0Q0 -16 120 0", darker(skin, 0.2), 4) + line("M-100 -50Q0 -64 110 -40", darker(skin, 0.15), 3,
                                                                      0.6)
    return _food(_ground_shadow(120, 14, 90) + limb("M126 0q24 -4 36 -24", STEM, 14)
                 + solid(body, skin, lobes + gleam("M-80 -60q60 -22 140 -10")))


def broccoli_lying():
    floret = solid(puff(40, 34, 6), BROCCOLI, flat(oval(-10, -8, 6), lighter(BROCCOLI, 0.3)), depth=5)
    head = "".join(at(x, y, floret, scale=s) for x, y, s in
                   ((-110, -40, 1), (-110, 40, 1), (-50, -60, 1.1), (-50, 50, 1.1), (-40, -5, 1.2), (10, -45, 0.9),
                    (10, 40, 0.9)))
    stalk = solid("M20 -30L160 -18Q176 0 160 18L20 30Z", "#a8d46a", line("M40 0H150", lighter("#a8d46a", 0.3), 4))
    return _food(_ground_shadow(150, 14, 90) + stalk + head)


def cucumber_lying():
    body = box(-230, -45, 460, 90, 45)
    stripes = "".join(line(f"M-200 {y}h400", lighter(CUCUMBER, 0.3), 5, 0.6) for y in (-20, 2, 24))
    bumps = "".join(flat(oval(x, -8 if (x // 38) % 2 else 14, 4), darker(CUCUMBER, 0.3)) for x in range(-196, 200, 38))
    return _food(_ground_shadow(230, 12, 44) + solid(oval(232, 0, 10, 14), "#a8c84a", depth=2, edge=3)
                 + solid(body, CUCUMBER, stripes + bumps + gleam("M-200 -24h260")))


def carrot_lying():
    body = "M-190 -42Q-200 0 -190 42Q0 28 226 6Q236 0 226 -6Q0 -28 -190 -42Z"
    rings = "".join(line(f"M{x} {-30 + (x + 190) * .1:g}q6 {30 - (x + 190) * .1:g} 0 {60 - (x + 190) * .2:g}",
                         darker(CARROT_ORANGE, 0.25), 3) for x in range(-140, 200, 48))
    tops = "".join(limb(f"M-190 0q-40 {dy * .4:g} -80 {dy:g}", LEAF, 12) for dy in (-46, 0, 46))
    return _food(tops + at(0, 0, shadow("M-180 46Q0 56 226 22Z")) + solid(body, CARROT_ORANGE,
                                                                         rings + gleam("M-170 -20q90 -8 200 -6", 7)))


def mushroom_big():
    cap = "M-120 -10Q-116 -110 0 -112Q116 -110 120 -10Q60 6 0 6Q-60 6 -120 -10Z"
    spots = "".join(flat(oval(x, y, 9, 6), lighter(MUSHROOM_CAP, 0.3)) for x, y in ((-60, -60), (10, -86), (60, -50)))
    stem = box(-38, -6, 76, 110, 26)
    return _food(_ground_shadow(90, 12, 104) + solid(stem, "#f3e6cf", line("M-16 20v64", "#dccdb2", 3))
                 + solid(cap, MUSHROOM_CAP, spots + gleam("M-80 -60q40 -40 90 -42", 8)))


def squid_lying():
    mantle = blob((210, 0), (160, -52), (20, -58), (-90, -48), (-90, 48), (20, 58), (160, 52))
    fins = solid("M170 -40l50 -36l-6 60Z", SQUID, depth=2, edge=3) + solid("M170 40l50 36l-6 -60Z", SQUID, depth=2,
                                                                             edge=3)
    dots = "".join(flat(oval(x, y, 5), darker(SQUID, 0.25), 0.6) for x, y in ((120, -20), (60, 18), (0, -26), (-50, 8),
                                                                              (150, 24)))
    legs = "".join(limb(f"M-96 {y}q-50 {y * .3:g} -120 {y * 1.1:g}", SQUID, 12) for y in (-34, -16, 0, 16, 34))
    eyes = "".join(flat(oval(-100, y, 7), INK) + flat(oval(-102, y - 2, 2.5), WHITE) for y in (-22, 22))
    return _food(_ground_shadow(190, 12, 62) + legs + fins + solid(mantle, SQUID, dots + gleam("M-60 -34q100 -14 200 -6"))
                 + solid(oval(-104, 0, 26, 40), SQUID, eyes, depth=3))


def gourd_lying():
    body = "M-228 0Q-226 -52 -150 -54Q-40 -50 0 -40Q120 -62 200 -50Q234 -40 234 0Q234 40 200 50Q120 62 0 40" \
           "Q-40 50 -150 54Q-226 52 -228 0Z"
    ridges = "".join(line(f"M-200 {y}Q0 {y * 0.7:g} 210 {y}", darker(GOURD, 0.2), 3, 0.6) for y in (-28, 0, 28))
    return _food(_ground_shadow(230, 12, 54) + limb("M-226 0q-14 -8 -26 -2", "#7a9a3a", 10)
                 + solid(body, GOURD, ridges + gleam("M-180 -30q100 -14 190 -12")))


def kelp_lying():
    return _food(_ground_shadow(226, 40, 14) + kelp_blade(-218, 218, 60, KELP, 12))  # the rounded ends reach 230


def tomato_big():
    body = oval(0, 0, 100)
    leaf = solid("M0 0q12 -12 40 -8q-14 18 -40 8Z", LEAF, depth=2, edge=3)
    calyx = at(0, -84, around(5, leaf, -90)) + solid(oval(0, -84, 9), STEM, depth=1, edge=3)
    return _food(_ground_shadow(90, 16, 96) + solid(body, TOMATO, gleam("M-64 -30q16 -40 54 -52", 10)) + calyx)


def beef_chunk():
    outline = blob((-190, -20), (-140, -80), (0, -84), (150, -76), (190, -20), (176, 60), (40, 84), (-120, 80),
                   (-186, 40))
    marbling = "".join(line(f"M{x} -60q{20 + x * .05:g} 30 -6 60q-20 20 4 50", FAT, 6, 0.85) for x in range(-130, 170, 70))
    return _food(at(10, 14, shadow(outline)) + solid(outline, BEEF, marbling + gleam("M-150 -50q90 -34 220 -24")))


def onion_big():
    body = blob((0, -104), (64, -66), (100, 14), (58, 92), (-58, 92), (-100, 14), (-64, -66))
    layers = "".join(line(f"M{x} -70q{x * 1.2:g} 64 {x * .3:g} 150", darker(ONION_SKIN, 0.2), 3, 0.7)
                     for x in (-44, -14, 16, 46))
    roots = "".join(line(f"M{x} 88l{x * .4:g} 18", "#e8d0a8", 4) for x in (-16, -6, 6, 16))
    return _food(_ground_shadow(80, 14, 96) + roots + solid(body, ONION_SKIN, layers + gleam("M-50 -16q10 -42 42 -58"))
                 + limb("M0 -98q6 -20 16 -30", "#d8b890", 8))


# ---- The slices --------------------------------------------------------------------------------------------------


def coin(radius, rind, flesh, pattern="", rind_width=6):
    return centred(round_slice(radius, rind, flesh, pattern, rind_width), 2 * radius + 24, 2 * radius + 24)


def sausage_slice():
    fat = "".join(flat(oval(x, y, 4), lighter(SAUSAGE, 0.6)) for x, y in ((-10, -8), (12, -2), (-4, 14), (14, 14)))
    return coin(34, darker(SAUSAGE, 0.1), "#f39a8a", fat, 5)


def chicken_slice():
    outline = box(-40, -70, 80, 140, 28)
    fibres = line("M-18 -50q12 50 0 100M10 -50q12 50 0 100", darker(CHICKEN, 0.12), 3, 0.6)
    return centred(at(6, 8, shadow(outline)) + solid(outline, CHICKEN, fibres + gleam("M-24 -50v40", 6)), 110, 170)


def pepper_ring():
    skin = PEPPERS["green"]
    ring = puff(56, 52, 4) + oval(0, 0, 42, 38)
    seeds = "".join(flat(oval(x, y, 4, 3), "#f4f0d0") for x, y in ((-8, -30), (6, -32), (0, -26)))
    return centred(solid(ring, skin, seeds, depth=3, edge=3) + line(oval(0, 0, 40, 36), "#eaf6d8", 4), 140, 130)


def broccoli_floret():
    floret = solid(puff(38, 30, 6), BROCCOLI, flat(oval(-10, -6, 6), lighter(BROCCOLI, 0.3)), depth=5)
    stalk = solid("M-12 10L-10 56Q0 62 10 56L12 10Z", "#a8d46a", depth=3, edge=3)
    return centred(at(0, 0, stalk + at(0, -10, floret), scale=1.35), 150, 180)


def cucumber_slice():
    seeds = around(8, flat(oval(20, 0, 5, 3), "#c8dc8a"))
    return coin(42, CUCUMBER, CUKE_FLESH, flat(oval(0, 0, 26), "#eef8c8") + seeds, 6)


def carrot_slice():
    return centred(carrot_round(40), 104, 104)


def mushroom_slice():
    """A slice through cap and stem: the mushroom's own outline, cream inside, brown along the top."""
    outline = "M-56 -6Q-54 -110 0 -112Q54 -110 56 -6Q34 4 20 4V96Q0 106 -20 96V4Q-34 4 -56 -6Z"
    return centred(at(6, 8, shadow(outline)) + solid(outline, "#f6ead2", line("M-50 -12Q-48 -104 0 -104Q48 -104 50 -12",
                                                                              MUSHROOM_CAP, 12)), 130, 240)


def squid_ring():
    return centred(solid(oval(0, 0, 40, 34) + oval(0, 0, 22, 18), SQUID, gleam("M-26 -14q8 -12 24 -14", 5), depth=4,
                         edge=3), 100, 90)


def gourd_slice():
    seeds = around(7, flat(oval(22, 0, 6, 3), "#e6e0b0"))
    return coin(50, GOURD, GOURD_FLESH, seeds, 7)


def kelp_strip():
    """Drawn across; the game stands it up."""
    return centred(at(5, 7, shadow(oval(0, 0, 50, 30))) + kelp_blade(-52, 52, 40, KELP, 5), 120, 100)


def tomato_slice():
    pocket = flat("M14 -6L44 -22Q56 0 44 22L14 6Z", "#d63a3a") + flat(oval(38, -6, 5, 3) + oval(38, 8, 5, 3), YOLK)
    return coin(72, TOMATO, lighter(TOMATO, 0.25), around(5, pocket), 8)


def beef_slice():
    outline = box(-40, -76, 80, 152, 24)
    return centred(at(6, 8, shadow(outline)) + solid(outline, BEEF, line("M-20 -56q16 30 -4 60q-12 20 6 40", FAT, 6, 0.85)
                                                     + gleam("M-26 -56v40", 6)), 110, 180)


def onion_rings():
    ring = oval(0, 0, 70) + oval(0, 0, 60)
    inner = oval(0, 0, 44) + oval(0, 0, 36)
    return centred(solid(ring, ONION_SKIN, flat(oval(0, 0, 68) + oval(0, 0, 62), ONION_FLESH), depth=3, edge=3)
                   + solid(inner, ONION_SKIN, flat(oval(0, 0, 42) + oval(0, 0, 38), ONION_FLESH), depth=2, edge=3)
                   + line(oval(0, 0, 20), ONION_SKIN, 4), 170, 170)


# ---- The foods of the game ---------------------------------------------------------------------------------------


@dataclass
class Food:
    whole: str
    slice: str
    drawing: object
    piece: object
    left: float      # the food's ends and half height, round the middle of its picture
    right: float
    half_height: float
    cuts: tuple      # x of each cut, right to left


def _even_cuts(left, right, count, last_piece):
    """Cuts at even steps from the right end, the last one `last_piece` from the left end."""
    step = (right - left - last_piece) / count
    return tuple(round(right - step * k) for k in range(1, count + 1))


FOODS = {
    0: Food("game/k03_meat/food01.png", "game/k03_meat/food01_a.png", sausage, sausage_slice, -236, 236, 34,
            _even_cuts(-236, 236, 5, 50)),
    2: Food("game/k03_meat/food03.png", "game/k03_meat/food03_a.png", chicken_breast, chicken_slice, -200, 200, 74,
            _even_cuts(-200, 200, 4, 50)),
    3: Food("game/k04_veg/food04.png", "game/k04_veg/food04_a.png", pepper_lying, pepper_ring, -122, 130, 96,
            _even_cuts(-122, 130, 3, 46)),
    4: Food("game/k04_veg/food05.png", "game/k04_veg/food05_a.png", broccoli_lying, broccoli_floret, -150, 164, 94,
            _even_cuts(-150, 164, 3, 60)),
    5: Food("game/k04_veg/cuke.png", "game/k04_veg/cuke_s.png", cucumber_lying, cucumber_slice, -232, 242, 45,
            _even_cuts(-232, 242, 6, 44)),
    6: Food("game/k04_veg/carrot.png", "game/k04_veg/carrot_s.png", carrot_lying, carrot_slice, -270, 232, 46,
            _even_cuts(-190, 232, 5, 40)),
    7: Food("game/k04_veg/mushrooms.png", "game/k04_veg/mushrooms_s.png", mushroom_big, mushroom_slice, -120, 120,
            110, (0,)),
    10: Food("game/k03_meat/squid.png", "game/k03_meat/squid_s.png", squid_lying, squid_ring, -222, 220, 60,
             _even_cuts(-222, 200, 5, 60)),
    11: Food("game/k04_veg/gourd.png", "game/k04_veg/gourd_s.png", gourd_lying, gourd_slice, -252, 234, 56,
             _even_cuts(-228, 234, 5, 44)),
    12: Food("game/k04_veg/kelp.png", "game/k04_veg/kelp_s.png", kelp_lying, kelp_strip, -230, 230, 64,
             _even_cuts(-230, 230, 5, 44)),
    16: Food("game/k04_veg/tomato.png", "game/k04_veg/tomato_s.png", tomato_big, tomato_slice, -100, 100, 104,
             _even_cuts(-100, 100, 3, 36)),
    17: Food("game/k03_meat/beef_a.png", "game/k03_meat/beef_s.png", beef_chunk, beef_slice, -192, 192, 84,
             _even_cuts(-192, 192, 4, 50)),
    18: Food("game/k04_veg/onion.png", "game/k04_veg/onion_s.png", onion_big, onion_rings, -100, 100, 104,
             _even_cuts(-100, 100, 3, 36)),
}
SHRIMP = 1
SHRIMP_CUTS = ((-64, 50, 130), (0, 110, 230), (64, 50, 130))  # x, bottom below the middle, height


def _check_cuts():
    """The last cut must leave nothing of a food: the mask then stands 250 px left of the cut before it."""
    for number, food in FOODS.items():
        before_last = food.cuts[-2] if len(food.cuts) > 1 else -CUT_AREA[0] / 2 + 0.25 * CUT_AREA[0]
        if before_last - MASK_REACH >= food.left - 8:
            raise ValueError(f"food {number}: its last piece is wider than the mask's last step")


# ---- The shrimp ------------------------------------------------------------------------------------------------


def shrimp_body():
    """Under the shell: the pink, peeled body with its tail fan."""
    body = blob((-70, -30), (0, -40), (80, -32), (118, -12), (118, 12), (80, 30), (0, 38), (-70, 30))
    stripes = "".join(line(f"M{x} -28q8 28 0 56", WHITE, 3, 0.7) for x in range(-50, 110, 30))
    tail = solid("M112 0l44 -36q10 20 0 36q10 16 0 36Z", "#ff8c6a", line("M120 0h30", lighter("#ff8c6a", 0.4), 3),
                 depth=3, edge=3)
    return centred(tail + solid(body, "#f7bccb", stripes + gleam("M-50 -20q60 -14 130 -8", 5)), 360, 140, (0.5, 0.5))


def shrimp_shell():
    """The blue-grey shell in bands, with little legs beneath."""
    shell = blob((-76, -36), (0, -46), (84, -38), (124, -14), (124, 14), (84, 34), (0, 42), (-76, 34))
    bands = "".join(line(f"M{x} -40q10 40 0 80", darker(SHRIMP_RAW, 0.25), 4) for x in range(-44, 120, 32))
    legs = "".join(limb(f"M{x} 36l-6 18", darker(SHRIMP_RAW, 0.2), 6) for x in range(-50, 90, 26))
    return centred(legs + at(6, 8, shadow(shell)) + solid(shell, SHRIMP_RAW, bands + gleam("M-60 -26q70 -18 150 -10", 6)),
                   360, 140, (0.5, 0.5))


def shrimp_head():
    head = blob((-64, 0), (-40, -38), (0, -44), (10, -20), (10, 24), (0, 40), (-40, 36))
    feelers = line("M-50 -20q-60 -50 -110 -30", darker(SHRIMP_RAW, 0.4), 4) + line(
        "M-56 -10q-70 -10 -100 20", darker(SHRIMP_RAW, 0.4), 4)
    eye = solid(oval(-30, -18, 9), INK, flat(oval(-33, -21, 3), WHITE), depth=0, edge=2)
    spike = solid("M-58 -12l-36 -6l34 -4Z", darker(SHRIMP_RAW, 0.15), depth=1, edge=2)
    return centred(feelers + spike + at(6, 8, shadow(head)) + solid(head, SHRIMP_RAW, eye + gleam("M-44 -26q20 -14 40 -10",
                                                                                                   5)),
                   260, 160, (0.7, 0.5))


# ---- The knife, the mask, the light -----------------------------------------------------------------------------


def knife_stand():
    """Standing on its tip, the edge on the left and straight down the cut line, the handle up."""
    tip_x, tip_y = KNIFE_ANCHOR[0] * STAND_WIDTH, KNIFE_ANCHOR[1] * KNIFE_HEIGHT
    blade = f"M{tip_x:g} {tip_y:g}V128H{tip_x + 54:g}V236Q{tip_x + 50:g} {tip_y - 20:g} {tip_x:g} {tip_y:g}Z"
    bolster = solid(box(tip_x - 4, 114, 62, 18, 6), darker(STEEL, 0.2), depth=2, edge=3)
    handle = solid(box(tip_x + 4, 14, 46, 104, 16), darker(WOOD, 0.35),
                   "".join(flat(oval(tip_x + 27, y, 5), "#e8d8c0") for y in (40, 90)) + gleam(f"M{tip_x + 14} 26v70", 4))
    return Drawing(at(8, 6, shadow(blade)) + solid(blade, STEEL, gleam(f"M{tip_x + 12} 140V250", 5)
                                                   + line(f"M{tip_x + 4} 140V{tip_y - 10:g}", lighter(STEEL, 0.5), 3),
                                                   depth=4) + handle + bolster,
                   STAND_WIDTH, KNIFE_HEIGHT, KNIFE_ANCHOR)


def knife_flat():
    """Lying on the cloth, the blade to the left; the picture is as tall as the standing knife, so that one touch
    area serves both."""
    from props.tools import knife
    lying = knife("flat")
    return Drawing(at(FLAT_WIDTH / 2 - lying.width * lying.anchor[0] + 10, 230 - lying.height * lying.anchor[1],
                      lying.svg), FLAT_WIDTH, KNIFE_HEIGHT, KNIFE_ANCHOR)


def mask():
    """Never seen: it erases what lies under it from the leftover food, so it is fully opaque and as wide as the
    cutting area."""
    return centred(flat(box(-CUT_AREA[0] / 2, -CUT_AREA[1] / 2, *CUT_AREA, 0), WHITE), *CUT_AREA)


def cut_light_rig():
    rig = Rig("m009/aniCutLight")
    rig.bone("light", at=(0, 0))
    rig.slot("light", bone="light", drawing=centred(solid(star(40, 14, 4), YOLK, depth=0, edge=3), 100, 100))
    flash = rig.animation("animation")
    flash.scale("light", [(0, (0.2, 0.2), "back_out"), (0.2, (1.2, 1.2)), (0.4, (0.2, 0.2))])
    return rig


# ---- The screen --------------------------------------------------------------------------------------------------


def _area_point(x, y):
    """A point round the food's middle, in the cutting area's box."""
    return CUT_AREA[0] / 2 + x, CUT_AREA[1] / 2 + y


def _marker(number, x, bottom, height):
    """The stroke of one cut: a thin box whose bottom is where the knife stops and whose top is where it starts."""
    left, top = _area_point(x, bottom - height)
    return Group(f"pos{number:02d}", at=(left, top), size=(4, height))


def screen():
    layout = Layout("m009")
    layout.add(Sprite("ground", ground("steak"), at=(681.5, 384), crop=False))
    layout.add(Sprite("board", board(940, 340), at=CENTRE))
    cut_area = layout.add(Group("layer_cut", at=(CENTRE[0] - CUT_AREA[0] / 2, CENTRE[1] - CUT_AREA[1] / 2),
                                size=CUT_AREA))
    for number in range(1, FOOD_KINDS + 1):
        layer = cut_area.add(Group(f"food{number:02d}", at=(0, 0)))
        food = number - 1
        if food == SHRIMP:
            for n, (x, bottom, height) in enumerate(SHRIMP_CUTS, 1):
                layer.add(_marker(n, x, bottom, height))
        elif food in FOODS:
            f = FOODS[food]
            for n, x in enumerate(f.cuts, 1):
                layer.add(_marker(n, x, f.half_height + STROKE_BELOW, 2 * f.half_height + STROKE_ABOVE + STROKE_BELOW))
    layout.add(Sprite("food", cucumber_lying(), at=CENTRE, crop=False, moved_by_code=True))
    # Off screen above the board until a shrimp comes: the game then keeps it on the food's place.
    shrimps = layout.add(Group("food_shrimps", at=(CENTRE[0], CENTRE[1] - 768), moved_by_code=True))
    shrimps.add(Sprite("shrimpsMeat", shrimp_body(), at=(0, 0)))
    shrimps.add(Sprite("shrimpsShell", shrimp_shell(), at=(0, 0), moved_by_code=True))
    shrimps.add(Sprite("shrimpsHead", shrimp_head(), at=(-64, 0), moved_by_code=True))
    layout.add(Sprite("a003_knife", knife_flat(), at=KNIFE_AT, crop=False, moved_by_code=True))
    layout.add(SkeletonNode("aniCutLight", "game/skeleton/m009/aniCutLight.json", at=CENTRE, visible=False))
    return layout


def pictures():
    jobs = [picture_job("game/k07_table/knife_stand.png", knife_stand(), crop=False),
            picture_job("game/k07_table/knife_flat.png", knife_flat(), crop=False),
            picture_job("game/k01_ui/maskCut.png", mask(), clean=True, crop=False),
            picture_job("game/k01_ui/hint_finger.png", hint_finger())]
    for food in FOODS.values():
        jobs.append(picture_job(food.whole, food.drawing(), crop=False))
        jobs.append(picture_job(food.slice, food.piece()))
    return jobs


def sheet():
    """Every food whole and as a slice, and the knife both ways: for looking at them together."""
    out = {}
    for number, food in FOODS.items():
        out[f"{number} whole"] = food.drawing()
        out[f"{number} slice"] = food.piece()
    out.update(stand=knife_stand(), flat=knife_flat(), shrimp_body=shrimp_body(), shell=shrimp_shell(),
               head=shrimp_head())
    return out


def jobs():
    _check_cuts()
    return screen().jobs() + pictures() + cut_light_rig().jobs()
