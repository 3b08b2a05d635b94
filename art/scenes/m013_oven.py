"""Baking in the oven: a big friendly oven seen from the front, its door let down, and a dish of pasta gratin that
slides in onto the rack. The door swings shut, the dial on the panel is turned round to the hot side, the switch
blinks, and while the timer counts down the inside glows orange and the cheese melts and browns."""
import math
import random

from kit.brush import STEEL, TOMATO, WHITE, YOLK, at, box, centred, darker, flat, gleam, lighter, limb, line, oval
from kit.brush import clipped, puddle, shadow, solid
from kit.layout import Group, Label, Layout, SkeletonNode, Sprite
from kit.skeleton import Rig
from props.grounds import ground
from props.vessels import BAKING_DISH
from scenes import m008_vegetable_plate as m008

OVEN_AT = (600, 410)
OVEN_SIZE = (700, 600)
CAVITY = (330, 250, 540, 370)  # left, top, width, height on the screen
HINGE_Y = 628
DOOR_SIZE = (600, 390)
PLATE_AT = (600, 446)
PLATE_SIZE = (360, 210)
PLATE_BOX = (420, 270)  # the plate layer's box, so that it starts wholly below the screen
DIAL_AT = (780, 178)
SWITCH_AT = (892, 178)
TIME_AT = (440, 178)
ENAMEL = "#fff4e4"
TRIM = "#e8505b"
DISH_RED, DISH_CREAM = BAKING_DISH, "#fff3e0"
# The dish's top (rim and inside) and the front wall under it.
RIM_HEIGHT, WALL_HEIGHT, INSIDE_MARGIN = 150, 44, 18
SAUCE = "#d9452e"
CHEESE = {"half": "#ffd95a", "cook": "#f0a83a"}
# How the toppings game's layer is squashed when it is carried into the oven.
PASTA_SCALE = (0.6, 0.36)


def oven_body():
    """The oven's enamel body with its control panel, its dark inside and the rack; the door is a skeleton."""
    w, h = OVEN_SIZE
    left, top = -w / 2, -h / 2
    body = box(left, top, w, h, 48)
    panel = box(left + 24, top + 22, w - 48, 92, 26)
    cx, cy, cw, ch = CAVITY
    cavity = box(cx - OVEN_AT[0], cy - OVEN_AT[1], cw, ch, 26)
    rack_y = PLATE_AT[1] - OVEN_AT[1] + 70
    rack = limb(f"M{cx - OVEN_AT[0] + 20} {rack_y}H{cx - OVEN_AT[0] + cw - 20}", STEEL, 8)
    rack += "".join(line(f"M{x} {rack_y - 4}v8", darker(STEEL, 0.3), 3) for x in range(-240, 260, 40))
    coil = limb(f"M{cx - OVEN_AT[0] + 30} {cy - OVEN_AT[1] + 24}" + "q20 16 40 0t40 0t40 0t40 0t40 0t40 0t40 0t40 0"
                f"t40 0t40 0t40 0t40", "#8a4a3a", 6)
    feet = "".join(solid(box(x, h / 2 - 10, 60, 34, 12), darker(STEEL, 0.2), depth=3) for x in (left + 60, -left - 120))
    inside = solid(cavity, "#4a4258", coil + rack, depth=-14, edge=4)
    return centred(
        at(14, 20, shadow(body)) + feet + solid(body, ENAMEL, gleam(f"M{left + 30} {top + 140}v220", 10), depth=14)
        + solid(panel, TRIM, gleam(f"M{left + 50} {top + 38}h180", 6), depth=5) + inside,
        w + 40, h + 70)


def inside_glow():
    """The warm light that fills the inside once the oven is on."""
    _, _, cw, ch = CAVITY
    return centred(flat(box(-cw / 2, -ch / 2, cw, ch, 26), "#ff9a3c", 0.55)
                   + flat(oval(0, 20, cw * 0.4, ch * 0.38), "#ffd23f", 0.5), cw + 10, ch + 10)


def window_glow():
    """The door's window lit from inside: an orange shine over the glass."""
    return centred(flat(box(-220, -120, 440, 240, 30), "#ffb03c", 0.38)
                   + flat(oval(0, 0, 180, 90), "#ffe08a", 0.3), 450, 250)


def door():
    """The oven door, hinged at its foot: enamel round a big glass window, a chrome handle at the top."""
    w, h = DOOR_SIZE
    frame = box(-w / 2, -h, w, h, 30)
    glass = box(-220, -h + 70, 440, 240, 30)
    handle = solid(box(-180, -h + 20, 360, 30, 15), STEEL, gleam(f"M-160 {-h + 28}h120", 5), depth=4)
    pane = (f'<path d="{glass}" fill="#9fd8f0" fill-opacity="0.28"/>' + line(glass, darker(ENAMEL, 0.45), 5)
            + gleam(f"M-200 {-h + 100}l70 -20", 8) + line(f"M150 {-h + 270}l40 -30", WHITE, 6, 0.6))
    body = f'<path d="{frame}{glass}" fill="{ENAMEL}" fill-rule="evenodd"/>' + line(frame, darker(ENAMEL, 0.5), 4)
    return centred(body + pane + handle, w + 20, h + 20, (0.5, (h + 10) / (h + 20)))


