"""Pineapple eyes: a big peeled golden pineapple stands on the cloth, dotted with seven brown eyes sitting in little
pits. A steel clamp waits at the right; dragged onto an eye it bites it, wiggles it at each tap and pulls it out with
a splash of juice, leaving a clean pit behind."""
from kit.brush import STEEL, at, centred, darker, flat, gleam, lighter, line, oval, shadow, solid
from kit.layout import Group, Layout, ParticleNode, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.skeleton import Rig
from props import drinks
from props.fruit import pineapple_crown
from props.grounds import ground
from props.particles import water_drop

PINEAPPLE_AT = (600, 450)  # the middle of the fruit's body when it has come in
COUNTER_TOP = 660  # the counter's top edge, a little above the fruit's foot
PINEAPPLE_AWAY = (-400, 450)  # beyond the left edge before "handIn"
CLAMP_AWAY = (1800, 384)  # beyond the right edge; the code brings the clamp in by the visible edge
FLESH = "#ffd23a"
PIT = "#f2b52c"
EYE = "#8a5224"
BODY_W, BODY_H = 440, 640  # the picture of the peeled fruit, crown included; its middle is the layer's origin
RX, RY = 170, 215  # the body's half-sizes
BODY_Y = 70  # the body's middle below the picture's middle: the crown stands above it
# The seven eyes, from the body's middle, y down.
EYES = [(-80, -120), (70, -140), (-110, 10), (10, -20), (115, 20), (-50, 130), (80, 150)]
TIP = 190  # the clamp's tips below its grip, which the finger holds


def body():
    """The peeled fruit: a golden barrel with soft diamond ridges, seven shaded pits, and a leafy crown on top."""
    shape = f"M0 {-RY}C{RX * 0.75} {-RY} {RX} {-RY * 0.5} {RX} 0S{RX * 0.7} {RY} 0 {RY}S{-RX} {RY * 0.5} {-RX} 0" \
            f"S{-RX * 0.75} {-RY} 0 {-RY}Z"
    ridges = "".join(line(f"M{x} {-RY - 20}l180 {2 * RY + 40}", darker(FLESH, 0.08), 3)
                     + line(f"M{x + 180} {-RY - 20}l-180 {2 * RY + 40}", darker(FLESH, 0.08), 3)
                     for x in range(-400, 260, 70))
    pits = "".join(at(x, y, solid(oval(0, 0, 30, 24), PIT, flat(oval(3, 4, 22, 16), darker(PIT, 0.12)), depth=-5,
                                  edge=2.5)) for x, y in EYES)
    fruit = solid(shape, FLESH, ridges + pits + gleam(f"M{-RX + 40} -60q10 -90 80 -130", 12), depth=12)
    crown = at(0, -RY + 24, pineapple_crown(0.95))
    return centred(at(0, BODY_Y, at(10, RY - 6, shadow(oval(0, 0, RX * 0.9, 26))) + crown + fruit), BODY_W, BODY_H)


def eye():
    """A brown pineapple eye: a rough dark nub with a lighter rim, as big as a fingertip."""
    return centred(solid(oval(0, 0, 24, 19), EYE, flat(oval(0, 2, 12, 9), darker(EYE, 0.35))
                         + line("M-14 -8q14 -8 28 0", lighter(EYE, 0.35), 3), depth=3, edge=3), 60, 50)


def bract():
    """The little pointed scale over an eye, which the clamp pushes aside."""
    return centred(solid("M-20 6Q0 -20 20 6Q0 0 -20 6Z", darker(FLESH, 0.25), depth=1, edge=2.5), 48, 30)


def lip():
    """The lower rim of a pit, in front of the eye, so that the clamp's tips dig in behind it."""
    return centred(solid("M-31 0Q-30 26 0 26Q30 26 31 0Q14 14 0 14Q-14 14 -31 0Z", FLESH,
                         line("M-22 10q22 10 44 0", lighter(FLESH, 0.3), 3), depth=2, edge=2.5), 72, 36, (0.5, 0.2))


def tongs():
    """The clamp: two steel arms joined by a red grip at the top, their tips {TIP} px below the grip."""
    arm = "M-8 0Q-14 90 -20 " + str(TIP - 10) + "Q-20 " + str(TIP + 4) + " -8 " + str(TIP) + "Q-6 100 4 0Z"
    arms = solid(arm, STEEL, gleam("M-6 20Q-10 90 -14 160", 3), depth=3, edge=3) \
        + at(0, 0, solid(arm, STEEL, depth=3, edge=3), flip=True)
    grip = solid("M-24 -40Q-24 -54 -10 -54H10Q24 -54 24 -40V16Q24 28 12 28H-12Q-24 28 -24 16Z", "#e8554a",
                 gleam("M-12 -40V8", 4), depth=4)
    return centred(at(0, 0, arms + grip), 110, TIP + 110, (0.5, 64 / (TIP + 110)))


