"""Stir-frying: the black wok on the gas flame of a white stove, the oil bottle that pours the oil, a board of three
plates that slides in with the due ingredient and two others, the sauce bottles that pour from above the wok, the
salt shaker, the curry block, the turner that stirs, and every piece in its raw, cooked and sauced look as it
sizzles in the wok."""
import math
import random

from kit.brush import STEEL, TOMATO, WHITE, at, blob, box, centred, coated, darker, flat, gleam, limb, line, mix, oval
from kit.brush import put, scaled, scatter, shadow, solid
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.picture import picture_job
from kit.shapes import Fixture, ShapeFile, ring
from kit.skeleton import Rig
from props import fruit, grains, meats, tools, vegetables as veg, vessels
from props.grounds import ground
from props.stove_switch import add_stove
from props.particles import dot
from props.verdicts import verdict_rig, wrong_rig
from scenes.m050_frying_noodles import piece as noodle_piece

STOVE_AT = (600, 445)
WOK_AT = (600, 430)
WOK_RADIUS = 215
HOLLOW = WOK_RADIUS * 0.86  # the wok's inside, where the food lies
SWITCH_AT = (850, 690)
OIL_BOTTLE_AT = (232, 470)
OIL_POUR_AT = (700, 250)  # the bottle's place as it pours: its mouth comes over the wok
BAR_AT = (600, 150)
BOARD_REST = (1363 + 320, 384)  # off the right edge; the code brings its right side to the visible edge
PLATE_X = -150  # the tray keeps a margin from the visible edge
PLATE_YS = (-230, 0, 230)
PLATE_RADIUS = 88
TURNER_REST = (1040, 430)  # inside a 4:3 screen, right of the wok
TURNER_AWAY = 560  # how far right the turner waits while no stirring is due
AWAY = (1900, 384)  # where foods wait between steps, off every screen
ICONS_Y = -260  # the bar's icons lie above the screen

# The turner's picture: 200 x 520, its blade round (100, 460) from the bottom, held at its grip.
TURNER_W, TURNER_H = 200, 520
TURNER_ANCHOR = (0.5, 0.62)
# The blade's middle from the anchor, y down.
BLADE = (0, (TURNER_H - 460) - TURNER_H * TURNER_ANCHOR[1])


def wok_turner():
    """A wok turner: a broad steel blade with a curved front on a long wooden handle."""
    bx, by = BLADE
    blade = solid(f"M{bx - 62} {by - 40}q62 -34 124 0l-10 86h-104Z", STEEL,
                  gleam(f"M{bx - 44} {by - 26}q40 -18 80 -4", 6)
                  + "".join(flat(box(bx + x, by - 10, 10, 42, 5), darker(STEEL, 0.35)) for x in (-32, -5, 22)),
                  depth=5)
    neck = limb(f"M{bx} {by + 44}V{by + 120}", darker(STEEL, 0.2), 16)
    handle = solid(box(bx - 18, by + 110, 36, 330, 18), "#9a5a2e", gleam(f"M{bx - 8} {by + 130}v120", 5), depth=4)
    return centred(neck + handle + blade, TURNER_W, TURNER_H, TURNER_ANCHOR)


def bottle(liquid, label, cap, kind="bottle"):
    """A tall glass bottle of sauce (or a squat jar), 110 x 240: the liquid shows through the glass under a label."""
    if kind == "jar":
        glass = box(-46, -70, 92, 150, 26)
        body = solid(glass, mix(liquid, WHITE, 0.15), flat("M-46 -30H46V80H-46Z", liquid, 0.9)
                     + solid(box(-38, -10, 76, 50, 10), label, depth=2, edge=2) + gleam("M-30 -50v90", 6), depth=4)
        return centred(body + solid(box(-50, -96, 100, 30, 10), cap, depth=4), 110, 240)
    neck = solid(box(-16, -110, 32, 60, 10), mix(liquid, WHITE, 0.3), depth=2, edge=3)
    body = solid("M-42 -40q0 -24 26 -30h32q26 6 26 30v140q0 16 -16 16h-52q-16 0 -16 -16Z", liquid,
                 solid(box(-36, -6, 72, 64, 10), label, flat(oval(0, 26, 16, 14), darker(label, 0.35), 0.7),
                       depth=2, edge=2) + gleam("M-30 -30v110", 7), depth=4)
    return centred(neck + body + solid(box(-20, -122, 40, 22, 8), cap, depth=3), 110, 260)