def cover_rig():
    """The door: let down it lies folded under the opening ("aniOpened", where the layout starts it); it swings
    up to close and down to open."""
    rig = Rig("m013/cover")
    rig.bone("hinge", at=(0, 0))
    rig.slot("door", bone="hinge", drawing=door())
    rig.animation("aniOpened").scale("hinge", [(0, (1, -0.22)), (1, (1, -0.22))])
    close = rig.animation("aniClose")
    close.scale("hinge", [(0, (1, -0.22)), (0.25, (1, 0.5), "quad_in"), (0.4, (1, 1.04), "quad_out"),
                          (0.5, (1, 1))])
    opened = rig.animation("aniOpen")
    opened.scale("hinge", [(0, (1, 1)), (0.15, (1, 0.6), "quad_in"), (0.4, (1, -0.26), "quad_out"),
                           (0.5, (1, -0.22))])
    return rig


def oven_dish():
    """The red baking dish of the toppings game, seen on the rack from a little above: its rim and cream inside
    on top, its glazed front wall below, a handle at each end. The inside's middle is the picture's middle, where
    the photograph is centred and the toppings are carried to."""
    w, h = PLATE_SIZE[0] - 40, RIM_HEIGHT
    wall = box(-w / 2 + 4, -h / 2 + 20, w - 8, h - 20 + WALL_HEIGHT, 40)
    ears = "".join(at(side * (w / 2 + 8), 8, solid(box(-22, -16, 44, 36, 16), darker(DISH_RED, 0.1), depth=3))
                   for side in (-1, 1))
    rim = box(-w / 2, -h / 2, w, h, 44)
    front_shine = gleam(f"M{-w / 2 + 40:g} {h / 2 + WALL_HEIGHT * 0.45:g}h{w * 0.35:g}", 6)
    return centred(ears + at(8, 14, shadow(wall)) + solid(wall, darker(DISH_RED, 0.12), front_shine, depth=6)
                   + solid(rim, DISH_RED, gleam(f"M{-w / 2 + 36:g} {-h / 2 + 8:g}h{w * .3:g}", 5), depth=4)
                   + solid(_inside(6), DISH_CREAM, depth=-6, edge=3),
                   PLATE_SIZE[0] + 40, RIM_HEIGHT + 2 * WALL_HEIGHT + 40)


def _inside(inset=0):
    w, h = PLATE_SIZE[0] - 40 - 2 * INSIDE_MARGIN - 2 * inset, RIM_HEIGHT - 2 * INSIDE_MARGIN - 2 * inset
    return box(-w / 2, -h / 2, w, h, 30 - inset)


def gratin(state):
    """What the dish holds: "raw" is the toppings game's spaghetti in tomato sauce under fresh cheese shreds, "half"
    has the cheese melting over it in a yellow blanket, "cook" is golden brown with toasted spots and a crisp edge.
    All three are the same size, so each covers the one before."""
    fill = _inside(10)
    w, h = PLATE_SIZE[0] - 40 - 2 * INSIDE_MARGIN - 20, RIM_HEIGHT - 2 * INSIDE_MARGIN - 20
    rng = random.Random(13)
    # The spaghetti is squashed as the toppings game's layer is when it is carried in.
    pasta = flat(fill, SAUCE) + at(0, 0, m008.pasta(), scale=PASTA_SCALE[0], sy=PASTA_SCALE[1])
    bits = ""
    for _ in range(34):
        x, y = rng.uniform(-w / 2 + 14, w / 2 - 14), rng.uniform(-h / 2 + 10, h / 2 - 10)
        if state == "raw":
            bits += at(x, y, limb("M-7 0q7 -4 14 0", "#ffe36a", 3), turn=rng.uniform(0, 180))
        elif state == "half":
            bits += flat(oval(x, y, rng.uniform(6, 12), rng.uniform(3, 6)), lighter(CHEESE["half"], 0.35), 0.8)
        else:
            bits += flat(oval(x, y, rng.uniform(5, 11), rng.uniform(3, 6)), "#b5651d", 0.75)
            bits += flat(oval(x + 3, y - 2, 3), "#7a3f12", 0.6)
    if state == "raw":
        return centred(clipped(fill, pasta + bits) + line(fill, darker(SAUCE, 0.3), 3), w + 40, h + 40)
    blanket = puddle(w / 2 - 8, h / 2 - 4, 5 if state == "half" else 9, 0.12)
    crust = line(fill, "#c87a2a", 8, 0.8) if state == "cook" else ""
    melted = solid(blanket, CHEESE[state], flat(oval(-w * 0.14, -h * 0.16, w * 0.26, h * 0.18), lighter(
        CHEESE[state], 0.4), 0.7) + bits, depth=3, edge=3)
    return centred(clipped(fill, pasta + melted + crust) + line(fill, darker(SAUCE, 0.3), 3), w + 40, h + 40)


