"""Drink mixing: three glass funnels over a glass pipe that joins them and runs down to the cup's place. A bucket of
ice tips its cubes into the funnels, three jugs of red, yellow and blue juice drop in and pour one each; then the cup
belt comes up, and after the next button three round colour buttons appear at the right: held alone or together,
their colours run down the pipe and fill the cup in bands under the floating ice.

The layout moves: down by 128 for the funnels, up by 320 with the belt, down by 128 to the mixing; its grounds
reach beyond every edge of all three views."""
from kit import motion
from kit.brush import STEEL, WHITE, at, box, centred, darker, flat, gleam, lighter, line, mix, oval, shadow, solid
from kit.layout import Group, Layout, ParticleNode, SkeletonNode, Sprite
from kit.skeleton import Rig
from props import drinks
from props.grounds import HEIGHT as GROUND_HEIGHT, ground
from scenes import m041_cup_belt as belt

FUNNEL_XS = (481, 681, 881)
FUNNEL_Y = 200
PIPE_AT = (681, 290)
SLOT_AT = (681, 660)
COUNTER_TOP = 610
BELT_TOP = 700
REST_Y, POUR_Y = -30, 40
POUR_DX = 104  # a jug pours from its spout, left of its middle
ICE_PATH = ((990, 30), (790, 30), (590, 30), (520, -40))
ICON_X, ICON_YS = 1060, (430, 580, 730)
JUG_SCALE = 0.62
PRIMARIES = ("red", "yellow", "blue")
MIXES = ("red", "yellow", "blue", "orange", "green", "purple")
JUG_POUR_SECONDS = 1.5


def tint(name, amount=1.0):
    return drinks.tint_of(mix(WHITE, drinks.JUICES[name], amount)) if amount < 1 else drinks.tint_of(
        drinks.JUICES[name])


# ---- The jugs and the ice bucket ----


def jug_rig(name, colour):
    """A small jug of one juice: "aniPour_<colour>" tips it over a funnel and pours, "aniBack" rights it."""
    rig = Rig(f"m042/jug_{name}")
    rig.bone("body", scale=JUG_SCALE)
    rig.bone("spout", parent="body", at=(-118, -126))
    rig.bone("guadian", at=(0, -120))
    rig.slot("glass", bone="body", drawing=belt.jug_glass())
    rig.slot("juice", bone="body", pictures={"full": belt.jug_juice(0.75), "low": belt.jug_juice(0.15)},
             show="full", colour=colour)
    rig.slot("jug", bone="body", drawing=centred(belt.jug_body(), 320, 300))
    rig.slot("stream", bone="spout", pictures={"stream": belt.stream()}, show=None, colour=colour)
    pour = rig.animation(f"aniPour_{name}")
    pour.rotate("body", [(0, 0, "quad_out"), (0.3, -62, "sine_in_out"), (1.2, -66, "quad_in"),
                         (JUG_POUR_SECONDS, -62)])
    pour.rotate("spout", [(0, 0, "quad_out"), (0.3, 62, "sine_in_out"), (1.2, 66, "quad_in"),
                          (JUG_POUR_SECONDS, 62)])
    pour.show("stream", [(0, None), (0.28, "stream"), (1.35, None)])
    pour.show("juice", [(0, "full"), (0.9, "low")])
    back = rig.animation("aniBack")
    back.rotate("body", [(0, -62, "back_out"), (0.45, 0)])
    back.rotate("spout", [(0, 62, "back_out"), (0.45, 0)])
    back.show("stream", [(0, None)])
    back.show("juice", [(0, "low")])
    return rig


def bucket():
    body = "M-86 -70H86L70 76Q0 90 -70 76Z"
    hoops = line("M-82 -40H82", darker(STEEL, 0.3), 6) + line("M-74 40H74", darker(STEEL, 0.3), 6)
    return centred(solid(body, "#7fd3f0", hoops + gleam("M-62 -50L-52 60", 8), depth=8)
                   + solid(oval(0, -70, 88, 16), lighter("#7fd3f0", 0.3), depth=0, edge=4), 220, 200)


def bucket_ice():
    return centred(at(0, -60, drinks.ice_pile(150, 2)), 220, 200)


def falling_cubes():
    cubes = "".join(at(x, y, drinks.ice_cube(34, turn=t)) for x, y, t in ((0, 10, 10), (-10, 70, -20), (8, 130, 30),
                                                                         (-6, 190, 0)))
    return centred(cubes, 90, 240, (0.5, 0.02))


