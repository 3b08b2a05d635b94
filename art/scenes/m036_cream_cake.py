"""Cream and cake: a round golden sponge cake on a lace doily, seen from above on the striped drink cloth. A dollop of
cream drops on it and runs out into a glossy pool; the finger spreads thick dabs of white (or strawberry-pink) cream
over it. A dashed square shows where the cake will be trimmed; four knives, each with its pale mark at the end of a
dashed track, trim its sides; then a cake server lifts the cake out in three clean slices."""
import math

from kit.brush import (CRUST, ROAST, STEEL, TOMATO, WHITE, WOOD, YOLK, at, box, centred, darker, flat, gleam, lighter,
                       line, oval, puddle, puff, put, scatter, shadow, solid, soft, star)
from kit.layout import Group, Layout, Sprite
from kit.picture import picture_job
from props.grounds import ground
from props.tools import knife

CENTRE = (681.5, 384)
CAKE_RADIUS = 235
# The hint square: the part of the cake that the four cuts keep. Its sides are the cutting lines.
HALF_SQUARE = 190
# The textures of the cut cake are this big, at the screen's middle: the cake and every dab spilling over its rim.
CUT_BOX = (760, 700)
# The cake server's edge, which lifts a slice of its width; three slices take the trimmed cake.
SERVER_EDGE = (130, 16)
SERVER_EDGE_UP = 300  # the edge's top above the server layer's place
KNIFE_SCALE = 0.7
KNIFE_TIP = 146 * KNIFE_SCALE  # from the knife's middle
CREAMS = {"01": ("#fffaf0", "#f1e4cf"), "02": ("#ffc4d2", "#f59ab2")}  # colour and its shade: vanilla, strawberry
DOLLOP_FRAMES = 36


def doily():
    """The lace doily under the cake: a scalloped white paper round with a ring of small holes."""
    lace = flat(puff(292, 292, 30), "#fff6f8") + line(puff(292, 292, 30), "#f2c9d6", 4)
    holes = "".join(flat(oval(275 * c, 275 * s, 7), "#ffd9e4") for c, s in _ring(30))
    inner = line(oval(0, 0, 252), "#f7d3de", 3)
    return centred(at(8, 12, shadow(oval(0, 0, 292))) + lace + holes + inner, 620, 620)


def _ring(count):
    return [(math.cos(2 * math.pi * i / count), math.sin(2 * math.pi * i / count)) for i in range(count)]


def sponge():
    """The top of the round sponge cake: a browned crust at the rim and a soft golden top full of little pores."""
    r = CAKE_RADIUS
    crust = solid(oval(0, 0, r - 2), ROAST, depth=6)
    top = flat(oval(-4, -4, r - 26), CRUST) + soft(oval(-40, -50, r - 80), "#ffd98a", 0.9, 0.7)
    pores = "".join(flat(oval(x * (r - 40), y * (r - 40), 4 + (a % 3), 3), darker(CRUST, 0.22), 0.55)
                    for x, y, a in scatter(36, 70, 1, 1))
    return centred(crust + top + pores, 2 * r, 2 * r)


def syrup(kind):
    """The poured cream: a glossy pool that runs out over the cake's top."""
    colour, shade = CREAMS[kind]
    pool = puddle(212, 206, 3 if kind == "01" else 7, wobble=0.06)
    return centred(solid(pool, colour, gleam("M-120 -110Q-40 -170 60 -150", 9) + gleam("M110 60Q130 20 120 -20", 6),
                         depth=10, edge=3) + line(pool, shade, 3), 440, 430)


SPRINKLES = (TOMATO, YOLK, "#58b957", "#35bfd6", "#9a6fd6")


def dab(kind, radius=56, sprinkles=True):
    """One dab of spread cream as the finger leaves it: a thick round heap whose rim melts into the cream beside it,
    with the swoop of the finger across it, a gleam and a few coloured sprinkles. Many dabs run into one smooth
    layer."""
    colour, shade = CREAMS[kind]
    body = (soft(oval(3, 4, radius), shade, 1, 0.35) + soft(oval(0, 0, radius - 2), colour, 1, 0.3)
            + line(f"M{-radius * 0.6:g} {radius * 0.15:g}Q{-radius * 0.1:g} {-radius * 0.45:g} {radius * 0.55:g} "
                   f"{-radius * 0.05:g}", shade, 7, 0.55)
            + line(f"M{-radius * 0.6:g} {radius * 0.15:g}Q{-radius * 0.1:g} {-radius * 0.55:g} {radius * 0.55:g} "
                   f"{-radius * 0.15:g}", WHITE, 4, 0.9))
    bits = ""
    if sprinkles:
        places = ((-0.35, 0.35, 30), (0.3, 0.3, -50), (0.05, -0.5, 80))
        bits = "".join(at(x * radius, y * radius, solid(box(-7, -2.5, 14, 5, 2.5),
                                                          SPRINKLES[(i + 2 * (kind == "02")) % len(SPRINKLES)],
                                                          depth=0, edge=1.5), turn=turn)
                       for i, (x, y, turn) in enumerate(places))
    return centred(body + bits, 2 * radius + 16, 2 * radius + 16)


