"""Dipping skewers: a big bowl of barbecue sauce (chocolate for the fruit) on the wooden deck. A grilled skewer rides
down a slanting rail into it; swiped up at the right moment it comes out glazed, each piece that went under the
sauce glossy and dark. A little sauce drop pops up with a bubble when the swipe came too soon or not at all. The
three dipped skewers are photographed on a plate at the end."""
from kit import motion
from kit.brush import (SEA, TOMATO, WHITE, YOLK, at, centred, darker, flat, gleam, lighter, limb, line,
                       oval, put, shadow, solid)
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.picture import picture_job
from kit.skeleton import Rig
from props import kebab, tools, vessels
from props.grounds import ground
from props.particles import dot

BOWL_AT = (720, 540)
BOWL = (300, 100)  # half width and half height of its mouth
SAUCE = {"01": kebab.BBQ_SAUCE, "02": kebab.CHOCOLATE}
RAIL_FROM = (520, 230)  # the skewer's middle where it rests above the bowl
RAIL_END = (720, 585)  # and where the rail ends, deep in the sauce
TOLERANCE = 120  # the last stretch of the rail, where a lift dips well
TURN = 12  # the skewer slants, its point down
SLOT_GAP = 80
PHOTO = (640, 480)


def bowl_back(colour):
    """The bowl's inside and the sauce's surface: what the pieces sink into."""
    rx, ry = BOWL
    inside = solid(oval(0, 0, rx, ry), "#e8e0d8", depth=0) + solid(
        oval(0, 8, rx - 16, ry - 14), colour,
        gleam(f"M{-rx * .55:g} -20q{rx * .3:g} -30 {rx * .7:g} -28", 8) + flat(oval(rx * .3, 10, 60, 14),
                                                                              lighter(colour, 0.25), 0.6),
        depth=4)
    return centred(inside, 2 * rx + 30, 2 * ry + 30)


def bowl_front(colour):
    """The bowl's near wall, which hides what is under the sauce."""
    rx, ry = BOWL
    wall = f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0Q{rx * .92} {ry * 2.0} 0 {ry * 2.1}Q{-rx * .92} {ry * 2.0} {-rx} 0Z"
    lip = f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0A{rx} {ry * .7} 0 0 1 {-rx} 0Z"
    stripe = line(f"M{-rx * .9} {ry * .9}Q0 {ry * 1.9} {rx * .9} {ry * .9}", WHITE, 10, 0.7)
    dots = "".join(flat(oval(x, ry * 1.4 + abs(x) * -0.12, 9), WHITE, 0.8) for x in range(-200, 240, 80))
    return centred(at(8, ry * 2.1, shadow(oval(0, 0, rx * 0.85, 26))) + solid(wall, SEA, stripe + dots)
                   + flat(lip, colour), 2 * rx + 40, ry * 3 + 60, (0.5, 0.25))


def wave_rig(name, colour_of, front):
    """Ripples on the sauce that roll to and fro while a skewer is in it; skins "01" sauce and "02" chocolate."""
    rig = Rig(f"m015/{name}")
    rig.bone("wave", at=(0, 0))
    rx = BOWL[0] - 40

    def ripple(colour):
        path = f"M{-rx} 0" + "".join(f"q20 -16 40 0t40 0" for _ in range(int(rx * 2 / 80)))
        return centred(limb(path, lighter(colour, 0.3) if front else darker(colour, 0.2), 10), 2 * rx + 40, 50)

    rig.slot("wave", bone="wave", drawing=ripple(colour_of["01"]))
    rig.skin("01", {"wave": ripple(colour_of["01"])})
    rig.skin("02", {"wave": ripple(colour_of["02"])})
    waves = rig.animation("aniWaves")
    waves.move("wave", [(0, (0, 0), "sine_in_out"), (0.6, (24, 4), "sine_in_out"), (1.2, (0, 0))])
    waves.scale("wave", [(0, (1, 1), "sine_in_out"), (0.6, (1.02, 0.8), "sine_in_out"), (1.2, (1, 1))])
    return rig


