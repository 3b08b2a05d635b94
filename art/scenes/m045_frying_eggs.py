"""Frying eggs: the iron pan with its oil on the white stove, the stove's switch with its ring of flames, the brown
egg that comes over the pan, knocks on its rim and breaks open, and the egg in the pan in four looks: a runny clear
white, a set white, a golden-edged fried egg and a burnt one."""
import math
import random

from kit.brush import CREAM, WHITE, YOLK, centred, flat, gleam, line, oval, puddle, put, solid
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.shapes import Fixture, ShapeFile, ring
from kit.skeleton import Rig
from props import vessels
from props.common import char_spots
from props.grounds import ground
from props.stove_switch import add_stove
from props.verdicts import verdict_rig, wrong_rig

STOVE_AT = (620, 450)
PAN_AT = (620, 440)
PAN_RADIUS = 215
INNER = PAN_RADIUS * 0.865
SWITCH_AT = (300, 690)
EGG_SCALE = 1.5
EGG_BOX = (200, 190)
# The whole egg's places: waiting off the right edge, over the pan's right rim, over the middle, and gone.
EGG_WAITS = (1560, 250)
EGG_SHOWN = (1010, 250)
EGG_KNOCKS = (860, 330)
EGG_OVER = (660, 300)
EGG_GONE = (1560, 80)
CRUST = "#e8a33a"


def fried(state):
    """The egg in the pan, all four looks in one box so that they lie exactly over each other."""
    white = puddle(56, 50, 4)
    yolk_colour = {"raw": YOLK, "set": YOLK, "done": "#f7b21c", "burnt": "#d98a18"}[state]
    if state == "raw":
        body = flat(white, "#f2f6ff", 0.6) + line(white, "#dfe6f5", 3, 0.8)
    elif state == "set":
        body = solid(white, WHITE, depth=4, edge=3)
    elif state == "done":
        body = solid(white, WHITE, line(white, CRUST, 9, 0.75), depth=5, edge=4)
    else:
        body = solid(white, "#f4e6d0", line(white, "#7a3e1c", 15) + char_spots(5, 40, 36, 6, 0.22), depth=5, edge=4)
    yolk = solid(oval(2, -2, 23), yolk_colour, gleam("M-11 -6q3 -9 12 -10", 5), depth=5)
    return centred(put(centred(body + yolk, 130, 120), 0, 0, EGG_SCALE), *EGG_BOX)


def shell_half(top):
    """One half of the brown shell, its broken edge zigzagged."""
    if top:
        shape = "M-40 0L-44 -18Q-40 -56 0 -58Q40 -56 44 -18L40 0L28 -8L16 2L4 -8L-8 2L-20 -8L-30 2Z"
    else:
        shape = "M-40 0L-30 2L-20 -8L-8 2L4 -8L16 2L28 -8L40 0L44 20Q30 52 0 52Q-30 52 -44 20Z"
    return centred(solid(shape, "#f0c89a", gleam("M-24 -30q6 -14 18 -18" if top else "M-26 16q6 14 18 18", 5)),
                   110, 130)


def crack():
    return centred(line("M-36 -4l10 8l10 -8l10 8l10 -8l10 8l10 -8", "#8a5a34", 3), 110, 40)


def egg_rig():
    """The whole egg: it cracks ("aniAct_01"), breaks in two over the pan ("aniAct_02") and the empty halves wait
    ("aniIdle_02")."""
    rig = Rig("m045/egg")
    rig.bone("egg")
    rig.bone("top", parent="egg", at=(0, 0))
    rig.bone("bottom", parent="egg", at=(0, 0))
    rig.slot("bottom", bone="bottom", drawing=shell_half(False))
    rig.slot("top", bone="top", drawing=shell_half(True))
    rig.slot("crack", bone="egg", pictures={"crack": crack()}, show=None)
    rig.slot("drip", bone="egg", pictures={"drip": centred(flat("M-10 0q10 60 0 90q-10 -30 0 -90Z", "#f5f0d8", 0.85)
                                                          + flat(oval(0, 80, 14), YOLK), 60, 200)}, show=None)
    knock = rig.animation("aniAct_01")
    knock.on("egg").key(0, rotation=0, ease="quad_out").key(0.1, rotation=-8).key(0.2, rotation=6).key(0.3, rotation=0)
    knock.show("crack", [(0, None), (0.1, "crack")])
    split = rig.animation("aniAct_02")
    split.show("crack", [(0, None)])
    split.show("drip", [(0, "drip"), (0.5, None)])
    split.on("top").key(0, at=(0, 0), rotation=0, ease="quad_out").key(0.4, at=(-40, -30), rotation=-35)
    split.on("bottom").key(0, at=(0, 0), rotation=0, ease="quad_out").key(0.4, at=(40, 20), rotation=30)
    idle = rig.animation("aniIdle_02")
    idle.show("crack", [(0, None)])
    idle.on("top").key(0, at=(-40, -30), rotation=-35, ease="sine_in_out").key(0.6, at=(-42, -34), rotation=-38).key(
        1.2, at=(-40, -30), rotation=-35)
    idle.on("bottom").key(0, at=(40, 20), rotation=30, ease="sine_in_out").key(0.6, at=(42, 24), rotation=33).key(
        1.2, at=(40, 20), rotation=30)
    return rig


