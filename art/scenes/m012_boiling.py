"""Boiling pasta: a big pot of water on the hob with its flames, the bundle of spaghetti on a napkin that is dropped
in, the slider under the pot that turns the fire up, and beside the pot a thermometer of five coloured bands with a
little face bubble that climbs with the heat and smiles while the water is just right."""
import math
import random

from kit.brush import TOMATO, WHITE, YOLK, at, box, centred, darker, flat, gleam, lighter, limb, line, oval, shadow, solid
from kit.layout import Group, Layout, ParticleNode, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.skeleton import Rig
from props.grounds import ground
from props.particles import dot, steam_wisp
from props.tools import FLAME, FLAME_CORE, hint_finger, stove
from props.vessels import pot, tray

POT_AT = (560, 380)
POT_RADIUS = 190
WATER = "#bfe7fb"
TRAY_AT = (1233, 400)  # the code puts the tray 130 inside the visible right edge
SLIDER_AT = (410, 712)  # the fire slider's left end, where the knob rests
SLIDER_WIDTH = 300
THERMO_AT = (880, 600)  # the foot of the bands
# The five bands of the thermometer, bottom to top: their heights are the water's temperature bands, and together
# they span the 433 points that the face bubble climbs from cold to boiling.
BANDS = [(100, "#7cc4ff"), (60, "#bfe88a"), (140, "#6fd36a"), (70, "#ffc24a"), (63, "#ff7a5a")]
BAND_WIDTH = 46
FACE_FROM_FOOT = 196  # the bubble's rest place, under the bands' middle
PASTA_RAW = "#f7d98a"
PASTA_COOKED = "#ffe9a8"


def spaghetti_bundle():
    """A bundle of dry spaghetti stood upright, fanned at both ends and tied with a red band, about 120 x 300."""
    sticks = ""
    for i in range(17):
        x = -44 + i * 5.5
        lean = (x / 44) * 14
        sticks += line(f"M{x - lean:.1f} -140L{x + lean * 0.2:.1f} 0L{x - lean:.1f} 140", darker(PASTA_RAW, 0.18), 5)
        sticks += line(f"M{x - lean:.1f} -140L{x + lean * 0.2:.1f} 0L{x - lean:.1f} 140", PASTA_RAW, 3)
    ends = "".join(flat(oval(-44 + i * 5.5 - (-44 + i * 5.5) / 44 * 14, y, 2.6), lighter(PASTA_RAW, 0.4))
                   for i in range(17) for y in (-140, 140))
    band = solid(box(-30, -18, 60, 36, 10), TOMATO, gleam("M-20 -8h20", 4), depth=3, edge=3)
    return centred(at(8, 10, shadow("M-50 -140L50 -140L26 0L50 140L-50 140L-26 0Z")) + sticks + ends + band, 140, 310)


def napkin():
    """The checked napkin on the tray that the bundle lies on."""
    outline = box(-90, -170, 180, 340, 24)
    checks = "".join(flat(box(x, y, 30, 30, 0), "#f28b7a", 0.35)
                     for x in range(-90, 90, 60) for y in range(-170, 170, 60))
    checks += "".join(flat(box(x, y, 30, 30, 0), "#f28b7a", 0.35)
                      for x in range(-60, 90, 60) for y in range(-140, 170, 60))
    return centred(at(6, 8, shadow(outline)) + solid(outline, WHITE, checks, depth=5), 200, 360)


def raw_in_pot():
    """Dry spaghetti just dropped in: straight sticks lying crossed in the water, about 300 px across."""
    rng = random.Random(5)
    sticks = ""
    for _ in range(26):
        a = rng.uniform(0, 180)
        dx, dy = 125 * math.cos(math.radians(a)), 125 * math.sin(math.radians(a))
        ox, oy = rng.uniform(-30, 30), rng.uniform(-30, 30)
        path = f"M{ox - dx:.0f} {oy - dy:.0f}L{ox + dx:.0f} {oy + dy:.0f}"
        sticks += line(path, darker(PASTA_RAW, 0.25), 7) + line(path, PASTA_RAW, 4)
    return centred(sticks, 330, 330)


