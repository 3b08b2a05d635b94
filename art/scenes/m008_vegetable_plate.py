"""Vegetables and cheese on the pasta: a baking dish of spaghetti in tomato sauce on a red gingham cloth, with four
rings where the toppings go and a small one in the middle for the cheese; a wooden tray at the right edge holds the
toppings on two little plates (sausage and mushroom, or tomato and pepper), then the cheese on its board."""
from kit import motion
from kit.brush import centred, fit, put
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.skeleton import Rig
from props import grains as g, meats as m, tools as t, vegetables as v, vessels as vs
from props.grounds import ground
from props.particles import dot

# The dish sits left of the middle; the tray's place is set by the code at the visible right edge.
PLATE_AT = (560, 400)
DISH = (520, 340)
TRAY_Y = 400
EXCHANGE_Y = 704
# The drop area: the whole dish, well clear of the tray on any screen.
TRIGGER = ((PLATE_AT[0] - 300, PLATE_AT[1] - 200), (600, 400))
RING_SPOTS = [(-140, -70), (140, -70), (-140, 80), (140, 80)]
CHEESE_SPOT = (0, 0)
WARE_ROWS = (-120, 120)
# How big a topping lies on the pasta; the game scales each by its own factor, so each picture is drawn to match.
ON_PLATE = 150
PLACED_SCALES = (0.4, 0.7, 0.55, 0.85)


TOPPINGS = (
    lambda: m.sausage("cooked", "slices"),
    lambda: v.mushroom("slices"),
    lambda: v.tomato("slices"),
    lambda: v.pepper("green", "slices"),
)


def pasta():
    """The spaghetti in tomato sauce that fills the dish, round the dish's middle; the oven shows the same."""
    plain = fit(g.spaghetti("cooked"), 300)
    sauced = fit(g.spaghetti("cooked", "tomato"), 380)
    return put(plain, -120, 10) + put(plain, 120, -10, turn=180) + put(plain, 0, 50) + put(sauced, 0, -10)


def pasta_dish():
    """The oven dish full of spaghetti in tomato sauce, waiting for its toppings."""
    dish = vs.baking_dish(*DISH)
    return centred(put(dish, 0, 0) + pasta(), dish.width, dish.height)


def cheese_heap():
    return fit(g.cheese("grated"), 200)


def cheese_rig():
    """The grated cheese landing on the pasta: it drops in, squashes and settles."""
    rig = Rig("m008/ani_chesse")
    rig.bone("heap", at=(0, 0))
    rig.slot("heap", bone="heap", drawing=cheese_heap())
    land = rig.animation("aniIdle")
    land.move("heap", [(0, (0, -70), "quad_in"), (0.25, (0, 0))])
    motion.squash(land.on("heap"), 0.25, 0.5, amount=0.15)
    return rig


def circles(layout):
    """Rings "hint_circle_NN" on the pasta, each with its enlarged twin hidden under it; number 4 is the cheese's."""
    spots = RING_SPOTS + [CHEESE_SPOT]
    for number, (x, y) in enumerate(spots):
        at = (PLATE_AT[0] + x, PLATE_AT[1] + y)
        small = number == len(RING_SPOTS)
        ring = fit(t.hint_circle("#ffe27a"), 110 if small else 140)
        big = fit(t.hint_circle("#ffe27a"), 150 if small else 180)
        layout.add(Sprite(f"hint_circle_{number:02d}", ring, at=at,
                          picture=f"game/m008/hint{'_small' if small else ''}.png"))
        layout.add(Sprite(f"hint_circle_{number:02d}_big", big, at=at, visible=False,
                          picture=f"game/m008/hint{'_small' if small else ''}_big.png"))


def tray(layout):
    salver = layout.add(Group("salverLayer", at=(1233, TRAY_Y), moved_by_code=True))
    salver.add(Sprite("salver", vs.tray(250, 520)))
    salver.add(Sprite("salver_single", vs.tray(250, 300)))
    for i, y in enumerate(WARE_ROWS):
        salver.add(Sprite(f"ware_{i + 1:02d}", vs.plate(86), at=(0, y), picture="game/m008/ware.png"))
    salver.add(Sprite("ware2_01", vs.board(200, 150), at=(0, 0)))


def food_layer(layout):
    """The toppings and the cheese wait here; the game puts each on its plate on the tray."""
    foods = layout.add(Group("foodLayer", at=(0, 0)))
    for number, (drawing, scale) in enumerate(zip(TOPPINGS, PLACED_SCALES), start=1):
        foods.add(Sprite(f"food_{number:02d}", fit(drawing(), ON_PLATE / scale), at=(200, 200), scale=scale,
                         moved_by_code=True))
    foods.add(Sprite("food_chesse", fit(g.cheese("wedge"), 170), at=(200, 200), moved_by_code=True))


def screen():
    layout = Layout("m008")
    layout.add(Sprite("ground", ground("pasta"), at=(681.5, 384), crop=False))
    layout.add(Sprite("a001_plate", pasta_dish(), at=PLATE_AT))
    layout.add(Group("touchLayer", at=TRIGGER[0], size=TRIGGER[1]))
    circles(layout)
    layout.add(Group("vegLayer", at=(0, 0), moved_by_code=True))
    layout.add(SkeletonNode("ani_chesse", "game/skeleton/m008/ani_chesse.json",
                            at=(PLATE_AT[0] + CHEESE_SPOT[0], PLATE_AT[1] + CHEESE_SPOT[1]), animation="aniIdle",
                            loop=False, visible=False, moved_by_code=True))
    food_layer(layout)
    tray(layout)
    layout.add(Sprite("exchange_pos", dot(), at=(1133, EXCHANGE_Y), visible=False, moved_by_code=True))
    return layout


def jobs():
    return screen().jobs() + cheese_rig().jobs()
