"""The juicer: a clear glass jar on a sturdy white machine with a big green button. The dish's pieces (grapefruit
wedges, a peeled pineapple, peeled kiwis, ice cubes, pumpkin, carrot and onion, corn kernels) tumble into the jar,
the red lid comes down, and while the button is held the machine shakes harder and harder and the juice rises in the
fruit's own colour. Shaken too long, the lid flies off onto the cloth and must be put back.

Places are on the screen, y down. The juicer layer is a point at the foot of the machine, which it pops up from; its
children are placed round that point."""
import math
import random

from kit import motion
from kit.brush import (
    LEAF,
    TOMATO,
    WHITE,
    YOLK,
    at,
    box,
    centred,
    darker,
    flat,
    gleam,
    lighter,
    line,
    oval,
    puddle,
    put,
    shadow,
    solid,
    star,
)
from kit.drawing import Drawing
from kit.layout import Group, Layout, ParticleNode, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.shapes import Fixture, ShapeFile
from kit.skeleton import Rig
from props import drinks
from props.grounds import ground
from props.tools import hint_finger
from scenes.m020_corn_kernels import kernel as corn_kernel

SCREEN = (1363, 768)
# The juice gauge stands wholly left of x 1063, where the next drink screen's ground begins while it slides in, so
# that the gauge slides away whole instead of leaving a sliver of its frame beside that edge.
GAUGE_AT = (1010, 330)
COUNTER_TOP = 690  # the juice bar counter's top edge, just above the foot of what stands on it
JAR_AT = (600, 360)  # the middle of the jar
JAR_W, JAR_H = 240, 300
BUTTON_AT = (600, 640)
LID_REST = (JAR_AT[0], JAR_AT[1] - JAR_H / 2 - 6)
# Where a lid that flew off lies, on the cloth at the lower left (the code sends a lid let go elsewhere there too).
FOOT = (JAR_AT[0], 740)  # the juicer layer's point
LID_DOWN = (FOOT[0] + 360, FOOT[1] - 155)
TRIGGER = (JAR_AT[0] - 150, LID_REST[1] - 110, 300, 200)  # x, y, width, height round the jar's mouth
GLASS = "#dff4ff"
GLASS_EDGE = "#7fb8d6"
CAP = TOMATO

# The juice of each kind: grapefruit, pineapple, kiwi, chocolate, crushed ice, pumpkin soup, corn soup.
JUICES = ["#ff6270", "#ffc61a", "#7cc242", "#7a3e24", "#aee3f5", "#f28a1a", "#f5c92e"]
# A tile is wider than the clipping box and twice the jar's height: the juice's surface, at the gauge's share of the
# tile's height, shows above the glass's bottom from a quarter of the gauge and fills the jar at three quarters.
TILE_W = 400
TILE_H = 2 * JAR_H
WAVE = 50  # the tile's width holds a whole number of waves, so that two tiles join without a seam

# The jar's inside, which the pieces fall into and lie on, y down on the screen.
WALLS = [(-116, -230), (-114, -80), (-108, 60), (-94, 130), (94, 130), (108, 60), (114, -80), (116, -230)]


def jar():
    """The jar's glass, its whole box: clear and faintly blue, tapering to a rounded bottom. The juice rises behind
    it, so it is barely tinted; its picture is the mask of the juice too."""
    body = "M-118 -146H118L104 120Q100 146 74 146H-74Q-100 146 -104 120Z"
    glass = flat(body, GLASS, 0.2) + line(body, GLASS_EDGE, 5)
    return Drawing(at(JAR_W / 2, JAR_H / 2, glass), JAR_W, JAR_H, (0.5, 0.5))


def cup_front():
    """What lies on the glass: the rim, the measuring marks, a long gleam and the handle at the right."""
    rim = solid(box(-126, -158, 252, 18, 9), "#bfe4f2", gleam("M-100 -152h80", 4), depth=3, edge=3)
    marks = "".join(line(f"M-104 {y}h20", GLASS_EDGE, 4) for y in range(-90, 110, 50))
    handle = line("M116 -110Q190 -100 180 0Q176 70 108 84", "#bfe4f2", 20) + line(
        "M116 -110Q190 -100 180 0Q176 70 108 84", GLASS_EDGE, 4)
    shine = line("M-80 -120L-70 100", WHITE, 10, 0.7) + line("M-52 -120L-46 -40", WHITE, 6, 0.6)
    return centred(handle + rim + marks + shine, 420, 360)


