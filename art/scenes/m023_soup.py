"""Cooking soup: the big red pot of water on the blue flames of the hob, the round stove switch, the tray that
slides in with three foods on plates (or the salt shaker, the jug of milk, the bowl of cream), the pieces that
splash into the pot and bob in it, the ladle arrow that asks for stirring, and the soup that takes its colour."""
import math
import random

from kit.brush import TOMATO, WHITE, at, box, centred, darker, fit, flat, gleam, lighter, line, mix, oval, pool, put
from kit.brush import sheen, solid
from kit.layout import Button, Group, Layout, ParticleNode, SkeletonNode, Sprite
from kit.picture import picture_job
from kit.skeleton import Rig
from props import fruit, meats, vegetables as veg, vessels
from props.cuts import cube
from props.dishes import BROTH, CORN_SOUP, CREAM_SOUP, PUMPKIN_SOUP, TOM_YUM
from props.grounds import ground
from props.tools import flames, shaker, spoon, stove, stove_button
from props.verdicts import verdict_rig, wrong_rig

POT_AT = (560, 400)
POT_RADIUS = 230
SOUP_RADIUS = POT_RADIUS * 0.8
HINT_AT = (POT_AT[0] + 310, POT_AT[1] + 260)  # below right of the pot, clear of its flames, of the bar and of the tray
SWITCH_AT = (300, 680)
TRAY_AT = (1233, 430)  # the code puts the tray 130 inside the visible right edge
PLATE_YS = (-200, 0, 200)
PLATE_RADIUS = 86
AWAY = (1700, 1200)  # where the templates lie, off every screen
ICONS_Y = -300
WATER = "#a8dcf6"
# Each soup's colour, by the dish's last digit.
SOUPS = (BROTH, PUMPKIN_SOUP, CREAM_SOUP, CORN_SOUP, TOM_YUM)
# Where the pieces float, in the pot's layer: 25 places spread over the soup.
PLACES = 25
LAYER = int(SOUP_RADIUS * 2)


def jug():
    """A white jug of milk with a spout and a blue band, about 150 x 170."""
    body = "M-46 -60h80l10 -14l12 4l-12 20q6 60 -6 110h-78q-10 -50 -6 -120Z"
    handle = line("M-46 -40q-34 10 -26 46q6 20 24 20", darker(WHITE, 0.15), 12)
    milk = flat("M-40 -52h74l4 8h-78Z", WHITE)
    band = flat(box(-48, 4, 92, 16, 4), "#6fb8e8")
    return centred(handle + solid(body, "#f7f9fb", milk + band + gleam("M-32 -40v70", 6), depth=4), 160, 180)


def milk_stream():
    return centred(line("M0 -60q8 40 0 110", WHITE, 16) + flat(oval(0, 50, 28, 10), WHITE, 0.9), 80, 160)


def cream_bowl():
    return fit(vessels.bowl(90, "#ffb3c6", "#fff6e4"), 170)


def cream_stream():
    return centred(line("M0 -50q6 36 0 100", "#fff6e4", 20) + flat(oval(0, 48, 30, 11), "#fff6e4", 0.9), 80, 150)


def few(piece, count, spread, size):
    """A small cluster of one piece as it floats in the soup, `size` px across: big enough to name."""
    rng = random.Random(count * 31 + spread)
    turns = [rng.uniform(-40, 40) for _ in range(count)]
    spots = [(0, 0)] if count == 1 else [(spread * math.cos(2 * math.pi * i / count + 0.6),
                                          spread * 0.8 * math.sin(2 * math.pi * i / count + 0.6)) for i in range(count)]
    if count >= 5:
        spots[-1] = (0, 0)
    return centred("".join(at(x, y, piece, turn=t) for (x, y), t in zip(spots, turns)), size, size)