SAUCES = {
    "soy": ("#5a2e1a", "#fff3d6", TOMATO),
    "sambal": ("#d8321f", "#ffe27a", "#2f8f3a"),
    "brownsugar": ("#b8721e", "#fff7e6", "#8a4a1c"),
}


def sauce_bottle(kind):
    liquid, label, cap = SAUCES[kind]
    return bottle(liquid, label, cap, "jar" if kind == "brownsugar" else "bottle")


def stream(colour):
    """The sauce that runs from the tipped bottle's mouth down into the wok, with a splash where it lands."""
    return centred(line("M0 -70q6 40 0 90", colour, 14) + flat(oval(0, 24, 26, 10), colour, 0.8), 80, 200)


def pour_rig(kind):
    """The bottle that tips over the wok and pours; skins "sambal" and "brownsugar" dress it as those sauces."""
    rig = Rig("m011/pour_" + kind)
    rig.bone("bottle", at=(70, -130))
    rig.slot("p_sambal", pictures={"stream": stream(SAUCES["soy"][0])}, show=None, at=(-36, 0))
    rig.slot("bottle", bone="bottle", drawing=sauce_bottle("soy"))
    for skin in ("sambal", "brownsugar"):
        rig.skin(skin, {"bottle": sauce_bottle(skin), "p_sambal": {"stream": stream(SAUCES[skin][0])}})
    rig.pouring("bottle", "p_sambal", ("aniAct_01", "aniAct_02", "aniAct_03"), turn=-120, wobble=-6, period=1.2)
    return rig


LEAF_GREEN = "#4aa64a"


def oil_rig():
    """The oil bottle: it tips and pours a golden ribbon ("aniAct", 2 s), or stands and breathes ("aniIdle")."""
    rig = Rig("m011/oil_bottle")
    rig.bone("bottle")
    rig.slot("oil", pictures={"oil": stream("#f3c23a")}, show=None, at=(-110, 122))
    rig.slot("bottle", bone="bottle", drawing=bottle("#f6c945", "#ffffff", LEAF_GREEN))
    act = rig.animation("aniAct")
    act.on("bottle").key(0, rotation=0, ease="quad_out").key(0.4, rotation=-115).key(1.6, rotation=-120,
                                                                                      ease="quad_in").key(2, rotation=0)
    act.show("oil", [(0, None), (0.4, "oil"), (1.6, None)])
    idle = rig.animation("aniIdle")
    # It keys the turn too, so that the bottle stands straight again after the pour.
    idle.on("bottle").key(0, scale=(1, 1), rotation=0, ease="sine_in_out").key(0.8, scale=(1.03, 0.97)).key(
        1.6, scale=(1, 1), rotation=0)
    return rig