def machine():
    """The juicer's body: a round-shouldered white base with a blue band and a little window of lights."""
    base = "M-170 -40Q-170 -70 -140 -70H140Q170 -70 170 -40L190 150Q190 170 170 170H-170Q-190 170 -190 150Z"
    band = solid(box(-176, 16, 352, 30, 12), "#7fb6e8", gleam("M-150 24h120", 4), depth=3, edge=3)
    collar = solid(box(-130, -96, 260, 40, 14), "#e2ebf2", gleam("M-110 -88h90", 4), depth=4, edge=3)
    lights = "".join(solid(oval(x, -20, 9), c, gleam("M-3 -3l2 -2", 2), depth=1, edge=2)
                     for x, c in ((-120, LEAF), (-92, YOLK), (-64, TOMATO)))
    return centred(at(10, 180, shadow(oval(0, 0, 200, 20))) + solid(base, "#f6f9fc", gleam("M-150 -50h160"), depth=10)
                   + band + collar + lights, 440, 420, (0.5, 0.3))


def lid():
    """The jar's red lid, a knob on top."""
    cap = solid(box(-128, -20, 256, 40, 18), CAP, gleam("M-100 -10h120", 5), depth=5)
    knob = solid(box(-30, -52, 60, 36, 14), darker(CAP, 0.1), gleam("M-18 -44h20", 4), depth=3, edge=3)
    return centred(knob + cap, 290, 130, (0.5, 0.6))


def big_button(pressed=False):
    drop = 6 if pressed else 0
    return centred(at(4, 14, shadow(oval(0, 0, 64, 18)))
                   + solid(oval(0, 8, 64, 26), darker(LEAF, 0.25), depth=0)
                   + solid(oval(0, drop, 60, 48), LEAF, gleam("M-34 -16q14 -22 40 -24", 8), depth=5)
                   + solid(oval(0, drop - 4, 22, 18), lighter(LEAF, 0.35), depth=2, edge=3), 150, 140)


def shake_lines():
    """Quick lines either side of the jar: it is shaking hard."""
    pair = "".join(line(f"M{x} {y}q{12 * s} 20 0 40", "#ff9a3c", 8)
                   for s, x in ((-1, -180), (-1, -206), (1, 180), (1, 206)) for y in (-120, 20))
    return centred(pair, 460, 240)


def near(x, y):
    """A place on the screen as the juicer layer places its children."""
    return x - FOOT[0], y - FOOT[1]


# ---- The pieces, each one piece on its own ----

def wedge():
    """A grapefruit wedge: pink flesh with white spokes and a yellow-pink rind."""
    flesh = "M-46 10A50 50 0 0 1 46 10Z"
    spokes = "".join(line(f"M0 8L{40 * math.cos(math.radians(a)):.1f} {8 - 40 * math.sin(math.radians(a)):.1f}",
                          "#ffe3dc", 3) for a in (30, 60, 90, 120, 150))
    return centred(solid("M-54 12A58 58 0 0 1 54 12Z", "#f7c05a", depth=3, edge=3)
                   + solid(flesh, "#ff7a70", spokes + gleam("M-30 -18q12 -14 28 -16", 5), depth=2, edge=2.5),
                   120, 80, (0.5, 0.6))


def pineapple_chunk():
    """A peeled pineapple, its eyes cut out, with a criss-cross of pale grooves."""
    body = box(-62, -80, 124, 160, 44)
    grooves = "".join(line(f"M-60 {y}L60 {y + 60}", "#f0b21c", 3) for y in range(-110, 60, 34)) + "".join(
        line(f"M60 {y}L-60 {y + 60}", "#f0b21c", 3) for y in range(-110, 60, 34))
    dents = "".join(flat(oval(x, y, 5), "#d98d12") for x, y in ((-30, -40), (20, -10), (-10, 30), (30, 50)))
    return centred(solid(body, "#ffd84a", grooves + dents + gleam("M-40 -50q6 -20 24 -24", 7), depth=6), 150, 190)


