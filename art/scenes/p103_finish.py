"""The result screen: a garland of ten light sockets on a ribbon drops in and lights star by star for the score; a
story guest's gift waits in a bubble over the eighth socket and, when the story is won, a gift-box light takes that
socket's place and a big gift box drops in to be opened; its recipe scroll flies into the book. Last the polaroid of
the dish drops in and its grade badge is stamped on its corner.
"""
from kit.brush import (BERRY, CARROT, CREAM, SEA, TOMATO, WHITE, YOLK, at, box, centred, darker, flat, gleam, lighter,
                       oval, polar, soft, solid, star)
from kit.drawing import Drawing
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.skeleton import Rig
from props import rewards
from props.particles import star_shape

PANEL_AT = (681.5, 200)
# Ten sockets 80 apart on a gentle arch, the whole ribbon inside a 4:3 screen.
SOCKETS = [(-360 + 80 * i, round(-24 * (1 - ((-360 + 80 * i) / 390) ** 2))) for i in range(10)]
BOX_AT = (681.5, 480)
BONUS_AT = (681.5, 380)
BONUS_GLOW = 170
BONUS_BOX = 2 * BONUS_GLOW
PHOTO_AT = (681.5, 400)
PHOTO_IN, STAMP_AT = 40, 34
GIFT_LIGHT = 8


def _shade():
    return Drawing('<rect width="1363" height="768" fill="#3a2440" opacity="0.35"/>', 1363, 768)


def _ribbon():
    """The score ribbon: a cream plaque edged in carrot, with ten round sockets along a gentle arch."""
    body = solid("M-410 -40q410 -64 820 0l-18 90q-392 -56 -784 0Z", CREAM,
                 "".join(flat(oval(x, y + 4, 30), darker(CREAM, 0.12)) for x, y in SOCKETS), depth=6)
    tails = "".join(solid(f"M{s * 400} -30l{s * 60} 10l{-s * 26} 40l{s * 26} 40l{-s * 70} -6Z", TOMATO, depth=4)
                    for s in (-1, 1))
    sockets = "".join(at(x, y + 4, solid(oval(0, 0, 26), lighter(CARROT, 0.55), depth=2, edge=3)) for x, y in SOCKETS)
    return centred(tails + body + sockets, 980, 220)


def _star_light():
    return centred(soft(oval(0, 0, 40), "#fff2a0", 0.8, 0.7) + solid(star(30, 14), YOLK,
                                                                     gleam("M-8 -14l4 -8", 4), depth=3), 100, 100)


def _gift(colour=BERRY, ribbon=YOLK, size=1.0):
    body = solid(box(-34, -20, 68, 50, 8), colour, flat(box(-7, -20, 14, 50, 0), ribbon), depth=4)
    lid = solid(box(-40, -34, 80, 18, 6), lighter(colour, 0.2), flat(box(-7, -34, 14, 18, 0), ribbon), depth=3)
    bow = "".join(at(s * 13, -42, solid(oval(0, 0, 14, 9), ribbon, depth=2, edge=3), turn=s * 25) for s in (-1, 1))
    return at(0, 0, body + lid + bow, scale=size)


def _gift_light():
    return centred(soft(oval(0, 0, 44), "#ffe0f4", 0.8, 0.7) + _gift(size=0.62), 110, 110)


def _gift_bubble():
    return centred(solid(oval(0, 0, 40), WHITE, depth=3, edge=3) + _gift(size=0.55)
                   + solid("M-8 36l8 16l8 -16Z", WHITE, depth=0, edge=3), 100, 120)


def _polaroid():
    """The photograph's frame: white card, pale window where the game puts the photo, a strip of tape on top."""
    art = (flat(box(-104, -118, 220, 250, 12), "#3a2440", 0.15) + solid(box(-110, -125, 220, 250, 10), WHITE, depth=4)
           + flat(box(-90, -105, 180, 170, 6), lighter(SEA, 0.75)) + solid(box(-40, -140, 80, 28, 4), YOLK, depth=0,
                                                                            edge=2))
    return centred(art, 260, 300, anchor=(0.5, 0.42))


def _badge():
    petals = "".join(at(*polar(32, a), solid(oval(0, 0, 16), YOLK, depth=2, edge=3)) for a in range(0, 360, 45))
    return centred(petals + solid(oval(0, 0, 32), CARROT, flat(star(18, 8), WHITE), depth=3), 120, 120)


