"""The kitchen, "game/json/p001_kitchen.json": the chefs' own room left of the island, with a window on the sea, the
stove and the shelves. The player's chef stands in front at the place "boy", the other behind at "girl"; the two
places change over with a hop ("change01", and back with "change02"). The recipe book waits on the counter. Off the
left edge stands the wardrobe ("chestLayer"): a quick swipe right slides the kitchen aside and brings it in, with
three standing lists of hats, clothes and shoes for the current chef. A hand shows the swipe ("hintSlide")."""
from cast import chefs, wardrobe
from kit import motion
from kit.brush import (CARROT, CREAM, INK, IRON, LEAF, LIME, MINT, PINK, SEA, SKY, STEEL, TOMATO, WHITE, WOOD, YOLK, at,
                       box, centred, clipped, darker, flat, gleam, lighter, limb, line, oval, shadow, solid, star, wash)
from kit.drawing import Drawing
from kit.layout import Group, Label, Layout, Scroll, SkeletonNode, Sprite
from kit.picture import render
from kit.skeleton import Rig
from props.tools import hint_finger
from props.ui import ribbon
from scenes import story_art as art

WIDTH, HEIGHT = 1363, 768
# The kitchen slides right by this much (ui_01 - ui_02) when the wardrobe comes in.
OPEN_SHIFT = 360
WARDROBE_WIDTH = 520
FRONT_PLACE, BACK_PLACE = (560, 690), (840, 640)
FRONT_SCALE, BACK_SCALE = 0.62, 0.54
# The column signs stand clear of the camera button in the screen's top left corner, the lists below them.
SIGN_Y = 138
LIST_TOP, LIST_HEIGHT, LIST_WIDTH = 180, 530, 150
LIST_XS = (-428, -263, -98)
ITEM_STEP = 150
# What a garment may fill of its 120 px card, so that a wide hat or a long pair of shoes keeps a rim of card round it.
GARMENT_ROOM = 106
PARTS = (("hat", "hatLayer"), ("cloth", "clothLayer"), ("shoe", "shoesLayer"))


# ---- the room ----

def room():
    """The kitchen, wider than the screen on the left so that nothing ends when it slides aside."""
    left, width = -OPEN_SHIFT - 40, WIDTH + OPEN_SHIFT + 80
    tiles = "".join(flat(box(x + 4, y + 4, 120, 120, 14), "#c9f1e4") for x in range(left, left + width, 128)
                    for y in range(0, 470, 128))
    window = (solid(box(120, 90, 300, 220, 20), WHITE, wash(120, 90, 300, 140, "#8fe3fb", "#e8fbff")
                    + wash(120, 230, 300, 80, art.SEA_TOP, art.SEA_DEEP) + at(360, 140, art.sun(0.45))
                    + at(200, 250, art.far_island(0.4)) + line("M270 90v220M120 200h300", WHITE, 10), depth=6)
              + solid(box(100, 300, 340, 22, 8), WOOD, depth=4))
    shelf = solid(box(860, 180, 420, 22, 8), WOOD, depth=4)
    jars = "".join(at(x, 180, solid(box(-28, -74, 56, 74, 14), c, flat(box(-28, -74, 56, 14, 7), WHITE, .7), depth=4))
                   for x, c in ((910, YOLK), (990, LIME), (1070, CARROT), (1150, PINK), (1230, SKY)))
    pans = "".join(at(x, 250, limb("M0 0v30", IRON, 6) + solid(oval(0, 60, r), IRON, gleam(f"M{-r * .6:g} 50q8 -12 20 -14"),
                                                                   depth=4)) for x, r in ((-120, 34), (-40, 28)))
    floor = solid(box(left, 470, width, 320, 0), "#f4d7a8", "".join(
        line(f"M{x} 470l-60 320", darker("#f4d7a8", 0.12), 4) for x in range(left, left + width + 200, 140)), depth=0)
    counter = (solid(box(700, 430, 700, 60, 12), WOOD, depth=6)
               + solid(box(720, 486, 660, 170, 10), MINT, "".join(line(f"M{x} 500v140", darker(MINT, 0.25), 3)
                                                                   for x in range(780, 1380, 110)), depth=6))
    stove = (solid(box(-300, 380, 300, 110, 14), STEEL, "".join(solid(oval(x, 420, 30, 10), IRON, depth=0, edge=3)
                                                                for x in (-220, -80)), depth=6)
             + solid(box(-290, 490, 280, 170, 12), lighter(STEEL, 0.2), solid(box(-250, 520, 200, 110, 10), IRON,
                                                                               flat(box(-230, 540, 160, 70, 8), "#ffb347", .5)),
                     depth=5))
    pot = at(-220, 395, art.pot(), scale=0.45) + at(1000, 432, art.pot(), scale=0.5)
    food = at(1180, 420, art.tomato_slice(), scale=0.6) + at(1250, 422, art.broccoli(), scale=0.6)
    rug = solid(oval(700, 700, 330, 50), PINK, flat(oval(700, 700, 270, 36), "#ffc4d2"), depth=3)
    svg = (wash(left, 0, width, 480, "#dff7ef", "#c6efe2") + tiles + window + shelf + jars + at(0, 0, pans) + floor
           + rug + counter + stove + pot + food)
    return Drawing(at(-left, 0, clipped(f"M{left} 0h{width}v{HEIGHT}h{-width}Z", svg)), width, HEIGHT,
                   anchor=(-left / width, 0.5 * 0 + 0.5))


