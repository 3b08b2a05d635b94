"""Slicing in the air: a kitchen wall with the worktop below, vegetables and fruit tossed up over it, the pieces each
one bursts into, the juice that splashes from every cut, the cut counter, the stars a burst earns and the hints."""
from kit.brush import (
    INK,
    LIME,
    TOMATO,
    WHITE,
    YOLK,
    at,
    box,
    centred,
    darker,
    flat,
    gleam,
    lighter,
    line,
    oval,
    puff,
    put,
    solid,
    star,
)
from kit.drawing import Drawing
from kit.layout import Group, Label, Layout, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.picture import picture_job
from kit.skeleton import Rig
from props import fruit, vegetables as veg
from props.cuts import cube, round_slice
from props.grounds import ground
from props.particles import dot, star_shape
from props.tools import hint_finger, knife
from props.vessels import board, bowl

PIECES_PER_VEGETABLE = 20
# A tossed vegetable fills about this much of the screen's height, so that a small finger cannot miss it.
WHOLE_SIZE = 230

# The toss, as heights of three hidden layers the game reads: the speed it leaves the worktop with, the pull while it
# rises (it stops about 560 px above where it starts, well on the screen) and the gentler pull as it falls.
TOSS_SPEED = 900
RISING_PULL = 720
FALLING_PULL = 520
TOSS_FROM = (470, 900)  # top-left of the strip below the worktop that vegetables leave from
TOSS_WIDTH = 420
WORKTOP_TOP = 640


def _single(svg, size):
    return centred(svg, size, size)


def _pepper_ring(colour):
    """One ring of a bell pepper, its pale ribs across the hollow middle."""
    skin = veg.PEPPERS[colour]
    ring = solid(puff(30, 26, 4) + oval(0, 0, 21, 17), skin, depth=3, edge=3)
    ribs = line("M-18 -4q18 8 36 0", lighter(skin, 0.55), 3, 0.8)
    return _single(ring + ribs, 76)


def _onion_ring():
    rings = solid(oval(0, 0, 30) + oval(0, 0, 24), veg.ONION_SKIN, flat(oval(0, 0, 28) + oval(0, 0, 26), veg.ONION_FLESH),
                  depth=2, edge=3)
    inner = at(0, 0, rings, scale=0.6)
    return _single(rings + inner, 72)


def _strawberry_half():
    body = "M0 30Q-32 14 -30 -11Q-27 -27 0 -25Q27 -27 30 -11Q32 14 0 30Z"
    return _single(
        solid(body, fruit.STRAWBERRY, flat("M0 24Q-24 10 -23 -9Q-20 -20 0 -19Q20 -20 23 -9Q24 10 0 24Z", "#ff8a8a")
              + flat("M0 18Q-8 0 0 -16Q8 0 0 18Z", "#ffd0d0"), depth=3, edge=3), 72)


def _banana_slice():
    return _single(round_slice(26, "#f2dc8a", "#fff6d0",
                               flat(oval(0, 0, 8), "#eadca4") + "".join(at(0, 0, flat(oval(10, 0, 2.5), "#b8965a"),
                                                                         turn=t) for t in (0, 120, 240)),
                               rind_width=3, depth=3), 64)


def _orange_wheel():
    spokes = "".join(at(0, 0, line("M0 0L24 0", lighter(fruit.ORANGE, 0.6), 2.5), turn=t) for t in range(0, 360, 45))
    return _single(round_slice(28, fruit.ORANGE, "#ffc45a", spokes + flat(oval(0, 0, 4), WHITE), rind_width=4,
                               depth=3), 68)


def _kiwi_slice():
    seeds = "".join(at(0, 0, flat(oval(15, 0, 2.6, 1.6), INK), turn=t) for t in range(0, 360, 30))
    return _single(round_slice(28, fruit.KIWI_SKIN, LIME, seeds + flat(oval(0, 0, 8, 7), "#f4fbd8"), rind_width=4,
                               depth=3), 68)


