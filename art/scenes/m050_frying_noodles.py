"""Deep-frying noodles: a deep fryer with its wire basket on the hob, the oil bottle that swoops in and fills it, a
nest of egg noodles that turns golden and crisp in the bubbling oil, and onion, green pepper and beef from the tray
that fry beside it, stirred up with a swipe; the stove's red switch starts and ends it all."""
import math
import random

from kit.brush import STEEL, TOMATO, WHITE, at, box, centred, darker, flat, gleam, limb, line, mix, oval
from kit.brush import coated, puddle, put, scaled, shadow, solid
from kit.layout import Button, Group, Layout, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.picture import picture_job
from kit.skeleton import Rig
from props.grounds import ground
from props.meats import meat_strips
from props.particles import dot, smoke_puff
from props.tools import flames, stove, stove_button
from props.vegetables import onion, pepper
from props.vessels import bowl, deep_oil, frying_bubble, plate, tray

COOKER_AT = (560, 420)
FRYER_RADIUS = 210
OIL_RADIUS = 172
BUTTON_AT = (868, 682)
TRAY_AT = (1233, 400)
BOTTLE_AWAY = (1560, 160)
OIL_POS = (790, 200)
HOT_OIL = "#f0b030"
PIECE_SCALE = 0.55
# The nine places round the noodles where the vegetables land, in the cooker's space.
SPOTS = [(int(110 * math.cos(math.radians(a))), int(92 * math.sin(math.radians(a)))) for a in range(10, 360, 40)]


def fryer():
    """The deep fryer from above: a steel pot with two black handles and, inside, the wire basket."""
    r = FRYER_RADIUS
    handles = "".join(at(side * (r + 22), 0, solid(box(-34, -20, 68, 40, 18), "#3d4452", gleam("M-20 -8h22", 4),
                                                  depth=4)) for side in (-1, 1))
    mesh = "".join(line(f"M{x} {-math.sqrt(max(0, OIL_RADIUS ** 2 - x * x)):.0f}V"
                        f"{math.sqrt(max(0, OIL_RADIUS ** 2 - x * x)):.0f}", darker(STEEL, 0.35), 3, 0.7)
                   for x in range(-OIL_RADIUS + 16, OIL_RADIUS, 24))
    mesh += "".join(line(f"M{-math.sqrt(max(0, OIL_RADIUS ** 2 - y * y)):.0f} {y}H"
                         f"{math.sqrt(max(0, OIL_RADIUS ** 2 - y * y)):.0f}", darker(STEEL, 0.35), 3, 0.7)
                    for y in range(-OIL_RADIUS + 16, OIL_RADIUS, 24))
    basket = solid(oval(0, 0, OIL_RADIUS + 8), "#c8d2de", mesh, depth=-10, edge=4)
    grip = solid(box(-22, -r - 70, 44, 90, 16), "#3d4452", gleam(f"M-10 {-r - 60}v40", 4), depth=4)
    return centred(
        handles + at(12, 18, shadow(oval(0, 0, r))) + solid(oval(0, 0, r), "#8a96a8", depth=10)
        + solid(oval(0, 0, r * 0.9), STEEL, gleam(f"M{-r * .8:.0f} {-r * .3:.0f}q{r * .2:.0f} {-r * .5:.0f} "
                                                 f"{r * .6:.0f} {-r * .56:.0f}", 8), depth=-8, edge=3)
        + basket + grip, 2 * r + 150, 2 * r + 170, (0.5, (r + 90) / (2 * r + 170)))


def oil_surface():
    """The hot oil in the basket: deep amber at the wall, golden in the middle, the mesh showing through."""
    return centred(deep_oil(OIL_RADIUS, HOT_OIL, opacity=0.85), 2 * OIL_RADIUS + 10, 2 * OIL_RADIUS + 10)


def oil_bubble(size):
    return frying_bubble(size, HOT_OIL)


