"""Grilling: a glowing charcoal grill on the wooden deck holds three skewers (or three scallops, or three fish).
A round bubble over an item shows what it needs next: the oil brush, the salt shaker or the cumin shaker, which wait
on a wooden board at the right. Oiled food browns and takes the grill's marks. At the end the three items lie on a
plate for the dish's photograph."""
import math
import random

from kit.brush import (WHITE, YOLK, at, box, centred, flat, gleam, limb, line, mix, oval, put,
                       shadow, soft, solid)
from kit.layout import Group, Layout, ParticleNode, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.picture import picture_job
from kit.skeleton import Rig
from props import kebab, meats, tools, vessels
from props.grounds import ground
from props.particles import dot, sparkle, steam_wisp

GRILL_AT = (570, 440)
GRILL_SIZE = (760, 420)
ITEM_YS = (290, 440, 590)
# On the grill an item is drawn smaller, so that its pieces keep clear of the next item's.
ITEM_SCALE = 0.85
ITEM_BOX = (600, 120)
SLOT_GAP = 80
BOARD_AT = (1233, 384)  # the code puts it 130 left of the visible right edge
TOOL_YS = (-200, 10, 215)  # brush, salt and cumin on the board, from its middle
ORB_X = 235
PHOTO = (640, 480)
PHOTO_SCALE = 0.85
PHOTO_TURN = -6
VARIANTS = ("skewer", "shell", "fish")
# Once seasoned, the raw fish stays laid over the cooked one at this opacity.
RAW_LEFT_OVER = 100 / 255
# The cooked fish's bars under it: the darkest brown, since bars dark enough to show as the grilled fish's own
# through the raw skin cannot be drawn.
BARS_UNDER = "#2a0e04"
EMBER = "#ff6a2a"


def beneath(colour):
    """The colour that shows as `colour` through the raw fish's skin laid over it at what is left of the raw
    picture."""
    return mix(meats.FISH_SKIN, colour, 1 / (1 - RAW_LEFT_OVER))


def grill_front():
    """The grill's near rim with its two handles: it lies over the food's ends like the edge of a box."""
    width = GRILL_SIZE[0]
    rim = box(-width / 2 - 10, -14, width + 20, 28, 14)
    handles = "".join(limb(f"M{x} 0v34", "#2e3140", 14) + solid(box(x - 34, 30, 68, 22, 11), "#e85a3a", depth=3)
                      for x in (-width / 2 + 90, width / 2 - 90))
    return centred(handles + solid(rim, "#5a6070", gleam(f"M{-width / 2 + 30} -4H{width / 2 - 30}", 5), depth=4),
                   width + 40, 100, (0.5, 0.2))


def grill_shadow():
    return centred(soft(oval(0, 0, GRILL_SIZE[0] / 2 + 20, GRILL_SIZE[1] / 2 + 10), "#6a3a10", 0.35, 8),
                   GRILL_SIZE[0] + 80, GRILL_SIZE[1] + 60)


def fire_rig():
    """Flames that lick up between the bars and embers that glow brighter and dimmer."""
    rig = Rig("m016/fire")
    rng = random.Random(16)
    flame = "M0 0C-22 -10 -18 -40 0 -70C18 -40 22 -10 0 0Z"
    inner = "M0 0C-10 -6 -8 -24 0 -40C8 -24 10 -6 0 0Z"
    picture = centred(solid(flame, "#ff8a2a", flat(inner, YOLK), depth=0, edge=3), 60, 90, (0.5, 0.9))
    flicker = rig.animation("aniFire")
    for n in range(9):
        x = -300 + n * 75 + rng.uniform(-12, 12)
        y = 150 - (n % 3) * 120 + rng.uniform(-10, 10)
        rig.bone(f"flame{n}", at=(x, y), parent="root")
        rig.slot(f"flame{n}", bone=f"flame{n}", drawing=picture)
        phase = rng.uniform(0, 0.4)
        flicker.scale(f"flame{n}", [(0, (1, 1), "sine_in_out"), (0.3 + phase, (0.8, 1.25), "sine_in_out"),
                                    (0.8, (1.1, 0.8), "sine_in_out"), (1.2, (1, 1))])
        flicker.rotate(f"flame{n}", [(0, 0, "sine_in_out"), (0.6, 8 if n % 2 else -8, "sine_in_out"), (1.2, 0)])
    return rig


