"""The pictures of the opening story and the title page: the two children, their boat, the island and the
restaurant they open there. Scenes are full-screen drawings, 1363 x 768, y down; people and things are drawn round
their feet or their middle so that a rig can carry them."""
import random

from kit.brush import (CARROT, CREAM, INK, IRON, LEAF, LIME, MINT, PINK, SAND, SEA, SKIN, SKY, STEEL, TOMATO, WHITE,
                       WOOD, YOLK, at, blob, box, clipped, darker, flat, gleam, limb, line, oval, puff, shadow, solid,
                       star, wash)
from kit.drawing import Drawing

WIDTH, HEIGHT = 1363, 768
BOY_HAIR, GIRL_HAIR, GIRL_SKIN = "#7a4a32", "#3f3348", "#e9b48a"
BOY_SHIRT, GIRL_SHIRT = SEA, TOMATO
SEA_TOP, SEA_DEEP = "#62d6e3", "#1fa9cf"


# ---- faces and people ----

def face(spread=30, open_mouth=True):
    eye = flat(oval(0, 0, 10, 13), INK) + flat(oval(-3, -5, 4.2) + oval(4, 5, 2), "#fff")
    mouth = (solid("M-15 20q15 5 30 0q-2 22 -15 22t-15 -22Z", "#a8384a", flat(oval(0, 42, 11, 9), PINK), depth=0,
                   edge=3) if open_mouth else line("M-12 24q12 12 24 0", INK, 4))
    return "".join(at(side * spread, 0, eye) + flat(oval(side * (spread + 18), 21, 13, 8), "#ff7f8f", .5)
                   for side in (-1, 1)) + mouth


def chef_hat():
    """The tall white toque, drawn round its band's bottom middle."""
    return at(0, -20, solid(puff(64, 30, 6), WHITE)) + solid(box(-54, 0, 108, 34, 12), WHITE, depth=5)


def kid(girl=False, wave=True, hat=None, shirt=None):
    """One of the two children, round the feet: the boy with brown hair and a blue shirt, the girl with dark
    pigtails and a red one. `hat` is None, "sailor" or "chef"; one arm waves when asked."""
    hair, skin = (GIRL_HAIR, GIRL_SKIN) if girl else (BOY_HAIR, SKIN)
    shirt = shirt or (GIRL_SHIRT if girl else BOY_SHIRT)
    shoes = TOMATO if girl else SEA
    legs = "".join(limb(f"M{x} -50v34", IRON if not girl else "#5a4a78", 20) + solid(oval(x * 1.25, -8, 22, 13), shoes,
                                                                                       depth=4) for x in (-18, 18))
    left = limb("M-38 -122q-26 14 -28 44", shirt, 20) + solid(oval(-66, -70, 14), skin, depth=3)
    right = (limb("M38 -122q34 0 48 -30", shirt, 20) + solid(oval(91, -163, 15), skin, depth=3) if wave
             else limb("M38 -122q26 14 28 44", shirt, 20) + solid(oval(66, -70, 14), skin, depth=3))
    body = solid("M-36 -140h72q14 50 14 92q-50 14 -100 0q0 -42 14 -92Z", shirt,
                 flat("M-36 -78h100v14h-100Z", WHITE, 0.8))
    if girl:
        body += solid("M-50 -64h100l12 26q-62 16 -124 0Z", shirt, line("M-48 -46h96", WHITE, 4, 0.8), depth=4)
    collar = solid("M-26 -138h52l-26 24Z", WHITE, depth=2, edge=3)
    tails = "".join(at(s * 90, 16, solid(blob((-26, -30), (26, -34), (32, 30), (0, 66), (-28, 26)), hair),
                       turn=-s * 16) for s in (-1, 1)) if girl else ""
    fringe = solid("M-78 4q-12 -78 78 -78t78 78q-16 -14 -22 -38q-22 16 -46 4q-4 -6 -4 -12q-24 24 -60 12q-8 22 -24 34Z",
                   hair, gleam("M-56 -36q8 -12 22 -16", 5))
    top = ""
    if hat == "chef":
        top = at(0, -112, chef_hat())
    elif hat == "sailor":
        top = (solid("M-70 -52q70 -52 140 0q-70 14 -140 0Z", WHITE, depth=4)
               + solid("M-78 -50q78 18 156 0v10q-78 18 -156 0Z", SEA, depth=2, edge=3))
    bow = at(-70, -50, solid("M0 0l-22 -16v32Z M0 0l22 -16v32Z", YOLK, depth=2, edge=3)) if girl and not hat else ""
    head = (tails + "".join(solid(oval(x, 12, 14), skin, depth=3) for x in (-74, 74))
            + solid(blob((-80, -60), (80, -60), (84, 30), (48, 68), (-48, 68), (-84, 30)), skin, depth=5) + fringe
            + at(0, 10, face()) + top + bow)
    return shadow(oval(0, 0, 66, 13)) + legs + left + right + body + collar + at(0, -200, head, turn=-4)