def drop_character():
    """The tip figure: a round sauce drop with big eyes and two gleams, who tells the child what went wrong."""
    body = "M0 -62C24 -30 50 -6 50 22A50 50 0 0 1 -50 22C-50 -6 -24 -30 0 -62Z"
    eyes = "".join(solid(oval(x, 14, 11, 14), WHITE, flat(oval(x + 2, 16, 7, 9), "#2a1a1a")
                         + flat(oval(x + 4, 11, 3), WHITE) + flat(oval(x - 1, 20, 1.6), WHITE), depth=0, edge=2)
                   for x in (-18, 18))
    mouth = line("M-12 40q12 8 24 0", "#5a1a10", 4)
    cheeks = flat(oval(-34, 34, 8, 5), "#ff9a8a", 0.8) + flat(oval(34, 34, 8, 5), "#ff9a8a", 0.8)
    return centred(at(4, 76, shadow(oval(0, 0, 40, 8))) + solid(body, TOMATO, gleam("M-26 -4q4 -18 16 -30", 6)
                                                                + eyes + mouth + cheeks), 130, 170, (0.5, 0.9))


def tip_rig():
    rig = Rig("m015/tips")
    rig.bone("body", at=(0, 0))
    rig.slot("body", bone="body", drawing=drop_character())
    app = rig.animation("aniApp")
    app.scale("body", [(0, (0.1, 0.1), "back_out"), (0.35, (1.1, 0.9), "sine_in_out"), (0.5, (1, 1))])
    idle = rig.animation("aniIdle")
    idle.scale("body", [(0, (1, 1), "sine_in_out"), (0.5, (1.05, 0.95), "sine_in_out"), (1, (1, 1))])
    idle.rotate("body", [(0, 0, "sine_in_out"), (0.5, 5, "sine_in_out"), (1, 0)])
    away = rig.animation("aniAway")
    away.scale("body", [(0, (1, 1), "back_in"), (0.4, (0.01, 0.01))])
    return rig


def bubble(sign):
    """A speech bubble with a picture and no words: "01" a half-dipped skewer and a down arrow (dip it deeper),
    "02" a skewer and a little clock (lift it in time)."""
    shape = "M-120 -70H120Q150 -70 150 -40V40Q150 70 120 70H90L104 104L50 70H-120Q-150 70 -150 40V-40Q-150 -70 -120 -70Z"
    stick = put(kebab.metal_skewer(240), -20, 0, scale=0.7)
    pieces = "".join(put(kebab.piece(food, "cook" if sign == "01" and i < 2 else "suace", "front"),
                         -70 + i * 34, 0, scale=0.32) for i, food in enumerate(("beef", "pepper", "tomato", "sausage")))
    if sign == "01":
        mark = at(100, 0, solid("M-16 -36H16V0H34L0 40L-34 0H-16Z", YOLK, depth=4))
    else:
        mark = at(104, 0, solid(oval(0, 0, 32), WHITE, line("M0 0V-20M0 0L14 8", "#3a3a4a", 6), depth=3)
                  + line(oval(0, 0, 32), YOLK, 6))
    return centred(at(6, 10, shadow(shape)) + solid(shape, WHITE, depth=5) + stick + pieces + mark, 330, 230)


def plate():
    return vessels.oval_plate(600, 420)