def _pumpkin_piece():
    return _single(solid("M-24 -16h48l-7 32h-34Z", "#ff9a2a", flat("M-24 -16h48v7h-48Z", "#4a8a3a"), depth=3, edge=3),
                   64)


def _tomato_slice():
    pocket = flat("M6 -3L19 -10Q25 0 19 10L6 3Z", "#d63a3a") + flat(oval(17, -3, 2.5, 1.6) + oval(17, 4, 2.5, 1.6), YOLK)
    pockets = "".join(at(0, 0, pocket, turn=t) for t in range(0, 360, 72))
    return _single(round_slice(30, TOMATO, lighter(TOMATO, 0.25), pockets, rind_width=4, depth=3), 72)


def _cucumber_slice():
    seeds = "".join(at(0, 0, flat(oval(10, 0, 3, 1.8), "#c8dc8a"), turn=t) for t in range(0, 360, 45))
    return _single(round_slice(28, veg.CUCUMBER, veg.CUKE_FLESH, flat(oval(0, 0, 15), "#eef8c8") + seeds,
                               rind_width=5, depth=3), 68)


def _carrot_slice():
    return _single(veg.carrot_round(26), 64)


class Vegetable:
    """One of the things the game tosses: its name (which also names its juice), the whole picture and its scale, the
    piece it bursts into and the colour of its juice."""

    def __init__(self, name, whole, piece, juice, turn=0):
        self.name, self.whole, self.piece, self.juice, self.turn = name, whole, piece, juice, turn

    @property
    def scale(self):
        return WHOLE_SIZE / max(self.whole.width, self.whole.height)


# In the order the game indexes them: the ten salad ingredients first, then what the fruit skewers and soups add.
VEGETABLES = [
    Vegetable("cucumber", veg.cucumber(), _cucumber_slice(), "#a8dc6a", turn=-20),
    Vegetable("carrot", veg.carrot(), _carrot_slice(), "#ff9a3c", turn=-20),
    Vegetable("tomato", veg.tomato(), _tomato_slice(), "#f2594b"),
    Vegetable("redPepper", veg.pepper("red"), _pepper_ring("red"), "#ff6a5a"),
    Vegetable("greenPepper", veg.pepper("green"), _pepper_ring("green"), "#8fd65a"),
    Vegetable("onion", veg.onion(), _onion_ring(), "#f4d8f0"),
    Vegetable("pineapple", fruit.pineapple(), _single(cube(34, fruit.PINEAPPLE_FLESH), 60), "#ffe15a"),
    Vegetable("mango", fruit.mango(), _single(cube(34, fruit.MANGO), 60), "#ffb22e"),
    Vegetable("banana", fruit.banana(), _banana_slice(), "#fff0a8", turn=-10),
    Vegetable("orange", fruit.orange(), _orange_wheel(), "#ffa024"),
    Vegetable("kiwi", fruit.kiwi(), _kiwi_slice(), "#b8e05a"),
    Vegetable("pumpkin", veg.pumpkin(), _pumpkin_piece(), "#ffb04a"),
    Vegetable("strawberry", fruit.strawberry(), _strawberry_half(), "#ff5a6a"),
]


def vegetable_rig(item):
    """The vegetable in flight: it wobbles under the knife while cut, and swells and shivers before it bursts."""
    rig = Rig(f"m007/{item.name}")
    rig.bone("body", at=(0, 0))
    rig.slot("whole", bone="body", drawing=item.whole, scale=item.scale, rotation=item.turn)
    cutting = rig.animation("aniAct_01")
    cutting.rotate("body", [(0, 0, "sine_in_out"), (0.08, -7, "sine_in_out"), (0.16, 6, "sine_in_out"), (0.24, 0)])
    cutting.scale("body", [(0, (1, 1), "sine_in_out"), (0.08, (1.06, 0.94), "sine_in_out"), (0.24, (1, 1))])
    burst = rig.animation("aniAct_02")
    burst.scale("body", [(0, (1, 1), "quad_out"), (0.18, (1.22, 1.22), "sine_in_out"), (0.26, (1.12, 1.28)),
                         (0.34, (1.3, 1.1), "quad_in"), (0.4, (1.35, 1.35))])
    burst.rotate("body", [(0, 0), (0.1, -5), (0.2, 5), (0.3, -5), (0.4, 0)])
    return rig


