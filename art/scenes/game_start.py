"""The plain page that playtest puts in the island's place to offer one dish: the island's beach with a steak dish
to choose."""
from kit.brush import CREAM, WHITE, at, centred, flat, oval, shadow, solid
from kit.layout import Layout, Sprite
from props import meats
from scenes.p107_loading import island as far_island, sky


def dish(size=220):
    """A steak on a white plate, on a round golden tray: the dish a child taps to start cooking."""
    art = (at(4, 12, shadow(oval(0, 0, 104))) + solid(oval(0, 0, 104), "#ffd23f", depth=6)
           + solid(oval(0, 0, 88), WHITE, flat(oval(0, -4, 66), CREAM), depth=4))
    return centred(art, size + 20, size + 20)


def island():
    layout = Layout("stand_in_island")
    layout.add(Sprite("bg", sky(), at=(681.5, 384), crop=False))
    layout.add(Sprite("island", far_island(), at=(681, 470), scale=2.6))
    layout.add(Sprite("go", dish(), at=(600, 470)))
    layout.add(Sprite("steak", meats.steak("cooked"), at=(600, 465), scale=0.5))
    return layout


def jobs():
    return island().jobs()