def kernel():
    """One corn kernel, plump and golden, as it floats in the soup."""
    return solid("M-9 -8q9 -6 18 0q2 10 -3 17h-12q-5 -7 -3 -17Z", "#ffc21e", gleam("M-5 -4q3 -3 7 -2", 2.5),
                 depth=2.5, edge=2.5)


def onion_ring():
    """A ring cut from a red onion: its violet skin round pale layers, soft from the soup."""
    return (line(oval(0, 0, 20, 17), darker(veg.ONION_SKIN, 0.35), 11) + line(oval(0, 0, 20, 17), veg.ONION_SKIN, 6)
            + line(oval(0, 0, 13, 11), "#f6e6f0", 5) + line(oval(0, 0, 13, 11), darker(veg.ONION_FLESH, 0.3), 1.5)
            + gleam("M-14 -8q4 -6 10 -8", 2.5))


def pea():
    return solid(oval(0, 0, 11), "#6cc444", gleam("M-5 -4q2 -4 6 -4", 3), depth=3, edge=2.5)


# Food id: (name, what lies on the tray, the pieces it puts in the pot). Id 3 is the stir.
def foods():
    return {
        0: ("clam", fit(meats.clam(False), 120), fit(meats.clam(True, "cooked"), 90)),
        1: ("carrot", fit(veg.carrot("diced"), 120), few(veg.carrot_round(24, "cooked"), 2, 18, 66)),
        2: ("potato", fit(veg.potato("diced"), 120), few(cube(30, "#fbe8a8", "cooked", 2), 2, 16, 70)),
        4: ("onion", fit(veg.onion("pieces"), 120), few(onion_ring(), 2, 14, 76)),
        5: ("pumpkin", fit(veg.pumpkin("pieces"), 120), fit(veg.pumpkin("pieces"), 87)),
        6: ("corn", fit(veg.corn("kernels"), 120), few(kernel(), 6, 14, 62)),
        7: ("cream", cream_bowl(), None),
        8: ("peas", fit(veg.peas("peas"), 110), few(pea(), 3, 12, 56)),
        9: ("broccoli", fit(veg.broccoli("pieces"), 120), fit(veg.broccoli("pieces"), 87)),
        10: ("mushroom", fit(veg.mushroom("slices"), 120), fit(veg.mushroom("slices"), 81)),
        11: ("lemongrass", fit(veg.lemongrass("slices"), 120), fit(veg.lemongrass("slices"), 72)),
        12: ("chili", fit(veg.chili(), 120), fit(veg.chili(), 87)),
        13: ("shrimp", fit(meats.shrimp("raw", peeled=True), 120), fit(meats.shrimp("cooked", peeled=True), 105)),
        14: ("tomato", fit(veg.tomato("pieces"), 120), fit(veg.tomato("pieces"), 81)),
        15: ("salt", shaker("salt"), None),
        16: ("pepper", fit(veg.pepper("yellow", "pieces"), 120), fit(veg.pepper("yellow", "pieces"), 78)),
        17: ("milk", jug(), None),
        18: ("mint", fit(fruit.mint_leaf(), 110), fit(fruit.mint_leaf(), 75)),
        19: ("lemon", fit(fruit.lemon("slices"), 120), fit(fruit.lemon("slices"), 84)),
        20: ("kelp", fit(veg.kelp("pieces"), 120), fit(veg.kelp("pieces"), 81)),
        21: ("redpepper", fit(veg.pepper("red", "pieces"), 120), fit(veg.pepper("red", "pieces"), 78)),
    }


POURED = {7: ("cream", cream_bowl, cream_stream), 17: ("milk", jug, milk_stream)}


def ladle():
    """The ladle of the stirring steps, leaning as it stirs."""
    tool = spoon("ladle")
    side = max(tool.width, tool.height)
    return fit(centred(put(tool, 0, 0, turn=30), side, side), 200)


