"""Skewering: on the wooden barbecue deck a shiny steel skewer stands up in the middle, tip up. Pieces of meat and
vegetables (or fruit) fly over it in high arcs from beside the screen; a tap thrusts the skewer up, and the pieces
its tip meets slide down onto it. Left, the three skewers still to fill; right, the piece that comes and a star for
each piece on the skewer."""
import math
import random

from kit.brush import (CHAR, IRON, STEEL, WHITE, WOOD, YOLK, at, box, centred, clipped, darker, flat, gleam, lighter,
                       limb, line, oval, puddle, put, scatter, shadow, solid, star)
from kit.drawing import Drawing
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.picture import picture_job
from props import kebab, tools, vessels as vs
from props.grounds import ground
from props.particles import dot

SKEWER_AT = (681, 563)  # the skewer's middle at rest; its tip is 300 above
THRUST = 260  # how far a tap pushes it up
STICK = 640
TIP_ABOVE = 300
SLOT_GAP = 72
LOWEST_SLOT = 150  # below the middle
TOUCH_BOX = (130, 120)
LAUNCH = (681, 208)  # the pieces' arcs peak between this height and the highest
HIGHEST = (681, 68)
ICONS = (50, 40)
TIPS = (1203, 40)
COLUMN = (110, 560)
CLAY = "#d8804a"


def upright(drawing):
    """A drawing turned a quarter to the left: the skewer's point, drawn to the right, looks up."""
    return centred(put(drawing, 0, 0, turn=-90), drawing.height, drawing.width)



def bubble():
    """The cloud bubble behind the piece that comes next."""
    shape = "M-44 -30Q-50 -52 -22 -52Q0 -66 22 -52Q52 -54 48 -26Q62 0 44 26Q48 52 18 50Q0 62 -20 50Q-52 52 -46 24Q-62 0 -44 -30Z"
    return centred(at(4, 8, shadow(shape)) + solid(shape, WHITE, gleam("M-30 -36q12 -8 26 -6", 5), depth=5), 130, 130)


def tip_ring():
    """An empty place for a star: a pale ring."""
    return centred(line(oval(0, 0, 24), darker(YOLK, 0.1), 5, 0.5) + flat(oval(0, 0, 22), WHITE, 0.45), 60, 60)


def tip_star():
    """A caught piece: a bright star."""
    shape = star(28, 13)
    return centred(at(2, 4, shadow(shape)) + solid(shape, YOLK, gleam("M-6 -14l6 -6", 4), depth=3), 64, 64)


def pointer():
    """The edge pointer: an arrow at the screen's edge, pointing where a piece is coming from."""
    return tools.arrow("small", "#ff8a3a")


def touch_box():
    """The skewer's catching tip, never shown."""
    return Drawing("", *TOUCH_BOX, (0, 0))


# The grill station along the deck's lower edge, under the band where the pieces fly, whole on a 4:3 screen and
# clear of the skewer's column and of the two icon columns: the pot of sticks and the grill at the left, the sauce
# board at the right.
GRILL_AT = (440, 628)
GRILL_RADIUS = 108
BOARD_AT = (955, 650)
JAR_AT = (262, 660)
KETTLE = "#d9443a"


def grill():
    """A round charcoal grill seen from above: red enamel rim with wooden handles, glowing coals under the steel
    grate, wisps of heat rising."""
    r = GRILL_RADIUS
    rng = random.Random(14)
    coals = ""
    for x, y, turn in scatter(14, 26, r * 0.68, r * 0.68):
        lump = puddle(rng.uniform(13, 19), rng.uniform(10, 14), rng.randrange(99), 0.3)
        coals += at(x, y, solid(lump, "#ff6a2a", flat(oval(-3, -3, 6, 4), YOLK, 0.85), depth=3, edge=3), turn=turn)
    grate = clipped(oval(0, 0, r - 20), "".join(limb(f"M{-r} {y}H{r}", STEEL, 7) for y in range(-60, 70, 30)))
    ring = line(oval(0, 0, r - 20), darker(STEEL, 0.15), 6)
    handles = "".join(solid(box(side * (r + 18) - 20, -13, 40, 26, 12), WOOD, gleam("M-10 -5h14", 4) if side < 0
                            else "", depth=3) for side in (-1, 1))
    hooks = "".join(limb(f"M{side * (r - 4)} 0H{side * (r + 4)}", IRON, 10) for side in (-1, 1))
    bowl = solid(oval(0, 0, r), KETTLE, gleam(f"M{-r * .7:g} {-r * .45:g}q{r * .3:g} {-r * .35:g} {r * .7:g} {-r * .42:g}", 7),
                 depth=8)
    inside = solid(oval(0, 0, r - 16), CHAR, coals + flat(oval(0, 0, r - 30), "#ff8a3a", 0.18), depth=-8, edge=3)
    heat = "".join(line(f"M{x} {-r - 24}q-12 -14 0 -28q12 -14 0 -28", WHITE, 6, 0.5) for x in (-50, 10, 70))
    art = at(8, 12, shadow(oval(0, 0, r + 6))) + hooks + handles + bowl + inside + grate + ring + heat
    return centred(art, 2 * r + 120, 2 * r + 150, (0.5, (r + 100) / (2 * r + 150)))