def peeled_kiwi():
    """A peeled kiwi: bright green, seeds showing through."""
    rng = random.Random(7)
    seeds = "".join(at(rng.uniform(-30, 30), rng.uniform(-18, 18), flat(oval(0, 0, 3.5, 2), "#2e2a24"),
                       turn=rng.uniform(0, 180)) for _ in range(12))
    return centred(solid(oval(0, 0, 56, 42), "#8ccf3a", flat(oval(0, 0, 36, 24), "#c9ec7a", 0.6) + seeds
                         + flat(oval(0, 0, 10, 7), "#f4f6d8") + gleam("M-36 -14q10 -18 30 -22"), depth=5), 130, 100)


def ice_cube():
    """A clear ice cube with a bright corner."""
    return centred(solid(box(-30, -30, 60, 60, 12), "#e4f7ff", flat(box(-20, -20, 40, 40, 8), WHITE, 0.5)
                         + gleam("M-20 -16l12 -6", 5), depth=4, edge=3.5), 80, 80)


def pumpkin_chunk():
    return centred(solid("M-36 -24H36L30 26H-30Z", "#f59a2a", flat("M-36 -24H36L32 -12H-32Z", "#7fae3c")
                         + gleam("M-20 -2h18", 5), depth=4), 90, 70)


def carrot_round():
    return centred(solid(oval(0, 0, 28, 24), "#ff8a2a", flat(oval(0, 0, 14, 12), "#ffb35c")
                         + gleam("M-14 -10q6 -6 12 -6", 4), depth=3, edge=3), 70, 64)


def onion_ring():
    return centred(solid(oval(0, 0, 34, 26), "#f3dcef", solid(oval(0, 0, 20, 14), "#fbeefa", depth=0, edge=3)
                         + gleam("M-22 -12q8 -8 18 -8", 4), depth=3, edge=3.5), 80, 64)


def kernel():
    """A plump corn kernel, as the cob gives them, the size of its outline."""
    return centred(put(corn_kernel(0), 0, 0, scale=0.85), 34, 36)


def octagon(rx, ry):
    """Eight corners round an oval, y up."""
    return [(round(rx * math.cos(math.radians(22.5 + 45 * i)), 1), round(ry * math.sin(math.radians(22.5 + 45 * i)), 1))
            for i in range(8)]


# dish: container, piece name, picture, count, outline half-sizes (x, y, y up)
PIECES = {
    70: ("game_001", "grapefruit", wedge, 6),
    71: ("game_002", "pineapple", pineapple_chunk, 1),
    72: ("game_003", "wiki", peeled_kiwi, 2),
    73: ("game_004", "ice", ice_cube, 9),
    74: ("game_005", "ice", ice_cube, 9),
}
SOUP = [("pumpkin", pumpkin_chunk, 4), ("carrot", carrot_round, 4), ("pnion", onion_ring, 3)]


def drop_rows(count, width, height, across):
    """Places above the jar's mouth for `count` pieces, in rows of `across`, none touching another."""
    places = []
    for i in range(count):
        row, column = divmod(i, across)
        x = JAR_AT[0] - (across - 1) * width / 2 + column * width
        y = JAR_AT[1] - JAR_H / 2 - 60 - row * height
        places.append((x, y))
    return places