def front_plant():
    """A big potted palm in the front corner: the kitchen's front object."""
    leaves = "".join(at(0, -150, solid("M0 0q60 -70 150 0q-70 -14 -150 0Z", LEAF, line("M10 -4q60 -40 130 -2", LIME, 4),
                                       depth=3), turn=a, flip=f) for a, f in ((-30, False), (10, False), (-20, True),
                                                                               (20, True), (-70, False)))
    pot = solid("M-60 -80h120l-16 80h-88Z", TOMATO, line("M-56 -64h112", WHITE, 6, 0.6), depth=5)
    return centred(shadow(oval(0, 0, 70, 12)) + limb("M0 -80q-6 -40 0 -70", WOOD, 10) + leaves + pot, 420, 360,
                   (0.5, 0.95))


def swipe_hint():
    """A hand that swipes to the right over an arrow."""
    arrow = solid("M-70 -12h90v-18l46 30l-46 30v-18h-90Z", WHITE, depth=0, edge=4)
    return centred(flat("M-90 -40h200v80h-200Z", INK, 0) + at(-10, 0, arrow) + at(-30, 70, hint_finger().svg, scale=0.6),
                   280, 260)


# ---- the name ----

def name_ribbon():
    return ribbon(260, CARROT)


# ---- the book button ----

def book():
    cover = solid(box(-70, -90, 140, 180, 16), TOMATO, flat(box(-50, -70, 100, 60, 10), CREAM)
                  + at(0, -40, solid(oval(0, 0, 18), WHITE, flat(oval(0, 0, 9), YOLK), depth=0, edge=2))
                  + line("M-40 30h80M-40 50h60", lighter(TOMATO, 0.5), 6), depth=6)
    pages = solid(box(-62, -84, 134, 176, 14), CREAM, depth=2, edge=3)
    ribbon_mark = solid("M30 86v30l10 -8l10 8v-30Z", YOLK, depth=0, edge=2)
    return centred(shadow(oval(0, 96, 80, 12)) + pages + cover + ribbon_mark, 200, 240, (0.5, 0.5))


def book_rig():
    rig = Rig("p001/book")
    rig.bone("book", at=(0, 0))
    rig.slot("book", bone="book", drawing=book())
    rig.slot("shine", bone="book", drawing=centred(flat(star(16, 6, 4), WHITE), 40, 40), at=(50, -80))
    motion.pop(rig.animation("aniIn").on("book"), 0, 0.5, fade=False)
    idle = rig.animation("aniIdle")
    motion.bob(idle.on("book"), 0, 1.6, height=8)
    idle.scale("book", [(0, (1, 1), "sine_in_out"), (0.8, (1.04, 0.97), "sine_in_out"), (1.6, (1, 1))])
    tap = rig.animation("aniTap")
    tap.scale("book", [(0, (1, 1), "quad_in"), (0.12, (1.2, 0.8), "sine_in_out"), (0.3, (0.9, 1.1), "sine_in_out"),
                       (0.45, (1, 1))])
    back = rig.animation("aniTapback")
    back.scale("book", [(0, (1, 1), "sine_in_out"), (0.15, (1.1, 0.92), "sine_in_out"), (0.35, (1, 1))])
    out = rig.animation("aniBack")
    out.scale("book", [(0, (1, 1), "sine_in_out"), (0.1, (1.1, 1.1), "quad_in"), (0.35, (0, 0))])
    return rig


# ---- the wardrobe ----

