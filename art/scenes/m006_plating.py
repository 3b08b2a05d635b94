"""Plating: a big round plate with the cooked food on it and glowing rings where side pieces go; a wooden tray at the
right edge holds the pieces on little dishes, three at a time (broccoli, tomato, carrot; lemon, mushrooms, chips;
egg, lettuce, mint), or the special pieces a dish asks for first: mint and lemon, egg and anchovies, the fried
drumstick on its paper, beef with onion in its bowl."""
from kit import motion
from kit.brush import centred, fit, put, soft, oval
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.skeleton import Rig
from props import fruit as f, grains as g, meats as m, tools as t, vegetables as v, vessels as vs
from props.grounds import ground
from props.particles import dot

# The plate sits left of the middle; the tray's place is set by the code at the visible right edge.
PLATE_AT = (540, 400)
PLATE_RADIUS = 250
TRAY_Y = 400
EXCHANGE_Y = 704
# The drop area: the whole plate, well clear of the tray on any screen.
TRIGGER = ((PLATE_AT[0] - 270, PLATE_AT[1] - 270), (540, 540))
# Where the food lies on the plate, a little above the middle to leave the rim for the pieces. The food lies at the
# origin of its container, unscaled, so that the sauces and fried food of earlier games land right on it.
FOOD_AT = (0, -55)
PIECE_SIZE = 118
TRAY_SCALE = 0.8
WARE_ROWS = (-160, 0, 160)
SPECIAL_ROWS = (-100, 100)


def ring():
    return t.hint_circle("#ffe27a")


def big_ring():
    return fit(t.hint_circle("#ffe27a"), 180)


def beef_onion():
    """Stir-fried beef strips tossed with onion rings."""
    return centred(put(v.onion("slices"), -26, 18, 0.55) + put(m.meat_strips("beef", "cooked"), 10, -6, 0.9)
                   + put(v.onion("slices"), 40, 30, 0.4), 200, 170)


def drumstick_shadow():
    return centred(soft(oval(0, 6, 110, 60), "#6a4a2a", 0.18, 6), 260, 160)


# The side pieces by name: what a child can name at a glance.
PIECES = {
    "food_01": lambda: v.broccoli("pieces"),
    "food_02": lambda: v.carrot("slices"),
    "food_03": lambda: v.tomato("slices"),
    "food_04": lambda: f.lemon("slices"),
    "food_05": lambda: v.mushroom("slices", "cooked"),
    "food_06": lambda: v.potato("pieces", "cooked"),
    "food_07": lambda: m.egg("fried"),
    "food_08": lambda: v.lettuce("leaf"),
    "food_09": lambda: f.mint_leaf(),
    "food_10": lambda: m.anchovy("fried"),
    "food_11": lambda: v.cucumber("slices"),
    "food_12": lambda: v.peanut("nuts"),
    "food_13": lambda: g.sauce_pool("tomato"),
    "food_20": lambda: v.peas(),
    "food_21": lambda: v.corn("kernels"),
    "food_22": lambda: v.cashew("cooked"),
    "food_23": lambda: m.shrimp("cooked", peeled=True),
    "food_24": lambda: v.onion("slices"),
    "food_mint": lambda: f.mint_leaf(),
    "food_lemon": lambda: f.lemon("pieces"),
}


def circles(container, spots):
    """Rings "hint_NN" at the spots, each with its enlarged twin "hint_NN_big" hidden under it."""
    for number, spot in spots:
        container.add(Sprite(f"hint_{number:02d}", ring(), at=spot, picture="game/m006/hint.png"))
        container.add(Sprite(f"hint_{number:02d}_big", big_ring(), at=spot, visible=False,
                             picture="game/m006/hint_big.png"))


STEAK_SPOTS = [(1, (-150, 165)), (2, (0, 212)), (3, (150, 165))]


# Lettuce leaves that the pork chop lies on, spread so far that the sawn slices, pushed apart, show green between
# them and never the bare plate.
PORK_BED = ((-110, -40, 1.3, -25), (70, -60, 1.3, 20), (-40, 45, 1.35, 8), (120, 35, 1.25, -15))


def lettuce_bed():
    return centred("".join(put(v.lettuce("leaf"), x, y, scale=k, turn=turn) for x, y, k, turn in PORK_BED), 520, 360)


def steak_family(plate):
    family = plate.add(Group("p010", at=PLATE_AT))
    for name, done, bad, extra in (
            ("001_002", m.steak("cooked"), m.steak("burnt"), []),
            ("003", m.pork("cooked"), m.pork("burnt"), [(0, (70, -10))]),
            ("004", m.pork("fried"), m.pork("burnt_fried"), []),
            ("005", m.fish_fillet("fried"), m.fish_fillet("burnt_fried"), [])):
        food = {"001_002": "steak", "003": "pork", "004": "pork_flour", "005": "fish_flour"}[name]
        container = family.add(Group(name, at=FOOD_AT))
        if food == "pork":
            container.add(Sprite("pork_bed", lettuce_bed(), at=(0, 10)))
        container.add(Sprite(f"{food}_done", done, at=(0, 0)))
        container.add(Sprite(f"{food}_bad", bad, at=(0, 0)))
        circles(container, extra + STEAK_SPOTS)