def oil_rig():
    """The oil in the pan: a golden film whose shine pulses and whose bubbles pop all round ("aniBoil")."""
    rig = Rig("m045/a002_pan_oil")
    rig.bone("oil")
    # A pale yellow thinned over the dark iron turns olive: the film is amber, thinning out before the pan's wall.
    film = vessels.oil_film(INNER * 0.86, INNER * 0.8, 3, "#ffc235", opacity=0.92, middle=0.55)
    rig.slot("film", bone="oil", drawing=centred(film, 2 * INNER + 20, 2 * INNER + 20))
    boil = rig.animation("aniBoil")
    boil.tint("film", [(0, (255, 255, 255, 255)), (0.5, (255, 245, 210, 232)), (1, (255, 255, 255, 255))])
    rng = random.Random(45)
    for i in range(16):
        angle = 2 * math.pi * i / 16 + rng.uniform(-0.2, 0.2)
        r = rng.uniform(INNER * 0.55, INNER * 0.85)
        size = rng.uniform(5, 9)
        bubble = centred(line(oval(0, 0, size), CREAM, 2.5, 0.9), 2 * size + 8, 2 * size + 8)
        rig.slot(f"b{i}", bone="oil", pictures={"b": bubble}, show=None, at=(r * math.cos(angle), r * math.sin(angle)))
        start = 0.05 + (i * 0.29) % 0.7
        boil.show(f"b{i}", [(0, None), (start, "b"), (start + 0.25, None)])
    return rig


def shapes():
    pan = vessels.pan(PAN_RADIUS, "oil")
    egg = fried("set")
    octagon = [[(88 * math.cos(math.pi * i / 4), 80 * math.sin(math.pi * i / 4)) for i in range(8)]]
    # The pan's centre lies at its picture's anchor; the ring keeps the egg inside its oil.
    return [ShapeFile("game/box2d/pot_oil2.plist").body(
                "pot_oil", pan, [Fixture(polygons=ring(INNER + 60, INNER - 8, segments=24), restitution=0.3)]),
            ShapeFile("game/box2d/egg.plist").body("shir", egg, [Fixture(polygons=octagon, density=1, friction=0.3,
                                                                         restitution=0.2)])]


def screen():
    layout = Layout("m045")
    layout.add(Sprite("ground", ground("rice"), at=(681.5, 384), crop=False))
    add_stove(layout, STOVE_AT, (640, 620), PAN_RADIUS + 20, SWITCH_AT, PAN_AT)
    layout.add(Sprite("a001_pan", vessels.pan(PAN_RADIUS, "empty"), at=PAN_AT))
    layout.add(SkeletonNode("a002_pan_oil", "game/skeleton/m045/a002_pan_oil.json", at=PAN_AT, animation="",
                            auto_play=False))
    eggs = layout.add(Group("eggLayer", at=PAN_AT, size=EGG_BOX, centred=True, callback="onEgg",
                            moved_by_code=True))
    for n, state in enumerate(("raw", "set", "done", "burnt"), start=1):
        eggs.add(Sprite(f"egg_{n:02d}", fried(state), at=(EGG_BOX[0] / 2, EGG_BOX[1] / 2), crop=False))
    whole = layout.add(SkeletonNode("egg", "game/skeleton/m045/egg.json", at=EGG_WAITS, animation="",
                                    auto_play=False))
    layout.add(SkeletonNode("hint", "game/skeleton/m045/hint.json", at=PAN_AT, animation="", auto_play=False,
                            visible=False, moved_by_code=True))
    layout.add(SkeletonNode("hint_wrong", "game/skeleton/m045/hint_wrong.json", at=PAN_AT, animation="",
                            auto_play=False, visible=False, moved_by_code=True))
    layout.animation("eggIn", 0, 40)
    layout.animation("egg01", 41, 70)
    layout.animation("egg02", 71, 100)
    layout.animation("eggAway", 101, 140)
    whole.key(0, at=EGG_WAITS, ease="back_out").key(40, at=EGG_SHOWN)
    whole.key(41, at=EGG_SHOWN, ease="quad_in").key(58, at=EGG_KNOCKS, ease="quad_out").key(70, at=(890, 300))
    whole.key(71, at=(890, 300), ease="sine_in_out").key(100, at=EGG_OVER)
    whole.key(101, at=EGG_OVER, ease="quad_in").key(140, at=EGG_GONE)
    return layout


def jobs():
    rigs = [egg_rig(), oil_rig(), verdict_rig("m045/hint"), wrong_rig("m045/hint_wrong")]
    return screen().jobs() + sum((r.jobs() for r in rigs), []) + sum((s.jobs() for s in shapes()), [])
