"""Flour coating: the raw pork chop or fish fillet on a plate, a bowl heaped with flour beside it, the floured look
that shows wherever a tap dusts the meat, the puff of flour each tap throws up, and the hint hand."""
from kit.brush import WHITE, at, centred, darker, flat, oval, puff, put, soft, solid
from kit.layout import Layout, Group, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.picture import picture_job
from props.grounds import ground
from props.meats import fish_fillet, pork
from props.particles import dot
from props.tools import spoon
from props.vessels import bowl, plate

FOOD_AT = (600, 440)
BOWL_AT = (1020, 500)
FLOUR = "#fbf6ea"
# The hint hand rests on the meat; the canvas's stamp is about this wide.
PUFF_RADIUS = 78


def flour_heap():
    """The bowl, heaped high with soft white flour, a wooden scoop stuck in the heap and a few loose specks."""
    mound = "M-118 18Q-110 -30 -50 -48Q0 -70 50 -50Q112 -30 118 18Q0 44 -118 18Z"
    heap = solid(mound, FLOUR, soft(oval(-34, -30, 46, 14), WHITE, 0.9, 0.6), depth=6, edge=3)
    specks = "".join(flat(oval(x, y, 4, 3), darker(FLOUR, 0.1)) for x, y in ((-70, 6), (20, 14), (76, -2), (-16, -34)))
    scoop = put(spoon("stirrer"), 60, -14, scale=0.9, turn=35)
    base = bowl(150, colour="#7fb6e8")
    ax, ay = base.anchor[0] * base.width, base.anchor[1] * base.height
    return centred(at(-ax, -ay, base.svg) + at(0, -6, heap + specks + scoop), base.width + 80, 2 * base.height + 240)


def flour_pen():
    """The stamp that a tap leaves on the canvas: a round cloud of flour, solid in the middle and powdery at its
    rim, so that the coat's edge looks dusted."""
    rim = "".join(flat(oval(PUFF_RADIUS * 0.95 * c, PUFF_RADIUS * 0.95 * s, 9), WHITE, 0.7)
                  for c, s in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7)))
    return centred(flat(puff(PUFF_RADIUS, PUFF_RADIUS, 9), WHITE) + rim, 2 * PUFF_RADIUS + 30, 2 * PUFF_RADIUS + 30)


def screen():
    layout = Layout("m031", touch_surface=True)
    layout.add(Sprite("ground", ground("steak"), at=(681.5, 384), crop=False))
    layout.add(Sprite("plate", plate(250), at=FOOD_AT))
    layout.add(Sprite("flour_bowl", flour_heap(), at=BOWL_AT))
    food = layout.add(Group("a002_pork", at=FOOD_AT))
    food.add(Sprite("pork_01", pork("raw"), visible=False))
    food.add(Sprite("fish_01", fish_fillet("raw"), visible=False))
    # The floured pictures are counted pixel by pixel: clean edges, so that no halo counts. They keep their whole
    # box, so that their anchor is the middle, where the game draws them into the flour texture.
    food.add(Sprite("pork_02", pork("floured"), visible=False, clean=True, crop=False))
    food.add(Sprite("fish_02", fish_fillet("floured"), visible=False, clean=True, crop=False))
    layout.add(SkeletonNode("finger_sk", "game/skeleton/m001/finger_sk.json", at=(FOOD_AT[0] + 40, FOOD_AT[1] + 20),
                            animation="aniClick", visible=False))
    return layout


def flour_puff():
    """A tap's puff: white specks of flour thrown up and drifting down."""
    return Emitter("particles/smoke02.plist", dot(), count=22, life=(0.6, 0.2), duration=0.12, speed=(170, 60),
                   angle=(90, 120), gravity=(0, -260), area=(30, 20), size=(30, 12), end_size=(54, 16),
                   colour=((255, 252, 244, 240), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))


def jobs():
    return screen().jobs() + flour_puff().jobs() + [picture_job("game/k06_unit/b_flour.png", flour_pen())]
