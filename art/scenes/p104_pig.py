"""The piggy bank in the restaurant's top-right corner: the pig of the current level inside a round gauge that
fills with gold as the coins come, and, on a tap, a little tag under it with the coins held and the coins needed.

The game anchors the layout at its top-right corner, so the pig sits near that corner of the 1363 x 768 box.
"""
from kit.brush import CARROT, CREAM, INK, INK_RGB, centred, line
from kit.layout import Group, Label, Layout, Sprite
from kit.particles import Emitter
from props import pigs
from props.particles import star_shape
from props.ui import card

PIG_AT = (1245, 112)
TAG_AT = (0, 132)
NUM_IN, NUM_OUT_START, NUM_OUT_END = 16, 20, 32


def _slash():
    return centred(line("M8 -14l-16 28", INK, 5), 30, 40)


def screen():
    m = Layout("p104_pig")
    icons = m.add(Group("iconLayer", at=PIG_AT, moved_by_code=True))
    icons.add(Sprite("bar_01", pigs.gauge_track()))
    icons.add(Sprite("bar_02", pigs.gauge_fill(), visible=False))
    pig_layer = icons.add(Group("pigLayer"))
    for level in range(1, len(pigs.LEVELS) + 1):
        pig_layer.add(Sprite(f"pig_0{level}", pigs.pig(level), at=(0, -4), visible=level == 1))
    # The tag lies beside the pig rather than in its touch area: hidden, it would take the taps meant for what lies
    # under the pig's corner.
    numbers = icons.add(Group("numLayer", at=TAG_AT, alpha=0, scale=0.3))
    numbers.add(Sprite("numCard", card(210, 70, colour=CREAM, edge_colour=CARROT)))
    numbers.add(Sprite("numCoin", pigs.coin(44), at=(-74, 0)))
    numbers.add(Label("have", text="0", at=(-22, 0), size=36, colour=INK_RGB))
    numbers.add(Sprite("numSlash", _slash(), at=(18, 0)))
    numbers.add(Label("need", text="0", at=(62, 0), size=36, colour=INK_RGB))

    m.animation("numIn", 0, NUM_IN)
    m.animation("numOut", NUM_OUT_START, NUM_OUT_END)
    numbers.key(0, alpha=0, scale=0.3, ease="back_out")
    numbers.key(NUM_IN, alpha=255, scale=1)
    numbers.key(NUM_OUT_START, alpha=255, scale=1, ease="quad_in")
    numbers.key(NUM_OUT_END, alpha=0, scale=0.3)
    return m


def level_up():
    """The burst of a new level: gold stars and sparkles thrown out round the gauge."""
    return Emitter("particles/levelup.plist", star_shape(), count=40, life=(0.9, 0.3), duration=0.3,
                   speed=(260, 90), angle=(90, 180), gravity=(0, -300), size=(34, 12), end_size=(8, 4),
                   spin=(0, 180), end_spin=(360, 180), colour=((255, 230, 120, 255), (0, 20, 40, 0)),
                   end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))


def jobs():
    return screen().jobs() + level_up().jobs()
