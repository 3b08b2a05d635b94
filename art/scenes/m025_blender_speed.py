"""Blender speed: a big blender stands on the cloth, its glass jar waiting; three lights on its base show how fast it
whirls. Ice, milk, sugar, cream and chocolate or strawberries come in from the right one by one, and each tapped in
while the blender stands still fills the jar a little higher; tapped in while it whirls, it splashes juice about."""
from kit.brush import LEAF, TOMATO, WHITE, YOLK, at, box, centred, flat, gleam, lighter, line, oval, shadow, solid
from kit.layout import Group, Layout, Sprite
from props import drinks, fruit, grains, meats
from props.grounds import ground

BLENDER_AT = (560, 440)
BLENDER_BELOW = (560, 1200)  # below the screen, before "begin"
FOOD_WAITS = (1700, 384)  # the game puts the ingredients beyond the right edge
JAR_TOP, JAR_BOTTOM = -230, 90  # the jar's inside, from the blender's middle, y down
JAR_HALF_TOP, JAR_HALF_BOTTOM = 120, 96
COUNTER_TOP = 640  # the counter's top edge, just above the blender's feet
CHOCOLATE, STRAWBERRY, MILK = "#8a4a32", "#ff7a98", "#fff8ee"


def jar():
    """The empty glass jar with its lid and handle."""
    shape = f"M{-JAR_HALF_TOP} {JAR_TOP}H{JAR_HALF_TOP}L{JAR_HALF_BOTTOM} {JAR_BOTTOM}H{-JAR_HALF_BOTTOM}Z"
    glass = flat(shape, "#e8f8ff", 0.5) + "".join(line(f"M{-JAR_HALF_TOP + 6} {y}h18", "#7fb8d6", 4)
                                                   for y in range(-170, 80, 60)) + line(shape, "#7fb8d6", 6)
    handle = line(f"M{JAR_HALF_TOP} -180Q210 -170 200 -60Q196 20 {JAR_HALF_BOTTOM + 4} 50", "#bfe4f2", 18)
    lid = solid(box(-134, JAR_TOP - 44, 268, 48, 20), TOMATO, gleam(f"M-110 {JAR_TOP - 30}h140", 5), depth=5)
    return centred(handle + glass + lid, 480, 420, (0.5, (JAR_TOP - 60) / -420 + 0))


def glass_front():
    return centred(gleam(f"M{-JAR_HALF_TOP + 26} {JAR_TOP + 30}L{-JAR_HALF_BOTTOM + 24} {JAR_BOTTOM - 20}", 10), 300,
                   360, (0.5, (JAR_TOP - 10) / -360))


def fill(level, colour, bits=""):
    """The jar's content up to `level` (0 to 1) of its height, in `colour`, with `bits` drawn on top."""
    top = JAR_BOTTOM - (JAR_BOTTOM - JAR_TOP - 10) * level
    half = JAR_HALF_BOTTOM + (JAR_HALF_TOP - JAR_HALF_BOTTOM) * (JAR_BOTTOM - top) / (JAR_BOTTOM - JAR_TOP)
    body = solid(f"M{-half + 6:.0f} {top:.0f}H{half - 6:.0f}L{JAR_HALF_BOTTOM - 6} {JAR_BOTTOM - 4}H"
                 f"{-JAR_HALF_BOTTOM + 6}Z", colour, flat(oval(0, top, half - 8, 10), lighter(colour, 0.3)) + bits,
                 depth=6, edge=3)
    return centred(body, 300, 360, (0.5, (JAR_TOP - 10) / -360))


def fills():
    """level_01 is the jar's bottom with its blades; then ice, milk, sugar, cream, and chocolate or strawberry."""
    blades = solid("M-60 70Q0 54 60 70Q0 86 -60 70Z", "#cfdbe6", flat(oval(0, 70, 10), "#8a9aaa"), depth=2, edge=3)
    ice = "".join(at(x, y, drinks.ice_cube(40, turn)) for x, y, turn in ((-44, 50, 10), (10, 44, -14), (52, 54, 20)))
    return [
        centred(blades, 300, 360, (0.5, (JAR_TOP - 10) / -360)),
        fill(0.16, "#dff4ff", ice),
        fill(0.3, MILK),
        fill(0.42, "#fff2dc", "".join(flat(oval(x, y, 3), WHITE) for x, y in ((-30, 40), (20, 30), (40, 50)))),
        fill(0.56, "#f8e4cc"),
        fill(0.7, "#b0704a"),
        fill(0.84, CHOCOLATE, flat(oval(-20, -130, 8, 5), lighter(CHOCOLATE, 0.3))),
        fill(0.84, STRAWBERRY, flat(oval(30, -120, 10, 6), "#ffb0c0")),
    ]


def base():
    """The motor: a round-shouldered white base."""
    return centred(solid("M-150 0H150L166 150Q0 170 -166 150Z", "#f4f8fb", gleam("M-120 20h200", 6), depth=10)
                   + at(10, 160, shadow(oval(0, 0, 170, 18))), 380, 200, (0.5, 0.1))