def fruit_layer():
    fruit = Group("fruitLayer", at=(0, 0))
    for dish, (container, name, picture, count) in PIECES.items():
        group = fruit.add(Group(container, at=(0, 0), visible=False))
        drawing = picture()
        across = max(1, min(count, int(220 // (drawing.width * 0.9))))
        for i, (x, y) in enumerate(drop_rows(count, drawing.width * 0.9, drawing.height * 0.9, across)):
            group.add(Sprite(f"{name}_{i + 1:02d}", drawing, at=(x, y), moved_by_code=True,
                             picture=f"game/m030/{name}.png", rotation=(i * 37) % 30 - 15))
    soup = fruit.add(Group("game_006", at=(0, 0), visible=False))
    places = drop_rows(11, 74, 70, 3)
    n = 0
    for name, picture, count in SOUP:
        for i in range(count):
            x, y = places[n]
            soup.add(Sprite(f"{name}_{i + 1:02d}", picture(), at=(x, y), moved_by_code=True,
                            picture=f"game/m030/{name}.png"))
            n += 1
    corn = fruit.add(Group("game_007", at=(0, 0), visible=False))
    for i, (x, y) in enumerate(drop_rows(25, 40, 40, 5)):
        corn.add(Sprite(f"corn_{i + 1:02d}", kernel(), at=(x, y), moved_by_code=True, picture="game/m030/corn.png"))
    special = fruit.add(Group("game_004_special", at=(0, 0)))
    # The cocoa tin waits beyond the right edge and slides 700 to the left, over the jar, to pour.
    special.add(SkeletonNode("p_chocolate", "game/skeleton/m030/p_chocolate.json",
                             at=(JAR_AT[0] + 80 + 700, JAR_AT[1] - JAR_H / 2 - 70), animation="", moved_by_code=True))
    special.add(Sprite("chocolate_powder", cocoa_heap(), at=(JAR_AT[0], JAR_AT[1] + 100), visible=False,
                       moved_by_code=True))
    return fruit


def cocoa_heap():
    rng = random.Random(3)
    specks = "".join(flat(oval(rng.uniform(-70, 70), rng.uniform(-10, 16), 3), "#4a2616") for _ in range(24))
    return centred(solid("M-90 30Q-80 -20 0 -30Q80 -20 90 30Z", "#8a4a32", specks + gleam("M-40 -10q20 -14 40 -12", 6),
                         depth=4), 200, 90)


def cocoa_tin():
    """A tin of cocoa with a chocolate-brown label and a bar on it; its open mouth is at the left."""
    body = box(0, -50, 150, 100, 20)
    label = solid(box(24, -30, 100, 60, 10), "#f6e2c2", solid(box(44, -16, 60, 32, 6), "#7a3e24",
                                                               line("M74 -16V16M44 0H104", "#a05a38", 3), depth=2,
                                                               edge=2.5), depth=2, edge=3)
    mouth = solid(oval(0, 0, 12, 48), "#5a2a18", depth=0, edge=3)
    return Drawing(at(20, 70, solid(body, "#c0462e", label + gleam("M20 -40h90", 6), depth=6) + mouth), 200, 140,
                   (20 / 200, 0.5))


def cocoa_stream():
    rng = random.Random(9)
    return centred("".join(flat(oval(rng.uniform(-10, 10), y, rng.uniform(3, 6)), "#6a3620", 0.9)
                           for y in range(6, 150, 8)), 40, 170, (0.5, 0.04))


def pourer_rig():
    """The cocoa tin tips over the jar and a brown stream pours from its mouth."""
    rig = Rig("m030/p_chocolate")
    rig.bone("tin")
    rig.bone("stream", parent="root", at=(0, 10))
    rig.slot("stream", bone="stream", drawing=cocoa_stream(), colour=(255, 255, 255, 0))
    rig.slot("tin", bone="tin", drawing=cocoa_tin())
    act = rig.animation("aniAct")
    act.rotate("tin", [(0, 0, "quad_out"), (0.3, -50), (1.1, -50, "quad_in"), (1.4, 0)])
    act.tint("stream", [(0, (255, 255, 255, 0)), (0.3, (255, 255, 255, 0)), (0.4, (255, 255, 255, 255)),
                        (1.1, (255, 255, 255, 255)), (1.2, (255, 255, 255, 0))])
    act.scale("stream", [(0, (1, 0.2)), (0.3, (1, 0.2)), (0.5, (1, 1)), (1.2, (1, 1))])
    return rig


# ---- The machine's three rigs: the lid, the cup and the base shake together ----

def shakes(rig, bone, distance, turn, jolt=True):
    """The shake levels of one rig: stronger and quicker from level 1 to 3; level 4 is one big jolt, unless the
    rig makes its own."""
    idle = rig.animation("aniIdle")
    idle.move(bone, [(0, (0, 0), "sine_in_out"), (0.8, (0, -2), "sine_in_out"), (1.6, (0, 0))])
    idle.rotate(bone, [(0, 0), (1.6, 0)])
    for level, (period, size) in enumerate(((0.24, 0.35), (0.16, 0.7), (0.1, 1.0)), 1):
        anim = rig.animation(f"aniLevel{level}")
        quarter = period / 4
        anim.move(bone, [(0, (0, 0)), (quarter, (-distance * size, -2 * size)), (2 * quarter, (0, 0)),
                         (3 * quarter, (distance * size, -2 * size)), (period, (0, 0))])
        anim.rotate(bone, [(0, 0), (quarter, -turn * size), (2 * quarter, 0), (3 * quarter, turn * size),
                           (period, 0)])
    if not jolt:
        return idle
    big = rig.animation("aniLevel4")
    big.move(bone, [(0, (0, 0)), (0.06, (-distance * 1.4, 0)), (0.12, (distance * 1.4, -4)), (0.18, (0, 0))])
    return idle


def lid_rig():
    rig = Rig("m030/juicer_cap")
    rig.bone("cap")
    rig.slot("cap", bone="cap", drawing=lid())
    shakes(rig, "cap", 8, 3, jolt=False)
    pop = rig.animation("aniLevel4")
    # The jolt, then the lid jumps up spinning before the layout carries it away.
    pop.move("cap", [(0, (0, 0)), (0.1, (0, -30), "quad_out"), (0.3, (0, -90), "quad_out"), (0.4, (0, -80))])
    pop.rotate("cap", [(0, 0), (0.4, -30)])
    down = rig.animation("aniDown")
    down.move("cap", [(0, (0, -40), "quad_in"), (0.2, (0, 0), "quad_out"), (0.3, (0, -12), "quad_in"),
                      (0.4, (0, 0))])
    down.scale("cap", [(0, (1, 1)), (0.2, (1.1, 0.85), "back_out"), (0.4, (1, 1))])
    down.rotate("cap", [(0, 0), (0.4, 0)])
    back = rig.animation("aniBack")
    back.scale("cap", [(0, (1, 1)), (0.1, (1.12, 1.12), "back_out"), (0.3, (1.05, 1.05))])
    return rig


def cup_rig():
    """The jar's front. Every picture hangs from the bone "guadian", which rests 23 above the jar's bottom edge at
    its right side; the juice behind the glass follows that bone as the jar shakes."""
    rig = Rig("m030/juicer_02")
    rig.bone("guadian", at=(1, JAR_H - 23))
    rig.slot("front", bone="guadian", drawing=cup_front(), at=(0, -(JAR_H - 23)))
    shakes(rig, "guadian", 6, 2)
    return rig


def base_rig():
    rig = Rig("m030/juicer")
    rig.bone("body")
    rig.slot("body", bone="body", drawing=machine())
    shakes(rig, "body", 3, 0.5)
    return rig


def wrong_rig():
    """A red bubble with a cross: the lid came off."""
    rig = Rig("m030/hint_wrong")
    rig.bone("bubble")
    rig.slot("bubble", bone="bubble", drawing=centred(
        at(4, 8, shadow(oval(0, 0, 56, 14))) + solid(oval(0, 0, 56), WHITE, depth=4)
        + solid(oval(0, 0, 44), TOMATO, line("M-18 -18L18 18M18 -18L-18 18", WHITE, 12), depth=3), 130, 130))
    app = rig.animation("aniApp")
    app.scale("bubble", [(0, (0.2, 0.2), "back_out"), (0.3, (1, 1))])
    idle = rig.animation("aniIdle")
    motion.squash(idle.on("bubble"), 0, 0.6, 0.08)
    away = rig.animation("aniAway")
    away.scale("bubble", [(0, (1, 1), "quad_in"), (0.25, (0.01, 0.01))])
    return rig


def release_rig():
    """A hand lifting off the button, with two little arrows pointing up: let go now."""
    rig = Rig("m030/hint_release")
    rig.bone("hand", rotation=-80)  # it comes from the right, its finger on the button
    rig.bone("arrows", at=(90, -80))
    rig.slot("hand", bone="hand", drawing=hint_finger())
    arrow = centred(solid("M0 -26L20 0H8V22H-8V0H-20Z", YOLK, gleam("M-4 -10l4 -8", 3), depth=3, edge=3), 50, 60)
    rig.slot("arrows", bone="arrows", drawing=arrow)
    idle = rig.animation("aniIdle")
    idle.move("hand", [(0, (0, 0), "quad_out"), (0.4, (40, -20), "quad_in"), (0.8, (0, 0))])
    idle.move("arrows", [(0, (90, -80), "quad_out"), (0.4, (90, -110)), (0.8, (90, -80))])
    return rig


# ---- Juice ----

def juice_tile(colour):
    """A tile of juice whose top edge is a row of gentle waves, with bubbles: two side by side scroll sideways."""
    waves = "".join(f"Q{x + WAVE / 4} {-8} {x + WAVE / 2} 0Q{x + 3 * WAVE / 4} 8 {x + WAVE} 0"
                    for x in range(0, TILE_W, WAVE))
    body = f"M0 0{waves}V{TILE_H}H0Z"
    rng = random.Random(len(colour))
    bubbles = "".join(flat(oval(rng.uniform(10, TILE_W - 10), rng.uniform(30, TILE_H - 10), rng.uniform(3, 8)),
                           lighter(colour, 0.45), 0.7) for _ in range(26))
    froth = "".join(flat(oval(x + WAVE / 2, 6, 9, 4), lighter(colour, 0.5), 0.8) for x in range(0, TILE_W, WAVE))
    svg = flat(body, colour, 0.94) + flat(f"M0 14H{TILE_W}V30H0Z", lighter(colour, 0.2), 0.5) + froth + bubbles
    return Drawing(at(0, 10, svg), TILE_W, TILE_H + 10, (0.5, 0.5))


def drop(colour, kind):
    shapes = [("M0 -16Q12 0 8 8Q4 14 0 14Q-4 14 -8 8Q-12 0 0 -16Z", 40, 40),
              (puddle(14, 10, 4, 0.3), 44, 36),
              ("M0 -24Q10 -4 8 12Q4 20 0 20Q-4 20 -8 12Q-10 -4 0 -24Z", 36, 54)]
    path, w, h = shapes[kind]
    return centred(solid(path, colour, gleam("M-3 0q1 -6 3 -8", 3), depth=2, edge=2.5), w, h)


def splash(colour, seed):
    return centred(solid(puddle(90, 76, seed, 0.3), colour, gleam("M-50 -30q20 -30 56 -34", 10)
                         + "".join(solid(oval(x, y, r), colour, depth=1, edge=2.5)
                                   for x, y, r in ((110, -40, 14), (-100, 60, 11), (60, 96, 9))), depth=4), 280, 260)


def sparkle():
    return centred(flat(star(20, 8), "#fff6b0"), 44, 44)


def screen():
    layout = Layout("m030")
    layout.add(Sprite("ground", ground("drink"), at=(681.5, 384), crop=False))
    # The juice bar: flags along the top and the counter that everything stands on.
    layout.add(Sprite("bar_garland", drinks.garland(), at=(-drinks.BAR_MARGIN, -10)))
    layout.add(Sprite("bar_counter", drinks.counter(), at=(-drinks.BAR_MARGIN, COUNTER_TOP)))
    juicer = layout.add(Group("a001_juicerLayer", at=FOOT))
    juicer.add(SkeletonNode("juicer", "game/skeleton/m030/juicer.json",
                            at=near(JAR_AT[0], JAR_AT[1] + JAR_H / 2 + 64), animation="aniIdle"))
    cup = juicer.add(Group("a002_juicer_cup", at=near(*JAR_AT)))
    cup.add(Sprite("juicer_temp", jar(), crop=False))
    cup.add(SkeletonNode("juicer_02", "game/skeleton/m030/juicer_02.json", animation="aniIdle"))
    juicer.add(SkeletonNode("juicer_cap", "game/skeleton/m030/juicer_cap.json", at=near(LID_REST[0], -200),
                            animation="aniIdle", visible=False))
    juicer.add(Sprite("shake", shake_lines(), at=near(*JAR_AT), visible=False))
    juicer.add(Sprite("Button", big_button(), at=near(*BUTTON_AT), callback="onButton"))
    juicer.add(Group("trigerLayer", at=near(*TRIGGER[:2]), size=TRIGGER[2:]))
    hits = juicer.add(Group("hitLayer", visible=False))
    for k, colour in enumerate(JUICES):
        for j in range(3):
            hits.add(Sprite(f"hit{k + 1:03d}_{j + 1:02d}", drop(colour, j)))
    for k, colour in enumerate(JUICES):
        juicer.add(Sprite(f"juicer_{k + 1:02d}", juice_tile(colour), at=near(TILE_W / 2, TILE_H / 2), visible=False,
                          crop=False, moved_by_code=True))
    juicer.add(ParticleNode("ka_position", "particles/m030_ka.plist", at=near(JAR_AT[0], LID_REST[1])))
    juicer.add(SkeletonNode("hint_release", "game/skeleton/m030/hint_release.json",
                            at=near(BUTTON_AT[0] + 56, BUTTON_AT[1] - 4), animation="aniIdle", visible=False))
    juicer.add(SkeletonNode("hint_wrong", "game/skeleton/m030/hint_wrong.json", at=near(JAR_AT[0] + 190, 170),
                            animation="", visible=False))
    juicer.add(Group("finger_start", at=near(LID_DOWN[0] + 20, LID_DOWN[1] + 10)))
    juicer.add(Group("finger_end", at=near(LID_REST[0] + 20, LID_REST[1] + 10)))
    juicer.add(Sprite("finger", hint_finger(), at=near(LID_DOWN[0] + 20, LID_DOWN[1] + 10), alpha=0,
                      moved_by_code=True))
    for i, (x, y) in enumerate(WALLS):
        layout.add(Group(f"Point_{i + 1:02d}", at=(JAR_AT[0] + x, JAR_AT[1] + y)))
    layout.add(fruit_layer())
    layout.add(Group("progressBar_pos", at=GAUGE_AT))
    dots = layout.add(Group("screendotLayer", at=(0, 0), visible=False))
    for k, colour in enumerate(JUICES):
        dots.add(Sprite(f"screen_{k + 1:03d}", splash(colour, 11 + k), at=(681, 384)))
    layout.add(Group("screenLayer", at=(0, 0), size=SCREEN))

    # The lid drops from above onto the jar's mouth; shaken off, it flies up and lands on the cloth.
    cap = layout.node("juicer_cap")
    layout.animation("capIn", 0, 30)
    cap.key(0, at=near(LID_REST[0], -200), ease="quad_in")
    cap.key(22, at=near(LID_REST[0], LID_REST[1] + 8), ease="quad_out")
    cap.key(30, at=near(*LID_REST))
    layout.animation("capFly", 40, 80)
    cap.key(40, at=near(*LID_REST), rotation=0, ease="quad_out")
    cap.key(60, at=near((LID_REST[0] + LID_DOWN[0]) / 2, 30), rotation=160, ease="quad_in")
    cap.key(80, at=near(*LID_DOWN), rotation=360)
    return layout


def outlines():
    """What each piece bounces with, sized as it is drawn."""
    return [
        ShapeFile("game/box2d/grapefruit_02.plist").body(
            "grapefruit", wedge(), [Fixture(polygons=[[(-54, -6), (54, -6), (40, 22), (14, 36), (-14, 36),
                                                       (-40, 22)]])]),
        ShapeFile("game/box2d/pineapple_70.plist").body("pineapple", pineapple_chunk(),
                                                        [Fixture(polygons=[octagon(62, 80)])]),
        ShapeFile("game/box2d/wiki_02.plist").body("wiki", peeled_kiwi(), [Fixture(polygons=[octagon(56, 42)])]),
        ShapeFile("game/box2d/ice.plist").body("ice", ice_cube(), [Fixture(polygons=[octagon(31, 31)])]),
        ShapeFile("game/physicsBody/pumpkin_p060_m030.plist").body(
            "pumpkin", pumpkin_chunk(), [Fixture(polygons=[[(-36, 24), (-30, -26), (30, -26), (36, 24)]])]),
        ShapeFile("game/physicsBody/carrot_p060_m030.plist").body("carrot", carrot_round(),
                                                                  [Fixture(polygons=[octagon(28, 24)])]),
        ShapeFile("game/physicsBody/onion_p060_m030.plist").body("onion", onion_ring(),
                                                                 [Fixture(polygons=[octagon(34, 26)])]),
        ShapeFile("game/physicsBody/corn_p060_m030.plist").body("corn", kernel(),
                                                                [Fixture(polygons=[octagon(12, 13)])]),
    ]


def jobs():
    out = screen().jobs()
    for rig in (lid_rig(), cup_rig(), base_rig(), wrong_rig(), release_rig(), pourer_rig()):
        out += rig.jobs()
    for shapes in outlines():
        out += shapes.jobs()
    out += Emitter("particles/m030_ka.plist", sparkle(), count=14, life=(0.6, 0.2), duration=0.4, speed=(200, 60),
                   angle=(90, 70), gravity=(0, -200), area=(100, 10), size=(36, 12), end_size=(8, 4),
                   colour=((255, 250, 200, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))).jobs()
    return out