def dial_picture():
    """The oven dial: a big round knob with a grip bar and a pointer, easy to turn with a finger."""
    pointer = solid("M-7 -44L7 -44L0 -30Z", TOMATO, depth=0, edge=2)
    return centred(at(4, 6, shadow(oval(0, 0, 48))) + solid(oval(0, 0, 48), WHITE, depth=5)
                   + solid(box(-12, -40, 24, 80, 12), STEEL, gleam("M-4 -30v30", 4), depth=3) + pointer, 120, 120)


def dial_marks():
    """The dial's scale: a cool blue arc to the hot red window where the switch wakes up."""
    r = 62
    marks = ""
    for deg in range(0, 300, 20):
        a = math.radians(deg - 90)
        colour = "#ff5a3a" if 190 < deg < 290 else "#7cc4ff"
        marks += flat(oval(r * math.cos(a), r * math.sin(a), 5), colour)
    return centred(marks, 150, 150)


def switch_picture(lit):
    """The oven's start switch: a round button with a flame, glowing yellow when it blinks."""
    glow = flat(oval(0, 0, 58), YOLK, 0.5) if lit else ""
    flame = solid("M0 -22q20 18 8 34q-8 8 -16 0q-12 -16 8 -34Z", "#ff7a3a" if lit else YOLK,
                  flat("M0 -4q7 9 2 16q-5 3 -7 -3Z", WHITE), depth=2, edge=3)
    return centred(glow + at(3, 6, shadow(oval(0, 0, 42))) + solid(oval(0, 0, 42), YOLK if lit else "#5ab04a",
                                                                  gleam("M-26 -12q8 -16 24 -18", 6), depth=5)
                   + flame, 130, 130)


def turn_tip():
    """The clockwise arrow round the dial while it is held."""
    r = 70
    arc = limb(f"M{-r} 0A{r} {r} 0 0 1 {r * math.cos(math.radians(-30)):.0f} {r * math.sin(math.radians(-30)):.0f}",
               YOLK, 10)
    head = solid(f"M{r * 0.86 - 6:.0f} {-r * 0.5 - 22:.0f}l26 12l-18 20Z", YOLK, depth=0, edge=3)
    return centred(arc + head, 2 * r + 60, 2 * r + 60)


def timer_screen():
    return centred(solid(box(-80, -32, 160, 64, 18), "#3a3050", gleam("M-66 -20h40", 4), depth=3), 180, 80)


def screen():
    layout = Layout("m013")
    layout.add(Sprite("ground", ground("pasta"), at=(681.5, 384), crop=False))
    layout.add(Sprite("oven", oven_body(), at=OVEN_AT))
    layout.add(Sprite("light01", inside_glow(), at=(CAVITY[0] + CAVITY[2] / 2, CAVITY[1] + CAVITY[3] / 2)))
    plate_layer = layout.add(Group("plateLayer", at=(PLATE_AT[0], PLATE_AT[1] - PLATE_BOX[1]), size=PLATE_BOX,
                                   moved_by_code=True))
    dish = oven_dish()
    # Uncropped, the picture lies evenly round the plate layer's origin, which the photograph is taken about.
    plate = plate_layer.add(Sprite("plate", dish, at=(0, PLATE_BOX[1]), crop=False))
    middle = (dish.width / 2, dish.height / 2)
    for state in ("raw", "half", "cook"):
        plate.add(Sprite(f"pasta05_{state}", gratin(state), at=middle))
    layout.add(SkeletonNode("cover", "game/skeleton/m013/cover.json", at=(OVEN_AT[0], HINGE_Y), animation="aniOpened"))
    layout.add(Sprite("light02", window_glow(), at=(OVEN_AT[0], HINGE_Y - DOOR_SIZE[1] + 190)))

    layout.add(Sprite("timer", timer_screen(), at=TIME_AT))
    layout.add(Label("time", "00:05", at=TIME_AT, size=40, colour=(255, 224, 120)))
    layout.add(Sprite("marks", dial_marks(), at=DIAL_AT))
    layout.add(Sprite("turn", dial_picture(), at=DIAL_AT, callback="turn"))
    layout.add(Sprite("tip", turn_tip(), at=DIAL_AT, visible=False))
    switch = layout.add(Group("layer_switch", at=SWITCH_AT))
    switch.add(Sprite("switch", switch_picture(False), callback="switch"))
    switch.add(Sprite("ovenSwitch_blink", switch_picture(True), callback="switch", visible=False))
    return layout


def jobs():
    return screen().jobs() + cover_rig().jobs()