def button():
    return centred(solid(oval(0, 0, 34), LEAF, gleam("M-18 -10q6 -12 18 -14", 5), depth=4)
                   + flat("M-6 -14V4M-16 -8A16 16 0 1 0 16 -8", WHITE, 0) + line("M0 -16V-2", WHITE, 5)
                   + line("M-13 -9A16 16 0 1 0 13 -9", WHITE, 5), 90, 90)


def speed_light(n):
    """Speed n: its lamp on the base (a grey stop sign for 0, one and two whirl marks in yellow and red); a running
    speed also whirls the jar's content round and shakes the blender, drawn over the whole blender from its middle."""
    colour = ("#9ab0c0", YOLK, "#ff6a4a")[n]
    mark = (line("M-10 0H10", WHITE, 5) if n == 0 else "".join(
        line(f"M{-12 + 10 * k} -8Q{-4 + 10 * k} 0 {-12 + 10 * k} 8", WHITE, 4) for k in range(n + 1)))
    lamp = at(-80 + 60 * n, JAR_BOTTOM + 70, solid(box(-26, -18, 52, 36, 12), colour, mark, depth=3, edge=3))
    whirl = ""
    if n:
        whirl = "".join(line(f"M{-70 + 10 * k} {20 - 40 * k}Q0 {50 - 40 * k} {70 - 10 * k} {20 - 40 * k}", WHITE, 5,
                             0.7) for k in range(n + 1))
        whirl += "".join(line(f"M{side * (150 + 16 * k)} {-120 + 40 * k}l{side * 18} -10", colour, 5)
                         for side in (-1, 1) for k in range(n + 1))
    return centred(whirl + lamp, 480, 700, (0.5, 0.6))


def milk():
    """A small milk bottle with a blue cap."""
    return centred(solid("M-22 -40H22V-24Q40 -10 40 10V56Q40 66 30 66H-30Q-40 66 -40 56V10Q-40 -10 -22 -24Z", MILK,
                         flat("M-40 10H40V34H-40Z", "#4aa8f0") + gleam("M-28 40V58", 5), depth=5)
                   + solid(box(-24, -56, 48, 18, 6), "#4aa8f0", depth=2, edge=3), 110, 150)


def sugar():
    cube = solid(box(-18, -18, 36, 36, 6), WHITE, flat(box(-18, -18, 36, 8, 4), "#eef4ff"), depth=3, edge=3)
    return centred(at(-22, 10, cube) + at(20, 14, cube) + at(0, -18, cube), 120, 110)


def splash():
    return centred(solid("M0 -40Q24 -40 30 -14Q52 -6 40 16Q30 40 0 36Q-34 42 -40 14Q-52 -10 -26 -30Q-16 -40 0 -40Z",
                         STRAWBERRY, gleam("M-20 -18q10 -10 24 -10", 5), depth=2, edge=2.5), 120, 100)


def screen():
    layout = Layout("m025")
    layout.add(Sprite("ground", ground("drink"), at=(681.5, 384), crop=False))
    # The blender stands on the juice bar's counter, a bowl of fruit and a bottle of juice beside it.
    layout.add(Sprite("bar_garland", drinks.garland(), at=(-drinks.BAR_MARGIN, -10)))
    layout.add(Sprite("bar_counter", drinks.counter(), at=(-drinks.BAR_MARGIN, COUNTER_TOP)))
    layout.add(Sprite("bar_fruit", drinks.fruit_bowl(), at=(320, COUNTER_TOP + 40), scale=0.8))
    layout.add(Sprite("bar_bottle", drinks.juice_bottle(), at=(880, COUNTER_TOP + 60), scale=0.85))
    blender = layout.add(Group("blender02Layer", at=BLENDER_BELOW))
    blender.add(Sprite("blender_base", base(), at=(0, JAR_BOTTOM + 4)))
    blender.add(Sprite("blender_cup_02", jar()))
    levels = blender.add(Group("levelLayer"))
    for n, drawing in enumerate(fills(), start=1):
        levels.add(Sprite(f"level_{n:02d}", drawing))
    blender.add(Sprite("glass_front", glass_front()))
    lights = blender.add(Group("blenderlevelLayer"))
    for n in range(3):
        lights.add(Sprite(f"blender_level_{n + 1:02d}", speed_light(n)))
    blender.add(Sprite("Button", button(), at=(110, JAR_BOTTOM + 70)))
    foods = layout.add(Group("foodLayer"))
    pictures = [centred(at(0, 0, drinks.ice_cube(70, 12) + at(30, 20, drinks.ice_cube(50, -18))), 140, 130),
                milk(), sugar(), grains.cream("swirl"), meats.chocolate("bar"), fruit.strawberry()]
    for n, drawing in enumerate(pictures, start=1):
        foods.add(Sprite(f"food_{n:02d}", drawing, at=FOOD_WAITS))
    splashes = layout.add(Group("screenLayer", size=(1363, 768)))
    splashes.add(Sprite("dot_01", splash(), at=(-200, -200)))
    layout.animation("begin", 0, 36)
    blender.key(0, at=BLENDER_BELOW, ease="quad_out").key(28, at=(BLENDER_AT[0], BLENDER_AT[1] - 16), ease="sine_in_out")
    blender.key(36, at=BLENDER_AT)
    return layout


def jobs():
    return screen().jobs()
