"""Deep-frying: a pot of golden oil on the burner with its red switch; the floured pork chop, fish fillet or drumstick
that drops in, bubbles round it and browns in four pictures; the tongs that lift it out and the oil paper on a plate
where it drains. Half way the whole screen slides 300 to the left, so the paper and the tongs wait on the right."""
import math
import random

from kit.brush import (
    STEEL,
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
    limb,
    line,
    oval,
    put,
    scaled,
    shadow,
    sheen,
    solid,
    unique_id,
)
from kit.layout import Button, Group, Layout, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.shapes import Fixture, ShapeFile, ring
from kit.skeleton import Rig
from props.grounds import ground
from props.meats import chicken, fried_fish, pork
from props.particles import dot, smoke01, sparkle
from props.tools import FLAME, FLAME_CORE, stove_button
from props.vessels import OIL, basket_mesh, deep_oil, frying_bubble, kitchen_paper, oval_plate

# A 4:3 screen shows x 170 to 1193: before the slide and after it (300 to the left) the pot, the paper, the tongs and
# the switch stay inside it.
POT_AT = (805, 460)  # after the slide it stands at x 505
POT_RADIUS = 270
OIL_RADIUS = 232  # the oil's edge: the food's ring of the pot's body lies just inside it
PAPER_AT = (1290, 570)  # after the slide at x 990
TONGS_AT = (1100, 14)  # the hand's place on the tongs; after the slide at x 800, above the paper
BUTTON_AT = (1068, 705)  # the stove's switch, beside the burner
# The foods at the size the plate shows them on.
FOOD_SCALE = {"pork": 1.0, "fish": 0.85, "drumstick": 1.0}
TONGS_SCALE = 0.85
STATES = ("floured", "light_fried", "fried", "burnt_fried")
HOT_OIL = "#f2b630"


def foods():
    """Each dish's four pictures, raw to burnt, at the size that fits the pot."""
    return {
        "pork": [scaled(pork(state), FOOD_SCALE["pork"]) for state in STATES],
        "fish": [scaled(fried_fish(state), FOOD_SCALE["fish"]) for state in STATES],
        "drumstick": [scaled(chicken(state), FOOD_SCALE["drumstick"]) for state in STATES],
    }


WALL = POT_RADIUS - 18  # the lip's inner edge: between it and the oil the pot's inner wall goes down
BASKET_RADIUS = OIL_RADIUS - 14
BASKET_HANDLE = 225  # degrees: the basket's handle leaves the pot towards the upper left


def oil_surface():
    """The hot oil seen from above, with the fryer's wire basket in it."""
    return deep_oil(OIL_RADIUS + 6, HOT_OIL, shine=False) + basket_mesh(BASKET_RADIUS, HOT_OIL)


def pot_body():
    """The fryer from above, its two handles, the steel pot and the basket in its oil: what lies under the food."""
    r = POT_RADIUS
    handles = "".join(
        at(side * (r + 20), 0, solid(box(-34, -22, 68, 44, 20), "#4a5262", gleam("M-20 -10h26", 4), depth=4))
        for side in (-1, 1)
    )
    oil = oil_surface() + flat(oval(0, 0, OIL_RADIUS + 6), HOT_OIL, 0.3)
    return centred(
        handles
        + at(12, 18, shadow(oval(0, 0, r)))
        + solid(oval(0, 0, r), "#8a96a8", depth=10)
        + oil
        + line(oval(0, 0, OIL_RADIUS + 6), darker(HOT_OIL, 0.5), 3),
        2 * r + 140,
        2 * r + 60,
    )


def basket_handle():
    """The basket's handle: two steel wires from its ring over the pot's lip to a dark grip outside."""
    r = POT_RADIUS
    wires = "".join(limb(f"M{BASKET_RADIUS - 6} {y}L{r + 44} {y * 0.4:.0f}", STEEL, 8) for y in (-26, 26))
    grip = solid(box(r + 30, -24, 130, 48, 24), "#4a5262", gleam(f"M{r + 52} -10h70", 5), depth=5)
    return at(0, 0, at(10, 14, shadow(box(r + 30, -24, 130, 48, 24))) + wires + grip, turn=BASKET_HANDLE)