def screen():
    layout = Layout("m015")
    layout.add(Sprite("m015_deck", ground("barbecue"), at=(681.5, 384), crop=False, picture="game/m015/ground.png"))
    back = layout.add(Sprite("dip_back", bowl_back(SAUCE["01"]), at=BOWL_AT, picture="game/k07_table/dip01.png"))
    layout.add(SkeletonNode("anidipBack", "game/skeleton/m015/waves_back.json", at=(BOWL_AT[0], BOWL_AT[1] - 10),
                            skin="01", animation=""))
    rail = layout.add(Group("layer_bbq", at=RAIL_FROM, rotation=TURN, moved_by_code=True))
    rail.add(Sprite("prod_item", kebab.metal_skewer(640), at=(-20, 0), picture="game/m015/skewer_stick.png"))
    for n in range(1, 7):
        place = ((n - 3.5) * SLOT_GAP, 0)
        rail.add(Sprite(f"back_{n:02d}", kebab.piece("beef", "cook", "back"), at=place,
                        picture="game/k03_meat/food01_cook_back.png"))
        rail.add(Sprite(f"back_{n:02d}_dip", kebab.piece("beef", "suace", "back"), at=place,
                        picture="game/k03_meat/food01_suace_back.png"))
        rail.add(Sprite(f"front_{n:02d}", kebab.piece("beef", "cook", "front"), at=place,
                        picture="game/k03_meat/food01_cook_front.png"))
        rail.add(Sprite(f"front_{n:02d}_dip", kebab.piece("beef", "suace", "front"), at=place,
                        picture="game/k03_meat/food01_suace_front.png"))
    front = layout.add(Sprite("dip_front", bowl_front(SAUCE["01"]), at=BOWL_AT,
                              picture="game/k07_table/dip01_front.png"))
    layout.add(SkeletonNode("anidipFront", "game/skeleton/m015/waves_front.json", at=(BOWL_AT[0], BOWL_AT[1] + 20),
                            skin="01", animation=""))
    layout.add(Sprite("dipPos", dot(), at=(BOWL_AT[0], BOWL_AT[1] - 12), visible=False, picture="game/m015/mark.png"))
    layout.add(Group("pos_moveEnd", at=(RAIL_END[0] - 10, RAIL_END[1] - TOLERANCE), size=(20, TOLERANCE),
                     moved_by_code=True))
    # The group stands by its lower-left corner: that is the rail's end.
    layout.add(Group("tipArea", at=(330, 300), size=(100, 170)))
    for n in range(1, 4):
        layout.add(Sprite(f"prod_icon{n:02d}", kebab.skewer_icon(), at=(900 + (n - 1) * 110, 70),
                          picture="game/m014/prod_icon.png"))

    tips = layout.add(Group("bubbletips", at=(1030, 430), scale=0.9))
    for sign in ("01", "02"):
        tips.add(Sprite(sign, bubble(sign), at=(0, 0), picture=f"game/m015/bubble{sign}.png"))
    layout.add(SkeletonNode("aniTips", "game/skeleton/m015/tips.json", at=(1110, 650)))

    photo = layout.add(Group("finishShowLayer", at=(361, 144), size=PHOTO))
    photo.add(Sprite("f_plate", plate(), at=(PHOTO[0] / 2, PHOTO[1] / 2), picture="game/m016/f_plate.png"))
    for n in range(1, 4):
        photo.add(Sprite(f"f_food{n:02d}", dot(), at=(PHOTO[0] / 2 + 10, 140 + (n - 1) * 100), scale=0.8,
                         rotation=-6, visible=False, picture="game/m015/mark.png"))

    layout.animation("aniIn", 0, 18)
    motion.pop(tips, 0, 18, fade=False)
    layout.animation("aniOut", 20, 32)
    tips.key(20, scale=(1, 1), ease="back_in")
    tips.key(32, scale=(0.05, 0.05))
    # The bowl rocks as the sauce is wiped off the skewer.
    layout.animation("aniShake", 34, 64)
    for bowl_part in (back, front):
        motion.shake(bowl_part, 34, 30, distance=8, times=3)
    return layout



def jobs():
    out = screen().jobs() + tip_rig().jobs()
    out += wave_rig("waves_back", SAUCE, False).jobs() + wave_rig("waves_front", SAUCE, True).jobs()
    out.append(picture_job("game/k07_table/dip02.png", bowl_back(SAUCE["02"])))
    out.append(picture_job("game/k07_table/dip02_front.png", bowl_front(SAUCE["02"])))
    out.append(picture_job("game/k01_ui/hint_finger.png", tools.hint_finger()))
    return out