def juice_dots(colour):
    """Juice splashed on the screen: a drop with a few droplets thrown round it."""
    drops = solid(puff(26, 22, 7), colour, gleam("M-12 -8q4 -8 12 -10", 4), depth=3, edge=3)
    for x, y, r in ((40, -18, 9), (-36, 24, 7), (30, 34, 6), (-42, -22, 5), (4, -44, 6)):
        drops += solid(oval(x, y, r), colour, depth=1, edge=2.5)
    return centred(drops, 120, 120)


def juice(item):
    """Juice thrown from a cut, in the vegetable's own colour."""
    r, g, b = (int(item.juice[i:i + 2], 16) for i in (1, 3, 5))
    return Emitter(f"particles/{item.name}.plist", dot(), count=26, life=(0.5, 0.15), duration=0.12,
                   speed=(420, 140), angle=(90, 180), gravity=(0, -900), size=(40, 14), end_size=(14, 6),
                   colour=((r, g, b, 255), (0, 0, 0, 0)), end_colour=((r, g, b, 0), (0, 0, 0, 0)))


def explode():
    """The burst of a vegetable: a ring of warm sparkles flung out."""
    return Emitter("particles/explode.plist", star_shape(YOLK), count=30, life=(0.6, 0.2), duration=0.15,
                   speed=(480, 120), angle=(90, 180), size=(34, 12), end_size=(8, 4), spin=(0, 180),
                   colour=((255, 240, 180, 255), (0, 30, 40, 0)), end_colour=((255, 200, 120, 0), (0, 0, 0, 0)))


def flash():
    """The glint of the knife at a cut: a white crescent."""
    return centred(solid("M-110 10Q0 -40 110 10Q0 -14 -110 10Z", WHITE, depth=0, edge=3), 240, 70)


def trail():
    """The texture of the finger's trail: a soft white dot."""
    return centred(flat(oval(0, 0, 14), WHITE), 32, 32)


def stars(count):
    """A ribbon of stars: one, two or three bright ones, the rest pale."""
    parts = ""
    for n, x in enumerate((-78, 0, 78)):
        lit = n < count
        y = 0 if n == 1 else 14
        size = 1.2 if n == 1 else 1
        parts += at(x, y, solid(star(38, 17), YOLK if lit else "#f3e6c6", gleam("M-12 -10q6 -8 14 -10", 4) if lit
                                else "", depth=5), scale=size)
    return centred(parts, 260, 120)


def badge_rig():
    """The stars a burst earns: skin "3" shows three, "2" two, "1" one; they pop up and sparkle."""
    rig = Rig("m007/score")
    rig.bone("badge", at=(0, 0))
    rig.slot("stars", bone="badge", drawing=stars(3))
    for count in (1, 2, 3):
        rig.skin(str(count), {"stars": stars(count)})
    pop = rig.animation("animation")
    pop.scale("badge", [(0, (0.2, 0.2), "back_out"), (0.35, (1, 1), "sine_in_out"), (0.8, (1.08, 1.08), "sine_in_out"),
                        (1.3, (1, 1))])
    pop.move("badge", [(0, (0, 40), "quad_out"), (0.35, (0, -30)), (1.3, (0, -40))])
    return rig


def again_sign():
    """The miss tip: a round sign whose arrow curls back round, to say "once more"."""
    sign = solid(oval(0, 0, 80), "#ffffff", depth=6)
    ring = solid(oval(0, 0, 62), "#ffb24a", flat(oval(0, 0, 46), "#ffffff"), depth=0, edge=0)
    gap = flat("M0 0L70 -34L70 34Z", "#ffffff")
    head = solid("M30 -38L64 -10L20 -2Z", "#ff8a2a", depth=2, edge=3)
    knife = at(-6, 4, solid(box(-34, -6, 44, 12, 6), "#cfdbe6", depth=2, edge=3)
               + solid(box(10, -7, 26, 14, 7), "#a8592f", depth=2, edge=3), turn=-30)
    return centred(sign + ring + gap + head + knife, 190, 190)