def soup_disc(colour, seed, creamed=False):
    """The soup's surface in the pot: a deep pool of its colour, darker at the pot's wall and paler where the light
    falls in, with a few slow rings and the light it mirrors; a `creamed` soup carries the swirl of its cream."""
    rng = random.Random(seed)
    r = SOUP_RADIUS
    rings = "".join(line(oval(rng.uniform(-r * .5, r * .5), rng.uniform(-r * .5, r * .5), rng.uniform(12, 26)),
                         lighter(colour, 0.5), 3, 0.5) for _ in range(5))
    cream = vessels.cream_swirl(r * 0.62, r * 0.62, width=16) if creamed else ""
    return centred(solid(oval(0, 0, r), colour, pool(oval(0, 0, r), colour, r, middle=0.4, rim=0.2) + rings
                         + cream + sheen(r, r, 10), depth=0, edge=3), 2 * r + 20, 2 * r + 20)


def pot_front():
    """The pot's rim and handles, drawn over the soup so that pieces near the edge tuck under it."""
    r = POT_RADIUS
    ring = f"{oval(0, 0, r)}{oval(0, 0, r * 0.84)}"
    handles = "".join(at(side * (r + 18), 0, solid(box(-32, -22, 64, 44, 20), darker(TOMATO, 0.2), depth=3))
                      for side in (-1, 1))
    rim = f'<path d="{ring}" fill="{TOMATO}" fill-rule="evenodd"/>' + line(oval(0, 0, r * 0.84), darker(TOMATO, 0.3), 4)
    return centred(handles + rim + gleam(f"M{-r * .85:.0f} {-r * .3:.0f}q{r * .2:.0f} {-r * .5:.0f} {r * .6:.0f} "
                                         f"{-r * .6:.0f}", 9), 2 * r + 120, 2 * r + 20)


def pot_back():
    return vessels.pot(POT_RADIUS, "empty")


def mix_tip():
    """The round arrow that asks for stirring: three quarters of a circle with a head."""
    r = 70
    arc = line(f"M{r} 0A{r} {r} 0 1 1 0 {-r}", "#ffd23a", 16) + line(f"M{r} 0A{r} {r} 0 1 1 0 {-r}", WHITE, 5, 0.6)
    head = solid(f"M-6 {-r - 26}L30 {-r}L-6 {-r + 26}Z", "#ffd23a", depth=2, edge=3)
    return centred(arc + head, 2 * r + 60, 2 * r + 60)


def water_rig():
    """The clear water in the pot ("aniIdle" shimmers); milk and cream cloud it ("aniMilk", then "aniMilkIdle")."""
    rig = Rig("k09/water/water02")
    rig.bone("water")
    rig.slot("water", bone="water", drawing=soup_disc(WATER, 2))
    rig.slot("milk", bone="water", drawing=soup_disc(mix(WATER, WHITE, 0.7), 3), colour=(255, 255, 255, 0))
    idle = rig.animation("aniIdle")
    idle.on("water").key(0, scale=(1, 1), ease="sine_in_out").key(1, scale=(1.01, 0.99)).key(2, scale=(1, 1))
    change = rig.animation("aniMilk")
    change.tint("milk", [(0, (255, 255, 255, 0)), (1, (255, 255, 255, 255))])
    cloudy = rig.animation("aniMilkIdle")
    cloudy.tint("milk", [(0, (255, 255, 255, 255)), (2, (255, 255, 255, 255))])
    cloudy.on("water").key(0, scale=(1, 1), ease="sine_in_out").key(1, scale=(1.01, 0.99)).key(2, scale=(1, 1))
    return rig