def slice_on_server(kind):
    """A lifted slice seen from its cut face: cream on top, golden sponge with a layer of cream and jam inside."""
    colour, shade = CREAMS[kind]
    w, h = SERVER_EDGE[0], 64
    sponge_layer = solid(box(0, 18, w, h - 18, 8), CRUST,
                         flat(box(0, 34, w, 9, 2), colour) + flat(box(0, 39, w, 5, 2), TOMATO if kind == "01"
                                                                   else "#e8466a")
                         + "".join(flat(oval(x, y, 2.5), darker(CRUST, 0.2), 0.6) for x in range(10, w, 22)
                                   for y in (26, 54)), depth=4, edge=3)
    top = solid(f"M0 22Q{w * 0.12:g} 2 {w * 0.25:g} 14T{w * 0.5:g} 10T{w * 0.75:g} 12T{w:g} 16V26H0Z", colour,
                gleam(f"M12 12q20 -8 40 -2", 4), depth=3, edge=3)
    return centred(at(-w / 2, -h / 2, sponge_layer + top), w + 8, h + 8)


def hint_square():
    """The dashed square of the part that stays when the sides are trimmed, with a twinkle at each corner."""
    s = HALF_SQUARE
    dashes = line(box(-s + 6, -s + 6, 2 * s - 12, 2 * s - 12, 18), YOLK, 7).replace(
        "/>", ' stroke-dasharray="26 16"/>', 1)
    glow = line(box(-s + 6, -s + 6, 2 * s - 12, 2 * s - 12, 18), WHITE, 13, 0.45)
    twinkles = "".join(at(x, y, solid(star(20, 8), YOLK, depth=2, edge=3)) for x in (-s + 14, s - 14)
                       for y in (-s + 14, s - 14))
    return centred(glow + dashes + twinkles, 2 * s, 2 * s)


def cut_knife(turn):
    """The knife that trims a side, its tip leading along the track."""
    return centred(at(0, 0, at(0, 0, put(knife("flat"), 0, 0), scale=KNIFE_SCALE, flip=True), turn=turn), 260, 260)


def cut_mark(turn, track):
    """Where a knife must go: its pale shadow at the track's end and the dashed track back to where it starts."""
    ghost = at(0, 0, knife_outline(), scale=KNIFE_SCALE, flip=True)
    dash = ' stroke-dasharray="20 14"/>'
    trail = (line(f"M{KNIFE_TIP - track:g} 0H{KNIFE_TIP:g}", darker(YOLK, 0.4), 12).replace("/>", dash, 1)
             + line(f"M{KNIFE_TIP - track:g} 0H{KNIFE_TIP:g}", YOLK, 6).replace("/>", dash, 1))
    arrow = solid(f"M{KNIFE_TIP + 14:g} -18l30 18l-30 18Z", YOLK, depth=2, edge=3)
    size = 2 * (track + 60)
    return centred(at(0, 0, trail + ghost + arrow, turn=turn), size, size)


def knife_outline():
    """The knife's silhouette in soft violet: the mark that the knife fits into."""
    blade = "M-146 -8Q-120 -30 -40 -30H56V20H-146Z"
    ghost = "#b9a6e8"
    return (flat(blade, ghost, 0.5) + line(blade, darker(ghost, 0.3), 4)
            + flat(box(56, -26, 110, 40, 16), ghost, 0.5) + line(box(56, -26, 110, 40, 16), darker(ghost, 0.3), 4))


def server(held):
    """The cake server, edge up: a broad steel blade with a rounded front and a wooden handle below. Held, it
    shines."""
    w = SERVER_EDGE[0]
    top = -SERVER_EDGE_UP
    blade = f"M{-w / 2:g} {top + 10:g}Q{-w / 2:g} {top:g} {-w / 2 + 10:g} {top:g}H{w / 2 - 10:g}Q{w / 2:g} {top:g} " \
            f"{w / 2:g} {top + 10:g}L{w / 2 - 26:g} {top + 130:g}H{-w / 2 + 26:g}Z"
    neck = box(-12, top + 126, 24, 44, 8)
    handle = box(-24, top + 166, 48, 150, 22)
    shine = gleam(f"M{-w / 2 + 18:g} {top + 18:g}H{w / 2 - 30:g}", 6) + gleam(f"M-30 {top + 40:g}L-22 {top + 100:g}", 5)
    glow = soft(oval(0, top + 60, 110, 90), YOLK, 0.45) if held else ""
    art = (glow + at(6, 8, shadow(blade)) + solid(neck, darker(STEEL, 0.2), depth=3)
           + solid(handle, darker(WOOD, 0.3), "".join(flat(oval(0, top + y, 6), "#f3e3c8") for y in (200, 280))
                   + gleam(f"M-12 {top + 180:g}V{top + 296:g}", 4), depth=4)
           + solid(blade, lighter(STEEL, 0.25) if held else STEEL, shine, depth=5))
    return centred(at(0, -top / 2, art), 240, SERVER_EDGE_UP + 40, (0.5, 0.5))


