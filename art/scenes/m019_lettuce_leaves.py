"""Lettuce leaves: a crisp head of lettuce hangs above a big glass bowl on the green tiles. Its leaves fan out to the
right and to the left, the outer ones dark green and the heart pale; each pulled leaf drops into the bowl. A leaf
torn off in a hurry turns crumpled and ragged."""
import math
import random

from kit.brush import blob, centred, darker, flat, gleam, lighter, limb, line, polar, solid
from kit.layout import Group, Layout, Sprite
from kit.picture import picture_job
from props import vessels as vs
from props.grounds import ground

LETTUCE_AT = (681, 250)
BOWL_AT = (681, 520)
BOWL_RX, BOWL_RY = 300, 110
LEAVES = 6
# Outer leaves first: each pair is a right and a left leaf, lower and wider than the pair inside it.
LEAF_SPOTS = ((70, 40, -18), (-70, 40, 18), (56, 0, -30), (-56, 0, 30), (34, -40, -44), (-34, -40, 44))
GREENS = ("#4fae3a", "#4fae3a", "#7ccf4a", "#7ccf4a", "#a8e06a", "#a8e06a")
MESSY = "game/k04_veg/lettuceLeftMessy.png"


def _frill(rng, length, width, wobble):
    """The outline of a long curly leaf pointing left, its stem end at the right."""
    points = []
    steps = 30
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x, y = math.cos(t) * length, math.sin(t) * width * (0.75 + 0.25 * math.cos(t))
        ruffle = 1 + wobble * (0.6 if i % 2 else -0.4) + rng.uniform(-0.03, 0.03)
        points.append((x * (1 if x < 0 else 0.8) * ruffle, y * ruffle))
    return blob(*points)


def leaf(green, seed=19):
    """One big leaf of the head, about 240 x 170, pointing left: frilly edge, a paler middle, a white rib with veins."""
    rng = random.Random(seed)
    edge = _frill(rng, 112, 78, 0.12)
    rib = limb("M92 6Q0 -4 -96 -12", "#eef9d0", 10)
    veins = "".join(line(f"M{x} {-2 - x * .06:.0f}q{-18} {d * .5:.0f} {-34} {d:.0f}", "#dff3b4", 3)
                    for x in (60, 20, -20, -60) for d in (-44, 44))
    body = solid(edge, green, flat(_frill(rng, 84, 52, 0.08), lighter(green, 0.28), 0.6) + veins + rib
                 + gleam("M-60 -44q30 -14 70 -12", 6), depth=6)
    return centred(body, 250, 190)


def messy_leaf():
    """The same leaf torn off in a hurry: crumpled, ragged, with a bruised brown edge and a split down the middle."""
    rng = random.Random(91)
    points = []
    for i in range(26):
        r = 1 + (0.28 if i % 2 else -0.22) + rng.uniform(-0.1, 0.1)
        points.append(polar(r, 360 * i / 26, 96, 64))
    edge = blob(*points)
    green = "#7cb33e"
    creases = "".join(line(f"M{rng.uniform(-70, 60):.0f} {rng.uniform(-40, 40):.0f}l{rng.uniform(-30, 30):.0f} "
                           f"{rng.uniform(-20, 20):.0f}", darker(green, 0.3), 3, 0.7) for _ in range(9))
    body = solid(edge, green, flat(blob(*(polar(0.7, 360 * i / 12, 96, 64) for i in range(12))),
                                   lighter(green, 0.2), 0.6)
                 + line("M90 4L20 -2L-10 14L-50 -6L-96 4", "#5a3a1e", 4, 0.7) + creases
                 + limb("M88 6Q10 0 -80 -6", "#e4f0c0", 7), depth=6)
    bruise = line(edge, "#9a6a2e", 5, 0.5)
    return centred(body + bruise, 250, 190)


def screen():
    layout = Layout("m019")
    layout.add(Sprite("ground", ground("salad"), at=(681.5, 384), crop=False))
    layout.add(Sprite("bowlb", vs.glass_bowl(BOWL_RX, BOWL_RY, "back"), at=BOWL_AT))
    lettuce = layout.add(Group("lettuce", at=LETTUCE_AT, moved_by_code=True))
    # Drawn inner leaves first, so that leaf 1, the outermost, lies on top.
    for number in range(LEAVES, 0, -1):
        x, y, turn = LEAF_SPOTS[number - 1]
        right = number % 2 == 1
        lettuce.add(Sprite(f"leavel{number:02d}", leaf(GREENS[number - 1], seed=(number - 1) // 2 + 1), at=(x, y),
                           rotation=turn, flip_x=right, moved_by_code=True,
                           picture=f"game/m019/leaf_{(number - 1) // 2 + 1}.png"))
    layout.add(Sprite("bowlf", vs.glass_bowl(BOWL_RX, BOWL_RY, "front"), at=BOWL_AT))
    return layout


def jobs():
    return screen().jobs() + [picture_job(MESSY, messy_leaf())]