def ice_cup_rig():
    """The bucket of ice: "aniPour_ice" tips it so that cubes tumble out of its lip, "aniBack" rights it."""
    rig = Rig("m042/ice_cup")
    rig.bone("body", scale=0.8)
    rig.bone("lip", parent="body", at=(-86, -70))
    rig.bone("guadian", at=(0, -110))
    rig.slot("ice", bone="body", drawing=bucket_ice())
    rig.slot("bucket", bone="body", drawing=bucket())
    rig.slot("cubes", bone="lip", pictures={"cubes": falling_cubes()}, show=None)
    pour = rig.animation("aniPour_ice")
    pour.rotate("body", [(0, 0, "quad_out"), (0.3, -50, "sine_in_out"), (1.8, -56)])
    pour.rotate("lip", [(0, 0, "quad_out"), (0.3, 50, "sine_in_out"), (1.8, 56)])
    pour.show("cubes", [(0, None), (0.25, "cubes")])
    pour.move("lip", [(0.25, (0, 0)), (0.45, (0, 14)), (0.65, (0, 0)), (0.85, (0, 14)), (1.05, (0, 0)),
                      (1.25, (0, 14)), (1.45, (0, 0)), (1.65, (0, 14)), (1.8, (0, 0))])
    back = rig.animation("aniBack")
    back.rotate("body", [(0, -56, "back_out"), (0.4, 0)])
    back.rotate("lip", [(0, 56, "back_out"), (0.4, 0)])
    back.show("cubes", [(0, None)])
    back.show("ice", [(0, None)])
    return rig


def badge(name):
    """The colour of a jug, on a round label above it."""
    colour = drinks.JUICES[name]
    drop = "M0 -26Q18 -2 18 10Q18 26 0 26Q-18 26 -18 10Q-18 -2 0 -26Z"
    return centred(solid(oval(0, 0, 34), WHITE, depth=4) + solid(drop, colour, gleam("M-8 6q0 -8 6 -12", 4), depth=4),
                   80, 80)


# ---- Funnels, pipe and ice ----


FUNNEL = "M-84 -72Q0 -86 84 -72L18 46V92H-18V46Z"
FUNNEL_INSIDE = "M-78 -66Q0 -78 78 -66L14 44V88H-14V44Z"


def funnel_glass():
    return centred(flat(FUNNEL, drinks.GLASS, 0.3) + line(FUNNEL, "#5aa0c8", 6) + gleam("M-60 -56L-12 36", 8)
                   + line("M-84 -72Q0 -58 84 -72", "#5aa0c8", 4), 200, 200)


def funnel_juice():
    return centred(f'<clipPath id="fj"><path d="{FUNNEL_INSIDE}"/></clipPath>'
                   + f'<g clip-path="url(#fj)">{solid("M-90 -40H90V100H-90Z", WHITE, depth=8, edge=0)}'
                   + flat(oval(0, -40, 90, 8), lighter(WHITE, 0.5)) + "</g>", 200, 200)


def funnel_ice():
    return centred(at(0, -30, drinks.ice_cube(40, 12)) + at(-34, -44, drinks.ice_cube(36, -18))
                   + at(32, -46, drinks.ice_cube(36, 24)), 200, 200)


def funnel_rig():
    """A glass funnel: "aniIce" drops ice cubes into it; "aniRed", "aniYellow", "aniBlue" fill it with juice."""
    rig = Rig("m042/funnel")
    rig.bone("level", at=(0, 92))
    rig.bone("cubes", at=(0, 0))
    rig.slot("juice", bone="level", pictures={"juice": funnel_juice()}, show=None, at=(0, -92))
    rig.slot("ice", bone="cubes", pictures={"ice": funnel_ice()}, show=None)
    rig.slot("glass", drawing=funnel_glass())
    drop = rig.animation("aniIce")
    drop.show("ice", [(0, "ice")])
    drop.move("cubes", [(0, (0, -120), "quad_in"), (0.35, (0, 0), "back_out"), (0.6, (0, 0))])
    for name, animation in zip(PRIMARIES, ("aniRed", "aniYellow", "aniBlue")):
        fill = rig.animation(animation)
        fill.show("ice", [(0, "ice")])
        fill.show("juice", [(0, "juice")])
        fill.tint("juice", [(0, tint(name))])
        fill.scale("level", [(0, (1, 0.1), "sine_out"), (1.0, (1, 1))])
        motion.bob(fill.on("cubes"), 0.6, 0.8, height=6)
    return rig


INLETS = tuple(x - PIPE_AT[0] for x in FUNNEL_XS)
MANIFOLD_Y, SPOUT_Y = 70, 118


