"""Sawing pork: the fried pork chop on its board, the toothed knife that stands across it at each cutting line and
saws up and down, and the arrow that shows the sawing. The slices are drawn by the game from the meat itself."""
from kit.brush import WHITE, YOLK, at, box, centred, flat, gleam, put, shadow, solid
from kit.layout import Layout, Sprite
from kit.picture import picture_job
from props.grounds import ground
from props.meats import pork
from props.particles import dot
from props.tools import knife
from props.vessels import board

MEAT_AT = (620, 450)
BOARD_SIZE = (640, 440)
# The cutting lines, right to left, from the meat's middle: the first slice takes the end with the bone.
CUTS = (70, 10, -50, -110)
# The knife's anchor is the middle of its blade, which stands on the line; its handle rises above the meat.
BLADE_SCALE = 1.35
BLADE_MIDDLE = 59 * BLADE_SCALE
KNIFE_IN_FROM = (1620, 90)
KNIFE_IN_FRAMES = 42


def saw_knife():
    """The bread knife standing on its toothed edge across the meat, blade down."""
    return centred(put(knife("flat", "saw"), 0, -BLADE_MIDDLE, scale=BLADE_SCALE, turn=-90), 160, 900)


def saw_arrow():
    """Up and down: a yellow double arrow beside the knife."""
    shape = "M0 -70L34 -30H14V30H34L0 70L-34 30H-14V-30H-34Z"
    return centred(at(4, 8, shadow(shape)) + solid(shape, YOLK, gleam("M-6 -40V30", 5), depth=6), 90, 160)


def eraser():
    """What the game draws into a slice to clear the part beside a cut: a box larger than the meat. It is never
    shown."""
    return centred(flat(box(-260, -180, 520, 360, 0), WHITE), 520, 360)


def screen():
    layout = Layout("m048")
    layout.add(Sprite("ground", ground("steak"), at=(681.5, 384), crop=False))
    layout.add(Sprite("board", board(*BOARD_SIZE), at=MEAT_AT))
    # As the pan left it: seared, with its sear marks.
    layout.add(Sprite("fruit", pork("cooked"), at=MEAT_AT))
    for n, dx in enumerate(CUTS, 1):
        layout.add(Sprite(f"knife_{n:02d}", dot(), at=(MEAT_AT[0] + dx, MEAT_AT[1]), visible=False))
    cut = layout.add(Sprite("cutknife", saw_knife(), at=(MEAT_AT[0] + CUTS[0], MEAT_AT[1]), visible=False,
                            moved_by_code=True))
    cut.add(Sprite("hint_arrow", saw_arrow(), at=(80 + 80, 450), visible=False))
    flying = layout.add(Sprite("knife", saw_knife(), at=KNIFE_IN_FROM, rotation=-35))
    layout.animation("knifeIn", 0, KNIFE_IN_FRAMES)
    flying.key(0, at=KNIFE_IN_FROM, rotation=-35, ease="quad_out")
    flying.key(KNIFE_IN_FRAMES, at=(MEAT_AT[0] + CUTS[0], MEAT_AT[1]), rotation=0)
    return layout


def jobs():
    # The burnt pork, "game/k03_meat/pork_bad.png", is the pan's own picture (scenes/m003_frying.py).
    return screen().jobs() + [picture_job("game/k03_meat/cut_pork.png", eraser(), crop=False)]