def cabinet():
    """The wardrobe: a tall wooden cupboard with its doors open and three columns for hats, clothes and shoes."""
    w, h = WARDROBE_WIDTH, 700
    body = solid(box(-w, 40, w - 20, h, 26), WOOD, "".join(flat(box(x - 78, LIST_TOP - 10, 156, LIST_HEIGHT + 20, 18),
                                                                darker(WOOD, 0.35)) for x in LIST_XS), depth=8)
    top = solid(box(-w - 10, 20, w, 50, 20), darker(WOOD, 0.1), depth=5)
    symbols = (at(LIST_XS[0], SIGN_Y, solid("M-26 8q0 -34 26 -34t26 34Z", WHITE, depth=0, edge=3)
                  + solid(box(-30, 4, 60, 10, 5), WHITE, depth=0, edge=3))
               + at(LIST_XS[1], SIGN_Y, solid("M-14 -24h28l22 12l-8 14l-10 -4v30h-36v-30l-10 4l-8 -14Z", WHITE, depth=0,
                                           edge=3))
               + at(LIST_XS[2], SIGN_Y, solid(oval(-12, 6, 14, 9) + oval(14, 6, 14, 9), WHITE, depth=0, edge=3)))
    feet = "".join(solid(box(x, h + 30, 40, 24, 8), darker(WOOD, 0.3), depth=3) for x in (-w + 20, -70))
    return Drawing(at(w + 20, 0, top + body + symbols + feet), w + 40, h + 70, anchor=((w + 20) / (w + 40), 0.5))


def cancel_icon():
    """What a worn garment shows in its list: a red badge with a cross, to take it off again."""
    return centred(at(4, 8, shadow(oval(0, 0, 52))) + solid(oval(0, 0, 52), WHITE, depth=4)
                   + solid(oval(0, 0, 42), TOMATO, gleam("M-26 -12q8 -18 26 -20"), edge=3)
                   + line("M-16 -16l32 32M16 -16l-32 32", WHITE, 11), 130, 130)


def _put(drawing, x, y):
    ax, ay = drawing.anchor[0] * drawing.width, drawing.anchor[1] * drawing.height
    return at(x, y, at(-ax, -ay, drawing.svg))


def _tile(colour):
    return solid(box(-60, -60, 120, 120, 26), colour, depth=4)


def garment_icon(part, drawings):
    """A garment on its own little card, as the list shows it."""
    if part == "hat":
        art = _put(drawings["hat"], 0, 14)
        scale = 0.42
    elif part == "shoe":
        art = _put(drawings["shoeLC"], -26, 0) + _put(drawings["shoeLD"], -26, 0) + _put(drawings["shoeRC"], 26, 0) + \
            _put(drawings["shoeRD"], 26, 0)
        scale = 0.9
    else:
        s = chefs.SCALE
        arms = ""
        for side, sign in (("L", -1), ("R", 1)):
            x, y = sign * chefs.SHOULDER[0] * s, chefs.SHOULDER[1] * s
            arms += "".join(_put(drawings[f"arm{side}{n}"], x, y + (chefs.UPPER_ARM * s if n[0] == "2" else 0))
                            for n in ("1C", "1D", "2C", "2D"))
        legs = "".join(_put(drawings[f"leg{side}{k}"], sign * chefs.LEG_X * s, 0) for side, sign in (("L", -1), ("R", 1))
                       for k in "CD")
        bone, (bx, by) = chefs.place_of("bodyX")
        art = at(0, 30, legs + _put(drawings["body"], 0, 0) + _put(drawings["bodyX"], bx, by) + arms)
        scale = 0.36
    return centred(_tile(CREAM) + _on_card(art, scale), 140, 140)


def _on_card(art, scale):
    """A garment at its list's scale; one that would spill over its card is shrunk where it must and set in the
    card's middle."""
    probe = 600
    _, box = render(centred(at(0, 0, art, scale=scale), probe, probe))
    left, top = box.x - probe / 2, box.y - probe / 2
    right, bottom = left + box.width, top + box.height
    if max(-left, -top, right, bottom) <= GARMENT_ROOM / 2:
        return at(0, 0, art, scale=scale)
    k = min(1, GARMENT_ROOM / max(box.width, box.height))
    middle_x, middle_y = (left + right) / 2, (top + bottom) / 2
    return at(-middle_x * k, -middle_y * k, at(0, 0, art, scale=scale * k))


def garment_table():
    """{(gender, part): [(index, drawings)]} for the lists of each chef."""
    table = {}
    for part, index, gender, drawings in wardrobe.garments():
        for who in (["boy", "girl"] if not gender else [gender]):
            table.setdefault((who, part), []).append((index, drawings))
    return table