def wok_oil_rig():
    """The oil in the wok: a golden pool whose shine pulses and whose bubbles pop ("aniBoil")."""
    rig = Rig("m011/wok_oil")
    rig.bone("oil")
    # The game spreads the oil to one and a half times this size at half opacity: a thin amber film that stops short
    # of the wok's wall, so the dark iron shows round it, with the light mirrored on it.
    pool = centred(vessels.oil_film(104, 96, 11, "#ff8a00", middle=0.25), 260, 240)
    rig.slot("pool", bone="oil", drawing=pool)
    boil = rig.animation("aniBoil")
    rng = random.Random(11)
    for i in range(10):
        angle = 2 * math.pi * i / 10 + rng.uniform(-0.3, 0.3)
        r = rng.uniform(30, 100)
        size = rng.uniform(5, 9)
        bubble = centred(line(oval(0, 0, size), WHITE, 2.5, 0.9), 2 * size + 8, 2 * size + 8)
        rig.slot(f"b{i}", bone="oil", pictures={"b": bubble}, show=None, at=(r * math.cos(angle), r * math.sin(angle)))
        start = 0.05 + (i * 0.23) % 0.7
        boil.show(f"b{i}", [(0, None), (start, "b"), (start + 0.25, None)])
    boil.tint("pool", [(0, (255, 255, 255, 255)), (0.5, (255, 240, 200, 220)), (1, (255, 255, 255, 255))])
    return rig


# ---- The pieces in the wok, raw and cooked -------------------------------------------------------------------------

def piece_of(drawing, size):
    """A prop shrunk so that its larger side is `size`."""
    return scaled(drawing, size / max(drawing.width, drawing.height))


def in_wok(drawing, size):
    """A piece as it lies in the wok: big enough for a child to tell what it is."""
    return piece_of(drawing, size * PIECE_SCALE)


PIECE_SCALE = 1.15


def sauced(drawing, colour, amount=0.55):
    """The piece glazed with a sauce: its own shape coated in the sauce's colour, and a glossy streak."""
    w, h = drawing.width, drawing.height
    shine = gleam(f"M{-w * .2:.0f} {-h * .12:.0f}q{w * .1:.0f} {-h * .1:.0f} {w * .26:.0f} {-h * .1:.0f}", 3)
    return centred(coated(put(drawing, 0, 0), colour, amount * 0.8) + shine, w, h, drawing.anchor)


# What the sambal and the curry leave on cooked pieces: a warm orange-red glaze.
SAUCE_GLAZE = "#e0662a"


def peanut_kernel(state):
    """One shelled peanut: a pale oval kernel split down its middle; roasted golden brown."""
    colour = "#f0c890" if state == "raw" else "#c98a3e"
    kernel = solid(oval(0, 0, 17, 12), colour, line("M0 -11V11", darker(colour, 0.3), 2.5)
                   + gleam("M-11 -4q3 -6 8 -6", 3), depth=3, edge=2.5)
    return centred(kernel + flat(oval(-3, 0, 2.5, 2), "#c0524a", 0.8), 44, 34)


RICE_LOOKS = {"raw": "#fffdf6", "cooked": "#fff3d2", "curry": "#f8c85a", "soy": "#e8bc80"}


def rice_clump(state):
    """A little clump of rice: plump grains heaped on each other, each with its outline and a gleam, so that a
    child sees rice and not crumbs. Fried with curry it turns golden, with soy sauce light brown."""
    colour = RICE_LOOKS[state]
    base = blob((-20, -6), (-8, -16), (10, -15), (22, -4), (16, 12), (-2, 16), (-18, 10))
    grain = solid(oval(0, 0, 6.5, 3.2), colour, gleam("M-3 -1h3.5", 1.4), depth=1, edge=1)
    grains_ = "".join(at(x, y, grain, turn=turn) for x, y, turn in scatter(5, 24, 19, 13))
    return centred(at(3, 4, shadow(base)) + solid(base, darker(colour, 0.08), depth=0, edge=1.5) + grains_, 60, 46)


def pea_piece():
    """Three fat peas together, the size a child can spot among the rice."""
    pea = solid(oval(0, 0, 8.5), "#6cc444", gleam("M-4 -3q2 -3 5 -3", 2.5), depth=2.5, edge=2.2)
    return centred(at(-8, 3, pea) + at(8, 5, pea) + at(0, -8, pea), 46, 42)


def penne(state):
    colour = "#f5dc8a" if state == "raw" else "#f2c46a"
    tube = solid("M-26 -8l40 -10l12 22l-40 10Z", colour, line("M-14 -6l30 -7M-10 4l30 -7", darker(colour, 0.2), 2),
                 depth=2, edge=2.5)
    return centred(tube + flat(oval(-22, 2, 5, 8), darker(colour, 0.35)), 64, 46)