def oil_rig():
    """The oil: it spreads in the basket as it is poured and bubbles all over while it is hot."""
    rig = Rig("m050/ani_oilcap")
    rig.bone("oil", at=(0, 0))
    rig.slot("oil", bone="oil", drawing=oil_surface(), box=[(-OIL_RADIUS, -OIL_RADIUS), (OIL_RADIUS, -OIL_RADIUS),
                                                            (OIL_RADIUS, OIL_RADIUS), (-OIL_RADIUS, OIL_RADIUS)])
    boil = rig.animation("aniBoil")
    rng = random.Random(9)
    # Most bubbles rise round the edge of the noodle nest, which fries in the middle; a few further out.
    spots = [(360 * i / 12 + rng.uniform(-8, 8), rng.uniform(112, 128)) for i in range(12)]
    spots += [(rng.uniform(0, 360), rng.uniform(135, OIL_RADIUS - 14)) for _ in range(6)]
    for i, (angle, radius) in enumerate(spots):
        name = f"bubble{i:02d}"
        rig.bone(name, parent="oil", at=(radius * math.cos(math.radians(angle)),
                                         radius * math.sin(math.radians(angle))))
        rig.slot(name, bone=name, drawing=oil_bubble(rng.uniform(5, 11)), colour=(255, 255, 255, 0))
        start = rng.uniform(0.02, 0.4)
        boil.tint(name, [(0, (255, 255, 255, 0)), (start, (255, 255, 255, 0)), (start + 0.1, (255, 255, 255, 255)),
                         (start + 0.3, (255, 255, 255, 200)), (start + 0.38, (255, 255, 255, 0)),
                         (0.8, (255, 255, 255, 0))])
        boil.scale(name, [(0, 0.3), (start, 0.3), (start + 0.3, 1.2, "quad_out"), (start + 0.38, 1.5), (0.8, 0.3)])
    return rig


NEST = {"raw": ("#fff2b8", "#e6c46a"), "fried": ("#ffc64a", "#c9781e")}


def noodle_nest(state):
    """A nest of egg noodles in the oil, about 260 px: curly strands wound round and round, a few loose ends poking
    out; "raw" pale and soft, "fried" golden and crisp."""
    strand, edge = NEST[state]
    rng = random.Random(32)

    def curl(radius, start, sweep, wobble, waves):
        steps = max(8, int(sweep / 8))
        points = []
        for k in range(steps + 1):
            a = math.radians(start + sweep * k / steps)
            r = radius + wobble * math.sin(waves * a * 3 + start)
            points.append((r * math.cos(a), 0.88 * r * math.sin(a)))
        return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)

    strands = [curl(rng.uniform(26, 100), rng.uniform(0, 360), rng.uniform(90, 220), rng.uniform(3, 8),
                    rng.uniform(1.5, 3)) for _ in range(46)]
    loose = [curl(rng.uniform(96, 110), rng.uniform(0, 360), rng.uniform(30, 60), 10, 2) for _ in range(6)]
    body = puddle(104, 90, 32, 0.1)
    # In the middle the strands cross every way, as in a real nest.
    wavy = "M-30 0q7 -9 15 0t15 0t15 0t15 0"
    knot = "".join(at(rng.uniform(-22, 22), rng.uniform(-18, 18), line(wavy, edge, 8) + line(wavy, strand, 4.5),
                      turn=rng.uniform(0, 180)) for _ in range(9))
    wound = "".join(line(path, edge, 8) + line(path, strand, 4.5) for path in strands + loose) + knot
    shine = line("M-60 -56q30 -24 70 -20", WHITE, 6, 0.5) + line("M40 40q14 -6 22 -18", WHITE, 4, 0.4)
    return centred(at(6, 8, shadow(body)) + flat(body, mix(strand, edge, 0.55), 0.85) + wound + shine, 260, 230)


def noodle_rig():
    """The noodles in the oil: pale at first, they turn golden ("aniChange") and jump when stirred ("aniStir")."""
    rig = Rig("m050/noodle")
    rig.bone("nest", at=(0, 0))
    rig.slot("fried", bone="nest", drawing=noodle_nest("fried"), colour=(255, 255, 255, 0))
    rig.slot("raw", bone="nest", drawing=noodle_nest("raw"))
    change = rig.animation("aniChange")
    change.tint("raw", [(0, (255, 255, 255, 255)), (1.5, (255, 255, 255, 0))])
    change.tint("fried", [(0, (255, 255, 255, 0)), (1.5, (255, 255, 255, 255))])
    # After the change the nest stays golden: the raw one is gone for good.
    stir = rig.animation("aniStir")
    stir.tint("raw", [(0, (255, 255, 255, 0)), (1.0, (255, 255, 255, 0))])
    stir.tint("fried", [(0, (255, 255, 255, 255)), (1.0, (255, 255, 255, 255))])
    stir.rotate("nest", [(0, 0), (0.25, 14, "sine_in_out"), (0.5, -10, "sine_in_out"), (0.75, 6), (1.0, 0)])
    stir.scale("nest", [(0, 1), (0.25, 1.12, "quad_out"), (0.6, 0.95), (1.0, 1)])
    return rig