def kid_drawing(girl=False, **kw):
    return Drawing(at(130, 420, kid(girl, **kw)), 260, 440, anchor=(0.5, 420 / 440))


def kid_in_boat(girl=False, point=False):
    """A child seen above the gunwale: head, shoulders and a waving or pointing arm."""
    return kid(girl, wave=True, hat="sailor")


# ---- things ----

def sail_boat(with_kids=False):
    """The little red sailboat of island.png, round the middle of its waterline; the children sit in it."""
    mast = limb("M0 -20V-250", WOOD, 8)
    sails = (solid("M14 -244q110 80 118 200H14Z", WHITE, flat("M0 -150h150v30H0Z", TOMATO))
             + solid("M-14 -214q-64 64 -80 170h80Z", YOLK))
    kids = (at(-64, -6, kid(False, hat="sailor"), scale=0.42) + at(62, -6, kid(True, hat="sailor"), scale=0.42)
            if with_kids else "")
    hull = solid("M-150 -40h300q-20 80 -92 80H-74q-58 0 -76 -80Z", TOMATO, line("M-150 -14h300", WHITE, 12))
    return mast + sails + kids + hull


def wave_line(x, y, width, colour=WHITE, opacity=0.7):
    steps = int(width // 40)
    return line(f"M{x} {y}" + "q10 -9 20 0t20 0" * steps, colour, 6, opacity)


def waves_strip(width=1600):
    """A band of curling wave crests that rocks in front of a boat."""
    out = flat(f"M0 26" + "q25 -24 50 0t50 0" * (width // 100) + f"V80H0Z", SEA_TOP)
    out += line("M0 26" + "q25 -24 50 0t50 0" * (width // 100), WHITE, 8, 0.85)
    return Drawing(out, width, 80, anchor=(0.5, 0.3))


def gull(flap=0):
    """A seagull in flight, round its body."""
    wing = "M0 0q-40 -40 -84 -18q30 0 44 24Z"
    body = solid(oval(0, 0, 34, 18), WHITE, depth=4)
    beak = solid("M30 -6l22 6l-22 6Z", CARROT, depth=0, edge=3)
    eye = flat(oval(18, -5, 4), INK)
    return (at(0, 0, solid(wing, STEEL, depth=3), turn=flap) + at(0, 0, solid(wing, WHITE, depth=3), flip=True,
                                                                     turn=-flap) + body + beak + eye)


def sun(size=1.0):
    return (flat(oval(0, 0, 96 * size), "#fff2a8", 0.5) + solid(oval(0, 0, 64 * size), YOLK,
                                                                 gleam("M-36 -20q10 -26 36 -30", 8))
            + at(0, -4, face(spread=18, open_mouth=False), scale=0.6 * size))


def cloud(scale=1.0):
    return at(0, 0, flat(oval(0, 0, 86, 26) + oval(-26, -22, 40, 32) + oval(28, -16, 34, 26), "#fff"), scale=scale)


def palm(scale=1.0):
    frond = solid("M0 0q70 -78 176 4l-34 -8l-4 18l-28 -20l-10 18l-26 -22l-12 16q-30 -16 -62 -6Z", LEAF,
                  line("M10 -6q70 -44 140 -4", LIME, 4))
    rings = "".join(line(f"M-30 {-y}q50 18 100 0", darker(WOOD, .25), 4) for y in range(40, 330, 42))
    return at(0, 0, shadow(oval(0, 0, 70, 14)) + solid("M-26 0q-4 -190 42 -340h30q-30 160 -18 340q-27 10 -54 0Z",
                                                        WOOD, rings)
              + at(32, -340, *(at(0, 0, frond, turn=-a if f else a, flip=f) for a in (-52, -12, 26)
                               for f in (False, True)),
                   *(solid(oval(x, y, 18), "#9a6340", depth=5) for x, y in ((-16, 14), (16, 16), (0, 34)))),
              scale=scale)


def far_island(scale=1.0):
    sand = solid(blob((-160, 10), (-80, -30), (60, -34), (160, 8), (0, 24)), SAND, depth=4)
    hill = solid(blob((-90, -10), (-30, -70), (50, -64), (100, -8)), "#7fcf7a", depth=4)
    return at(0, 0, hill + sand + at(60, -14, palm(0.3)), scale=scale)


def stall(finished=True, awning=True):
    """The restaurant's stall, round the middle of its counter's bottom."""
    stripes = "".join(solid(f"M{x * .82} -300h{57 * .82}L{x + 57} -216q-28 40 -57 0Z", WHITE if i % 2 else TOMATO,
                            depth=5, edge=3) for i, x in enumerate(range(-200, 199, 57)))
    planks = "".join(line(f"M{x} -100v100", darker(MINT, .25), 3) for x in range(-130, 170, 44))
    posts = "".join(solid(box(x, -300, 20, 220, 6), WOOD, depth=3) for x in (-176, 156))
    out = shadow(oval(0, 0, 220, 20)) + posts
    if finished:
        out += solid(box(-160, -240, 320, 160, 6), "#b9794a", depth=-20)
        out += "".join(at(x, -138, food, scale=.6) for x, food in
                       ((-100, tomato_slice()), (-30, kiwi_slice()), (40, broccoli()), (108, shrimp())))
    out += solid(box(-176, -96, 352, 96, 12), MINT, planks) + solid(box(-192, -112, 384, 24, 10), WOOD, depth=5)
    if awning:
        out += stripes
    return out


# Where the awning's middle lies above the stall's origin.
AWNING_ABOVE = 258


def awning_drawing():
    stripes = "".join(solid(f"M{x * .82} -300h{57 * .82}L{x + 57} -216q-28 40 -57 0Z", WHITE if i % 2 else TOMATO,
                            depth=5, edge=3) for i, x in enumerate(range(-200, 199, 57)))
    return Drawing(at(210, 310, stripes), 420, 120, anchor=(0.5, 0.5))


def tomato_slice():
    seeds = "".join(at(0, 0, flat(oval(0, -22, 4, 7), "#ffd35a"), turn=a) for a in range(0, 360, 60))
    return solid(oval(0, 0, 44), TOMATO, flat(oval(0, 0, 34), "#ff7a6a") + seeds, depth=4)


def kiwi_slice():
    seeds = "".join(at(0, 0, flat(oval(0, -20, 2.5, 4), INK), turn=a) for a in range(0, 360, 30))
    return solid(oval(0, 0, 44), "#8a6a3a", flat(oval(0, 0, 38), LIME) + seeds + flat(oval(0, 0, 10), CREAM), depth=3)


def broccoli():
    return (solid("M-12 10h24l-4 40h-16Z", "#8fd26a", depth=2)
            + solid(puff(40, 28, 7), LEAF, flat(oval(-10, -8, 8) + oval(12, -2, 7), "#7ccf5a"), depth=4))


def shrimp():
    return limb("M30 -30q-60 -10 -50 30q10 30 50 10", "#ff9d7a", 30) + line("M-10 -20l-6 10M0 -4l-10 6", WHITE, 4, 0.7)


def hammer():
    return (limb("M0 0V-90", WOOD, 12) + solid(box(-30, -112, 60, 30, 8), STEEL, gleam("M-22 -104h30", 5), depth=4))


def pot(steaming=False):
    """A big cooking pot, round the middle of its bottom."""
    body = solid("M-110 -150h220v110q0 40 -40 40h-140q-40 0 -40 -40Z", "#e05a4b",
                 line("M-110 -120h220", WHITE, 8, 0.6))
    rim = solid(box(-124, -170, 248, 26, 12), darker("#e05a4b", 0.1), depth=3)
    handles = "".join(solid(box(x, -140, 30, 16, 8), IRON, depth=2) for x in (-148, 118))
    soup = flat(oval(0, -166, 100, 10), "#ffb347")
    return shadow(oval(0, 6, 130, 14)) + handles + body + rim + soup


def steam(height=120):
    return Drawing(at(60, height + 10, "".join(line(f"M{x} 0q-14 -20 0 -40t0 -40", WHITE, 10, 0.85)
                                              for x in (-26, 0, 26))), 120, height + 20, anchor=(0.5, 1))


def sparkle(size=20, colour=WHITE):
    return flat(star(size, size * 0.38, 4), colour, 0.95)


def flag():
    return limb("M0 0V-120", WOOD, 6) + solid("M4 -118q40 -8 70 6q-30 14 -70 24Z", YOLK, depth=3)


def crab():
    legs = "".join(limb(f"M{s * 20} 4l{s * 22} 10", TOMATO, 6) for s in (-1, 1))
    claws = "".join(at(s * 42, -16, solid(oval(0, 0, 14, 12), TOMATO, depth=2, edge=3)) for s in (-1, 1))
    eyes = "".join(limb(f"M{s * 10} -14v-12", TOMATO, 4) + flat(oval(s * 10, -28, 6), WHITE) + flat(oval(s * 10, -28, 3),
                                                                                                     INK)
                   for s in (-1, 1))
    return shadow(oval(0, 14, 40, 8)) + legs + claws + eyes + solid(oval(0, 0, 32, 20), TOMATO, depth=4)


# ---- grounds ----

def sky_wash(top="#8fe3fb", bottom="#e8fbff", horizon=440):
    return wash(0, 0, WIDTH, horizon + 10, top, bottom)


def open_sea(horizon=440, seed=3):
    rng = random.Random(seed)
    crests = "".join(wave_line(rng.uniform(0, WIDTH), rng.uniform(horizon + 30, HEIGHT - 20), rng.uniform(60, 140))
                     for _ in range(18))
    return wash(0, horizon, WIDTH, HEIGHT - horizon, SEA_TOP, SEA_DEEP) + crests


def beach(top=560, seed=5):
    rng = random.Random(seed)
    shore = f"M-20 {top}Q420 {top - 40} 760 {top + 30}Q1000 {top + 80} 1400 {top + 40}V800H-20Z"
    grains = "".join(flat(oval(rng.uniform(0, WIDTH), rng.uniform(top + 40, HEIGHT), 5, 2.5), darker(SAND, .16))
                     for _ in range(60))
    shells = "".join(at(rng.uniform(100, 1260), rng.uniform(top + 60, 740), solid(oval(0, 0, 10, 7), "#ffb8a8",
                                                                                  depth=1, edge=2)) for _ in range(5))
    return line(shore, WHITE, 30, 0.7) + solid(shore, SAND, grains + shells, depth=0)


def clouds(seed=1):
    rng = random.Random(seed)
    return "".join(at(rng.uniform(80, 1280), rng.uniform(60, 260), cloud(rng.uniform(0.6, 1.1))) for _ in range(4))


def screen(svg):
    """A whole screen, cut at its edges."""
    return Drawing(clipped(f"M0 0H{WIDTH}V{HEIGHT}H0Z", svg), WIDTH, HEIGHT)


# ---- the seven pictures' grounds ----

def harbour():
    """At home: a warm morning at the little harbour, a house on the hill, the wooden jetty."""
    hill = solid("M-20 470Q200 330 460 380Q560 400 620 470Z", "#8fd98a", depth=6)
    house = (solid(box(150, 300, 150, 110, 10), CREAM, flat(box(205, 350, 40, 60, 6), WOOD)
                   + flat(box(170, 320, 30, 28, 4) + box(252, 320, 30, 28, 4), SKY), depth=5)
             + solid("M130 306L225 236L320 306Z", TOMATO, depth=5))
    jetty = (solid(box(-20, 560, 720, 40, 10), WOOD, "".join(line(f"M{x} 560v40", darker(WOOD, .3), 3)
                                                              for x in range(30, 700, 60)), depth=6)
             + "".join(solid(box(x, 590, 22, 120, 6), darker(WOOD, 0.15), depth=3) for x in (60, 300, 560)))
    return screen(sky_wash("#ffd9a8", "#fff4dc", 460) + at(1080, 170, sun(1.1)) + clouds(2) + open_sea(460, 7) + hill
                  + house + at(420, 470, palm(0.45)) + jetty)


def sea_view():
    """Out at sea: nothing but water, sky, the sun and a cloud or two."""
    return screen(sky_wash(horizon=470) + at(1150, 140, sun()) + clouds(4) + open_sea(470, 11))


def horizon_view():
    """The island appears far away on the horizon."""
    return screen(sky_wash("#9fe6ff", "#f0fcff", 420) + clouds(6) + open_sea(420, 13))


def landing():
    """The island's beach, a palm and the sea behind."""
    return screen(sky_wash() + at(1180, 130, sun()) + clouds(8) + open_sea(380, 17) + beach(520, 3)
                  + at(1180, 640, palm(0.9)) + at(120, 600, palm(0.7)) + at(980, 700, crab(), scale=0.8))


def building():
    """The same beach, where the stall is being put together."""
    planks = "".join(at(x, 690, solid(box(-70, -10, 140, 20, 6), WOOD, depth=3), turn=t)
                     for x, t in ((220, -6), (280, 4), (1120, 8)))
    return screen(sky_wash() + at(200, 130, sun()) + clouds(9) + open_sea(380, 19) + beach(520, 4)
                  + at(1230, 620, palm(0.8)) + planks)


def kitchen_view():
    """Behind the stall: a warm wall of tiles and a wooden counter."""
    tiles = "".join(flat(box(x + 4, y + 4, 120, 120, 12), "#bfeee0") for x in range(0, WIDTH, 128)
                    for y in range(0, 520, 128))
    counter = solid(box(-20, 540, WIDTH + 40, 260, 10), WOOD, "".join(line(f"M{x} 560v240", darker(WOOD, .25), 3)
                                                                      for x in range(80, WIDTH, 160)), depth=8)
    shelf = solid(box(860, 170, 380, 24, 8), WOOD, depth=4)
    jars = "".join(at(x, 170, solid(box(-30, -80, 60, 80, 14), c, flat(box(-30, -80, 60, 16, 8), WHITE, .7), depth=4))
                   for x, c in ((920, YOLK), (1010, LIME), (1100, CARROT), (1190, PINK)))
    return screen(wash(0, 0, WIDTH, 560, "#d8f6ec", "#c4efe2") + tiles + shelf + jars + counter
                  + at(260, 600, tomato_slice(), scale=0.9) + at(360, 640, kiwi_slice(), scale=0.8)
                  + at(1120, 620, broccoli(), scale=1.0) + at(1020, 650, shrimp(), scale=0.9))


def restaurant(guests=True):
    """The island with the finished restaurant: the palm, the stall with its awning, the boat at anchor and a
    flag on the roof. The title page shows it behind the title."""
    sea_line = "M-20 420Q420 380 760 470Q900 510 1020 570T1400 640V800H-20Z"
    rng = random.Random(21)
    grains = "".join(flat(oval(rng.uniform(0, WIDTH), rng.uniform(520, 768), 5, 2.5), darker(SAND, .16))
                     for _ in range(60))
    table = (shadow(oval(0, 0, 100, 16)) + solid(box(-14, -70, 28, 72, 8), WOOD, depth=3)
             + solid("M-122 -88v34q20 24 40 8q20 22 42 6q20 18 40 2q20 16 40 -2q22 16 42 -6q20 16 40 -8v-34Z", PINK,
                     depth=5) + solid(oval(0, -88, 122, 28), "#ffc4d2", depth=4))
    lights = "".join(at(x, 200 + 18 * ((x // 60) % 2), solid(oval(0, 0, 10), c, depth=0, edge=2))
                     for x, c in zip(range(210, 540, 60), (YOLK, PINK, LIME, SKY, YOLK, PINK)))
    return screen(wash(0, 0, WIDTH, 440, "#6fd0f5", "#dcf7fb") + at(930, 110, sun(0.95)) + at(660, 110, cloud())
                  + at(1220, 170, cloud(0.8)) + flat("M620 332q70 -80 130 -30q50 -30 110 30Z", "#86d3c0")
                  + wash(0, 330, WIDTH, 440, SEA_TOP, SEA_DEEP)
                  + "".join(wave_line(x, y, 80) for x, y in ((600, 380), (760, 420), (980, 400), (1100, 460),
                                                             (1230, 520), (700, 470)))
                  + at(1170, 440, sail_boat(), scale=0.8) + line(sea_line, WHITE, 34, .7)
                  + solid(sea_line, SAND, grains, depth=0) + at(70, 480, palm()) + at(370, 500, stall())
                  + at(370, 200, flag(), scale=0.8) + line("M200 212q170 40 340 0", WHITE, 3, 0.8) + lights
                  + at(850, 742, table) + at(260, 720, kid(False, hat="chef"), scale=0.9)
                  + at(500, 720, kid(True, hat="chef"), scale=0.9))