def piece_rig(name, drawing):
    """A piece in the soup: it splashes in ("aniStart") and bobs ("aniIdle"); "banked2" is its turn, left to the
    game."""
    rig = Rig("p060_soup/" + name)
    rig.bone("bob")
    rig.bone("banked2", parent="bob")
    rig.slot("piece", bone="banked2", drawing=vessels.afloat(drawing))
    start = rig.animation("aniStart")
    start.on("bob").key(0, scale=(1.5, 1.5), alpha=None, ease="quad_out").key(0.35, scale=(0.9, 0.9)).key(
        0.5, scale=(1, 1))
    start.tint("piece", [(0, (255, 255, 255, 0)), (0.15, (255, 255, 255, 255))])
    idle = rig.animation("aniIdle")
    idle.on("bob").key(0, at=(0, 0), scale=(1, 1), ease="sine_in_out").key(1, at=(0, -4), scale=(1.04, 1.04)).key(
        2, at=(0, 0), scale=(1, 1))
    return rig


def pour_rig(name, vessel, stream):
    """The jug or bowl that tips over the pot and pours ("aniPour", then "aniPourIdle"), and back ("aniBack")."""
    rig = Rig("m023/pour_" + name)
    rig.bone("vessel")
    rig.slot("stream", pictures={"stream": stream()}, show=None, at=(-80, 90))
    rig.slot("vessel", bone="vessel", drawing=vessel())
    rig.pouring("vessel", "stream", ("aniPour", "aniPourIdle", "aniBack"), turn=70, wobble=5, flows=0.35)
    return rig


def names(parent, list_name, values):
    """A list the game reads by its children's names."""
    group = parent.add(Group(list_name))
    for value in values:
        group.add(Group(str(value)))


def ware(models, food, name, drawing, pieces):
    """The ware of one food as it stands on the tray: its plate or coaster, the food, and what the game reads."""
    mode = models.add(Group(f"mode{food + 1:02d}", at=(0, 0), size=(200, 200), centred=True, callback="onWare",
                            moved_by_code=True))
    if food in POURED:
        kind = "3"
        mode.add(Sprite("addtionItem", vessels.plate(70), at=(100, 130), picture="game/m023/coaster.png"))
        poured, _, _ = POURED[food]
        mode.add(SkeletonNode("mainItem", f"game/skeleton/m023/pour_{poured}.json", at=(100, 100), animation="",
                              auto_play=False))
        names(mode, "beginAni", ["aniPour"])
        names(mode, "idleAni", ["aniPourIdle"])
        names(mode, "endAni", ["aniBack"])
        names(mode, "waterChange", ["aniMilk"])
        names(mode, "waterIdle", ["aniMilkIdle"])
    elif food == 15:
        kind = "2"
        mode.add(Sprite("addtionItem", vessels.plate(60), at=(100, 150), picture="game/m023/coaster_small.png"))
        mode.add(Sprite("food", drawing, at=(100, 100), picture=f"game/m023/ware_{name}.png"))
        names(mode, "particleName", ["salt"])
    else:
        kind = "1"
        mode.add(Sprite("addtionItem", vessels.plate(PLATE_RADIUS), at=(100, 100), picture="game/m023/plate.png"))
        mode.add(Sprite("food", drawing, at=(100, 100), picture=f"game/m023/ware_{name}.png"))
    names(mode, "classType", [kind])
    if pieces is not None:
        names(mode, "addItemName", [name])
        names(mode, "addItemCount", [4 if food in (0, 13) else 5])


def places():
    """The 25 places for pieces, spread evenly over the soup: a middle, then rings of 8 and 16."""
    spots = [(0, 0)]
    for count, radius, turn in ((8, SOUP_RADIUS * 0.38, 0), (16, SOUP_RADIUS * 0.72, 11)):
        for i in range(count):
            a = math.radians(turn + 360 * i / count)
            spots.append((radius * math.cos(a), radius * math.sin(a)))
    return spots


