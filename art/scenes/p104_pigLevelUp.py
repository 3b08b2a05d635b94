"""The piggy-bank level-up: the room dims and a stage of light appears, the full pig drops onto it, a wooden mallet
swings in from the side, and six blows crack the pig until it bursts into coins; then a light shines and three
recipe scrolls fall into their glows under a rain of sparkles.

The game shows and hides the pig, the rays, the mallet, the stage and the reward layer itself; the timelines only
move the mallet in ("hammerIn") and out ("hammerOut") and flash the light ("lightIn").
"""
from kit.brush import CREAM, WHITE, centred, flat, oval, soft
from kit.drawing import Drawing
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.skeleton import Rig
from props import pigs, rewards
from props.particles import sparkle, star_shape

PIG_AT = (681.5, 400)
PIG_SCALE = 2
HAMMER_AT = (735, 290)
HAMMER_OFF = (1500, 120)
SCROLLS_Y = 270
SCROLLS_X = (431.5, 681.5, 931.5)
HAMMER_IN, HAMMER_OUT_START, HAMMER_OUT_END = 24, 30, 50
LIGHT_START, LIGHT_END = 60, 96


def _dim():
    return Drawing('<rect width="1363" height="768" fill="#3a2440" opacity="0.55"/>', 1363, 768)


def _stage():
    return centred(soft(oval(0, 0, 420, 300), "#fff0b0", 0.35, 0.7) + flat(oval(0, 140, 260, 46), CREAM, 0.85)
                   + flat(oval(0, 136, 200, 30), WHITE, 0.6), 900, 700)


def _flash():
    return Drawing('<rect width="1363" height="768" fill="#fffbe6"/>', 1363, 768)


def pig_rig():
    """The full pig: it drops in, wobbles under each blow, cracks, and at the sixth bursts into two halves and coins."""
    rig = Rig("p104_pigLevelUp/pig")
    rig.bone("pig", scale=PIG_SCALE)
    rig.bone("left", parent="pig")
    rig.bone("right", parent="pig")
    rig.slot("coins", bone="root", pictures={"coins": rewards.coin_pile()}, at=(0, 100), scale=1.4)
    rig.slot("half_l", bone="left", pictures={"half_l": rewards.pig_half(-1)})
    rig.slot("half_r", bone="right", pictures={"half_r": rewards.pig_half(1)})
    rig.slot("body", bone="pig", drawing=pigs.pig(3))
    rig.slot("crack", bone="pig", pictures={"crack1": rewards.crack(False), "crack2": rewards.crack(True)})
    whole = [("body", "body"), ("crack", None), ("half_l", None), ("half_r", None), ("coins", None)]

    def pose(anim, shown):
        for slot, picture in shown:
            anim.show(slot, [(0, picture)])

    fall = rig.animation("aniFall")
    pose(fall, whole)
    fall.move("pig", [(0, (0, -700), "quad_in"), (0.45, (0, 0), "quad_out"), (0.6, (0, -40), "quad_in"),
                      (0.75, (0, 0)), (0.9, (0, 0))])
    fall.scale("pig", [(0, (0.9, 1.1)), (0.45, (1.25, 0.75), "back_out"), (0.6, (0.95, 1.05)), (0.75, (1.1, 0.9)),
                       (0.9, (1, 1))])
    for name, crack in (("aniIdle", None), ("aniIdle_01", "crack1"), ("aniIdle_02", "crack2")):
        idle = rig.animation(name)
        pose(idle, [("body", "body"), ("crack", crack), ("half_l", None), ("half_r", None), ("coins", None)])
        idle.scale("pig", [(0, (1, 1), "sine_in_out"), (0.8, (1.03, 0.97), "sine_in_out"), (1.6, (1, 1))])
    for name, crack in (("aniPeng", None), ("aniPeng_01", "crack1"), ("aniPeng_02", "crack2")):
        blow = rig.animation(name)
        pose(blow, [("body", "body"), ("crack", crack), ("half_l", None), ("half_r", None), ("coins", None)])
        blow.scale("pig", [(0, (1, 1), "quad_out"), (0.08, (1.25, 0.72), "back_out"), (0.25, (0.92, 1.08)),
                           (0.5, (1, 1))])
        blow.rotate("pig", [(0, 0), (0.1, -6, "sine_in_out"), (0.2, 5, "sine_in_out"), (0.3, -3), (0.5, 0)])
    burst = rig.animation("aniPeng_03")
    pose(burst, [("body", None), ("crack", None), ("half_l", "half_l"), ("half_r", "half_r"), ("coins", "coins")])
    burst.move("left", [(0, (0, 0), "quad_out"), (0.3, (-90, 10), "quad_in"), (0.6, (-75, 20))])
    burst.move("right", [(0, (0, 0), "quad_out"), (0.3, (90, 10), "quad_in"), (0.6, (75, 20))])
    burst.rotate("left", [(0, 0, "quad_out"), (0.6, -24)])
    burst.rotate("right", [(0, 0, "quad_out"), (0.6, 24)])
    broken = rig.animation("aniIdle_peng")
    pose(broken, [("body", None), ("crack", None), ("half_l", "half_l"), ("half_r", "half_r"), ("coins", "coins")])
    broken.move("left", [(0, (-75, 20)), (1.6, (-75, 20))])
    broken.move("right", [(0, (75, 20)), (1.6, (75, 20))])
    broken.rotate("left", [(0, -24, "sine_in_out"), (0.8, -20, "sine_in_out"), (1.6, -24)])
    broken.rotate("right", [(0, 24, "sine_in_out"), (0.8, 20, "sine_in_out"), (1.6, 24)])
    return rig