def miss_rig():
    rig = Rig("m007/hint_wrong")
    rig.bone("sign", at=(0, 0))
    rig.slot("sign", bone="sign", drawing=again_sign())
    rig.animation("aniApp").scale("sign", [(0, (0, 0), "back_out"), (0.35, (1, 1))])
    idle = rig.animation("aniIdle")
    idle.rotate("sign", [(0, 0, "sine_in_out"), (0.5, -8, "sine_in_out"), (1.0, 0)])
    idle.scale("sign", [(0, (1, 1), "sine_in_out"), (0.5, (1.05, 1.05), "sine_in_out"), (1.0, (1, 1))])
    rig.animation("aniAway").scale("sign", [(0, (1, 1), "back_in"), (0.3, (0, 0))])
    return rig


def worktop():
    """The worktop along the bottom: a wooden edge the vegetables leap up from, a board and a bowl resting on it."""
    width, height = 1963, 180
    top = solid(box(0, 0, width, height, 0), "#d99a5b",
                "".join(line(f"M0 {y}H{width}", darker("#d99a5b", 0.12), 3, 0.5) for y in (40, 84, 130))
                + flat(box(0, 0, width, 18, 0), lighter("#d99a5b", 0.35)), depth=0)
    return Drawing(top, width, height, (0.5, 0))


def wall():
    """The kitchen wall behind: pale tiles, a shelf with jars."""
    return ground("soup")


def jar(colour, height=90):
    return centred(solid(box(-30, -height / 2, 60, height, 14), "#e6f6fb", flat(box(-24, -height / 2 + 24, 48,
                                                                                     height - 30, 10), colour, 0.9)
                         + gleam(f"M-18 {-height / 2 + 14:g}v{height - 30:g}", 5), depth=4)
                   + solid(box(-33, -height / 2 - 12, 66, 18, 6), "#f2594b", depth=2), 80, height + 40)


# The bowl beside the board: where the vegetables of this toss wait, each at a slot that peeps over the rim. The
# game puts the first into slot 1, the second into slot 2, the third into slot 3, which lies behind the others.
BASKET_AT = (330, 650)
BASKET_SLOTS = ((-48, -26), (48, -28), (0, -86))
IN_BASKET = 118  # a whole vegetable's longer side in the bowl


def basket_back():
    return bowl(120, "#7fc8ec")


def basket_front():
    """The bowl's near side, drawn over the vegetables so that they sit in it."""
    back = basket_back()
    front = f"M{-120:g} 0A120 74.4 0 0 0 120 0Q108 108 0 110Q-108 108 -120 0Z"
    return Drawing(at(back.anchor[0] * back.width, back.anchor[1] * back.height, solid(
        front, "#7fc8ec", line("M-108 40.8Q0 127 108 40.8", WHITE, 8, 0.7))), back.width, back.height, back.anchor)


def in_basket(item):
    """A whole vegetable as it lies in the bowl: long ones leaning, so that they fit."""
    whole = item.whole
    long = whole.width > 1.6 * whole.height
    k = IN_BASKET * (1.35 if long else 1) / max(whole.width, whole.height)
    turn = -35 if long else 0
    return centred(put(whole, 0, 0, scale=k, turn=turn), IN_BASKET + 30, IN_BASKET + 30)


def basket_picture(item):
    return f"game/m007/basket_{item.name}.png"


def basket(layout):
    group = layout.add(Group("basket", at=BASKET_AT))
    group.add(Sprite("basket_back", basket_back()))
    # Drawn back to front: the third slot first.
    for number in (3, 1, 2):
        item = VEGETABLES[number - 1]
        group.add(Sprite(f"basket_food{number:02d}", in_basket(item), at=BASKET_SLOTS[number - 1],
                         picture=basket_picture(item)))
    group.add(Sprite("basket_front", basket_front()))