def bottle():
    """The oil bottle lying ready to pour: a tall golden bottle with a red cap and a label-less shine."""
    body = "M-40 -60Q-44 -100 -20 -120V-160H20V-120Q44 -100 40 -60V150Q40 170 20 170H-20Q-40 170 -40 150Z"
    oil = f'<path d="M-38 -20V150Q-38 166 -20 166H20Q38 166 38 150V-20Z" fill="{HOT_OIL}"/>'
    glass = (f'<path d="{body}" fill="#fff6d8" fill-opacity="0.7"/>' + oil + line(body, darker(HOT_OIL, 0.45), 4)
             + gleam("M-26 -40V140", 8))
    cap = solid(box(-26, -190, 52, 36, 10), TOMATO, gleam("M-16 -180h16", 4), depth=3)
    return centred(at(8, 10, shadow(body)) + glass + cap, 120, 400, (0.5, 0.45))


def stream():
    """The thin golden stream from the bottle's neck down to the fryer."""
    return centred(limb("M0 0Q6 90 0 200", HOT_OIL, 12) + line("M-2 10Q2 90 -2 190", WHITE, 3, 0.5), 40, 220,
                   (0.5, 0.02))


def bottle_rig():
    """The oil bottle: it tilts over the fryer, the oil runs out ("aniAct"), and it rights itself again."""
    rig = Rig("m050/oilbottle")
    rig.bone("bottle", at=(0, 0))
    rig.slot("bottle", bone="bottle", drawing=bottle())
    rig.bone("neck", parent="bottle", at=(0, -170))
    rig.slot("stream", bone="neck", drawing=stream(), colour=(255, 255, 255, 0))
    act = rig.animation("aniAct")
    act.rotate("bottle", [(0, 0), (0.4, -118, "quad_out"), (1.6, -122, "sine_in_out"), (2.0, 0, "quad_in_out")])
    act.rotate("neck", [(0, 0), (0.4, 118, "quad_out"), (1.6, 122, "sine_in_out"), (2.0, 0, "quad_in_out")])
    act.tint("stream", [(0, (255, 255, 255, 0)), (0.4, (255, 255, 255, 0)), (0.5, (255, 255, 255, 255)),
                        (1.5, (255, 255, 255, 255)), (1.6, (255, 255, 255, 0)), (2.0, (255, 255, 255, 0))])
    idle = rig.animation("aniIdle")
    idle.rotate("bottle", [(0, 0), (0.8, 3, "sine_in_out"), (1.6, 0, "sine_in_out")])
    return rig


def piece(food, state):
    drawings = {"onion": lambda: onion("pieces", "cooked" if state == "fried" else "raw"),
                "Gpepper": lambda: pepper("green", "pieces", "cooked" if state == "fried" else "raw"),
                "beaf": lambda: meat_strips("beef", "cooked" if state == "fried" else "raw")}
    drawing = scaled(drawings[food](), PIECE_SCALE)
    if state == "fried":
        # A golden batter-crisp glaze over the cooked piece.
        drawing = centred(coated(put(drawing, 0, 0), "#f0a030", 0.4), drawing.width, drawing.height)
    return drawing


FRIED_PICTURES = {"onion": "game/k04_veg/onion_p_02.png", "Gpepper": "game/k04_veg/Gpepper_s_02.png",
                  "beaf": "game/k03_meat/beef_p_02.png"}