def rim():
    """The pot's lip and its inner wall going down to the oil, a hollow ring drawn over the food so that it lies in
    the oil, and the basket's handle over the lip."""
    r = POT_RADIUS
    oil_edge = oval(0, 0, OIL_RADIUS + 6)
    lip = f'<path d="{oval(0, 0, r)}{oval(0, 0, WALL)}" fill="#a3aebe" fill-rule="evenodd"/>'
    # The wall is in shade on the side the light comes from and lit on the far side.
    band = f"{oval(0, 0, WALL)}{oil_edge}"
    clip = unique_id("c", band)
    wall = (f'<clipPath id="{clip}"><path d="{band}" clip-rule="evenodd"/></clipPath><g clip-path="url(#{clip})">'
            + flat(oval(0, 0, WALL), darker(STEEL, 0.42)) + flat(oval(10, 14, WALL - 2), STEEL) + "</g>")
    side = 2 * (r + 180)
    return centred(
        lip
        + wall
        + line(oval(0, 0, r), darker("#8a96a8", 0.48), 4)
        + line(oval(0, 0, WALL), darker(STEEL, 0.3), 3)
        + line(oil_edge, darker(HOT_OIL, 0.5), 3)
        + gleam(f"M{-r * .86:.0f} {-r * .32:.0f}q{r * .2:.0f} {-r * .5:.0f} {r * .62:.0f} {-r * .58:.0f}", 8)
        + basket_handle(),
        side,
        side,
    )


def oil_sheen():
    """A thin golden film over whatever lies in the oil, with the light it mirrors: the food is in it, not on it."""
    return centred(
        flat(oval(0, 0, OIL_RADIUS + 6), HOT_OIL, 0.18) + sheen(OIL_RADIUS, OIL_RADIUS, 9),
        2 * OIL_RADIUS + 30,
        2 * OIL_RADIUS + 30,
    )


def bubble(size):
    return frying_bubble(size, HOT_OIL)


def bubble_keys(start, cycle=0.8, grows=0.48, pops=0.08):
    """One bubble's tint and scale keys over the boiling cycle: it appears at `start`, grows and pops, the window
    wrapping round the cycle's end so that the loop has no seam."""
    def state(t):
        age = (t - start) % cycle
        if age < pops:
            return age / pops * 255, 0.4 + 0.8 * age / grows
        if age < grows:
            return 255 - 25 * (age - pops) / (grows - pops), 0.4 + 0.8 * age / grows
        if age < grows + pops:
            k = (age - grows) / pops
            return 230 * (1 - k), 1.2 + 0.3 * k
        return 0, 0.4

    moments = sorted({0, cycle} | {round((start + d) % cycle, 3) for d in (0, pops, grows, grows + pops)})
    tints, scales = [], []
    for t in moments:
        alpha, size = state(t - 1e-6 if t == cycle else t)
        if t == cycle:
            alpha, size = state(0)
        tints.append((t, (255, 255, 255, round(alpha))))
        scales.append((t, round(size, 3)))
    return tints, scales


def flame_ring():
    """The gas burning round the pot's foot: blue tongues that tell the pot is hot."""
    tongue = solid("M0 -22q16 14 0 44q-16 -30 0 -44Z", FLAME, flat("M0 -6q7 8 0 20q-7 -12 0 -20Z", FLAME_CORE),
                   depth=2, edge=2)
    r = POT_RADIUS + 12
    tongues = "".join(at(r * math.cos(math.radians(a)), r * math.sin(math.radians(a)), tongue, turn=a + 90)
                      for a in range(0, 360, 18))
    return centred(tongues, 2 * r + 80, 2 * r + 80)


def heat_wave():
    """Wavy lines of heat rising from the oil."""
    return centred("".join(line(f"M{x} 40q-14 -20 0 -40q14 -20 0 -40", WHITE, 6, 0.7) for x in (-30, 0, 30)),
                   110, 110)


