"""Pan-frying: the iron pan on the white hob with the meat in its oil, the stove's switch, the turner that presses
the meat, the browned and the burnt look that grow over the meat as it cooks, the juice that runs under it, and the
steam and smoke of the pan."""
import math
import random

from kit.brush import WHITE, centred, darker, flat, gleam, line, oval, puddle
from kit.layout import Button, Group, Layout, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.picture import picture_job
from kit.skeleton import Rig
from props.grounds import ground
from props.meats import pork, silhouette, steak
from props.particles import dot, smoke_puff, steam_wisp
from props.tools import flames, stove, stove_button, turner
from props.vessels import pan

HOB_AT = (600, 420)
PAN_AT = (600, 405)
PAN_RADIUS = 245
SWITCH_AT = (330, 668)
TURNER_AT = (1080, 430)  # the code keeps its distance from the visible right edge
GRAVY = {"gravy_1": "#8a3a22", "gravy": "#a4582c"}


def switch_flames():
    """The ring of gas flames, drawn under the pan; it shows while the switch stands on."""
    return flames(PAN_RADIUS, on=True)


def bubble(size):
    return centred(line(oval(0, 0, size), WHITE, 2.5, 0.9) + flat(oval(-size * 0.3, -size * 0.3, size * 0.25), WHITE,
                                                                  0.8), 2 * size + 10, 2 * size + 10)


def pan_rig():
    """The pan with its oil: calm when cold; on the fire the oil shimmers and bubbles pop all round the meat."""
    rig = Rig("m003/a002_pan_oil")
    rig.bone("pan", at=(0, 0))
    rig.slot("pan", bone="pan", drawing=pan(PAN_RADIUS, "oil"))
    rig.slot("shimmer", bone="pan", drawing=centred(flat(puddle(170, 150, 3), "#ffe9a0", 0.35), 380, 340),
             colour=(255, 255, 255, 0))
    boil = rig.animation("aniBoil")
    boil.tint("shimmer", [(0, (255, 255, 255, 0)), (0.5, (255, 255, 255, 150)), (1.0, (255, 255, 255, 0))])
    rng = random.Random(33)
    for i in range(14):
        angle = 360 * i / 14 + rng.uniform(-8, 8)
        r = rng.uniform(150, 195)
        place = (r * math.cos(math.radians(angle)), r * 0.92 * math.sin(math.radians(angle)))
        small, big = f"bubble{i}", f"bubble{i}_big"
        size = rng.uniform(5, 9)
        rig.slot(f"b{i}", bone="pan", pictures={small: bubble(size), big: bubble(size * 1.8)}, show=None, at=place)
        # Each bubble rises, swells and pops at its own moment of the second.
        start = 0.05 + (i * 0.37) % 0.6
        boil.show(f"b{i}", [(0, None), (start, small), (start + 0.15, big), (start + 0.3, None)])
    return rig


def gravy(colour):
    """The juice that runs out of the meat into the oil, a glossy brown pool a little wider than the meat."""
    pool = puddle(205, 150, 7, 0.12)
    return centred(flat(pool, colour, 0.85) + line(pool, darker(colour, 0.25), 4, 0.6)
                   + gleam("M-150 -60q30 -40 90 -50", 6), 450, 340)


def screen():
    layout = Layout("m003", touch_surface=False)
    layout.add(Sprite("ground", ground("steak"), at=(681.5, 384), crop=False))
    layout.add(Sprite("stove", stove(), at=HOB_AT))
    # The lit switch carries the flames, so they burn exactly while the stove is on.
    lit = layout.add(Button("button_on", stove_button(on=True), at=SWITCH_AT, user_data="on", visible=False))
    corner = (70, 70)  # the switch's middle in its picture
    lit.add(Sprite("flames", switch_flames(), at=(corner[0] + PAN_AT[0] - SWITCH_AT[0],
                                                 corner[1] + PAN_AT[1] - SWITCH_AT[1])))
    layout.add(Button("button_off", stove_button(on=False), at=SWITCH_AT, user_data="off"))
    layout.add(SkeletonNode("a002_pan_oil", "game/skeleton/m003/a002_pan_oil.json", at=PAN_AT, animation="",
                            auto_play=False))
    food = layout.add(Group("a003_steak", at=PAN_AT))
    # Under the meat its juice, over it the browned and the burnt look; the boxes lie over all, hidden. The steak
    # browns evenly in the pan; the pork chop comes out with sear marks.
    for name, colour in GRAVY.items():
        food.add(Sprite(name, gravy(colour), crop=False))
    food.add(Sprite("steak", steak("raw"), crop=False))
    food.add(Sprite("pork", pork("raw"), crop=False))
    food.add(Sprite("steak_done", steak("cooked", marks=False), crop=False))
    food.add(Sprite("pork_done", pork("cooked"), crop=False))
    food.add(Sprite("steak_done_bad", steak("burnt", marks=False), crop=False))
    food.add(Sprite("pork_done_bad", pork("burnt"), crop=False))
    food.add(Sprite("steak_box", silhouette("steak"), visible=False, clean=True, crop=False))
    food.add(Sprite("pork_box", silhouette("pork"), visible=False, clean=True, crop=False))

    tool = turner()
    held = layout.add(Sprite("truner", tool, at=TURNER_AT, rotation=-60, scale=0.9, callback="onTruner",
                             moved_by_code=True))
    held.add(Sprite("collision_pos", dot(), at=(tool.width * tool.anchor[0], tool.height * tool.anchor[1]),
                    visible=False))
    layout.add(Sprite("progressBar_pos", dot(), at=(600, 58), visible=False, moved_by_code=True))
    layout.add(Sprite("particle_pos", dot(), at=(PAN_AT[0], PAN_AT[1] - 60), visible=False))
    return layout


def smokes():
    return [
        # The steam that rises from the pan once the juice runs.
        Emitter("particles/smoke05.plist", steam_wisp(), count=18, life=(1.6, 0.4), duration=2.5, angle=(90, 12),
                speed=(70, 20), area=(160, 60), size=(70, 20), end_size=(110, 20), gravity=(0, 20),
                colour=((255, 255, 255, 200), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))),
        # A puff of steam from under the pressed turner.
        Emitter("particles/smoke06.plist", smoke_puff(), count=12, life=(0.8, 0.2), duration=0.25, angle=(90, 40),
                speed=(110, 30), area=(30, 10), size=(60, 15), end_size=(110, 20),
                colour=((255, 255, 255, 230), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))),
        # Dark smoke of meat that burns.
        Emitter("particles/smoke01.plist", smoke_puff(), count=30, life=(1.8, 0.4), duration=2.0, angle=(90, 20),
                speed=(80, 25), area=(120, 50), size=(90, 20), end_size=(160, 30), gravity=(0, 15),
                colour=((110, 100, 110, 230), (10, 10, 10, 0)), end_colour=((70, 60, 70, 0), (0, 0, 0, 0))),
    ]


def burnt_pictures():
    """The burnt looks that the game loads into the overlays, in the same box as the meat's own pictures."""
    return [picture_job("game/k03_meat/steak_bad.png", steak("burnt", marks=False), crop=False),
            picture_job("game/k03_meat/pork_bad.png", pork("burnt"), crop=False)]


def jobs():
    return screen().jobs() + pan_rig().jobs() + sum((e.jobs() for e in smokes()), []) + burnt_pictures()