def screen():
    layout = Layout("m023")
    layout.add(Sprite("ground", ground("soup"), at=(681.5, 384), crop=False))
    layout.add(Sprite("hob", stove(620, 600, 0), at=(POT_AT[0], POT_AT[1] + 10)))
    layout.add(Sprite("burner", flames(POT_RADIUS * 0.95, on=False), at=POT_AT))
    layout.add(Sprite("pot_back", pot_back(), at=POT_AT))
    # The soup's looks are laid into this layer, above the pot's inside.
    soup = layout.add(Group("soupLayer"))
    soup.add(Sprite("pot_water", soup_disc(WATER, 1), at=POT_AT, picture="game/k09_others/pot02_water.png", crop=False))
    pot = layout.add(Group("touchLayer", at=POT_AT, size=(LAYER, LAYER), centred=True, callback="onPot"))
    for n, (x, y) in enumerate(places(), start=1):
        pot.add(Group(f"pos{n:02d}", at=(LAYER / 2 + x, LAYER / 2 + y)))
    layout.add(Sprite("pot_front", pot_front(), at=POT_AT))
    layout.add(Sprite("stove_fire", flames(POT_RADIUS + 16), at=POT_AT, crop=False))
    layout.add(Sprite("mixTip", mix_tip(), at=(POT_AT[0], POT_AT[1]), picture="game/m023/mix_tip.png"))
    layout.add(Button("Button_fire_off", stove_button(on=False), at=SWITCH_AT))
    layout.add(Button("Button_fire_on", stove_button(on=True), at=SWITCH_AT, visible=False))
    layout.add(ParticleNode("Particle_bubble", "particles/m012_bubble.plist", at=POT_AT))
    layout.add(ParticleNode("Particle_smoke", "particles/m012_steam.plist", at=(POT_AT[0], POT_AT[1] - 60)))
    layout.add(Group("doAniPos", at=(POT_AT[0] + 90, POT_AT[1] - 120)))
    layout.add(Group("touchPos", at=AWAY))

    salver = layout.add(Group("salverLayer", at=TRAY_AT, moved_by_code=True))
    salver.add(Sprite("tray", vessels.tray(250, 640)))
    for n, y in enumerate(PLATE_YS, start=1):
        salver.add(Sprite(f"ware_{n:02d}", vessels.plate(PLATE_RADIUS), at=(0, y), picture="game/m023/plate.png",
                          visible=False))

    # The wares that the tray is filled with are copied from these.
    models = layout.add(Group("wareModels", at=AWAY, visible=False))
    table = foods()
    for food, (name, drawing, pieces) in table.items():
        ware(models, food, name, drawing, pieces)
    icons = {food: drawing for food, (_, drawing, _) in table.items()}
    icons[3] = ladle()
    for food in range(22):
        layout.add(Sprite(f"Food{food + 1}", fit(icons[food], 84), at=(100 + 50 * food, ICONS_Y), template=True,
                          picture=f"game/m023/icon_{food + 1:02d}.png"))
    # The verdicts appear by the pot's upper right, over its rim, where they hide none of the soup.
    layout.add(SkeletonNode("hint", "game/skeleton/m023/hint.json", at=HINT_AT, animation="",
                            auto_play=False, visible=False))
    layout.add(SkeletonNode("wrong_hint", "game/skeleton/m023/wrong_hint.json", at=HINT_AT,
                            animation="", auto_play=False, visible=False))
    return layout


def pictures():
    jobs = []
    for n, colour in enumerate(SOUPS, start=1):
        jobs.append(picture_job(f"game/k09_others/soup{n:02d}_face01.png", soup_disc(mix(colour, WHITE, 0.45), n),
                                crop=False))
        jobs.append(picture_job(f"game/k09_others/soup{n:02d}_face02.png",
                                soup_disc(colour, n + 10, creamed=colour == CREAM_SOUP), crop=False))
    return jobs


def jobs():
    rigs = [water_rig(), verdict_rig("m023/hint"), wrong_rig("m023/wrong_hint")]
    rigs += [piece_rig(name, pieces) for name, _, pieces in foods().values() if pieces is not None]
    rigs += [pour_rig(name, vessel, stream) for name, vessel, stream in POURED.values()]
    return screen().jobs() + sum((r.jobs() for r in rigs), []) + pictures()