def eye_rig():
    """The clamp on an eye, its root on the eye. "aniIn" brings the clamp down and bites; "aniShake" wiggles clamp and
    eye together; "aniOut" pulls the eye up out of its pit. Keys move the bones from where they rest."""
    rig = Rig("m044/eye")
    rig.bone("eye")
    rig.bone("clamp", parent="eye", at=(0, -TIP))
    rig.slot("eye", bone="eye", drawing=eye())
    rig.slot("clamp", bone="clamp", drawing=tongs())
    grab = rig.animation("aniIn").on("clamp")
    grab.key(0, at=(0, -60), scale=(1.2, 1), ease="quad_out").key(0.2, at=(0, 0), scale=(1.2, 1))
    grab.key(0.3, at=(0, 0), scale=(0.9, 1))
    # The clamp hangs from the eye, so that it wiggles and lifts with it, its jaws kept shut.
    shake = rig.animation("aniShake")
    shake.on("clamp").key(0, scale=(0.9, 1))
    keys = shake.on("eye")
    keys.key(0, at=(0, 0), rotation=0, ease="sine_in_out").key(0.07, at=(-4, -4), rotation=-10)
    keys.key(0.14, at=(4, -4), rotation=10).key(0.22, at=(0, 0), rotation=0)
    out = rig.animation("aniOut")
    out.on("clamp").key(0, scale=(0.9, 1))
    out.on("eye").key(0, at=(0, 0), rotation=0, ease="back_in").key(0.35, at=(40, -170), rotation=20)
    return rig


def screen():
    layout = Layout("m044")
    layout.add(Sprite("ground", ground("drink"), at=(681.5, 384), crop=False))
    # The pineapple stands on the juice bar's counter.
    layout.add(Sprite("bar_garland", drinks.garland(), at=(-drinks.BAR_MARGIN, -10)))
    layout.add(Sprite("bar_counter", drinks.counter(), at=(-drinks.BAR_MARGIN, COUNTER_TOP)))
    hand = layout.add(Group("handLayer", at=PINEAPPLE_AWAY))
    fruit = hand.add(Group("pineappleLayer"))
    whole = fruit.add(Sprite("pineapple_eye", body(), crop=False))
    middle = (BODY_W / 2, BODY_H / 2 + BODY_Y)  # the body's middle in the picture's box
    for n, (x, y) in enumerate(EYES, start=1):
        whole.add(Sprite(f"eye_{n:02d}", eye(), at=(middle[0] + x, middle[1] + y),
                         picture="game/m044/eye_spot.png"))
    for n, (x, y) in enumerate(EYES, start=1):
        place = (x, y + BODY_Y)
        clamp = fruit.add(SkeletonNode(f"eye_{n:02d}", "game/skeleton/m044/eye.json", at=place, animation="",
                                       auto_play=False, visible=False))
        clamp.add(Group("particle_pos", at=(0, -TIP + 30)))
        fruit.add(Sprite(f"dangban{n}", bract(), at=(place[0], place[1] - 18), picture="game/m044/dangban.png"))
        fruit.add(Sprite(f"dangban{n}2", lip(), at=(place[0], place[1] + 10), picture="game/m044/dangban_2.png"))
    clamp = layout.add(Group("clampLayer", at=CLAMP_AWAY, moved_by_code=True))
    clamp.add(Sprite("clamp_tool", tongs()))
    clamp.add(Group("phy", at=(0, TIP - 8), size=(12, 12), centred=True))
    clamp.add(Group("clamp", at=(0, TIP)))
    layout.add(ParticleNode("taphint", "particles/taphint.plist", at=(680, 384), visible=False))
    # The pineapple slides in from the left and settles with a little bounce.
    layout.animation("handIn", 0, 40)
    hand.key(0, at=PINEAPPLE_AWAY, rotation=0, ease="quad_out")
    hand.key(30, at=(PINEAPPLE_AT[0] + 20, PINEAPPLE_AT[1]), rotation=4, ease="sine_in_out")
    hand.key(40, at=PINEAPPLE_AT, rotation=0)
    return layout


def juice(path, count, speed):
    return Emitter(path, water_drop(), count=count, life=(0.5, 0.15), duration=0.2, speed=(speed, 60),
                   angle=(90, 60), gravity=(0, -700), size=(20, 8), end_size=(8, 4),
                   colour=((255, 222, 80, 255), (0, 20, 20, 0)), end_colour=((255, 236, 120, 0), (0, 0, 0, 0)))


def jobs():
    return (screen().jobs() + eye_rig().jobs() + juice("particles/pineapple_01.plist", 8, 140).jobs()
            + juice("particles/pineapple_02.plist", 18, 260).jobs())