def orb(symbol):
    """A round white bubble with the tool that the food wants next."""
    picture = {"brush": put(tools.oil_brush(), 0, 6, scale=0.36, turn=30),
               "salt": put(tools.shaker("salt"), 0, 0, scale=0.5, turn=180),
               "pepper": put(tools.shaker("cumin"), 0, 0, scale=0.5, turn=180)}[symbol]
    ring = line(oval(0, 0, 50), YOLK, 8)
    return centred(at(3, 6, shadow(oval(0, 0, 52))) + solid(oval(0, 0, 52), WHITE, depth=4) + ring + picture, 120, 120)


def shaker_upright(kind):
    """A shaker standing on its bottom, cap up: taken, it tips over towards the grill."""
    return centred(put(tools.shaker(kind), 0, 0, turn=180), 110, 180)


def cap_holes():
    """The holes of the cap, where the grains come out: the part held over the food."""
    return centred("".join(flat(oval(x, y, 4), "#3a4050") for x, y in ((-14, 0), (0, -6), (14, 0), (-7, 6), (7, 6))),
                   44, 26)


def oil_shine():
    """Golden oil on the brush's bristles."""
    return centred(flat("M-26 0H26L24 40Q0 48 -24 40Z", "#ffc83a", 0.75) + gleam("M-14 6v26", 4), 60, 56)


def scallop_pair(state):
    return meats.scallop("raw" if state == "raw" else "cooked")


def photo_plate():
    return vessels.oval_plate(600, 420)


def item_group(number, y):
    # Placed by its top-left corner and scaled about its lower-left one, which is its position: the photograph's
    # places take that over.
    left = GRILL_AT[0] - ITEM_BOX[0] * ITEM_SCALE / 2
    top = y + ITEM_BOX[1] * ITEM_SCALE / 2 - ITEM_BOX[1]
    item = Group(f"skewer{number:02d}", at=(left, top), size=ITEM_BOX, scale=ITEM_SCALE)
    middle = (ITEM_BOX[0] / 2, ITEM_BOX[1] / 2)
    item.add(Sprite("prod_item", kebab.metal_skewer(620), at=middle, picture="game/m016/skewer_stick.png"))
    item.add(Sprite("prod_item_shell", meats.scallop("raw"), at=middle, picture="game/k03_meat/shell_back_raw.png"))
    # The fish comes scaled from the board.
    item.add(Sprite("prod_item_fish", meats.fish("raw", scaled=True), at=middle,
                    picture="game/k03_meat/fish/fish_raw.png"))
    for j in range(1, 7):
        place = (middle[0] + (j - 3.5) * SLOT_GAP, middle[1])
        item.add(Sprite(f"back{j:02d}", kebab.piece("beef", "raw", "back"), at=place,
                        picture="game/k03_meat/food01_raw_back.png"))
        item.add(Sprite(f"front{j:02d}", kebab.piece("beef", "raw", "front"), at=place,
                        picture="game/k03_meat/food01_raw_front.png"))
    return item