def cooked_in_pot():
    """Soft boiled spaghetti curling in the water: many golden loops round the pot's middle, about 300 px."""
    rng = random.Random(30)
    loops = ""
    for _ in range(90):
        r, a = 125 * rng.random() ** 0.6, rng.uniform(0, 360)
        x, y = r * math.cos(math.radians(a)), r * math.sin(math.radians(a))
        turn = rng.uniform(0, 360)
        path = "M-50 0q12 -30 34 -12t34 12t34 -8"
        loops += at(x, y, line(path, darker(PASTA_COOKED, 0.16), 6.5) + line(path, PASTA_COOKED, 3.5), turn=turn)
    return centred(loops + flat(oval(-40, -50, 40, 16), WHITE, 0.25), 330, 330)


def water_pot():
    """The pot with its water, drawn from the pot of the kitchen set."""
    return pot(POT_RADIUS, "water", TOMATO)


def ripple(size):
    return centred(line(oval(0, 0, size, size * 0.55), WHITE, 4, 0.8), size * 2 + 10, size * 1.2 + 10)


def pot_rig():
    """The pot of water: its ripples widen and fade slowly while it stands on the fire."""
    rig = Rig("m012/pot_water")
    rig.bone("pot", at=(0, 0))
    rig.slot("pot", bone="pot", drawing=water_pot(), box=[(-POT_RADIUS, -POT_RADIUS), (POT_RADIUS, -POT_RADIUS),
                                                           (POT_RADIUS, POT_RADIUS), (-POT_RADIUS, POT_RADIUS)])
    idle = rig.animation("aniIdle")
    rng = random.Random(3)
    for i in range(5):
        name = f"ripple{i}"
        x, y = rng.uniform(-90, 90), rng.uniform(-80, 80)
        rig.bone(name, parent="pot", at=(x, y))
        rig.slot(name, bone=name, drawing=ripple(22), colour=(255, 255, 255, 0))
        start = 0.05 + i * 0.35
        idle.tint(name, [(0, (255, 255, 255, 0)), (start, (255, 255, 255, 0)), (start + 0.3, (255, 255, 255, 200)),
                         (start + 1.2, (255, 255, 255, 0)), (3.0, (255, 255, 255, 0))])
        idle.scale(name, [(0, 0.4), (start, 0.4), (start + 1.2, 1.6, "quad_out"), (3.0, 0.4)])
    return rig


def flame_ring(radius):
    """Blue gas tongues round the pot's foot; the rig makes them longer as the fire grows."""
    tongue = solid(f"M{radius:.0f} -16q46 4 62 16q-16 12 -62 16Z", FLAME,
                   flat(f"M{radius + 6:.0f} -7q24 2 34 7q-10 5 -34 7Z", FLAME_CORE), depth=2, edge=2)
    tongues = "".join(at(0, 0, tongue, turn=a) for a in range(0, 360, 20))
    return centred(tongues, 2 * radius + 160, 2 * radius + 160)


# The fire's five sizes: the ring's scale and how much it flickers.
FIRE_SIZES = {"aniOne": (0.88, 0.01), "aniTwo": (0.94, 0.02), "aniThree": (1.0, 0.03), "aniFour": (1.07, 0.04),
              "aniFive": (1.14, 0.05)}


def fire_rig():
    """The gas flames under the pot, at five sizes that flicker."""
    rig = Rig("m012/fire")
    rig.bone("ring", at=(0, 0))
    rig.slot("flames", bone="ring", drawing=flame_ring(POT_RADIUS - 20))
    for name, (size, flicker) in FIRE_SIZES.items():
        anim = rig.animation(name)
        anim.scale("ring", [(0, size), (0.15, size + flicker, "sine_in_out"), (0.3, size - flicker * 0.5),
                            (0.45, size + flicker * 0.7), (0.6, size)])
        anim.tint("flames", [(0, (255, 255, 255, 255)), (0.3, (230, 245, 255, 235)), (0.6, (255, 255, 255, 255))])
    return rig