def inlet_path(x):
    return f"M{x} 0V30Q{x} {MANIFOLD_Y} {x * 0.25:g} {MANIFOLD_Y}H0" if x else f"M0 0V{MANIFOLD_Y}"


OUTFLOW = f"M0 {MANIFOLD_Y}V{SPOUT_Y}"


def pipe_glass(glow):
    """The glass pipe: three inlets join in the middle and run down to a spout; with `glow`, a warm shine."""
    tubes = "".join(line(inlet_path(x), "#5aa0c8", 30) + line(inlet_path(x), drinks.GLASS, 20) for x in INLETS)
    tubes += line(OUTFLOW, "#5aa0c8", 30) + line(OUTFLOW, drinks.GLASS, 20)
    shine = "".join(gleam(f"M{x - 5} 6V26", 4) for x in INLETS)
    nozzle = solid(box(-22, SPOUT_Y - 10, 44, 22, 8), "#ffb347" if glow else STEEL, depth=3, edge=3)
    return centred(tubes + shine + nozzle, 520, 300, (0.5, 0.1))


def pipe_fill(path):
    return centred(line(path, WHITE, 14), 520, 300, (0.5, 0.1))


def pipe_stream():
    return centred(solid("M-9 0Q-12 90 -7 170H7Q12 90 9 0Z", WHITE, gleam("M-3 14V150", 3), depth=3, edge=2),
                   40, 190, (0.5, 0.0))


def pipe_rig():
    """The pipe: each inlet fills with its colour ("aniIn_<c>", flowing "aniRed" ... , emptying "aniOut_<c>"), and
    the outflow carries the mix down into the cup ("aniMixin_<c>", "aniMixing_<c>", "aniMixout_<c>")."""
    rig = Rig("m042/pipe")
    rig.bone("spout", at=(0, SPOUT_Y + 10))
    rig.slot("pipe", drawing=pipe_glass(False))
    for i, x in enumerate(INLETS, start=1):
        rig.slot(f"in_{i}", pictures={"fill": pipe_fill(inlet_path(x))}, show=None)
    rig.slot("out", pictures={"fill": pipe_fill(OUTFLOW)}, show=None)
    rig.slot("stream", bone="spout", pictures={"stream": pipe_stream()}, show=None)
    rig.skin("cheng", {"pipe": pipe_glass(True)})
    for i, name in enumerate(PRIMARIES, start=1):
        colour = tint(name)
        clear = colour[:3] + (0,)
        start = rig.animation(f"aniIn_{name}")
        start.show(f"in_{i}", [(0, "fill")])
        start.tint(f"in_{i}", [(0, clear, "quad_out"), (0.3, colour)])
        flow = rig.animation({"red": "aniRed", "yellow": "aniYellow", "blue": "aniBlue"}[name])
        flow.show(f"in_{i}", [(0, "fill")])
        flow.tint(f"in_{i}", [(0, colour, "sine_in_out"), (0.3, tint(name, 0.75), "sine_in_out"), (0.6, colour)])
        stop = rig.animation(f"aniOut_{name}")
        stop.show(f"in_{i}", [(0, "fill"), (0.3, None)])
        stop.tint(f"in_{i}", [(0, colour, "quad_in"), (0.3, clear)])
    for name in MIXES:
        colour = tint(name)
        clear = colour[:3] + (0,)
        mix_in = rig.animation(f"aniMixin_{name}")
        mix_in.show("out", [(0, "fill")])
        mix_in.show("stream", [(0, None), (0.2, "stream")])
        mix_in.tint("out", [(0, clear, "quad_out"), (0.25, colour)])
        mix_in.tint("stream", [(0, colour)])
        mix_in.scale("spout", [(0.2, (1, 0.2), "quad_out"), (0.35, (1, 1))])
        mixing = rig.animation(f"aniMixing_{name}")
        mixing.show("out", [(0, "fill")])
        mixing.show("stream", [(0, "stream")])
        mixing.tint("out", [(0, colour)])
        mixing.tint("stream", [(0, colour)])
        mixing.scale("spout", [(0, (1, 1), "sine_in_out"), (0.2, (0.85, 1.03), "sine_in_out"), (0.4, (1, 1))])
        mix_out = rig.animation(f"aniMixout_{name}")
        mix_out.show("out", [(0, "fill"), (0.3, None)])
        mix_out.show("stream", [(0, "stream"), (0.3, None)])
        mix_out.tint("out", [(0, colour, "quad_in"), (0.3, clear)])
        mix_out.tint("stream", [(0, colour)])
        mix_out.scale("spout", [(0, (1, 1), "quad_in"), (0.3, (1, 0.1))])
    idle = rig.animation("aniIdle")
    for i in range(1, 4):
        idle.show(f"in_{i}", [(0, None)])
    return rig