def screen():
    layout = Layout("m016")
    layout.add(Sprite("m016_deck", ground("barbecue"), at=(681.5, 384), crop=False, picture="game/m016/ground.png"))
    layout.add(Sprite("grill_shadow", grill_shadow(), at=(GRILL_AT[0] + 14, GRILL_AT[1] + 24)))
    layout.add(Sprite("grill_under", vessels.grill(*GRILL_SIZE), at=GRILL_AT))
    layout.add(SkeletonNode("aniFire", "game/skeleton/m016/fire.json", at=GRILL_AT, animation="aniFire"))
    layout.add(Sprite("grill_top", grill_front(), at=(GRILL_AT[0], GRILL_AT[1] + GRILL_SIZE[1] / 2 + 6)))
    layout.add(ParticleNode("Particle_smoke", "particles/smoke10.plist", at=(GRILL_AT[0], GRILL_AT[1] - 40)))

    items = layout.add(Group("skewer_layer"))
    for number, y in enumerate(ITEM_YS, start=1):
        items.add(item_group(number, y))

    arrow = layout.add(Group("arrow_layer", moved_by_code=True))
    arrow.add(Sprite("arrow_mark", dot(), picture="game/m016/mark.png"))

    tips = layout.add(Group("tipPosLayer"))
    smokes = layout.add(Group("smokeLayer"))
    for variant in VARIANTS:
        places = tips.add(Group(variant))
        puffs = smokes.add(Group(variant))
        for number, y in enumerate(ITEM_YS, start=1):
            places.add(Sprite(f"tipPos{number:02d}", dot(), at=(ORB_X, y - 6), visible=False,
                              picture="game/m016/mark.png"))
            places.add(Sprite(f"arrowPos{number:02d}", dot(), at=(GRILL_AT[0], y), visible=False,
                              picture="game/m016/mark.png"))
            places.add(Sprite(f"finishPos{number:02d}", dot(), at=(GRILL_AT[0], y), visible=False,
                              picture="game/m016/mark.png"))
            places.add(Group(f"brushRect{number:02d}", at=(GRILL_AT[0] - 230, y - 45), size=(460, 90)))
            puffs.add(Group(f"smokePos{number:02d}", at=(GRILL_AT[0], y - 30)))

    orb_layer = layout.add(Group("layer_orb", at=(-600, -600), template=True))
    orb_layer.add(Sprite("brush_icon", orb("brush"), picture="game/k01_ui/orb_brush.png"))

    board = layout.add(Group("layer_board", at=BOARD_AT, moved_by_code=True))
    board.add(Sprite("board", vessels.board(190, 660), at=(0, 0), picture="game/m016/board.png"))
    brush = board.add(Sprite("brush_item", tools.oil_brush(), at=(0, TOOL_YS[0]), scale=0.8, moved_by_code=True))
    brush.add(Sprite("brush_item_0", oil_shine(), at=(40, 230)))
    for name, kind, y in (("saltBottle", "salt", TOOL_YS[1]), ("pepperBottle", "cumin", TOOL_YS[2])):
        board.add(Sprite(f"{name}_shadow", centred(soft(oval(0, 0, 48, 14), "#5a3a1a", 0.35, 4), 120, 40),
                         at=(6, y + 86), picture="game/m016/bottle_shadow.png"))
        bottle = board.add(Sprite(f"{name}_icon", shaker_upright(kind), at=(0, y), moved_by_code=True))
        bottle.add(Sprite("checkPos", cap_holes(), at=(55, 24), picture="game/m016/cap_holes.png"))
        bottle.add(Sprite("particlePos", dot(), at=(55, 6), visible=False, picture="game/m016/mark.png"))

    photo = layout.add(Group("finishShowLayer", at=(361, 144), size=PHOTO))
    photo.add(Sprite("f_plate", photo_plate(), at=(PHOTO[0] / 2, PHOTO[1] / 2)))
    # An item is placed by its lower-left corner, and turned about it.
    width, height = ITEM_BOX[0] * PHOTO_SCALE, ITEM_BOX[1] * PHOTO_SCALE
    rise = width * math.sin(math.radians(-PHOTO_TURN)) / 2
    for number in range(1, 4):
        middle_y = 145 + (number - 1) * 100
        photo.add(Sprite(f"f_food{number:02d}", dot(), at=((PHOTO[0] - width) / 2, middle_y + height / 2 + rise),
                         scale=PHOTO_SCALE, rotation=PHOTO_TURN, visible=False, picture="game/m016/mark.png"))
    return layout


def particles():
    return [
        # Light smoke over the hot grill while the brush oils the food.
        Emitter("particles/smoke10.plist", steam_wisp(), count=24, life=(1.6, 0.4), angle=(90, 15), speed=(70, 20),
                area=(260, 40), size=(80, 20), end_size=(150, 30), gravity=(0, 10),
                colour=((255, 255, 255, 170), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))),
        # The steam of a shellfish that is done.
        Emitter("particles/smoke09.plist", steam_wisp(), count=20, life=(1.4, 0.3), duration=1.2, angle=(90, 15),
                speed=(80, 20), area=(60, 20), size=(70, 16), end_size=(130, 24),
                colour=((255, 255, 255, 200), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))),
        Emitter("particles/correct03.plist", sparkle(YOLK), count=26, life=(0.8, 0.2), duration=0.3,
                speed=(260, 70), angle=(90, 180), size=(44, 12), end_size=(10, 4),
                colour=((255, 240, 140, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))),
    ]


def jobs():
    out = screen().jobs() + fire_rig().jobs()
    for emitter in particles():
        out += emitter.jobs()
    for symbol in ("brush", "salt", "pepper"):
        out.append(picture_job(f"game/k01_ui/orb_{symbol}.png", orb(symbol)))
    out.append(picture_job("game/k03_meat/shell_back_cook.png", meats.scallop("cooked")))
    # The raw fish stays over the cooked one, faded: the cooked one is drawn in the colours that, seen through it,
    # give the golden skin and the dark bars of a grilled fish.
    out.append(picture_job("game/k03_meat/fish/fish_cook.png", meats.fish(
        "cooked", scaled=True, skin=beneath(meats.FISH_GRILLED), char=BARS_UNDER)))
    return out