def portion(food):
    """What waits on the tray: the noodle nest, or a pile of the vegetable or meat."""
    if food == "noodles":
        return scaled(noodle_nest("raw"), 0.7)
    return {"onion": lambda: onion("pieces"), "Gpepper": lambda: pepper("green", "pieces"),
            "beaf": lambda: meat_strips("beef", "raw")}[food]()


def burner():
    """The gas ring under the fryer; the heat shows in the bubbling oil."""
    return flames(FRYER_RADIUS + 14, on=False)


def oil_drops():
    """A few drops of oil spattered on the hob round the fryer."""
    rng = random.Random(4)
    drops = "".join(solid(oval(rng.uniform(-300, 300), rng.uniform(-260, 260), rng.uniform(5, 9)), HOT_OIL,
                          depth=1, edge=2) for _ in range(7))
    return centred(drops, 640, 560)


def screen():
    layout = Layout("m050")
    layout.add(Sprite("ground", ground("pasta"), at=(681.5, 384), crop=False))
    layout.add(Sprite("hob", stove(600, 600, 0), at=(COOKER_AT[0], COOKER_AT[1] + 10)))
    cooker = layout.add(Group("cooker", at=COOKER_AT))
    cooker.add(Sprite("flames", burner()))
    cooker.add(Sprite("oilbead", oil_drops()))
    fry = cooker.add(Sprite("a001_fryer", fryer(), callback="fryer"))
    picture = fryer()
    fry.add(Sprite("tipPos", dot(), at=(picture.width / 2, picture.height * picture.anchor[1] - 150),
                   visible=False))
    cooker.add(SkeletonNode("ani_oilcap", "game/skeleton/m050/ani_oilcap.json", animation=""))
    cooker.add(SkeletonNode("noodle", "game/skeleton/m050/noodle.json", animation=""))
    tips = cooker.add(Group("ingredientTip"))
    for i, spot in enumerate(SPOTS):
        tips.add(Sprite(f"itip{i + 1:02d}", dot(), at=spot, visible=False))

    layout.add(Button("button_off", stove_button(on=False), at=BUTTON_AT, user_data="off"))
    layout.add(Button("button_on", stove_button(on=True), at=BUTTON_AT, user_data="on", visible=False))
    layout.add(Sprite("oil_pos", dot(), at=OIL_POS, visible=False))
    layout.add(SkeletonNode("oilbottle", "game/skeleton/m050/oilbottle.json", at=BOTTLE_AWAY, animation="",
                            moved_by_code=True))

    hand = layout.add(Group("candyhand", at=TRAY_AT, moved_by_code=True))
    hand.add(Sprite("board", tray(240, 560)))
    hand.add(Sprite("salver", tray(200, 520, "#f4e2c4"), visible=False))
    hand.add(Sprite("salver_single", plate(100, "yellow"), visible=False))
    spots = {1: (0, 0), 2: (0, -175), 3: (0, 0), 4: (0, 175)}
    for n, food in enumerate(("noodles", "onion", "Gpepper", "beaf"), start=1):
        if n > 1:
            hand.add(Sprite(f"bowl{n:02d}", bowl(78, "#ffffff"), at=spots[n], visible=False))
        else:
            hand.add(Sprite("bowl01", dot(), at=spots[n], visible=False))
        hand.add(Sprite(f"noodle{n:02d}", scaled(portion(food), 0.8 if n > 1 else 1), at=spots[n], visible=False,
                        moved_by_code=True, callback="portion"))

    foods = layout.add(Group("layer_food", at=(-400, -400)))
    for food in ("onion", "Gpepper", "beaf"):
        foods.add(Sprite(food, piece(food, "raw"), template=True))
    return layout


def particles():
    return [Emitter("particles/smoke07.plist", smoke_puff(), count=10, life=(1.6, 0.4), duration=0.6, speed=(60, 20),
                    angle=(90, 25), area=(120, 40), size=(80, 20), end_size=(160, 30),
                    colour=((255, 255, 255, 180), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))]


def jobs():
    rigs = [oil_rig(), noodle_rig(), bottle_rig()]
    fried = [picture_job(path, piece(food, "fried"), crop=False) for food, path in FRIED_PICTURES.items()]
    return screen().jobs() + sum((rig.jobs() for rig in rigs), []) + sum((e.jobs() for e in particles()), []) + fried