def macaroni_piece(state):
    colour = "#f5dc8a" if state == "raw" else "#f2c46a"
    elbow = solid("M-20 -4q0 -20 22 -20l6 12q-14 0 -14 10Z", colour, depth=2, edge=2.5)
    return centred(elbow + flat(oval(-15, -1, 5, 4), darker(colour, 0.35)), 50, 44)


def curry_block():
    """A block of curry roux, the size it drops into the wok at."""
    return centred(solid(box(-40, -30, 80, 60, 10), "#b06a1c", line("M-40 0H40M0 -30V30", darker("#b06a1c", 0.3), 3)
                         + gleam("M-30 -20h30", 4), depth=6), 100, 80)


def carrot_dice(state):
    """Three chunky cubes of carrot, big enough in the wok to tell from a pepper."""
    piece = veg.cube(19, veg.CARROT_ORANGE, state, 4)
    return centred(at(-9, 5, piece, turn=-12) + at(10, 7, piece, turn=18) + at(1, -9, piece, turn=4), 58, 52)


# name in the pack, raw drawing, cooked drawing, later looks (3, 4), and the size of the piece's outline
def pieces():
    def cooked(drawing):
        return sauced(drawing, "#c9782a", 0.25)

    return {
        "game/k04_veg/peanut": (peanut_kernel("raw"), peanut_kernel("cooked"), None),
        "game/k04_veg/citronella_s": (in_wok(veg.lemongrass("slices"), 46), None, None),
        "game/k04_veg/carrot_p": (carrot_dice("raw"), carrot_dice("cooked"), "sauce"),
        # The noodle fryer fries the same onion: one picture for both.
        "game/k04_veg/onion_p": (noodle_piece("onion", "raw"), noodle_piece("onion", "fried"), "sauce"),
        "game/k04_veg/pea": (pea_piece(), None, None),
        "game/k04_veg/tomato_p": (in_wok(veg.tomato("pieces"), 50), in_wok(veg.tomato("pieces", "cooked"), 50), None),
        "game/k04_veg/cuke_p": (in_wok(veg.cucumber("slices"), 46), in_wok(veg.cucumber("slices", "cooked"), 46),
                                None),
        "game/k04_veg/cashew": (in_wok(veg.cashew("raw"), 40), in_wok(veg.cashew("cooked"), 40), None),
        "game/k04_veg/Gpepper_p": (in_wok(veg.pepper("green", "pieces"), 50),
                                   in_wok(veg.pepper("green", "pieces", "cooked"), 50), None),
        "game/k04_veg/Rpepper_p": (in_wok(veg.pepper("red", "pieces"), 50),
                                   in_wok(veg.pepper("red", "pieces", "cooked"), 50), None),
        "game/k09_others/pasta02": (macaroni_piece("raw"), macaroni_piece("cooked"), None),
        "game/k09_others/pasta03": (penne("raw"), penne("cooked"), None),
    }, cooked


def piece_jobs():
    table, cooked = pieces()
    jobs = []
    for name, (raw, done, later) in table.items():
        done = done or cooked(raw)
        if name.startswith("game/k09_others/"):
            jobs += [picture_job(name + "_raw.png", raw, crop=False), picture_job(name + "_cook.png", done, crop=False)]
        else:
            jobs += [picture_job(name + ".png", raw, crop=False), picture_job(name + "_02.png", done, crop=False)]
        if later:
            jobs.append(picture_job(name + "_03.png", sauced(done, SAUCE_GLAZE, 0.5), crop=False))
    jobs += [picture_job("game/k05_fruit/pineapple_p.png", in_wok(fruit.pineapple("pieces"), 48), crop=False),
             picture_job("game/k08_seasoning/curry.png", curry_block(), crop=False)]
    for stage, look in (("", "raw"), ("_02", "cooked"), ("_03", "curry"), ("_04", "soy")):
        jobs.append(picture_job(f"game/k06_unit/s_rice{stage}.png", rice_clump(look), crop=False))
    fish = piece_of(meats.anchovy("raw"), 70)
    jobs += [picture_job("game/k03_meat/anchovy_02.png", piece_of(meats.anchovy("fried"), 70), crop=False),
             picture_job("game/k03_meat/anchovy_03.png", sauced(piece_of(meats.anchovy("fried"), 70), "#d8321f"),
                         crop=False)]
    return jobs, fish


