"""Decorating the drink: the filled cup, large, on a round placemat, and a tray at the right edge with two boards of
three decorations: a striped straw, a paper umbrella and a lemon wheel; an orange wheel, a strawberry and a kiwi
wheel. Each decoration has its own place on each of the five cups: the straw stands in the drink, the umbrella leans
over the rim, the fruit sits on the rim. The photograph frames the cup and what is on it.

The cups are those of the belt, 1.48 times as large, in two parts: the cup with its drink, and its front (rim and
gleam) laid over what goes into it."""
from kit.brush import WHITE, at, centred, flat, oval, put, shadow, solid
from kit.layout import Group, Layout, SkeletonNode, Sprite
from props import drinks, fruit
from props.grounds import ground
from props.vessels import tray

CUP_SCALE = 1.48
COUNTER_TOP = 610  # the juice bar counter's top edge, just above the foot of what stands on it
CUP_AT = (600, 660)  # the middle of the cup's foot
# Left, top, width, height: the photograph frames the cup tightly with whatever decorations it can carry (the
# straw's bend and the umbrella above the rim, the fruit on it, the goblet's foot and the mug's handle), so that
# the drink fills the picture that the island, the book and the menu show.
CAPTURE = (380, 172, 412, 520)
TRAY_AT = (1233, 384)
SLOT_ROWS = (-175, 0, 175)
WARE_SIZE = (200, 200)
ON_TRAY = 0.5


def _scaled(drawing, scale):
    return centred(put(drawing, 0, 0, scale=scale), drawing.width * scale, drawing.height * scale, drawing.anchor)


def decorations():
    """The six decorations, drawn at twice their size on the tray."""
    return [
        _scaled(drinks.bendy_straw(), 1.5),
        _scaled(drinks.umbrella(), 1.3),
        _scaled(fruit.lemon("slices"), 1.9),
        _scaled(fruit.orange("slices"), 1.9),
        _scaled(fruit.strawberry(), 1.8),
        _scaled(fruit.kiwi("slices"), 1.9),
    ]


def places(kind):
    """Where each decoration sits on a cup of that kind: (x, y, scale, turn) round the middle of its foot."""
    rim_x, rim_r = (v * CUP_SCALE for v in drinks.RIMS[kind])
    top = drinks.TOPS[kind] * CUP_SCALE
    return [
        (rim_x + rim_r * 0.3, top + 40, 0.85, 12),
        (rim_x + rim_r * 0.75, top - 70, 0.8, 22),
        (rim_x - rim_r * 0.85, top + 8, 0.8, -18),
        (rim_x - rim_r * 0.85, top + 8, 0.8, -18),
        (rim_x + rim_r * 0.85, top - 4, 0.9, 15),
        (rim_x - rim_r * 0.85, top + 8, 0.8, -18),
    ]


def front_picture(kind):
    return _scaled(drinks.layer(kind, "front"), CUP_SCALE)


def placemat():
    """A round woven placemat, where the drink stands."""
    rings = "".join(flat(oval(0, 0, 250 - 34 * i, 62 - 9 * i), WHITE if i % 2 else "#ffd56b", 0.5) for i in range(5))
    return centred(at(10, 12, shadow(oval(0, 0, 262, 68))) + solid(oval(0, 0, 258, 66), "#ffb347", rings, depth=6),
                   560, 160)


def cup_shadow():
    return centred(shadow(oval(0, 0, 130, 22)), 300, 60)


def tray_picture():
    base = tray(240, 560)
    wells = "".join(at(0, y, flat(oval(0, 0, 88, 70), "#fff6e0", 0.55)) for y in SLOT_ROWS)
    return centred(put(base, 0, 0) + wells, base.width, base.height)


def cup_rigs():
    return [drinks.cup_rig(f"m032/cup_{n:02d}", kind, scale=CUP_SCALE, with_front=False)
            for n, kind in enumerate(drinks.KINDS, start=1)]


def screen():
    layout = Layout("m032")
    layout.add(Sprite("ground", ground("drink"), at=(681.5, 384), crop=False))
    # The juice bar: flags along the top and the counter that everything stands on.
    layout.add(Sprite("bar_garland", drinks.garland(), at=(-drinks.BAR_MARGIN, -10)))
    layout.add(Sprite("bar_counter", drinks.counter(), at=(-drinks.BAR_MARGIN, COUNTER_TOP)))
    layout.add(Sprite("placemat", placemat(), at=(CUP_AT[0], CUP_AT[1] + 4)))
    left, top, width, height = CAPTURE
    layout.add(Group("screen_shot", at=(left, top), size=(width, height)))
    for n, kind in enumerate(drinks.KINDS, start=1):
        cup = layout.add(Group(f"cup{n:02d}Layer", at=CUP_AT, visible=False))
        cup.add(Sprite("shadow", cup_shadow(), at=(12, 4)))
        cup.add(SkeletonNode("cup", f"game/skeleton/m032/cup_{n:02d}.json", at=(0, 0), auto_play=False))
        cup.add(Sprite("cup_f", front_picture(kind), at=(0, 0), picture=f"game/m032/cup_f_{n:02d}.png"))
        food = cup.add(Group("foodLayer", at=(0, 0)))
        for i, (x, y, scale, turn) in enumerate(places(kind), start=1):
            food.add(Group(f"food_{i:02d}", at=(x, y), scale=scale, rotation=turn, visible=False))

    salver = layout.add(Group("salverLayer", at=TRAY_AT, moved_by_code=True))
    salver.add(Sprite("tray", tray_picture(), at=(0, 0)))
    for n, y in enumerate(SLOT_ROWS, start=1):
        salver.add(Group(f"ware_{n:02d}", at=(0, y)))
    items = salver.add(Group("itemLayer", at=(0, 0)))
    ware = items.add(Group("ware", at=(-WARE_SIZE[0] / 2, -WARE_SIZE[1] / 2), size=WARE_SIZE))
    for i, drawing in enumerate(decorations(), start=1):
        ware.add(Sprite(f"food_{i:02d}", drawing, at=(WARE_SIZE[0] / 2, WARE_SIZE[1] / 2), scale=ON_TRAY,
                        moved_by_code=True))
    layout.add(Group("exchange_pos", at=(1133, 690)))
    return layout


def jobs():
    return screen().jobs() + sum((rig.jobs() for rig in cup_rigs()), [])