def prep_board():
    """The sauce board: a bowl of barbecue sauce with its basting brush, the salt and pepper and the tongs beside."""
    sauce = put(vs.bowl(54, colour="#f0a060", filling=kebab.BBQ_SAUCE), -84, -10)
    brush = put(tools.oil_brush(), -14, 6, scale=0.55, turn=-62)
    shakers = put(tools.shaker("salt"), 62, -28, scale=0.46) + put(tools.shaker("pepper"), 112, -18, scale=0.46)
    tongs = put(tools.tongs(), 20, 52, scale=0.62, turn=-90)
    return centred(put(vs.board(320, 160, colour="#e8b878"), 0, 0) + sauce + brush + tongs + shakers, 380, 240)


def skewer_jar():
    """A little clay pot of spare wooden skewers, fanned out, points up."""
    sticks = "".join(put(vs.skewer(160), 76 * math.sin(math.radians(a)), -36 - 76 * math.cos(math.radians(a)),
                         turn=-90 + a) for a in (-24, -12, 0, 12, 24))
    pot = "M-40 -34Q-48 24 -32 48Q0 58 32 48Q48 24 40 -34Z"
    mouth = solid(oval(0, -36, 44, 13), darker(CLAY, 0.1), flat(oval(0, -36, 34, 8), darker(CLAY, 0.55)), depth=2)
    bands = line("M-43 -6Q0 6 43 -6", lighter(CLAY, 0.3), 5) + line("M-42 18Q0 30 42 18", darker(CLAY, 0.15), 4)
    body = solid(pot, CLAY, bands + gleam("M-26 -18v36", 6))
    return centred(at(6, 10, shadow(pot)) + at(0, 0, mouth) + sticks + body + solid(
        "M-44 -36A44 13 0 0 0 44 -36", CLAY, depth=0, edge=4), 160, 300, (0.5, 0.72))


def screen():
    layout = Layout("m014")
    layout.add(Sprite("m014_deck", ground("barbecue"), at=(681.5, 384), crop=False, picture="game/m014/ground.png"))
    layout.add(Sprite("station_grill", grill(), at=GRILL_AT))
    layout.add(Sprite("station_board", prep_board(), at=BOARD_AT))
    layout.add(Sprite("station_jar", skewer_jar(), at=JAR_AT))

    icons = layout.add(Group("layer_prod_icon", at=ICONS, size=COLUMN, moved_by_code=True))
    for n in range(1, 4):
        icons.add(Sprite(f"prod_icon_{n:02d}", kebab.skewer_icon(), at=(55, 70 + (n - 1) * 120),
                         picture="game/m014/prod_icon.png"))

    tips = layout.add(Group("layer_tips", at=TIPS, size=COLUMN, moved_by_code=True))
    tips.add(Sprite("food_bubble", bubble(), at=(55, 62)))
    tips.add(Sprite("food_icon", kebab.icon("beef"), at=(55, 62), scale=0.9,
                    picture="game/k01_ui/meatvegIcon/food01_icon.png"))
    for n in range(1, 7):
        place = (55, 170 + (n - 1) * 64)
        tips.add(Sprite(f"tips_ring{n:02d}", tip_ring(), at=place, picture="game/m014/tips_ring.png"))
        tips.add(Sprite(f"tips_get{n:02d}", tip_star(), at=place, picture="game/m014/tips_get.png"))

    skewer = layout.add(Group("prod_item_layer", at=SKEWER_AT, moved_by_code=True))
    skewer.add(Sprite("skewer_stick", upright(kebab.metal_skewer(STICK)), at=(0, 0)))
    for n in range(1, 7):
        skewer.add(Sprite(f"food{n:02d}_back", kebab.piece("beef", "raw", "back"),
                          at=(0, LOWEST_SLOT - (n - 1) * SLOT_GAP), picture="game/k03_meat/food01_raw_back.png"))
    skewer.add(Group("layer_prod_touch", at=(-TOUCH_BOX[0] / 2, -TIP_ABOVE - 20), size=TOUCH_BOX))

    layout.add(Sprite("consultPos", dot(), at=LAUNCH, visible=False, picture="game/m014/mark.png"))
    layout.add(Sprite("maxHighPos", dot(), at=HIGHEST, visible=False, picture="game/m014/mark.png"))
    layout.add(Sprite("skewerMovedPos", dot(), at=(SKEWER_AT[0], SKEWER_AT[1] - THRUST), visible=False,
                      picture="game/m014/mark.png"))
    layout.add(Sprite("layer_pointout", pointer(), at=(-600, -600), template=True))
    layout.add(SkeletonNode("aniFinger", "game/skeleton/m001/finger_sk.json", at=(880, 560), animation="aniClick",
                            visible=False))
    return layout


def jobs():
    return screen().jobs() + [picture_job(path, drawing) for path, drawing in kebab.all_pictures()]