def _simple_rig(name, drawing, pop=0.35, idle=1.2):
    rig = Rig(f"p103_finish/{name}")
    rig.bone("body")
    rig.slot("body", bone="body", drawing=drawing)
    light = rig.animation("aniLight")
    light.scale("body", [(0, (0, 0), "back_out"), (pop * 0.7, (1.3, 1.3), "sine_in_out"), (pop, (1, 1))])
    come = rig.animation("aniIn")
    come.scale("body", [(0, (0, 0), "back_out"), (pop, (1, 1))])
    go = rig.animation("aniOut")
    go.scale("body", [(0, (1, 1), "back_in"), (pop, (0, 0))])
    rest = rig.animation("aniIdle")
    rest.scale("body", [(0, (1, 1), "sine_in_out"), (idle / 2, (1.08, 1.08), "sine_in_out"), (idle, (1, 1))])
    return rig


def ribbon_rig():
    """The score ribbon: it swings down from above, sways while the lights come, and flies up and away."""
    rig = Rig("p103_finish/score_bg")
    rig.bone("panel")
    for n in (1, 2):
        rig.bone(f"bone{n}", parent="panel")
    for n, (x, y) in enumerate(SOCKETS, start=3):
        rig.bone(f"bone{n}", parent="panel", at=(x, y + 4))
    rig.slot("ribbon", bone="panel", drawing=_ribbon())
    come = rig.animation("aniIn")
    come.move("panel", [(0, (0, -400), "back_out"), (0.5, (0, 0))])
    come.rotate("panel", [(0, -6, "sine_in_out"), (0.3, 3, "sine_in_out"), (0.5, 0)])
    idle = rig.animation("aniIdle")
    idle.rotate("panel", [(0, 0, "sine_in_out"), (1.2, 1.2, "sine_in_out"), (2.4, 0)])
    idle.move("panel", [(0, (0, 0), "sine_in_out"), (1.2, (0, 4), "sine_in_out"), (2.4, (0, 0))])
    go = rig.animation("aniOut")
    go.move("panel", [(0, (0, 0), "back_in"), (0.45, (0, -450))])
    return rig


def box_rig():
    """The gift box: it drops in and wiggles, its lid pops off at a tap, and light pours out of it."""
    rig = Rig("p103_finish/box")
    rig.bone("box")
    rig.bone("lid", parent="box", at=(0, -40))
    rig.slot("glow", bone="box", pictures={"glow": rewards.glow(160, "#fff6c0")}, at=(0, -60))
    rig.slot("body", bone="box", drawing=centred(at(0, 0, solid(box(-34, -20, 68, 50, 8), TOMATO,
                                                                 flat(box(-7, -20, 14, 50, 0), YOLK)
                                                                 + gleam("M-26 -10v26", 4), depth=4),
                                                     scale=2.6), 220, 170, anchor=(0.5, 0.35)), at=(0, 0))
    # Once the lid is off, the box's open top shows, dark inside, with the light rising out of it.
    hole = solid(oval(0, -20, 30, 8), darker(TOMATO, 0.4), flat(oval(0, -18, 20, 4), "#fff1a8", 0.85), depth=0, edge=3)
    rig.slot("hole", bone="box", pictures={"hole": centred(at(0, 0, hole, scale=2.6), 220, 170, anchor=(0.5, 0.35))},
             at=(0, 0))
    lid_art = solid(box(-40, -34, 80, 18, 6), lighter(TOMATO, 0.2), flat(box(-7, -34, 14, 18, 0), YOLK), depth=3)
    bow = "".join(at(s * 13, -42, solid(oval(0, 0, 14, 9), YOLK, depth=2, edge=3), turn=s * 25) for s in (-1, 1))
    rig.slot("lid", bone="lid", drawing=centred(at(0, 0, lid_art + bow, scale=2.6), 260, 400, anchor=(0.5, 0.6)),
             at=(0, 28))
    come = rig.animation("aniIn")
    come.move("box", [(0, (0, -600), "quad_in"), (0.4, (0, 0), "quad_out"), (0.5, (0, -30), "quad_in"),
                      (0.6, (0, 0))])
    come.scale("box", [(0, (0.9, 1.1)), (0.4, (1.2, 0.8), "back_out"), (0.6, (1, 1))])
    come.show("glow", [(0, None)])
    come.show("hole", [(0, None)])
    come.show("lid", [(0, "lid")])
    come.move("lid", [(0, (0, 0)), (0.6, (0, 0))])
    idle = rig.animation("aniIdle")
    idle.rotate("box", [(0, 0, "sine_in_out"), (0.15, -5, "sine_in_out"), (0.3, 5, "sine_in_out"), (0.45, 0),
                        (1.4, 0)])
    idle.show("glow", [(0, None)])
    idle.show("hole", [(0, None)])
    idle.show("lid", [(0, "lid")])
    idle.move("lid", [(0, (0, 0)), (1.4, (0, 0))])
    opening = rig.animation("aniOpen")
    # A tap may come while the box still drops or wiggles: it opens standing upright in its place.
    opening.move("box", [(0, (0, 0)), (0.6, (0, 0))])
    opening.rotate("box", [(0, 0), (0.6, 0)])
    opening.move("lid", [(0, (0, 0), "quad_out"), (0.35, (120, -260), "quad_in"), (0.6, (220, -120))])
    opening.rotate("lid", [(0, 0), (0.6, 70)])
    opening.show("lid", [(0, "lid"), (0.55, None)])
    opening.show("glow", [(0, None), (0.2, "glow")])
    opening.show("hole", [(0, None), (0.1, "hole")])
    opening.scale("box", [(0, (1, 1), "quad_out"), (0.1, (1.15, 0.85), "back_out"), (0.3, (1, 1)), (0.6, (1, 1))])
    opened = rig.animation("aniOpenidle")
    opened.move("box", [(0, (0, 0)), (1.4, (0, 0))])
    opened.rotate("box", [(0, 0), (1.4, 0)])
    opened.show("lid", [(0, None)])
    opened.show("glow", [(0, "glow")])
    opened.show("hole", [(0, "hole")])
    opened.scale("box", [(0, (1, 1), "sine_in_out"), (0.7, (1.03, 0.97), "sine_in_out"), (1.4, (1, 1))])
    return rig


