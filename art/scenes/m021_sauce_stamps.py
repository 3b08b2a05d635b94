"""Sauce stamps: the fried pork or fish on a plate, or a tossed salad in its bowl, and four squeeze bottles on a
wooden tray at the right. Each bottle wears its own sign on its label: a red heart of ketchup, a yellow star of
mustard, a white flower of mayonnaise and a green drop of herb sauce. Dragged over the food, a bottle tips over and
squeezes a line of its sauce where its nozzle passes."""
import math

from kit.brush import at, centred, darker, flat, lighter, line, oval, shadow, solid, soft, star
from kit.drawing import Drawing
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.picture import picture_job
from kit.skeleton import Rig
from props import meats as m, tools as t, vessels as vs
from props.grounds import ground
from props.particles import dot

DISH_AT = (520, 400)
PHOTO = 440  # the salad's photograph, as big as a dish's picture
# The bottles stand left of the tray layer's point, which the code puts just past the visible right edge.
BOTTLE_PLACES = [(-315, 250), (-175, 250), (-315, 560), (-175, 560)]
BOTTLE_BOX = (150, 300)
NOZZLE_BELOW = 125  # the nozzle's tip below the bottle's middle once it has tipped over
BOTTLE_SCALE = 0.9

SAUCES = [
    ("#e8402a", "heart"),  # ketchup
    ("#ffcc2a", "star"),  # mustard
    ("#fff4da", "flower"),  # mayonnaise
    ("#5fb648", "drop"),  # herb sauce
]
# Every salad is tossed in the same glass bowl, and its photograph shows that bowl whole: the tossed salad's picture
# is shrunk to fit, and the rim's shine (half-widths and middle below the picture's middle, unshrunk) is laid over it.
GLASS = "#bfe9f2"
SALAD_BOWLS = [GLASS] * 5
PHOTO_SCALE = 0.7
BOWL_RIM = (300, 125, -58)
STRAW = "#f3d9a0"
MAT = (350, 105)  # the straw mat's half-widths
MAT_BELOW = 150  # the mat's middle below the dish's, at the bowl's foot


def shape(kind, colour, size=1.0):
    """A sauce stamp's outline round the origin, about 60 px."""
    paths = {
        "heart": "M0 22C-34 0-26-30 0-12C26-30 34 0 0 22Z",
        "star": star(28, 13),
        "flower": "".join(oval(x, y, 11) for x, y in ((0, -15), (14, -5), (9, 12), (-9, 12), (-14, -5))),
        "drop": "M0-26C12-8 20 2 20 10A20 20 0 0 1-20 10C-20 2-12-8 0-26Z",
    }
    inner = flat(oval(0, 0, 7), darker(colour, 0.1)) if kind == "flower" else ""
    return at(0, 0, solid(paths[kind], colour, inner, depth=3, edge=3), scale=size)


STAMP_R = 11  # half the width of the line of sauce that a sweeping nozzle draws: a drizzle that leaves the food in sight


def stamp(colour):
    """What the nozzle leaves: a round dab of sauce. A sweep lays dabs a few pixels apart, so they must run together
    into one glossy line of sauce: nothing in a dab may depend on its turn, and it has no outline, which would
    show as scales along the line. A dark halo keeps a pale sauce apart from a pale crust, a light core is its
    shine."""
    r = STAMP_R
    halo = soft(oval(0, 0, r + 3), darker(colour, 0.45), 0.55, 0.35)
    body = flat(oval(0, 0, r), colour)
    shine = soft(oval(0, 0, r * 0.45), lighter(colour, 0.55), 0.9, 0.6)
    return centred(halo + body + shine, 2 * r + 10, 2 * r + 10)


def bottle(colour, kind):
    """The squeeze bottle, nozzle down, with its stamp's shape on the label."""
    body = t.squeeze_bottle(colour)
    label = at(0, -20, shape(kind, colour, 0.7))
    return Drawing(body.svg + at(body.anchor[0] * body.width, body.anchor[1] * body.height, label), body.width,
                   body.height, body.anchor)


def bottle_rig(number, colour, kind):
    """Stands nozzle up on the tray; tips over to squeeze, squeezes again and again, and stands up again."""
    rig = Rig(f"m021/bottle_{number:02d}")
    rig.bone("bottle", at=(0, 0))
    rig.slot("bottle", bone="bottle", drawing=bottle(colour, kind), rotation=180)
    rig.animation("aniTurn").rotate("bottle", [(0, 0, "quad_in"), (0.35, 190, "back_out"), (0.5, 180)])
    launch = rig.animation("aniLaunch")
    launch.rotate("bottle", [(0, 180), (0.4, 180)])
    launch.scale("bottle", [(0, (1, 1), "sine_in_out"), (0.2, (0.88, 1.04), "sine_in_out"), (0.4, (1, 1))])
    rig.animation("aniBack").rotate("bottle", [(0, 180, "quad_in"), (0.3, -10, "back_out"), (0.4, 0)])
    return rig


JUDGE_W = 580  # wider than the photograph: the tossed salad spreads nearly from rim to rim
# The heap of the tossed salad, around the middle of the bowl's picture: a little above it, where the pieces gather.
JUDGE_HEAP = (0, -28, 262, 112)