def band(height, colour, top=False):
    """One band of the thermometer: its picture is exactly its height, so the code reads the band from it."""
    w = BAND_WIDTH
    r_top = w / 2 if top else 0
    path = (f"M{-w / 2} {-height + r_top}" + (f"a{w / 2} {w / 2} 0 0 1 {w} 0" if top else f"H{w / 2}")
            + f"V0H{-w / 2}Z")
    inside = line(f"M{-w / 2 + 10} {-height + 8}V-8", WHITE, 5, 0.5)
    body = f'<path d="{path}" fill="{colour}"/>' + inside
    return centred(body, w, height, (0.5, 1.0))


def thermometer_tube():
    """The glass of the thermometer round the bands, with its bulb at the foot."""
    height = sum(h for h, _ in BANDS)
    tube = box(-BAND_WIDTH / 2 - 12, -height - 12, BAND_WIDTH + 24, height + 30, BAND_WIDTH / 2 + 12)
    bulb = oval(0, 40, 44)
    glass = solid(tube, "#f4f8fb", depth=6) + solid(bulb, "#7cc4ff", gleam("M-24 26q8 -14 22 -16", 6), depth=6)
    return centred(at(8, 10, shadow(tube)) + glass, BAND_WIDTH + 90, height + 140, (0.5, (height + 30) / (height + 140)))


def face(mood):
    """The face on the bubble: 1 a round "oh" (too cold or boiling over), 2 unsure, 3 happy with rosy cheeks."""
    eyes = "".join(flat(oval(x, -8, 6, 8), "#3a3050") + flat(oval(x + 2, -11, 2.2), WHITE) for x in (-16, 16))
    if mood == 1:
        mouth = solid(oval(0, 17, 7, 9), "#3a3050", depth=0, edge=2)
        brows = ""
        colour = "#bfe3ff"
    elif mood == 2:
        mouth = limb("M-12 14h24", "#3a3050", 5)
        brows = ""
        colour = "#fff1a8"
    else:
        mouth = solid("M-16 8q16 22 32 0Z", "#e8505b", depth=0, edge=3)
        brows = flat(oval(-28, 8, 8, 5), "#ff9aa8", 0.8) + flat(oval(28, 8, 8, 5), "#ff9aa8", 0.8)
        colour = "#c8f5a8"
    return centred(solid(oval(0, 0, 40), colour, eyes + mouth + brows + gleam("M-26 -18q8 -14 22 -16", 6), depth=4),
                   100, 100)


def slider_track():
    """The groove the fire knob slides in, cool blue on the left and hot on the right."""
    w = SLIDER_WIDTH
    groove = box(-20, -24, w + 40, 48, 24)
    marks = flat(oval(w + 2, 0, 12), "#ff7a5a") + flat(oval(0, 0, 10), FLAME)
    return centred(at(6, 8, shadow(groove)) + solid(groove, "#5a6272", marks, depth=4), w + 60, 70, (20 / (w + 60) + 10 / (w + 60), 0.5))


def slider_fill():
    """The fire's strength in the groove: a flame-coloured bar that the knob drags out from the left."""
    w = SLIDER_WIDTH
    stops = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in ((0, FLAME), (0.45, YOLK), (1, "#ff5a3a")))
    grad = f'<defs><linearGradient id="fire" x1="0" x2="1">{stops}</linearGradient></defs>'
    bar = f'<path d="{box(0, -14, w, 28, 14)}" fill="url(#fire)"/>'
    return centred(grad + bar + line(f"M12 -6H{w - 12}", WHITE, 4, 0.5), w, 30, (0, 0.5))


def knob():
    """The fire knob: a big red button with a flame on it, easy to hold."""
    flame = solid("M0 -26q22 20 8 40q-8 8 -16 0q-14 -18 8 -40Z", YOLK, flat("M0 -6q8 10 2 20q-6 4 -8 -4Z", WHITE),
                  depth=2, edge=3)
    return centred(at(4, 8, shadow(oval(0, 0, 50))) + solid(oval(0, 0, 50), TOMATO, gleam("M-32 -16q10 -20 30 -22", 7),
                                                              depth=6) + flame, 130, 130)