def pot_oil_rig():
    """The pot's rim over the food, the oil's film, and, once boiling, bubbles, heat waves and the flames."""
    rig = Rig("m004/pot_oil")
    rig.bone("pot", at=(0, 0))
    rig.slot("flames", bone="pot", drawing=flame_ring(), colour=(255, 255, 255, 0))
    rig.slot("sheen", bone="pot", drawing=oil_sheen())
    rng = random.Random(7)
    boil = rig.animation("aniBoil")
    boil.tint("flames", [(0, (255, 255, 255, 255)), (0.4, (230, 240, 255, 200)), (0.8, (255, 255, 255, 255))])
    # Most bubbles rise in a ring round the food, which fries in the middle; a few further out.
    spots = [(360 * i / 16 + rng.uniform(-8, 8), rng.uniform(0.9, 1.1), (165, 108)) for i in range(16)]
    spots += [(rng.uniform(0, 360), rng.uniform(0.55, 0.85), (OIL_RADIUS, OIL_RADIUS)) for _ in range(8)]
    for i, (angle, k, (rx, ry)) in enumerate(spots):
        x, y = k * rx * math.cos(math.radians(angle)), k * ry * math.sin(math.radians(angle))
        name = f"bubble{i:02d}"
        rig.bone(name, parent="pot", at=(x, y))
        rig.slot(name, bone=name, drawing=bubble(rng.uniform(5, 11)), colour=(255, 255, 255, 0))
        # Each bubble swells for most of the 0.8 s cycle and pops, each at its own moment, so that at any moment
        # most of them are seen.
        tints, scales = bubble_keys(i * 0.8 / len(spots))
        boil.tint(name, tints)
        boil.scale(name, scales)
    rig.slot("rim", bone="pot", drawing=rim())
    for i, (x, y) in enumerate(((-60, -OIL_RADIUS - 30), (40, -OIL_RADIUS - 50))):
        name = f"heat{i}"
        rig.bone(name, parent="pot", at=(x, y))
        rig.slot(name, bone=name, drawing=heat_wave(), colour=(255, 255, 255, 0))
        boil.tint(name, [(0, (255, 255, 255, 0)), (0.2 + i * 0.2, (255, 255, 255, 200)), (0.8, (255, 255, 255, 0))])
        boil.move(name, [(0, (0, 10)), (0.8, (0, -24))])
    return rig


def burner():
    """The stove's burner under the pot: a dark round plate with the iron grate's four arms."""
    r = POT_RADIUS + 20
    arms = "".join(at(0, 0, solid(box(r * 0.55, -10, r * 0.42, 20, 8), "#5a6272", depth=2, edge=3), turn=a)
                   for a in (45, 135, 225, 315))
    return centred(at(10, 16, shadow(oval(0, 0, r))) + solid(oval(0, 0, r), "#3d4452", depth=8) + arms,
                   2 * r + 40, 2 * r + 40)


def big_tongs():
    """Kitchen tongs, tips down, about 145 x 380: a steel spring loop at the top, two arms with red grips, and wide
    toothed tips that hold the food."""
    arm = limb("M-10 -170Q-14 20 -46 168", STEEL, 20) + at(0, 0, line("M-7 -160Q-10 10 -38 150", WHITE, 5, 0.6))
    grip = solid("M-22 -120L-2 -120L-6 -20L-30 -20Z", TOMATO, gleam("M-16 -108v70", 4), depth=3)
    tip = solid("M-70 150Q-66 200 -30 206Q-20 180 -22 150Z", STEEL,
                "".join(line(f"M{x} 160v40", darker(STEEL, 0.3), 3) for x in (-60, -48, -36)), depth=3)
    side = arm + grip + tip
    loop = solid(oval(0, -190, 30, 26), STEEL, flat(oval(0, -190, 16, 12), "#f4f8fb"), depth=3)
    return scaled(centred(at(8, 10, shadow(oval(0, 170, 60, 20))) + loop + side + at(0, 0, side, flip=True), 170, 450),
                  TONGS_SCALE)


def tongs_group():
    """The tongs: the picture hangs from the hand's place; the grip test lies at the tips; the food sits there."""
    group = Group("jiazi", at=TONGS_AT, moved_by_code=True)
    picture = big_tongs()
    group.add(Sprite("tong_01", picture, at=(0, picture.height / 2 - 6)))
    group.add(Group("trigger_layer", at=(-44, picture.height - 90), size=(88, 80)))
    group.add(Sprite("meatPos", dot(), at=(0, picture.height - 40), visible=False))
    group.add(Sprite("meatPos2", dot(), at=(20, picture.height - 40), visible=False))
    return group