def octagon(rx, ry):
    return [[(rx * math.cos(math.pi * i / 4), ry * math.sin(math.pi * i / 4)) for i in range(8)]]


# The shrimp (id 20) is the barbecue skewer's second piece, "game/k03_meat/food02_raw_back.png" and its cooked
# twin, which the skewer pieces bake; its outline fits that picture.
OUTLINES = {
    "peanut": (15, 11), "citronella": (20, 18), "carrot": (18, 18), "onion": (32, 25), "pea": (15, 15),
    "curry": (38, 28), "rice": (24, 16), "tomato": (22, 20), "cuke": (20, 20), "cashew": (17, 14), "gpepper": (22, 20),
    "rpepper": (22, 20), "pineapple": (20, 18), "pasta02": (20, 16), "pasta03": (26, 16), "thrimp": (30, 28),
}


def outlines(fish):
    files = []
    for name, (rx, ry) in OUTLINES.items():
        if name not in ("curry", "rice", "pasta02", "pasta03"):
            rx, ry = rx * PIECE_SCALE, ry * PIECE_SCALE
        files.append(ShapeFile(f"game/physicsBody/p020_m011_{name}.plist").body(
            name, dot(), [Fixture(polygons=octagon(rx, ry))]))
    files.append(ShapeFile("game/physicsBody/fish.plist").body("fish", fish, [Fixture(polygons=octagon(32, 12))]))
    files.append(ShapeFile("game/physicsBody/wok_phy.plist").body(
        "wok", vessels.wok(WOK_RADIUS), [Fixture(polygons=ring(HOLLOW + 60, HOLLOW - 12, segments=20))]))
    return files


# ---- The foods on the board, and their icons on the bar -------------------------------------------------------------

def board_foods():
    """Food id: what lies on its plate."""
    salt = tools.shaker("salt")
    return {
        0: piece_of(veg.peanut("nuts"), 120), 1: sauce_bottle("sambal"), 2: piece_of(veg.lemongrass("slices"), 120),
        3: centred(put(salt, 0, 0, turn=180), salt.width, salt.height), 4: sauce_bottle("brownsugar"),
        5: piece_of(veg.carrot("diced"), 130), 6: piece_of(veg.onion("pieces"), 135), 7: piece_of(veg.peas("peas"), 125),
        8: curry_block(), 9: piece_of(grains.rice("cooked"), 140), 10: sauce_bottle("soy"), 11: piece_of(veg.tomato("pieces"), 135),
        12: piece_of(veg.cucumber("slices"), 130), 13: piece_of(veg.cashew("raw"), 115),
        14: piece_of(veg.pepper("green", "pieces"), 135), 15: piece_of(veg.pepper("red", "pieces"), 135),
        16: piece_of(fruit.pineapple("pieces"), 130), 18: piece_of(grains.macaroni("raw"), 135),
        19: centred(put(penne("raw"), -14, -10) + put(penne("raw"), 16, 8, turn=40) + put(penne("raw"), -4, 22, turn=-20),
                    120, 110), 20: piece_of(meats.shrimp("raw", peeled=True), 120),
    }


def icon(drawing):
    """An ingredient's picture for the bar's round frame, about 84 px."""
    return piece_of(drawing, 84)


# ---- The screen ------------------------------------------------------------------------------------------------------

