"""Choosing the salad: a big glass bowl on the green tiles with three soft rings in it, and a wooden tray at the right
edge holding three ingredients on little plates (cucumber, carrot, tomato, peppers, onion, or fruit for the fruit
salads). Each ingredient dragged into a ring lies there, filling it; the round swap button turns the tray."""
import math

from kit.brush import at, centred, flat, oval, put
from kit.layout import Group, Layout, Sprite
from props import fruit as f, vegetables as v, vessels as vs
from props.grounds import ground
from props.particles import dot

BOWL_AT = (540, 360)
BOWL_RX, BOWL_RY = 330, 140  # the rim's half-sizes
TRAY_Y = 384
TRAY_SIZE = (230, 560)
CELL_ROWS = (-186, 0, 186)
CELL_RADIUS = 78
EXCHANGE_Y = 700
# The three rings in the bowl, from its middle; none reaches the tray on a 4:3 screen.
PLACE_SPOTS = ((-190, -4), (0, 36), (190, -4))
PLACE_SIZE = 200
# An ingredient's longer side on its plate: the long thin ones a little longer, so that they look as big.
ON_BOARD = (165, 165, 135, 135, 135, 135, 140, 140, 165, 130)
# What an ingredient fills of its ring in the bowl: the ring's inside, less a little for the outline.
IN_RING = (PLACE_SIZE - 8, PLACE_SIZE * 0.8 - 10)

# By index, as the tossing step knows them.
INGREDIENTS = (
    lambda: v.cucumber("whole"),
    lambda: v.carrot("whole"),
    lambda: v.tomato("whole"),
    lambda: v.pepper("red"),
    lambda: v.pepper("green"),
    lambda: v.onion("whole"),
    lambda: f.pineapple("whole"),
    lambda: f.mango("whole"),
    lambda: f.banana("whole"),
    lambda: f.orange("whole"),
)


# Long thin ingredients lie aslant, so that they fill a round plate and a ring as the round ones do.
LONG, ASLANT = 2.2, -24


def fit(drawing, size):
    """The drawing scaled so that its longer side is `size`, anchored at its middle; a long thin one aslant."""
    k = size / max(drawing.width, drawing.height)
    w, h = drawing.width * k, drawing.height * k
    ax, ay = drawing.anchor
    if drawing.width > LONG * drawing.height:
        turn = math.radians(ASLANT)
        box_w = w * abs(math.cos(turn)) + h * abs(math.sin(turn))
        box_h = w * abs(math.sin(turn)) + h * abs(math.cos(turn))
        return centred(at(0, 0, put(drawing, (ax - 0.5) * w, (ay - 0.5) * h, scale=k), turn=ASLANT), box_w, box_h)
    return centred(put(drawing, (ax - 0.5) * w, (ay - 0.5) * h, scale=k), w, h)


def place_ring():
    """Where an ingredient goes: a soft ring of dashes on the bottom of the bowl."""
    r = PLACE_SIZE / 2 - 14
    dashes = (f'<ellipse cx="0" cy="0" rx="{r}" ry="{r * .7:.0f}" fill="none" stroke="#6cc3d6" stroke-width="6" '
              'stroke-dasharray="18 14" stroke-linecap="round" opacity="0.9"/>')
    return centred(flat(oval(0, 0, r, r * 0.7), "#ffffff", 0.45) + dashes, PLACE_SIZE, PLACE_SIZE * 0.8)


def cell_plate():
    return vs.plate(CELL_RADIUS)


def food_modes(layout):
    """Hidden patterns: "foodMode" is a cell's plate with each ingredient where it lies on it; "wareMode" a ring with
    each ingredient where it lies in the bowl."""
    plate = cell_plate()
    ring = place_ring()
    board = layout.add(Sprite("foodMode", plate, at=(-400, -400), visible=False))
    bowl = layout.add(Sprite("wareMode", ring, at=(-400, -400), visible=False))
    cx, cy = plate.width * plate.anchor[0], plate.height * plate.anchor[1]
    rx, ry = ring.width * ring.anchor[0], ring.height * ring.anchor[1]
    for index, drawing in enumerate(INGREDIENTS):
        picture = f"game/m034/food_{index:02d}.png"
        food = fit(drawing(), ON_BOARD[index])
        board.add(Sprite(f"mode{index + 1:02d}", food, at=(cx, cy - 6), picture=picture))
        fill = min(IN_RING[0] / food.width, IN_RING[1] / food.height)
        bowl.add(Sprite(f"mode{index + 1:02d}", food, at=(rx, ry - 8), scale=round(fill, 2), picture=picture))


def tray(layout):
    frame = layout.add(Group("layer_frame", at=(1233, TRAY_Y), moved_by_code=True))
    frame.add(Sprite("frame", vs.tray(*TRAY_SIZE)))
    first = fit(INGREDIENTS[0](), ON_BOARD[0])
    for number, y in enumerate(CELL_ROWS, start=1):
        cell = frame.add(Sprite(f"choose{number:02d}", cell_plate(), at=(0, y), picture="game/m034/plate.png"))
        plate = cell_plate()
        cell.add(Sprite("food", first, at=(plate.width * plate.anchor[0], plate.height * plate.anchor[1] - 6),
                        picture="game/m034/food_00.png", moved_by_code=True))


def screen():
    layout = Layout("m034")
    layout.add(Sprite("ground", ground("salad"), at=(681.5, 384), crop=False))
    layout.add(Sprite("bowl", vs.glass_bowl(BOWL_RX, BOWL_RY), at=BOWL_AT))
    ring = place_ring()
    for number, (x, y) in enumerate(PLACE_SPOTS, start=1):
        layout.add(Sprite(f"a{number:03d}_ware{number:02d}", ring, at=(BOWL_AT[0] + x, BOWL_AT[1] + y),
                          picture="game/m034/place.png"))
    food_modes(layout)
    tray(layout)
    layout.add(Sprite("exchange_pos", dot(), at=(1133, EXCHANGE_Y), visible=False, moved_by_code=True))
    return layout


def jobs():
    return screen().jobs()