def wardrobe_layer():
    chest = Group("chestLayer", at=(0, 0), moved_by_code=True)
    chest.add(Sprite("cabinet", cabinet(), at=(0, 384)))
    chest.add(Sprite("icon_cancel", cancel_icon(), at=(-260, -200), visible=False,
                     picture="game/p001_kitchen/wardrobe/icon_cancel.png"))
    table = garment_table()
    for who in ("girl", "boy"):
        lists = chest.add(Group(f"{who}Layer", at=(0, 0)))
        for (part, name), x in zip(PARTS, LIST_XS):
            scroll = lists.add(Scroll(name, at=(x - LIST_WIDTH / 2, LIST_TOP), size=(LIST_WIDTH, LIST_HEIGHT),
                                      vertical=True, clip=True))
            for n, (index, drawings) in enumerate(sorted(table[(who, part)], key=lambda row: row[0])):
                scroll.add(Sprite(f"{who}_{part}{index:02d}", garment_icon(part, drawings),
                                  at=(LIST_WIDTH / 2, 80 + n * ITEM_STEP),
                                  picture=f"game/p001_kitchen/wardrobe/{who}_{part}{index:02d}.png"))
    return chest


def screen():
    layout = Layout("p001_kitchen")
    layout.add(Sprite("bg", room(), at=(0, 384)))
    layout.add(Group("ui_01", at=(140 + OPEN_SHIFT, 20)))
    layout.add(Group("ui_02", at=(140, 20)))
    back = layout.add(Group("girlRoot", at=BACK_PLACE, scale=BACK_SCALE))
    back.add(Group("girl", at=(0, 0)))
    front = layout.add(Group("boyRoot", at=FRONT_PLACE, scale=FRONT_SCALE))
    front.add(Group("boy", at=(0, 0)))
    for node, start, end in ((front, FRONT_PLACE, BACK_PLACE), (back, BACK_PLACE, FRONT_PLACE)):
        scale_from, scale_to = (FRONT_SCALE, BACK_SCALE) if start == FRONT_PLACE else (BACK_SCALE, FRONT_SCALE)
        for first, (a, b, sa, sb) in ((61, (start, end, scale_from, scale_to)), (101, (end, start, scale_to, scale_from))):
            middle = ((a[0] + b[0]) / 2, min(a[1], b[1]) - 90)
            node.key(first, at=a, scale=sa, ease="sine_out")
            node.key(first + 12, at=middle, ease="sine_in")
            node.key(first + 24, at=b, scale=sb, ease="sine_in_out")
            node.key(first + 30, scale=(sb * 1.08, sb * 0.92), ease="sine_in_out")
            node.key(first + 36, scale=sb)
    layout.add(Sprite("front_01", front_plant(), at=(1260, 748)))
    book_layer = layout.add(Group("bookLayer", at=(1085, 600)))
    book_layer.add(SkeletonNode("KPBook", book_rig().file, at=(0, 0), animation="", loop=False))
    hint = layout.add(Sprite("hint_slide", swipe_hint(), at=(330, 330)))
    name_panel = layout.add(Group("nameLayer1", at=(690, 0)))
    name = name_panel.add(Group("name", at=(0, 0), moved_by_code=True))
    name.add(Sprite("name_ribbon", name_ribbon(), at=(0, 0)))
    name.add(Label("boy", "Dorin", at=(0, -2), size=34, colour=(255, 255, 255), outline=((120, 60, 30), 3)))
    name.add(Label("girl", "Pella", at=(0, -2), size=34, colour=(255, 255, 255), outline=((120, 60, 30), 3)))
    layout.add(Group("nameLayer2", at=(FRONT_PLACE[0], 0)))
    for who in ("boyicon", "girlicon"):
        layout.add(Sprite(who, centred(solid(oval(0, 0, 30), SEA if who == "boyicon" else TOMATO, depth=3), 70, 70),
                          at=(60, 60), visible=False))
    layout.add(wardrobe_layer())
    layout.animation("hintSlide", 0, 60)
    layout.animation("change01", 61, 100)
    layout.animation("change02", 101, 140)
    hint.key(0, at=(330, 330), ease="sine_in_out")
    hint.key(30, at=(450, 330), ease="sine_in_out")
    hint.key(60, at=(330, 330))
    return layout


def jobs():
    return screen().jobs() + book_rig().jobs()
