"""Decorating shells and fish: three grilled scallops (or three grilled fish) lie on a white plate; a wooden board at
the right holds six little bowls of garnish on two pages: chopped garlic, chilli rings, parsley, spring onion,
lemon and sesame. A garnish dragged onto the food stays where it is put."""
import random

from kit.brush import YOLK, at, centred, darker, flat, line, oval, solid
from kit.layout import Group, Layout, Sprite
from kit.picture import picture_job
from props.grounds import ground
from props.meats import fish, scallop
from props.particles import dot
from props.tools import hint_circle
from props.vessels import bowl, plate, tray

PLATE_AT = (540, 400)
PLATE_RADIUS = 300
SHELL_SPOTS = ((-130, -90), (130, -90), (0, 120))  # from the plate's middle, y down
FISH_SPOTS = ((-10, -150), (10, 0), (-10, 150))
FISH_SCALE = 0.72
# Three places on each food, on its meat: from the food's middle, y down.
SHELL_PLACES = ((-18, -30), (18, -30), (0, -6))
FISH_PLACES = ((-50, -4), (10, -10), (70, -2))
BOARD_AT = (1233, 384)  # the code puts it 130 left of the visible right edge
BOARD_SIZE = (220, 580)
WARE_YS = (110, 290, 470)
PHOTO = (640, 480)
GARNISHES = ("garlic", "chilli", "parsley", "onion", "lemon", "sesame")


def garnish(kind):
    """A pinch of garnish, about 70 px across."""
    rng = random.Random(kind)
    if kind == "garlic":
        bits = "".join(solid(f"M{x - 7} {y - 6}h14v12h-14Z", "#fbf3dc", depth=2, edge=2)
                       for x, y in ((-14, -6), (8, -10), (-4, 8), (16, 8), (-18, 12), (2, -2)))
    elif kind == "chilli":
        bits = "".join(solid(oval(x, y, 12) + oval(x, y, 5), "#e8322a", flat(oval(x, y, 3), YOLK), depth=2, edge=2)
                       for x, y in ((-12, -8), (12, -4), (-2, 12)))
    elif kind == "parsley":
        leaf = "M0 0q-14 -10 -6 -22q8 4 6 22Zq14 -10 6 -22q-8 4 -6 22Zq0 -14 0 -26"
        bits = "".join(at(x, y, solid(leaf, "#3fae49", line("M0 0v-20", darker("#3fae49", 0.3), 2), depth=2, edge=2),
                          turn=t) for x, y, t in ((-10, 10, -30), (10, 8, 30), (0, 2, 0)))
    elif kind == "onion":
        bits = "".join(solid(oval(x, y, 11) + oval(x, y, 6), "#7cc84a", depth=2, edge=2)
                       for x, y in ((-12, -6), (10, -10), (0, 10), (16, 10)))
    elif kind == "lemon":
        bits = solid("M-30 10A30 30 0 0 1 30 10Z", "#ffd93a",
                     flat("M-24 8A24 24 0 0 1 24 8Z", "#fff3a0")
                     + "".join(line(f"M0 8L{x} {y}", "#ffd93a", 2) for x, y in ((-18, -8), (0, -16), (18, -8))),
                     depth=3, edge=3)
    else:
        bits = "".join(solid(oval(rng.uniform(-20, 20), rng.uniform(-14, 14), 5, 3), "#f3e2b0", depth=1, edge=2)
                       for _ in range(10))
    return centred(bits, 80, 70)


def ware(kind):
    """A little blue bowl with its garnish, seen from above."""
    return bowl(70, "#7cc0e8")


def screen():
    layout = Layout("m018", touch_surface=False)
    layout.add(Sprite("ground", ground("barbecue"), at=(681.5, 384), crop=False))
    dish = layout.add(Group("plate", at=PLATE_AT))
    dish.add(Sprite("plate_dish", plate(PLATE_RADIUS), at=(0, 0)))
    for n, (shell_at, fish_at) in enumerate(zip(SHELL_SPOTS, FISH_SPOTS), start=1):
        spot = dish.add(Group(f"pos_{n:02d}", at=(0, 0)))
        spot.add(Sprite("shell", scallop("cooked", opened=True), at=shell_at, picture="game/m018/shell.png"))
        spot.add(Sprite("fish", fish("cooked"), at=fish_at, scale=FISH_SCALE, picture="game/m018/fish.png"))
    for name, spots, places, scale in (("decoPosShell", SHELL_SPOTS, SHELL_PLACES, 1),
                                       ("decoPosFish", FISH_SPOTS, FISH_PLACES, FISH_SCALE)):
        group = dish.add(Group(name, at=(0, 0)))
        n = 0
        for x, y in spots:
            for dx, dy in places:
                n += 1
                group.add(Sprite(f"decoPos{n:02d}", dot(), at=(x + dx * scale, y + dy * scale), visible=False,
                                 picture="game/m018/place.png"))
    board = layout.add(Group("boardmeant", at=BOARD_AT, size=BOARD_SIZE, centred=True, moved_by_code=True))
    board.add(Sprite("board_tray", tray(*BOARD_SIZE), at=(BOARD_SIZE[0] / 2, BOARD_SIZE[1] / 2)))
    for n, kind in enumerate(GARNISHES, start=1):
        y = WARE_YS[(n - 1) % 3]
        drawing = ware(kind)
        bowl_sprite = board.add(Sprite(f"ware{n:02d}", drawing, at=(BOARD_SIZE[0] / 2, y), crop=False,
                                       picture=f"game/m018/ware{n:02d}.png"))
        bowl_sprite.add(Sprite("decoItem", garnish(kind), at=(drawing.width / 2, drawing.height / 2 - 4),
                               picture=f"game/m018/deco_{kind}.png"))
    layout.add(Sprite("exchange_pos", dot(), at=(1133, 700), visible=False))
    photo = layout.add(Group("finishShowLayer", at=(361, 144), size=PHOTO))
    photo.add(Sprite("f_food_shell", dot(), at=(PHOTO[0] / 2, PHOTO[1] / 2), scale=0.75, visible=False,
                     picture="game/m018/mark.png"))
    photo.add(Sprite("f_food_fish", dot(), at=(PHOTO[0] / 2, PHOTO[1] / 2), scale=0.75, visible=False,
                     picture="game/m018/mark.png"))
    return layout


def jobs():
    return screen().jobs() + [picture_job("game/k01_ui/hint_circle.png", hint_circle())]
