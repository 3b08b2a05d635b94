"""Skewering: on the wooden barbecue deck a shiny steel skewer stands up in the middle, tip up. Pieces of meat and
vegetables (or fruit) fly over it in high arcs from beside the screen; a tap thrusts the skewer up, and the pieces
its tip meets slide down onto it. Left, the three skewers still to fill; right, the piece that comes and a star for
each piece on the skewer."""
import math

from kit.brush import (WHITE, YOLK, at, box, centred, darker, flat, gleam, lighter, line, oval, put, shadow, solid,
                       star)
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


# The grill station round the skewer, kept to the deck's lower corners and clear of the skewer's column and of
# the two icon columns, which stand by the visible edges above them.
GRILL_AT = (370, 700)
BOARD_AT = (1000, 688)
JAR_AT = (440, 420)
TONGS_AT = (925, 470)


def grill():
    """A little charcoal grill at the deck's edge, coals glowing under its bars, a wisp of heat above."""
    heat = "".join(line(f"M{x} -124q-12 -16 0 -32q12 -16 0 -32", WHITE, 6, 0.45) for x in (-90, 10, 110))
    return centred(put(vs.grill(400, 210, hot=True), 0, 0) + heat, 460, 420)


def prep_board():
    """The prep board: a bowl of barbecue sauce with its basting brush, and the salt and pepper beside it."""
    sauce = put(vs.bowl(62, colour="#e8904a", filling=kebab.BBQ_SAUCE), -80, -6)
    brush = put(tools.oil_brush(), 40, 6, scale=0.7, turn=-64)
    shakers = put(tools.shaker("salt"), 100, -40, scale=0.55) + put(tools.shaker("pepper"), 150, -24, scale=0.55)
    return centred(put(vs.board(360, 180), 0, 0) + sauce + brush + shakers, 420, 260)


def skewer_jar():
    """A clay jar of spare wooden skewers, fanned out, points up."""
    sticks = "".join(put(vs.skewer(250), 86 * math.sin(math.radians(a)), -40 - 86 * math.cos(math.radians(a)),
                         scale=1.3, turn=-90 + a) for a in (-20, -10, 0, 9, 19))
    jar = "M-44 -40Q-52 30 -36 60Q0 72 36 60Q52 30 44 -40Z"
    rim = box(-52, -52, 104, 22, 10)
    bands = line("M-46 0Q0 12 46 0", lighter(CLAY, 0.3), 5) + line("M-44 24Q0 36 44 24", darker(CLAY, 0.15), 4)
    return centred(at(6, 10, shadow(jar)) + sticks + solid(jar, CLAY, bands + gleam("M-30 -24v40", 6))
                   + solid(rim, darker(CLAY, 0.1), depth=3), 260, 420, (0.5, 0.7))


def station_tongs():
    """The grill tongs, laid down on the deck."""
    return centred(put(tools.tongs(), 0, 0, turn=58) + "", 330, 240)


def screen():
    layout = Layout("m014")
    layout.add(Sprite("m014_deck", ground("barbecue"), at=(681.5, 384), crop=False, picture="game/m014/ground.png"))
    layout.add(Sprite("station_grill", grill(), at=GRILL_AT))
    layout.add(Sprite("station_board", prep_board(), at=BOARD_AT))
    layout.add(Sprite("station_jar", skewer_jar(), at=JAR_AT))
    layout.add(Sprite("station_tongs", station_tongs(), at=TONGS_AT))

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