def screen():
    layout = Layout("m007", touch_surface=True)
    layout.add(Sprite("bg", wall(), at=(681.5, 384), crop=False))
    layout.add(Sprite("shelf", centred(solid(box(-220, -10, 440, 20, 6), "#c98a4b", depth=4), 460, 40),
                      at=(480, 200)))
    for n, (x, colour) in enumerate(((340, "#ffd23f"), (430, "#f28b7a"), (520, "#a8d84f"), (610, "#ffb24a"))):
        layout.add(Sprite(f"jar{n + 1}", jar(colour, 80 + (n % 2) * 20), at=(x, 190 - (n % 2) * 10),
                          picture=f"game/m007/jar{n + 1}.png"))
    layout.add(Sprite("worktop", worktop(), at=(681.5, WORKTOP_TOP), crop=False))
    layout.add(Sprite("board", board(400, 112), at=(950, 702)))
    layout.add(Sprite("knife", knife(), at=(960, 694), picture="game/m007/knife.png"))
    basket(layout)

    foods = layout.add(Group("foods", at=(0, 0), size=(1363, 768)))
    for item in VEGETABLES:
        node = foods.add(SkeletonNode(item.name, f"game/skeleton/m007/{item.name}.json", at=(681, 1000),
                                      moved_by_code=True))
        piece_file = f"game/m007/piece_{item.name}.png"
        for n in range(PIECES_PER_VEGETABLE):
            node.add(Sprite(f"piece{n + 1:02d}", item.piece, at=(0, 0), picture=piece_file))
    dots = layout.add(Group("dots", at=(681, 384), visible=False))
    cutted = layout.add(Group("cutted", at=(681, 384), visible=False))
    for item in VEGETABLES:
        dots.add(Sprite(f"dot_{item.name}", juice_dots(item.juice), at=(0, 0), template=True))
        cutted.add(Sprite(f"cut_{item.name}", item.piece, at=(0, 0), picture=f"game/m007/piece_{item.name}.png"))
    layout.add(Group("foodAppArea", at=TOSS_FROM, size=(TOSS_WIDTH, 20), visible=False, moved_by_code=True))
    for name, height in (("upV", TOSS_SPEED), ("upG", RISING_PULL), ("downG", FALLING_PULL)):
        layout.add(Group(name, at=(-100, 0), size=(10, height), visible=False))

    layout.add(SkeletonNode("hint_wrong", "game/skeleton/m007/hint_wrong.json", at=(681, 330), visible=False))
    layout.add(Sprite("bit", flash(), at=(-300, -300), visible=False, moved_by_code=True))
    counter = layout.add(Group("numLayer", at=(681, 300), visible=False, moved_by_code=True))
    counter.add(Label("num", "0", at=(150, -112), size=72, colour=(255, 236, 120), outline=((214, 90, 30), 6)))
    layout.add(SkeletonNode("score", "game/skeleton/m007/score.json", at=(681, 300), visible=False,
                            moved_by_code=True, auto_play=False))
    finger = layout.add(Group("fingerLayer", at=(681, 500), visible=False, moved_by_code=True))
    hand = finger.add(Sprite("hint_finger", hint_finger(), at=(-130, 0)))
    layout.animation("cutHint", 0, 42)
    hand.key(0, at=(-130, 10), alpha=0, ease="sine_in_out")
    hand.key(6, alpha=255)
    hand.key(30, at=(130, -30), ease="sine_in_out")
    hand.key(36, alpha=255)
    hand.key(42, at=(150, -34), alpha=0)
    return layout


def jobs():
    rigs = [vegetable_rig(item) for item in VEGETABLES] + [badge_rig(), miss_rig()]
    systems = [juice(item) for item in VEGETABLES] + [explode()]
    return (screen().jobs() + sum((rig.jobs() for rig in rigs), []) + sum((s.jobs() for s in systems), [])
            + [picture_job("game/k01_ui/quad_dot.png", trail())]
            + [picture_job(basket_picture(item), in_basket(item)) for item in VEGETABLES[3:]])
