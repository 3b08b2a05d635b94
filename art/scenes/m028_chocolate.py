"""Crushing chocolate: eight thick squares of milk chocolate lie on a wooden tray. Each tap knocks one: first it
cracks, then it breaks into chunks, then it lies in crumbs, with a puff of cocoa dust and a jolt of the tray."""
import random

from kit.brush import at, darker, flat, gleam, line, lighter, oval, puddle, solid
from kit.drawing import Drawing
from kit.layout import Group, Layout, Sprite
from props.grounds import ground
from props.particles import smoke04
from props.vessels import tray

CHOCOLATE = "#8a4a32"
TRAY_AT = (681, 420)
PIECE = 170  # every stage of a piece keeps this box, so that the anchor stays in its middle
COLUMNS = (-255, -85, 85, 255)
ROWS = (-95, 95)


def _box(svg):
    return Drawing(at(PIECE / 2, PIECE / 2, svg), PIECE, PIECE, (0.5, 0.5))


def square():
    """A thick square of chocolate with a raised middle, as it comes from the bar."""
    outer = "M-62 -56Q-62 -64 -54 -64H54Q62 -64 62 -56V56Q62 64 54 64H-54Q-62 64 -62 56Z"
    top = "M-44 -40Q-44 -46 -38 -46H38Q44 -46 44 -40V36Q44 42 38 42H-38Q-44 42 -44 36Z"
    return _box(solid(outer, darker(CHOCOLATE, 0.1), solid(top, CHOCOLATE, gleam("M-30 -32h34", 6), depth=4, edge=3),
                      depth=8))


def cracked():
    """The square after one knock: a zigzag crack across it and a chip off its corner."""
    crack = "M-60 -10L-30 4L-6 -14L14 10L36 -4L60 8"
    outer = "M-62 -56Q-62 -64 -54 -64H40L30 -48L62 -40V56Q62 64 54 64H-54Q-62 64 -62 56Z"
    top = "M-44 -40Q-44 -46 -38 -46H28L24 -36L44 -30V36Q44 42 38 42H-38Q-44 42 -44 36Z"
    chip = solid("M44 -60L60 -56L56 -46Z", CHOCOLATE, depth=2, edge=2.5)
    return _box(solid(outer, darker(CHOCOLATE, 0.1), solid(top, CHOCOLATE, gleam("M-30 -32h30", 6), depth=4, edge=3)
                      + line(crack, darker(CHOCOLATE, 0.45), 5), depth=8) + chip)


def chunks():
    """After two knocks: four broken chunks lying apart, their insides showing lighter."""
    parts = [("M-60 -58L-6 -60L-12 -6L-58 -2Z", -8, -6), ("M4 -60L60 -54L56 -8L-2 -4Z", 8, -8),
             ("M-58 8L-10 4L-4 58L-56 56Z", -10, 8), ("M4 6L58 2L60 56L8 60Z", 10, 8)]
    svg = ""
    for path, dx, dy in parts:
        svg += at(dx, dy, solid(path, CHOCOLATE, flat(path, lighter(CHOCOLATE, 0.12), 0.35),
                                depth=5, edge=3.5))
    return _box(svg)


def crumbs():
    """After three knocks: a little heap of crumbs and shavings."""
    rng = random.Random(28)
    bits = "".join(at(rng.uniform(-56, 56), rng.uniform(-44, 48),
                      solid(puddle(rng.uniform(9, 16), rng.uniform(7, 12), rng.randrange(99), 0.35),
                            rng.choice((CHOCOLATE, darker(CHOCOLATE, 0.1), lighter(CHOCOLATE, 0.1))), depth=3,
                            edge=3)) for _ in range(22))
    return _box(flat(oval(0, 8, 66, 54), darker(CHOCOLATE, 0.3), 0.25) + bits)


def screen():
    layout = Layout("m028")
    layout.add(Sprite("ground", ground("drink"), at=(681.5, 384), crop=False))
    salver = layout.add(Group("salverLayer", at=TRAY_AT))
    salver.add(Sprite("tray", tray(780, 460, colour="#e2b27a"), at=(0, 0)))
    pieces = salver.add(Group("chocolateLayer"))
    n = 0
    for y in ROWS:
        for x in COLUMNS:
            n += 1
            pieces.add(Sprite(f"chocolate_{n:02d}", square(), at=(x, y), picture="game/m028/chocolate.png",
                              crop=False, rotation=(n * 23) % 14 - 7, callback="onFood"))
    unit = layout.add(Group("chocolateUnit", at=(0, 0), visible=False))
    for number, drawing in ((1, cracked()), (2, chunks()), (3, crumbs())):
        unit.add(Sprite(f"{number:03d}", drawing, crop=False))
    # A knock jolts the tray.
    layout.animation("shake", 0, 16)
    salver.key(0, at=TRAY_AT)
    salver.key(4, at=(TRAY_AT[0] - 6, TRAY_AT[1] + 8), ease="quad_out")
    salver.key(8, at=(TRAY_AT[0] + 5, TRAY_AT[1] - 4), ease="quad_in_out")
    salver.key(12, at=(TRAY_AT[0] - 2, TRAY_AT[1] + 2), ease="quad_in_out")
    salver.key(16, at=TRAY_AT)
    return layout


def jobs():
    return screen().jobs() + smoke04().jobs()