def eraser():
    """What the game draws into the cake's pictures to clear a part of them. It is never shown."""
    return centred(flat(box(-CUT_BOX[0] / 2, -CUT_BOX[1] / 2, *CUT_BOX, 0), WHITE), *CUT_BOX)


def scraper_pen():
    """The stamp with which the server's path clears the cake: as wide as its edge, a little taller than a move."""
    w = SERVER_EDGE[0]
    return centred(flat(box(-w / 2, -44, w, 88, 10), WHITE), w + 4, 92)


def screen():
    cx, cy = CENTRE
    layout = Layout("m036", touch_surface=True)
    layout.add(Sprite("ground", ground("drink"), at=CENTRE, crop=False))
    layout.add(Sprite("doily", doily(), at=CENTRE))
    layout.add(Sprite("board_cream", sponge(), at=CENTRE, crop=False))
    layout.add(Sprite("syrup_01", syrup("01"), at=CENTRE, visible=False))
    layout.add(Sprite("syrup_02", syrup("02"), at=CENTRE, visible=False))
    layout.add(Sprite("hint_cube", hint_square(), at=CENTRE, crop=False, alpha=0))
    templates = layout.add(Group("creamLayer", at=(0, 0)))
    templates.add(Sprite("cream_01", slice_on_server("01"), at=(cx, 900), crop=False))
    templates.add(Sprite("cream_02", slice_on_server("02"), at=(cx, 900), crop=False))
    brushes = layout.add(Group("brushLayer", at=(0, 0), visible=False))
    brushes.add(Sprite("b_cream_01", dab("01"), at=(cx, 900)))
    brushes.add(Sprite("b_cream_02", dab("02"), at=(cx, 900)))

    # The dollop that drops on the cake before the cream runs out.
    dollop = layout.add(Sprite("dollop", dab("01", 80, False), at=(cx, -120)))
    layout.animation("begin", 0, DOLLOP_FRAMES)
    dollop.key(0, at=(cx, -120), scale=1, alpha=255, ease="quad_in")
    dollop.key(DOLLOP_FRAMES - 10, at=CENTRE, scale=(1.25, 0.8), ease="quad_out")
    dollop.key(DOLLOP_FRAMES, at=CENTRE, scale=(0.6, 0.5), alpha=0)

    cuts = layout.add(Group("cutLayer", at=(0, 0)))
    left_start, right_end = cx - CAKE_RADIUS - 10, cx + CAKE_RADIUS + 15
    for n, y in ((1, cy - HALF_SQUARE), (2, cy + HALF_SQUARE)):
        start, goal = left_start - KNIFE_TIP, right_end - KNIFE_TIP
        cuts.add(Sprite(f"cut{n}_1", cut_knife(0), at=(start, y), moved_by_code=True))
        cuts.add(Sprite(f"cut{n}_2", cut_mark(0, goal - start), at=(goal, y)))
    chord = (CAKE_RADIUS ** 2 - HALF_SQUARE ** 2) ** 0.5
    for n, x in ((3, cx - HALF_SQUARE), (4, cx + HALF_SQUARE)):
        start, goal = cy - chord - 20 - KNIFE_TIP, cy + chord + 20 - KNIFE_TIP
        cuts.add(Sprite(f"cut{n}_1", cut_knife(90), at=(x, start), moved_by_code=True))
        cuts.add(Sprite(f"cut{n}_2", cut_mark(90, goal - start), at=(x, goal)))

    scraper = layout.add(Group("scraperLayer", at=(1160, 738), moved_by_code=True))
    scraper.add(Sprite("scraper_01", server(False), at=(0, -SERVER_EDGE_UP / 2)))
    scraper.add(Sprite("scraper_02", server(True), at=(0, -SERVER_EDGE_UP / 2), visible=False))
    scraper.add(Group("scraperTouchLayer_02", at=(-SERVER_EDGE[0] / 2, -SERVER_EDGE_UP), size=SERVER_EDGE))
    layout.add(Group("touchLayer", at=(cx - HALF_SQUARE - 50, cy - HALF_SQUARE - 60),
                     size=(2 * HALF_SQUARE + 100, 768 - (cy - HALF_SQUARE - 60))))
    return layout


def jobs():
    return screen().jobs() + [picture_job("game/k09_others/cutpic.png", eraser(), crop=False),
                              picture_job("game/k06_unit/b_cream.png", scraper_pen(), crop=False)]