def ice_pile():
    """The ice that floats on the drink: its root is where it meets the drink."""
    cubes = (at(-26, -4, drinks.ice_cube(44, 14)) + at(24, -8, drinks.ice_cube(42, -12))
             + at(0, -40, drinks.ice_cube(46, 4)))
    # Clear enough for the drink to show through.
    return centred(f'<g opacity=".82">{cubes}</g>', 130, 120, (0.5, 0.7))


def ice_rig():
    """The floating ice; "aniIce_<c>" washes it with the colour that comes in."""
    rig = Rig("m042/ice")
    rig.bone("ice")
    rig.slot("cubes", bone="ice", drawing=ice_pile())
    for name in MIXES:
        wash = rig.animation(f"aniIce_{name}")
        wash.tint("cubes", [(0, (255, 255, 255, 255), "sine_out"), (0.3, tint(name, 0.2))])
        motion.bob(wash.on("ice"), 0, 0.6, height=4)
    return rig


# ---- Pictures ----


def juice_band(name):
    """A band of drink, its top at the anchor: the cup fills with these, ten pixels apart."""
    colour = drinks.JUICES[name]
    return centred(flat("M-115 0H115V280H-115Z", colour) + flat("M-115 0H115V3H-115Z", lighter(colour, 0.2)),
                   230, 280, (0.5, 0))


def cup_stencil(kind):
    """The inside of a cup, in a box whose bottom is the cup's foot."""
    return centred(flat(drinks.INSIDES[kind], WHITE), drinks.BOX[0], 250, (0.5, 1.0))


def colour_button(name):
    """A big round button of one colour with a drop on it: hold it to pour that colour."""
    colour = drinks.JUICES[name]
    drop = "M0 -34Q24 -4 24 12Q24 34 0 34Q-24 34 -24 12Q-24 -4 0 -34Z"
    return centred(at(6, 8, shadow(oval(0, 0, 66, 62))) + solid(oval(0, 0, 64), colour,
                   gleam("M-40 -20q10 -26 36 -32", 9), depth=10)
                   + solid(drop, WHITE, flat(oval(-7, 10, 6, 9), lighter(colour, 0.6)), depth=4), 160, 160)


