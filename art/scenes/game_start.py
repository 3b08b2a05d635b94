"""The plain pages that stand in for the opening, the restaurant and the steak recipe until those are drawn: the
title with a big go button, the island's beach with a steak dish to choose, and a steak on the kitchen cloth."""
from kit.brush import CREAM, LEAF, WHITE, at, centred, flat, oval, shadow, solid
from kit.layout import Layout, Sprite
from props import grounds, meats, vessels
from props.ui import icon_button
from scenes.p107_loading import island as far_island, sky
from scenes.splash import title


def dish(size=220):
    """A steak on a white plate, on a round golden tray: the dish a child taps to start cooking."""
    art = (at(4, 12, shadow(oval(0, 0, 104))) + solid(oval(0, 0, 104), "#ffd23f", depth=6)
           + solid(oval(0, 0, 88), WHITE, flat(oval(0, -4, 66), CREAM), depth=4))
    return centred(art, size + 20, size + 20)


def opening():
    layout = Layout("stand_in_opening")
    layout.add(Sprite("bg", title(), at=(681.5, 384), crop=False))
    layout.add(Sprite("go", icon_button("next", LEAF, 160), at=(681, 590)))
    return layout


def island():
    layout = Layout("stand_in_island")
    layout.add(Sprite("bg", sky(), at=(681.5, 384), crop=False))
    layout.add(Sprite("island", far_island(), at=(681, 470), scale=2.6))
    layout.add(Sprite("go", dish(), at=(600, 470)))
    layout.add(Sprite("steak", meats.steak("cooked"), at=(600, 465), scale=0.5))
    return layout


def recipe():
    layout = Layout("stand_in_recipe")
    layout.add(Sprite("bg", grounds.ground("steak"), at=(681.5, 384), crop=False))
    layout.add(Sprite("plate", vessels.plate(190), at=(681, 400)))
    layout.add(Sprite("steak", meats.steak("cooked"), at=(681, 395), scale=0.8))
    return layout


def jobs():
    return opening().jobs() + island().jobs() + recipe().jobs()
