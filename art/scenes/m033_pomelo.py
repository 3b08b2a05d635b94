"""Pomelo segments: a big pale-yellow pomelo, its thick peel opened at the bottom, swings in over a glass bowl on
the green salad tiles. Four juicy pink segments hang out of the white pith; pulled down, each stretches and tears off
and tumbles into the bowl. Three pomelos come in turn."""
from kit.brush import LEAF, at, blob, centred, darker, flat, gleam, lighter, line, oval, polar, solid
from kit.layout import Group, Layout, Sprite
from props import vessels as vs
from props.grounds import ground

MIDDLE = 681
POMELO_IN = (MIDDLE, 236)  # where the pomelo hangs while the segments are pulled, y down
POMELO_AWAY = (MIDDLE, -330)  # where it rests, above the screen, between pomelos
BODY_W, BODY_H = 390, 350
SEG_W, SEG_H = 84, 140
PITH_Y = 70  # below the pomelo's middle: where the segments hang from
SEGMENTS = ((-99, 8), (-33, 3), (33, -3), (99, -8))  # x below the pomelo's middle, and the turn
BOWL_AT = (MIDDLE, 548)
BOWL_RX, BOWL_RY = 300, 90
# The bowl's inside, from the left rim down round the bottom and up to the right rim, y down from the rim's middle.
OUTLINE = ((-280, -110), (-276, 0), (-252, 46), (-210, 72), (-140, 86), (0, 90), (140, 86), (210, 72), (252, 46),
           (276, 0), (280, -110))
PEEL, PITH, FLESH = "#f1ec7e", "#fff8e2", "#ff8a94"


def pomelo_body():
    """The pomelo: a huge pale-yellow fruit, a little pear-shaped, with dimpled skin, a stem and a leaf; its bottom
    is peeled open into a thick white rim of pith with the pink flesh showing inside."""
    rx, ry = BODY_W / 2 - 20, BODY_H / 2 - 30
    skin = blob((0, -ry), (rx * 0.62, -ry * 0.86), (rx, -ry * 0.1), (rx * 0.9, ry * 0.55), (rx * 0.5, ry * 0.92),
                (-rx * 0.5, ry * 0.92), (-rx * 0.9, ry * 0.55), (-rx, -ry * 0.1), (-rx * 0.62, -ry * 0.86))
    dimples = "".join(flat(oval(x, y, 3, 2.4), darker(PEEL, 0.14), 0.6)
                      for x in range(-150, 160, 34) for y in range(-120, 40, 30)
                      if (x / rx) ** 2 + (y / ry) ** 2 < 0.8 and (x + y) % 3 != 1)
    opening = oval(0, PITH_Y - 6, rx * 0.74, 62)
    pith = solid(opening, PITH, flat(oval(0, PITH_Y + 4, rx * 0.6, 44), "#ffd0d4")
                 + flat(oval(0, PITH_Y + 10, rx * 0.5, 32), darker(FLESH, 0.1), 0.9), depth=-5, edge=4)
    body = solid(skin, PEEL, dimples + flat(oval(rx * 0.3, ry * 0.3, rx * 0.55, ry * 0.5), darker(PEEL, 0.06), 0.4)
                 + gleam(f"M{-rx * .7:.0f} {-ry * .25:.0f}q{rx * .1:.0f} {-ry * .45:.0f} {rx * .45:.0f} {-ry * .55:.0f}",
                         14) + gleam("M-60 -130q20 -6 40 -4", 7), depth=12)
    stem = solid("M-8 0Q-6 -20 0 -30H10Q12 -16 12 0Z", "#8a7a3a", depth=2, edge=3)
    leaf = solid("M6 -24Q44 -60 92 -40Q52 -6 6 -24Z", LEAF, line("M10 -24Q46 -40 84 -40", lighter(LEAF, 0.4), 3),
                 depth=3, edge=3)
    return centred(at(0, -ry + 6, leaf + stem) + body + pith, BODY_W, BODY_H + 40, (0.5, (BODY_H / 2 + 20) / (BODY_H + 40)))


def segment():
    """One peeled pomelo segment hanging from its top: a plump pink wedge, rounded at its foot, packed with long
    shining juice sacs, and a pale skin along its edges."""
    w, h = SEG_W / 2 - 8, SEG_H
    shape = blob((-w, 6), (0, -2), (w, 6), (w * 0.98, h * 0.45), (w * 0.65, h * 0.85), (0, h), (-w * 0.65, h * 0.85),
                 (-w * 0.98, h * 0.45))
    # The juice sacs fan out from the segment's top, as in every citrus segment.
    sacs = ""
    for ray in range(-3, 4):
        turn = ray * 9
        for step, reach in enumerate((34, 62, 90, 116)):
            if abs(ray) == 3 and step > 1:
                continue
            x, y = polar(reach, 90 + turn)
            sacs += at(x, y, flat("M0 -11Q5 0 0 11Q-5 0 0 -11Z", lighter(FLESH, 0.45), 0.85), turn=turn)
    skin = line(shape, lighter(FLESH, 0.75), 7, 0.7)
    body = solid(shape, FLESH, flat(oval(w * 0.35, h * 0.55, w * 0.55, h * 0.4), darker(FLESH, 0.1), 0.5) + sacs + skin
                 + gleam(f"M{-w * .6:.0f} {h * .2:.0f}q-4 {h * .25:.0f} 8 {h * .5:.0f}", 6), depth=5, edge=4)
    return centred(body, SEG_W + 10, SEG_H + 30, (0.5, 14 / (SEG_H + 30)))


def screen():
    layout = Layout("m033")
    layout.add(Sprite("ground", ground("salad"), at=(681.5, 384), crop=False))
    layout.add(Sprite("bowl_back", vs.glass_bowl(BOWL_RX, BOWL_RY, "back"), at=BOWL_AT, picture="game/m033/bowl_back.png"))
    drawing = pomelo_body()
    pomelo = layout.add(Sprite("pomelo_back", drawing, at=POMELO_AWAY, picture="game/m033/pomelo.png"))
    anchor_x, anchor_y = drawing.width * drawing.anchor[0], drawing.height * drawing.anchor[1]
    piece = segment()
    for number, (x, turn) in enumerate(SEGMENTS, 1):
        pomelo.add(Sprite(f"pomelo_{number:02d}", piece, at=(anchor_x + x, anchor_y + PITH_Y - 44 + abs(x) * 0.2),
                          rotation=turn, flip_x=x < 0, moved_by_code=True, picture="game/m033/segment.png"))
    layout.add(Sprite("bowl_front", vs.glass_bowl(BOWL_RX, BOWL_RY, "front"), at=BOWL_AT,
                      picture="game/m033/bowl_front.png"))
    for number, (x, y) in enumerate(OUTLINE, 1):
        layout.add(Group(f"verts{number:02d}", at=(BOWL_AT[0] + x, BOWL_AT[1] + y)))

    # The next pomelo drops in from above and bounces to a stop.
    layout.animation("aniIn", 0, 30)
    pomelo.key(0, at=POMELO_AWAY, ease="quad_in")
    pomelo.key(18, at=(POMELO_IN[0], POMELO_IN[1] + 24), ease="sine_in_out")
    pomelo.key(24, at=(POMELO_IN[0], POMELO_IN[1] - 10), ease="sine_in_out")
    pomelo.key(30, at=POMELO_IN)
    return layout


def jobs():
    return screen().jobs()