def screen():
    layout = Layout("m042")
    for row in (-1, 0, 1):
        layout.add(Sprite(f"ground_{row + 2}", ground("drink"), at=(681.5, 384 + row * GROUND_HEIGHT), crop=False))
    # The juice bar's counter, on which the cup's coaster stands, with a bowl of fruit and a bottle of juice.
    layout.add(Sprite("bar_counter", drinks.counter(), at=(-drinks.BAR_MARGIN, COUNTER_TOP)))
    layout.add(Sprite("bar_fruit", drinks.fruit_bowl(), at=(300, COUNTER_TOP + 60), scale=0.8))
    layout.add(Sprite("bar_bottle", drinks.juice_bottle(), at=(1250, COUNTER_TOP + 60), scale=0.85))

    strip = layout.add(Group("cupchooseLayer", at=(0, BELT_TOP), size=belt.BELT_SIZE, moved_by_code=True))
    # The belt waits hidden below the funnels until it comes up (its parts are keyed: the game hides the belt).
    band = strip.add(Sprite("beltLayer", belt.belt_band(), at=(0, 0), picture="game/m041/beltLayer.png", visible=False))
    cups = strip.add(Group("cupLayer", at=(0, 0), size=belt.BELT_SIZE, visible=False))
    spacing = belt.BELT_SIZE[0] / len(drinks.KINDS)
    for n, kind in enumerate(drinks.KINDS, start=1):
        x = spacing * (n - 0.5)
        cups.add(Sprite(f"shadow_{n:02d}", belt.cup_shadow(), at=(x + 6, belt.CUP_FOOT + 2),
                        picture=f"game/m041/shadow_{n:02d}.png"))
        cups.add(Sprite(f"cup_{n:02d}", drinks.whole(kind), at=(x, belt.CUP_FOOT), moved_by_code=True,
                        picture=f"game/m041/cup_{n:02d}.png"))
    layout.add(Group("touchLayer", at=(-300, BELT_TOP - 40), size=(1963, belt.BELT_SIZE[1] + 40)))

    slot = layout.add(Group("cupPosition", at=SLOT_AT))
    mat = slot.add(Sprite("slot_mat", belt.coaster(), at=(0, 0), picture="game/m041/slot_mat.png"))
    slot.add(Group("trigger", at=(-110, -250), size=(220, 260)))
    for n in range(1, 6):
        slot.add(Sprite(f"shadow_{n:02d}", belt.cup_shadow(), at=(6, 2), visible=False,
                        picture="game/m041/shadow_01.png"))
        slot.add(SkeletonNode(f"cup_{n}", f"game/skeleton/m042/cup_{n:02d}.json", at=(0, 0), visible=False,
                              auto_play=False))
    slot.add(SkeletonNode("sk_ice", "game/skeleton/m042/ice.json", at=(0, 0), visible=False, auto_play=False))

    mixing = layout.add(Group("mixLayer", at=(0, 0)))
    pipe = mixing.add(SkeletonNode("mix_pipe", "game/skeleton/m042/pipe.json", at=PIPE_AT, auto_play=False))
    for n, x in enumerate(FUNNEL_XS, start=1):
        mixing.add(SkeletonNode(f"mix_funnel_{n:02d}", "game/skeleton/m042/funnel.json", at=(x, FUNNEL_Y),
                                auto_play=False))
    fronts = mixing.add(Group("preCupLayer", at=SLOT_AT))
    for n, kind in enumerate(drinks.KINDS, start=1):
        fronts.add(Sprite(f"cup_{n:02d}", drinks.layer(kind, "front"), at=(0, 0), visible=False,
                          picture=f"game/m042/front_{n:02d}.png"))
    shapes = mixing.add(Group("cutpicLayer", at=SLOT_AT))
    for n, kind in enumerate(drinks.KINDS, start=1):
        shapes.add(Sprite(f"cutpic_{n:02d}", cup_stencil(kind), at=(0, 0), visible=False, crop=False, clean=True))
    for n, (name, y) in enumerate(zip(PRIMARIES, ICON_YS), start=1):
        icon = mixing.add(Sprite(f"icon_{n:02d}", colour_button(name), at=(ICON_X, y)))
        icon.add(ParticleNode("taphint", "particles/taphint.plist", at=(80, 80)))

    juices = layout.add(Group("juiceLayer", at=(-400, -400), visible=False))
    for name in MIXES:
        juices.add(Sprite(f"juice_{name}", juice_band(name), at=(0, 0), template=True))

    jugs = layout.add(Group("juicecupLayer", at=(0, 0)))
    ice_cup = jugs.add(Group("cup_ice", at=(1900, REST_Y), size=(220, 220), centred=True))
    ice_cup.add(SkeletonNode("cup", "game/skeleton/m042/ice_cup.json", at=(110, 130), auto_play=False))
    ice_cup.add(ParticleNode("taphint", "particles/taphint.plist", at=(110, 40)))
    for n, name in enumerate(PRIMARIES, start=1):
        jug = jugs.add(Group(f"cup_{n:02d}", at=(FUNNEL_XS[n - 1] + POUR_DX, -500), size=(220, 220), centred=True))
        jug.add(SkeletonNode("cup", f"game/skeleton/m042/jug_{name}.json", at=(110, 120), auto_play=False))
        jug.add(Sprite(f"icon_{n:02d}", badge(name), at=(110, 20), picture=f"game/m042/badge_{name}.png"))
        jug.add(ParticleNode("taphint", "particles/taphint.plist", at=(110, 20)))

    for n, x in enumerate(FUNNEL_XS, start=1):
        layout.add(SkeletonNode(f"cupPosition_{n:02d}_0", f"game/skeleton/m042/jug_{PRIMARIES[n - 1]}.json",
                                at=(x + POUR_DX, REST_Y), auto_play=False))
        layout.add(SkeletonNode(f"cupPosition_{n:02d}", f"game/skeleton/m042/jug_{PRIMARIES[n - 1]}.json",
                                at=(x + POUR_DX, POUR_Y), auto_play=False))
    for n, point in enumerate(ICE_PATH, start=1):
        layout.add(Group(f"icePosition_{n:02d}", at=point))

    layout.animation("cupIn", 0, 60)
    band.key(1, visible=True)
    cups.key(1, visible=True)
    motion.squash(mat, 20, 40, amount=0.12)
    layout.animation("mixIn", 70, 130)
    motion.bob(pipe, 70, 60, height=6)
    return layout


def rigs():
    made = [jug_rig(name, tint(name)) for name in PRIMARIES] + [ice_cup_rig(), funnel_rig(), pipe_rig(), ice_rig()]
    return made + [drinks.cup_rig(f"m042/cup_{n:02d}", kind) for n, kind in enumerate(drinks.KINDS, start=1)]


def jobs():
    return screen().jobs() + sum((rig.jobs() for rig in rigs()), [])