def screen():
    layout = Layout("m011")
    layout.add(Sprite("ground", ground("rice"), at=(681.5, 384), crop=False))
    add_stove(layout, STOVE_AT, (600, 620), WOK_RADIUS + 10, SWITCH_AT, WOK_AT)
    layout.add(Sprite("a001_wok", vessels.wok(WOK_RADIUS), at=WOK_AT))
    layout.add(SkeletonNode(" wok_oil", "game/skeleton/m011/wok_oil.json", at=WOK_AT, animation="", auto_play=False,
                            visible=False))
    hollow = centred(flat(box(-140, -100, 280, 200, 20), WHITE, 0.01), 280, 200)
    layout.add(Sprite("wok_rect", hollow, at=WOK_AT, visible=False, crop=False))
    layout.add(Group("smoke05Pos", at=(WOK_AT[0], WOK_AT[1] - 40)))
    # Pieces fall in just below the turner's layer, so the turner always lies over the food.
    turners = layout.add(Group("trunerLayer", at=(TURNER_AWAY, 0)))
    turners.add(Sprite("truner", wok_turner(), at=TURNER_REST, crop=False, callback="onTruner",
                       moved_by_code=True))
    layout.add(SkeletonNode("oil_bottle", "game/skeleton/m011/oil_bottle.json", at=OIL_BOTTLE_AT, animation="",
                            auto_play=False, moved_by_code=True))
    layout.add(Group("oil_pos", at=OIL_POUR_AT))

    board = layout.add(Group("salverLayer", at=BOARD_REST, moved_by_code=True))
    board.add(Sprite("tray", vessels.tray(250, 700), at=(PLATE_X, 0)))
    for n, y in enumerate(PLATE_YS, start=1):
        board.add(Sprite(f"ware_0{n}", vessels.plate(PLATE_RADIUS), at=(PLATE_X, y), visible=False))
    foods = board_foods()
    for food, drawing in foods.items():
        node = layout.add(Sprite(f"Food{food}", drawing, at=AWAY, callback="onFood", moved_by_code=True, crop=False))
        if food in (1, 4, 10):
            kind = {1: "sambal", 4: "brownsugar", 10: "soy"}[food]
            node.add(SkeletonNode("KPSpine", "game/skeleton/m011/pour_soy.json", at=(55, 130), animation="",
                                  auto_play=False, visible=False, skin="" if kind == "soy" else kind))
        if food == 3:
            node.add(Group("particle_pos", at=(55, 28)))
    icons = dict(foods)
    icons[17] = wok_turner()
    for food, drawing in icons.items():
        layout.add(Sprite(f"Foodicon{food}", icon(drawing), at=(100 + 60 * food, ICONS_Y), template=True))
    _, fish = piece_jobs()
    layout.add(Sprite("anchovy", fish, at=(AWAY[0], 700), picture="game/k03_meat/anchovy.png", crop=False,
                      template=True))
    layout.add(Group("unitLayer", at=(1500, -200)))
    layout.add(Group("bar_pos", at=BAR_AT))
    layout.add(SkeletonNode("hint", "game/skeleton/m011/hint.json", at=(WOK_AT[0], WOK_AT[1] - 60), animation="",
                            auto_play=False, visible=False))
    layout.add(SkeletonNode("hint_wrong", "game/skeleton/m011/hint_wrong.json", at=(WOK_AT[0], WOK_AT[1] - 60),
                            animation="", auto_play=False, visible=False))
    layout.animation("trunerIn", 0, 30)
    turners.key(0, at=(TURNER_AWAY, 0), ease="back_out").key(30, at=(0, 0))
    return layout


def jobs():
    pictures, fish = piece_jobs()
    rigs = [pour_rig("soy"), oil_rig(), wok_oil_rig(), verdict_rig("m011/hint"), wrong_rig("m011/hint_wrong")]
    return (screen().jobs() + sum((r.jobs() for r in rigs), []) + pictures
            + sum((f.jobs() for f in outlines(fish)), []))