def screen():
    layout = Layout("m012")
    layout.add(Sprite("ground", ground("pasta"), at=(681.5, 384), crop=False))
    layout.add(Sprite("hob", stove(560, 540, 0), at=(POT_AT[0], POT_AT[1] + 20)))
    layout.add(SkeletonNode("fire", "game/skeleton/m012/fire.json", at=POT_AT, animation=""))
    layout.add(SkeletonNode("pot_water", "game/skeleton/m012/pot_water.json", at=POT_AT, animation=""))
    layout.add(Sprite("pasta_raw", raw_in_pot(), at=POT_AT, picture="game/k09_others/pasta04_raw.png",
                      visible=False))
    layout.add(Sprite("pasta_cook", cooked_in_pot(), at=POT_AT, picture="game/k09_others/pasta04_cook.png"))
    layout.add(ParticleNode("Particle_bubble", "particles/m012_bubble.plist", at=POT_AT))
    layout.add(ParticleNode("Particle_smoke", "particles/m012_steam.plist", at=(POT_AT[0], POT_AT[1] - 60)))

    layout.add(Sprite("tube", thermometer_tube(), at=THERMO_AT))
    bands = layout.add(Group("layer_highly", at=THERMO_AT))
    foot = 0
    for i, (height, colour) in enumerate(BANDS):
        bands.add(Sprite(f"{i + 1:02d}", band(height, colour, top=i == len(BANDS) - 1), at=(0, foot), crop=False))
        foot -= height
    temp = layout.add(Group("tempLayer", at=(THERMO_AT[0] - 40, THERMO_AT[1] - FACE_FROM_FOOT)))
    bubble = temp.add(Group("bubble_face", at=(40, 196), moved_by_code=True))
    for mood in (1, 2, 3):
        bubble.add(Sprite(f"face_{mood:02d}", face(mood), at=(0, 0), visible=False))

    trigger = layout.add(Group("fireTrigger", at=SLIDER_AT))
    trigger.add(Sprite("track", slider_track(), at=(0, 0)))
    trigger.add(Sprite("stove_switch", slider_fill(), at=(0, 0), crop=False))
    trigger.add(Sprite("stove_move", knob(), at=(0, 0), moved_by_code=True, callback="stove_move"))

    salver = layout.add(Group("salverLayer", at=TRAY_AT, moved_by_code=True))
    salver.add(Sprite("board", tray(240, 520)))
    salver.add(Sprite("pastaA_icon", napkin(), at=(0, 0), visible=False))
    icon = salver.add(Sprite("pastaB_icon", napkin(), at=(0, 0)))
    icon.add(Sprite("pastaB_icon01", spaghetti_bundle(), at=(100, 180), moved_by_code=True, callback="pasta"))

    layout.add(Sprite("progressBar_pos", dot(), at=(560, 56), visible=False, moved_by_code=True))
    layout.add(Sprite("clock_pos", dot(), at=(250, 140), visible=False, moved_by_code=True))
    for name, place in (("finger_start", (TRAY_AT[0] - 250, 400)), ("finger_end", (POT_AT[0] + 40, POT_AT[1])),
                        ("finger_start_1", (SLIDER_AT[0], SLIDER_AT[1])),
                        ("finger_end_1", (SLIDER_AT[0] + SLIDER_WIDTH * 0.5, SLIDER_AT[1]))):
        layout.add(Sprite(name, dot(), at=place, visible=False))
    layout.add(Sprite("finger", hint_finger(), at=POT_AT, moved_by_code=True, alpha=0))
    return layout


def particles():
    bubble = centred(solid(oval(0, 0, 9), lighter(WATER, 0.5), gleam("M-5 -3l3 -3", 3), depth=1, edge=2), 26, 26)
    return [
        Emitter("particles/m012_bubble.plist", bubble, count=40, life=(0.7, 0.3), speed=(30, 20), angle=(90, 180),
                area=(130, 120), size=(22, 12), end_size=(34, 8),
                colour=((255, 255, 255, 230), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))),
        Emitter("particles/m012_steam.plist", steam_wisp(), count=14, life=(2.2, 0.5), speed=(70, 20),
                angle=(90, 15), area=(110, 30), size=(90, 20), end_size=(150, 30),
                colour=((255, 255, 255, 170), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))),
    ]


def jobs():
    rigs = [pot_rig(), fire_rig()]
    return screen().jobs() + sum((rig.jobs() for rig in rigs), []) + sum((e.jobs() for e in particles()), [])