def hammer_rig():
    """The mallet, pivoting at its grip: it winds up and strikes with its head at the rig's origin at 0.33 s."""
    rig = Rig("p104_pigLevelUp/hammer")
    rig.bone("grip", at=(130, 190))
    rig.slot("mallet", bone="grip", drawing=rewards.mallet(), at=(-130, -190))
    beat = rig.animation("aniBeat")
    beat.rotate("grip", [(0, 0, "quad_out"), (0.2, -35, "quad_in"), (0.33, 12, "back_out"), (0.45, 0, "sine_in_out"),
                         (0.7, 0)])
    idle = rig.animation("aniIdle")
    idle.rotate("grip", [(0, 0, "sine_in_out"), (0.8, -5, "sine_in_out"), (1.6, 0)])
    return rig


def shine_rig():
    rig = Rig("p104_pigLevelUp/shine")
    rig.bone("rays")
    rig.slot("rays", bone="rays", drawing=rewards.rays())
    idle = rig.animation("aniIdle")
    idle.rotate("rays", [(0, 0), (4, 120), (8, 240), (12, 360)])
    return rig


def scroll_rig():
    """A recipe scroll of the rewards: it sways a little while it waits."""
    rig = Rig("general/reward_scroll")
    rig.bone("paper", scale=1.4)
    rig.slot("paper", bone="paper", drawing=rewards.scroll())
    idle = rig.animation("aniIdle")
    idle.rotate("paper", [(0, -4, "sine_in_out"), (0.9, 4, "sine_in_out"), (1.8, -4)])
    idle.move("paper", [(0, (0, 0), "sine_in_out"), (0.9, (0, -6), "sine_in_out"), (1.8, (0, 0))])
    return rig


def screen():
    m = Layout("p104_pigLevelUp")
    panel = m.add(Group("Panel_bg", at=(0, 0)))
    panel.add(Sprite("dim", _dim(), at=(681.5, 384), crop=False))
    panel.add(Sprite("stage", _stage(), at=PIG_AT))
    m.add(SkeletonNode("shine", "game/skeleton/p104_pigLevelUp/shine.json", at=PIG_AT, animation="aniIdle"))
    m.add(SkeletonNode("pig", "game/skeleton/p104_pigLevelUp/pig.json", at=PIG_AT, animation="aniIdle"))
    m.add(Group("eff_Pos", at=PIG_AT))
    gain = m.add(Group("GainLayer", at=(0, 0)))
    for n, x in enumerate(SCROLLS_X, start=1):
        holder = gain.add(Group(f"scroll_0{n}", at=(x, SCROLLS_Y)))
        holder.add(Sprite("bglight", rewards.glow(150)))
        holder.add(SkeletonNode("scroll", "game/skeleton/general/reward_scroll.json", animation="aniIdle",
                                moved_by_code=True))
    hammer = m.add(SkeletonNode("hammer", "game/skeleton/p104_pigLevelUp/hammer.json", at=HAMMER_OFF,
                                animation="aniIdle", loop=True))
    flash = m.add(Sprite("lightFlash", _flash(), at=(681.5, 384), crop=False, alpha=0))

    m.animation("hammerIn", 0, HAMMER_IN)
    m.animation("hammerOut", HAMMER_OUT_START, HAMMER_OUT_END)
    m.animation("lightIn", LIGHT_START, LIGHT_END)
    hammer.key(0, at=HAMMER_OFF, ease="back_out").key(HAMMER_IN, at=HAMMER_AT)
    hammer.key(HAMMER_OUT_START, at=HAMMER_AT, ease="back_in").key(HAMMER_OUT_END, at=HAMMER_OFF)
    flash.key(0, alpha=0).key(LIGHT_START, alpha=0, ease="quad_out").key(LIGHT_START + 10, alpha=230, ease="sine_in")
    flash.key(LIGHT_END, alpha=0)
    return m


def particles():
    gold = ((255, 210, 70, 255), (0, 20, 30, 0))
    return [
        Emitter("particles/shiny_rain.plist", sparkle(), count=60, life=(3.0, 0.8), duration=6, speed=(60, 30),
                angle=(270, 20), gravity=(0, -90), area=(700, 10), size=(30, 14), end_size=(10, 6), spin=(0, 90),
                colour=((255, 245, 200, 255), (0, 10, 40, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))),
        Emitter("particles/boxopen01.plist", star_shape(), count=50, life=(0.8, 0.3), duration=0.2, speed=(420, 140),
                angle=(90, 180), gravity=(0, -200), size=(40, 16), end_size=(6, 4), colour=gold,
                end_colour=((255, 255, 255, 0), (0, 0, 0, 0))),
        Emitter("particles/coinbomb.plist", pigs.coin(48), count=30, life=(1.1, 0.3), duration=0.25,
                speed=(480, 120), angle=(90, 60), gravity=(0, -900), size=(48, 10), end_size=(40, 8),
                spin=(0, 180), end_spin=(360, 180), colour=((255, 255, 255, 255), (0, 0, 0, 0)),
                end_colour=((255, 255, 255, 0), (0, 0, 0, 0)), texture="particles/coinbomb.png"),
        Emitter("particles/bling.plist", sparkle(), count=18, life=(0.7, 0.2), duration=0.2, speed=(160, 60),
                angle=(90, 180), size=(36, 12), end_size=(4, 2), colour=((255, 250, 210, 255), (0, 0, 30, 0)),
                end_colour=((255, 255, 255, 0), (0, 0, 0, 0))),
    ]


def jobs():
    out = screen().jobs()
    for rig in (pig_rig(), hammer_rig(), shine_rig(), scroll_rig()):
        out += rig.jobs()
    for emitter in particles():
        out += emitter.jobs()
    return out
