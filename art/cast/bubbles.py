"""The bubbles over a guest's head: the thought cloud that shows the wished dish family (or the coin of a tip) and
the plain speech bubble. Both pop up ("aniApp"), breathe ("aniIdle") and squash when tapped ("aniTap"); the game
binds the icon to the bone "guadian" in the middle of the cloud.

The game mirrors a bubble (scale x -1), so the file draws it the other way round: cloud up and to the left of the
origin, the little trail of puffs running down to the origin on the right, next to the guest's head.
"""
from kit.brush import CREAM, WHITE, YOLK, at, centred, darker, flat, gleam, line, oval, puff, solid
from kit.picture import picture_job
from kit.skeleton import Rig
from props.dishes import dish

CLOUD_AT = (-92, -128)
ICON_SIZE = 150
FAMILIES = range(1, 8)
APP, IDLE, TAP = 0.45, 2.0, 0.35


def _cloud():
    return centred(at(3, 8, flat(puff(96, 74, 9), "#3a2440", 0.12)) + solid(puff(96, 74, 9), WHITE, depth=6), 240, 200)


def _speech():
    art = (solid("M-70 -60h140q24 0 24 24v56q0 24 -24 24h-60l-8 34l-26 -34h-46q-24 0 -24 -24v-56q0 -24 24 -24Z",
                 WHITE, "".join(flat(oval(x, -8, 11), darker(CREAM, 0.25)) for x in (-40, 0, 40)), depth=6))
    return centred(art, 240, 200)


def _puffs(rig):
    rig.bone("dot1", at=(-10, -12))
    rig.bone("dot2", at=(-34, -40))
    rig.slot("dot1", bone="dot1", drawing=centred(solid(oval(0, 0, 10), WHITE, depth=2, edge=3), 30, 30))
    rig.slot("dot2", bone="dot2", drawing=centred(solid(oval(0, 0, 16), WHITE, depth=3, edge=3), 44, 44))


def _motions(rig, dots):
    app = rig.animation("aniApp")
    app.scale("bubble", [(0, (0.1, 0.1), "back_out"), (0.3, (1.08, 1.08), "sine_in_out"), (APP, (1, 1))])
    idle = rig.animation("aniIdle")
    idle.scale("bubble", [(0, (1, 1), "sine_in_out"), (IDLE / 2, (1.04, 0.97), "sine_in_out"), (IDLE, (1, 1))])
    idle.move("bubble", [(0, (0, 0), "sine_in_out"), (IDLE / 2, (0, -6), "sine_in_out"), (IDLE, (0, 0))])
    tap = rig.animation("aniTap")
    tap.scale("bubble", [(0, (1, 1), "quad_out"), (0.1, (1.15, 0.85), "back_out"), (0.22, (0.92, 1.08)),
                         (TAP, (1, 1))])
    if dots:
        for n, start in ((1, 0), (2, 0.1)):
            keys = [(0, (0, 0), "back_out")] + ([(start, (0, 0), "back_out")] if start else [])
            app.scale(f"dot{n}", keys + [(start + 0.2, (1, 1)), (APP, (1, 1))])
            idle.scale(f"dot{n}", [(0, (1, 1), "sine_in_out"), (IDLE / 2, (0.85, 0.85), "sine_in_out"), (IDLE, (1, 1))])


def wants_rig():
    rig = Rig("general/hint_wants")
    rig.bone("bubble", at=CLOUD_AT)
    rig.bone("guadian", parent="bubble")
    _puffs(rig)
    rig.slot("cloud", bone="bubble", drawing=_cloud())
    _motions(rig, dots=True)
    return rig


def dialog_rig():
    rig = Rig("general/hint_dialog")
    rig.bone("bubble", at=(-80, -110))
    rig.bone("guadian", parent="bubble")
    rig.slot("speech", bone="bubble", drawing=_speech())
    _motions(rig, dots=False)
    return rig


def _coin_stack():
    coin = solid(oval(0, 0, 30, 12), YOLK, depth=3, edge=3)
    art = "".join(at(-24, y, coin) for y in (26, 14, 2)) + "".join(at(22, y, coin) for y in (30, 18))
    top = solid(oval(0, 0, 38), YOLK, flat(oval(0, 0, 26), darker(YOLK, 0.12)) + line("M0 -14v28", darker(YOLK, 0.4), 6)
                + gleam("M-22 -12q8 -14 22 -16", 5), depth=4)
    return centred(art + at(4, -20, top), ICON_SIZE, ICON_SIZE)


def icons():
    out = [picture_job("game/k01_ui/guestIcon/tip.png", _coin_stack())]
    for family in FAMILIES:
        picture = dish(family * 10)
        scale = ICON_SIZE / picture.width
        out.append(picture_job(f"game/k01_ui/guestIcon/foodicon_{family:02d}.png",
                               centred(at(-picture.width * scale / 2, -picture.height * scale / 2, picture.svg,
                                          scale=scale), ICON_SIZE, ICON_SIZE)))
    return out


def jobs():
    return wants_rig().jobs() + dialog_rig().jobs() + icons()
