"""Presenting the dish: the finished plate alone in the middle of a festive cloth, under a soft ring of light and a
few twinkling stars, for its photograph. The layout holds every dish that ends with this step; the game shows one."""
from kit.brush import WHITE, YOLK, centred, flat, oval, solid, star
from kit.layout import Group, Layout, Sprite
from props.dishes import dish, picture_path
from props.grounds import ground

MIDDLE = (681.5, 400)
SHOWN = (23, 24, 31, 32, 33)
TWINKLES = ((420, 190, 1.0), (960, 230, 0.8), (360, 560, 0.7), (1010, 590, 1.0), (690, 110, 0.6))


def glow():
    """A warm pool of light under the plate."""
    rings = "".join(flat(oval(0, 0, 300 - 40 * i, 250 - 34 * i), WHITE, 0.12) for i in range(4))
    return centred(rings, 620, 520)


def twinkle():
    return centred(solid(star(26, 10, 4), YOLK, depth=0, edge=3), 70, 70)


def screen():
    layout = Layout("m040")
    layout.add(Sprite("ground", ground("drink"), at=(681.5, 384), crop=False))
    layout.add(Sprite("glow", glow(), at=MIDDLE))
    for number, (x, y, size) in enumerate(TWINKLES):
        layout.add(Sprite(f"twinkle{number}", twinkle(), at=(x, y), scale=size))
    layout.add(Group("platePoint", at=MIDDLE, visible=False))
    shown = layout.add(Group("showNode", at=MIDDLE))
    for number in SHOWN:
        family, variant = divmod(number, 10)
        shown.add(Sprite(f"p0{family * 10:02d}_{variant + 1:03d}", dish(number), at=(0, 0),
                         picture=picture_path(number)))
    return layout


def jobs():
    return screen().jobs()