def rice_family(plate):
    family = plate.add(Group("p020", at=PLATE_AT))
    plain = family.add(Group("001", at=(0, 0)))
    for name, state in (("rice_done", "cooked"), ("rice_bad", "raw"), ("rice_much", "burnt")):
        plain.add(Sprite(name, g.rice(state, "dome"), at=(-60, -30)))
    # The anchovy (1) lies well inside the sunken middle, its tail clear of the rim.
    circles(plain, [(0, (120, -110)), (1, (105, 45)), (2, (-120, 150)), (3, (30, 185))])
    yellow = family.add(Group("002", at=(0, 0)))
    for name, state in (("kuning_done", "yellow"), ("kuning_bad", "raw"), ("kuning_much", "burnt")):
        yellow.add(Sprite(name, g.rice(state), at=(-40, -30)))
    circles(yellow, [(1, (90, -10)), (2, (-130, 140)), (3, (60, 175))])
    curry = family.add(Group("003", at=(0, 0)))
    # The curry is poured against the foot of the rice, big enough that its pieces can be named.
    curry.add(Sprite("ricePosition", centred(put(g.rice("cooked", "dome"), -70, -50, 0.9)
                                             + put(g.curry_sauce(), 40, 58, 1.45), 420, 360), at=(-10, -10)))
    circles(curry, [(1, (120, -90))])


def pasta_family(plate):
    family = plate.add(Group("p030", at=PLATE_AT))
    pasta = family.add(Group("001", at=(0, -20)))
    pasta.add(Sprite("pos_pasta", fit(g.spaghetti("cooked", "tomato"), 380), at=(0, 0)))
    circles(pasta, [(1, (0, -10))])


def tray(layout):
    salver = layout.add(Group("salverLayer", at=(1233, TRAY_Y), moved_by_code=True))
    salver.add(Sprite("salver", vs.tray(250, 500)))
    salver.add(Sprite("salver_single", vs.tray(250, 330)))
    for i, y in enumerate(WARE_ROWS):
        salver.add(Sprite(f"ware_{i + 1:02d}", vs.plate(64), at=(0, y)))
    for i, y in enumerate(SPECIAL_ROWS):
        salver.add(Sprite(f"ware2_{i + 1:02d}", vs.plate(82, rim="blue"), at=(0, y)))
    single = salver.add(Sprite("ware_single", vs.kitchen_paper(210, 170), at=(0, 0)))
    single.add(Sprite("oilpaper", fit(vs.kitchen_paper(190, 150), 40), at=(115, 95), alpha=0))
    bowl = salver.add(Sprite("ware_beafOnion", vs.bowl(105, filling="#f6e7c8"), at=(0, 0)))
    bowl.add(Sprite("beafOnion", fit(beef_onion(), 150), at=(120, 70)))


def food_layer(layout):
    """The pieces wait here, hidden; the game puts each on its dish on the tray."""
    foods = layout.add(Group("foodLayer", at=(0, 0)))
    for name, drawing in PIECES.items():
        foods.add(Sprite(name, fit(drawing(), PIECE_SIZE), at=(0, 0), scale=TRAY_SCALE, visible=False,
                         moved_by_code=True))
    foods.add(Sprite("food_25", fit(beef_onion(), 150), at=(0, -6), scale=TRAY_SCALE, visible=False,
                     moved_by_code=True))
    stick = foods.add(Sprite("drumstick", drumstick_shadow(), scale=0.75, visible=False, moved_by_code=True))
    for number, state, alpha in ((1, "raw", 255), (2, "cooked", 255), (3, "cooked", 255), (4, "burnt", 0)):
        stick.add(Sprite(f"drumstick_{number:02d}", m.chicken(state), at=(130, 80), alpha=alpha))


def screen():
    layout = Layout("m006")
    layout.add(Sprite("ground", ground("steak"), at=(681.5, 384), crop=False))
    layout.add(Sprite("plate", vs.plate(PLATE_RADIUS), at=PLATE_AT))
    steak_family(layout)
    rice_family(layout)
    pasta_family(layout)
    layout.add(Group("trigger", at=TRIGGER[0], size=TRIGGER[1]))
    food_layer(layout)
    tray(layout)
    layout.add(Sprite("exchange_pos", dot(), at=(1133, EXCHANGE_Y), visible=False, moved_by_code=True))
    layout.add(SkeletonNode("ani_beafOnion", "game/skeleton/m006/ani_beafOnion.json", at=(PLATE_AT[0], PLATE_AT[1] - 30),
                            animation="aniIdle", loop=False, visible=False, moved_by_code=True))
    return layout


def beef_onion_rig():
    """The beef with onion landing on the pasta: it drops in, squashes and settles."""
    rig = Rig("m006/ani_beafOnion")
    rig.bone("heap", at=(0, 0))
    rig.slot("heap", bone="heap", drawing=beef_onion())
    land = rig.animation("aniIdle")
    land.move("heap", [(0, (0, -60), "quad_in"), (0.25, (0, 0))])
    motion.squash(land.on("heap"), 0.25, 0.5, amount=0.15)
    return rig


def jobs():
    return screen().jobs() + beef_onion_rig().jobs()