def screen():
    m = Layout("p103_finish")
    m.add(Sprite("shade", _shade(), at=(681.5, 384), crop=False))
    m.add(SkeletonNode("score_bg", "game/skeleton/p103_finish/score_bg.json", at=PANEL_AT, animation="aniIdle"))
    lights = m.add(Group("lightLayer", at=(0, 0)))
    gift_lights = m.add(Group("lightboxLayer", at=(0, 0)))
    for n, (x, y) in enumerate(SOCKETS, start=1):
        place = (PANEL_AT[0] + x, PANEL_AT[1] + y + 4)
        lights.add(SkeletonNode(f"{n:02d}", "game/skeleton/p103_finish/light.json", at=place, animation="aniIdle",
                                moved_by_code=True))
        gift_lights.add(SkeletonNode(f"{n:02d}", "game/skeleton/p103_finish/lightbox.json", at=place,
                                     animation="aniIdle", moved_by_code=True))
        m.add(SkeletonNode(f"icon_box_{n:02d}", "game/skeleton/p103_finish/icon_box.json",
                           at=(place[0], place[1] - 76), animation="aniIdle"))
    m.add(SkeletonNode("box", "game/skeleton/p103_finish/box.json", at=BOX_AT, animation="aniIdle"))
    # The bonus is tapped anywhere on its glow: its box is the glow's, placed by its middle.
    bonus = m.add(Group("bonus", at=BONUS_AT, size=(BONUS_BOX, BONUS_BOX), centred=True))
    middle = (BONUS_BOX / 2, BONUS_BOX / 2)
    bonus.add(Sprite("bonusGlow", rewards.glow(BONUS_GLOW), at=middle))
    bonus.add(SkeletonNode("scroll", "game/skeleton/general/reward_scroll.json", at=middle, animation="aniIdle"))
    photo = m.add(Group("photo", at=PHOTO_AT, alpha=0))
    photo.add(Sprite("polaroid", _polaroid(), scale=1.5))
    photo.add(Sprite("score", _badge(), at=(130, 150), alpha=0, scale=0.2))

    m.animation("photoIn", 0, PHOTO_IN)
    photo.key(0, at=(PHOTO_AT[0], PHOTO_AT[1] - 600), alpha=0, rotation=-12, ease="back_out")
    photo.key(24, at=PHOTO_AT, alpha=255, rotation=-3, ease="sine_in_out")
    photo.key(PHOTO_IN, at=PHOTO_AT, alpha=255, rotation=-3)
    score = photo.children[-1]
    score.key(0, alpha=0, scale=0.2).key(STAMP_AT - 6, alpha=0, scale=2.2, ease="quad_in")
    score.key(STAMP_AT, alpha=255, scale=0.9, ease="back_out").key(PHOTO_IN, alpha=255, scale=1)
    return m


def light_burst():
    return Emitter("particles/light.plist", star_shape(), count=36, life=(0.8, 0.3), duration=0.25, speed=(300, 100),
                   angle=(90, 180), gravity=(0, -250), size=(34, 12), end_size=(6, 4),
                   colour=((255, 236, 140, 255), (0, 10, 40, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))


def jobs():
    out = screen().jobs() + light_burst().jobs()
    rigs = [ribbon_rig(), box_rig(), _simple_rig("light", _star_light()), _simple_rig("lightbox", _gift_light()),
            _simple_rig("icon_box", _gift_bubble())]
    for rig in rigs:
        out += rig.jobs()
    return out