def judge():
    """Where a salad takes sauce: the heap inside the bowl of the tossed salad's picture, centred on that picture."""
    x, y, rx, ry = JUDGE_HEAP
    return Drawing(at(JUDGE_W / 2 + x, PHOTO / 2 + y, flat(oval(0, 0, rx, ry), "#6cc04a")), JUDGE_W, PHOTO, (0.5, 0.5))


def bowl_front(colour):
    """The shine on the front of the glass bowl's rim, laid over the salad in its photograph."""
    rx, ry, y, width = BOWL_RIM[0] * PHOTO_SCALE, BOWL_RIM[1] * PHOTO_SCALE, BOWL_RIM[2] * PHOTO_SCALE, 14
    rim = f"M{-rx} 0A{rx} {ry} 0 0 0 0 {ry}A{rx} {ry} 0 0 0 {rx} 0"
    lip = line(rim, lighter(colour, 0.5), width * 0.4, 0.8)
    return Drawing(at(PHOTO / 2, PHOTO / 2 + y, lip), PHOTO, PHOTO, (0.5, 0.5))


def placemat():
    """The round woven straw mat that the salad bowl stands on, seen at the bowl's slant and wider than its foot, so
    that it reads as a mat on the cloth and not as a second bowl behind the glass."""
    rx, ry = MAT
    rings = "".join(line(oval(0, 0, rx * k, ry * k), darker(STRAW, 0.14), 4) for k in (0.35, 0.55, 0.75))
    weave = "".join(line(f"M{rx * math.cos(a):.0f} {ry * math.sin(a):.0f}L{rx * 0.3 * math.cos(a):.0f} "
                         f"{ry * 0.3 * math.sin(a):.0f}", darker(STRAW, 0.08), 2.5, 0.8)
                    for a in (math.pi * i / 12 for i in range(24)))
    return centred(at(6, 10, shadow(oval(0, 0, rx, ry))) + solid(oval(0, 0, rx, ry), STRAW, weave + rings, depth=6),
                   2 * rx + 30, 2 * ry + 30)


def screen():
    layout = Layout("m021")
    layout.add(Sprite("ground", ground("steak"), at=(681.5, 384), crop=False))
    layout.add(Sprite("a001_plate", vs.plate(230), at=DISH_AT))
    layout.add(Sprite("a001_pos_saladware", placemat(), at=(DISH_AT[0], DISH_AT[1] + MAT_BELOW)))
    food = layout.add(Group("a002_flour_pork_done", at=DISH_AT))
    food.add(Sprite("flour_pork_done", m.pork("fried"), clean=True))
    food.add(Sprite("flour_fish_done", m.fish_fillet("fried"), clean=True))
    layout.add(Group("a002_salad", at=DISH_AT))

    photo = layout.add(Group("layer_saladPhoto", at=(-PHOTO - 400, 164), size=(PHOTO, PHOTO)))
    photo.add(Sprite("pos_salad", dot(), at=(PHOTO / 2, PHOTO / 2), scale=PHOTO_SCALE, visible=False))
    photo.add(Sprite("blow_sala_front", bowl_front(SALAD_BOWLS[0]), at=(PHOTO / 2, PHOTO / 2), crop=False))

    bottles = layout.add(Group("jamLayer", at=(1463, 0), moved_by_code=True))
    bottles.add(Sprite("jam_tray", vs.tray(280, 660), at=(-245, 405)))
    for number, ((x, y), (colour, kind)) in enumerate(zip(BOTTLE_PLACES, SAUCES), start=1):
        bottles.add(Sprite(f"shadow_{number:02d}", centred(soft(oval(0, 0, 50, 14), "#5a3a1a", 0.3, 4), 130, 50),
                           at=(x + 8, y + 125)))
        jar = bottles.add(Group(f"jam_{number:02d}", at=(x, y), size=BOTTLE_BOX, centred=True, moved_by_code=True))
        jar.add(SkeletonNode("jam", f"game/skeleton/m021/bottle_{number:02d}.json",
                             at=(BOTTLE_BOX[0] / 2, BOTTLE_BOX[1] / 2), scale=BOTTLE_SCALE))
        jar.add(Sprite("particle_pos", dot(), at=(BOTTLE_BOX[0] / 2, BOTTLE_BOX[1] / 2 + NOZZLE_BELOW),
                       visible=False, picture="game/m021/particle_pos.png"))
    return layout


def jobs():
    out = screen().jobs()
    for number, (colour, kind) in enumerate(SAUCES, start=1):
        out += bottle_rig(number, colour, kind).jobs()
        out.append(picture_job(f"game/k06_unit/jam_{number:02d}.png", stamp(colour)))
    out.append(picture_job("game/k07_table/bolw_lettuce_judge.png", judge(), clean=True, crop=False))
    for number, colour in enumerate(SALAD_BOWLS, start=1):
        out.append(picture_job(f"game/k07_table/blow_sala_front{number:02d}.png", bowl_front(colour), crop=False))
    return out