def paper_group():
    """The plate with the oil paper where the fried food drains; the drop test covers the paper's middle."""
    group = Group("plateLayer", at=PAPER_AT)
    group.add(Sprite("plate", oval_plate(380, 290)))
    paper = kitchen_paper(300, 210)
    sheet = group.add(Sprite("oilpaper", paper, at=(0, -6)))
    sheet.add(Group("touchLayer", at=(40, 35), size=(paper.width - 80, paper.height - 70)))
    return group


def screen():
    layout = Layout("m004")
    layout.add(Sprite("ground", ground("steak"), at=(681.5 + 300, 384), crop=False))
    layout.add(Sprite("burner", burner(), at=POT_AT))
    layout.add(Sprite("a001_pot", pot_body(), at=POT_AT))
    # The food layers wait in the pot; the code puts the dish's layer where the oil is and moves it from there.
    drop = []
    for name, pictures in foods().items():
        food = layout.add(Group(f"{name}Layer", at=POT_AT, moved_by_code=True))
        for i, picture in enumerate(pictures):
            food.add(Sprite(f"{name}_{i + 1:02d}", picture))
        drop.append(food)
    layout.add(SkeletonNode("a005_pot_oil", "game/skeleton/m004/pot_oil.json", at=POT_AT, animation=""))
    layout.add(Button("Button_off", stove_button(on=False), at=BUTTON_AT, user_data="off"))
    layout.add(Button("Button_on", stove_button(on=True), at=BUTTON_AT, user_data="on", visible=False))
    layout.add(paper_group())
    layout.add(tongs_group())
    # The food is lifted over the pot, then plunges in and bobs up a little smaller.
    layout.animation("meatIn", 0, 36)
    for food in drop:
        food.key(0, scale=1, rotation=0)
        food.key(12, scale=1.18, rotation=-8, ease="quad_out")
        food.key(30, scale=0.8, rotation=6, ease="quad_in")
        food.key(36, scale=0.86, rotation=0, ease="sine_in_out")
    return layout


def octagon(rx, ry, turn=22.5):
    """Eight corners round an oval, y up: the outline a food body bounces with."""
    return [(rx * math.cos(math.radians(turn + 45 * i)), ry * math.sin(math.radians(turn + 45 * i))) for i in range(8)]


def shape_files():
    """The pot's hollow ring and each food's body, sized as the pictures are drawn."""
    pictures = foods()
    food = dict(density=1.0, friction=0.3, restitution=0.45)
    return [
        ShapeFile("game/box2d/pot_oil.plist").body(
            "pot_oil", rim(), [Fixture(polygons=ring(OIL_RADIUS + 50, OIL_RADIUS - 4, segments=24), restitution=0.3)]),
        ShapeFile("game/box2d/flour_pork.plist").body(
            "pork_flour", pictures["pork"][0], [Fixture(polygons=[octagon(150, 95)], **food)]),
        ShapeFile("game/box2d/fish_flour.plist").body(
            "fish_flour", pictures["fish"][0], [Fixture(polygons=[octagon(140, 50)], **food)]),
        ShapeFile("game/box2d/drumstick.plist").body(
            "drumstick_05", pictures["drumstick"][0], [Fixture(polygons=[octagon(100, 56)], **food)]),
    ]


def particles():
    spit = centred(solid(oval(0, 0, 7), lighter(OIL, 0.4), depth=1, edge=2), 20, 20)
    return [
        Emitter("particles/oil.plist", spit, count=26, life=(0.5, 0.15), duration=0.25, speed=(300, 90),
                angle=(90, 180), gravity=(0, -500), size=(22, 8), end_size=(8, 3),
                colour=((255, 240, 180, 255), (0, 0, 0, 0)), end_colour=((255, 200, 90, 0), (0, 0, 0, 0))),
        smoke01(),
        Emitter("particles/correct02.plist", sparkle(YOLK), count=22, life=(0.7, 0.2), duration=0.3, speed=(240, 60),
                angle=(90, 180), size=(40, 12), end_size=(10, 4),
                colour=((255, 240, 140, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))),
    ]


def jobs():
    out = screen().jobs() + pot_oil_rig().jobs()
    for shapes in shape_files():
        out += shapes.jobs()
    for emitter in particles():
        out += emitter.jobs()
    return out
