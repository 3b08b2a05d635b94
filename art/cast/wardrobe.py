"""The garments of the dressing room that the chefs put on besides their own outfit (garment 0).

`garments()` returns (part, index, gender, {slot: Drawing}) rows: part "hat", "cloth" or "shoe"; index 1 to 7;
gender "" for the garments both chefs share (1, 4 and 7) and "boy" or "girl" for the others; one drawing for every
slot of the part (cast.chefs.PART_SLOTS), anchored at the same place as the chef's own piece of that slot
(cast.chefs.place_of). The chefs' rig takes every row as the attachment
"cloth/<part>/<slot>/cloth<gender><NN>_<slot without a final C or D>". The dressing room's own art fills this list.

Pieces are drawn as the chef's own ones are, at a guest's scale round the slot's anchor, y down: a hat round the top
of its band; the body round the hips (the chest reaches up 92); the collar round the neck; an upper arm (32 long) and
a forearm (26 long) down from their joints; a leg (34 long) down from the hip joint; a shoe round its middle.
"""
from cast.chef_motions import SCALE
from kit.brush import (BERRY, CARROT, CREAM, INK, IRON, LEAF, LIME, MINT, PINK, SEA, SKIN, SKY, STEEL, TOMATO, WHITE,
                       WOOD, YOLK, at, box, centred, clipped, darker, flat, gleam, lighter, limb, line, oval, puff,
                       solid, star)

TAN = "#e9b48a"
NAVY, DENIM, GOLD, PURPLE, KHAKI, BLACK = "#3d5a9e", "#5b8fd6", "#ffc93c", "#9a6fd6", "#d9b878", "#3b3444"
UPPER, FORE, LEG = 32, 26, 34
CHEST = "M-36 -92h72q14 50 14 92q-50 14 -100 0q0 -42 14 -92Z"
SIDES = "LR"


def piece(art):
    """A piece drawn round its slot's anchor at a guest's scale, as the chefs' rig takes it."""
    return centred(at(0, 0, art, scale=SCALE), 300 * SCALE, 300 * SCALE)


def sleeve(length, colour, width=20):
    return limb(f"M0 0v{length}", colour, width)


def stripes_in(path, colour, gap=16, width=7, start=-100):
    return clipped(path, "".join(line(f"M-80 {y}h160", colour, width) for y in range(start, 40, gap)))


def dots_in(path, colour, seed=0):
    spots = [(-22, -70), (12, -58), (-8, -36), (24, -20), (-28, -10), (6, 6), (30, 22), (-18, 26), (-2, -84)]
    return clipped(path, "".join(flat(oval(x, y, 5), colour) for x, y in spots))


# ---- hats, round the top of the band ----

def hat(index, gender):
    if index == 1:  # a sailor's cap with an anchor
        art = (solid("M-54 12q-2 -44 54 -48t54 48Z", WHITE, gleam("M-34 -10q10 -18 30 -20"))
               + solid(box(-56, 6, 112, 20, 8), NAVY, depth=3)
               + solid("M-30 24h60q-6 14 -30 14t-30 -14Z", darker(NAVY, 0.2), depth=2, edge=3)
               + line("M0 -16v18M-8 -2q8 8 16 0M-6 -12h12", GOLD, 4))
    elif index == 2 and gender == "boy":  # a blue cap with its peak to the side
        art = (solid("M58 20q42 -6 62 12q-34 10 -64 2Z", darker(SEA, 0.2), depth=2)
               + solid("M-58 28q0 -74 58 -74t58 74Z", SEA, gleam("M-36 -12q10 -22 32 -26") + line("M0 -46v72", WHITE, 4, 0.6))
               + solid(oval(0, -46, 8), WHITE, depth=0, edge=3))
    elif index == 2:  # a crown of flowers on a green vine
        flowers = "".join(at(x, y, "".join(at(0, 0, solid(oval(0, -11, 8, 11), c, depth=2, edge=2), turn=a)
                                           for a in range(0, 360, 72)) + solid(oval(0, 0, 7), YOLK, depth=0, edge=2))
                          for x, y, c in ((-50, 16, PINK), (-26, 2, WHITE), (0, -4, TOMATO), (26, 2, WHITE),
                                          (50, 16, PINK)))
        art = line("M-60 24q60 -40 120 0", LEAF, 10) + flowers
    elif index == 3 and gender == "boy":  # a cowboy's hat
        art = (solid("M-44 16q-6 -58 16 -64q28 14 28 14t28 -14q22 6 16 64Z", "#b0703e", gleam("M-30 -30q4 -14 12 -18"))
               + solid(box(-44, 4, 88, 14, 6), TOMATO, depth=2, edge=3)
               + solid("M-100 14q100 28 200 0q-8 28 -100 30t-100 -30Z", "#c98550", depth=4))
    elif index == 3:  # a band with bunny ears
        ears = "".join(at(s * 26, -10, solid("M-16 0q-8 -80 16 -90q24 10 16 90Z", WHITE, flat(
            "M-7 -8q-4 -60 7 -70q11 10 7 70Z", PINK), depth=3), turn=s * 12) for s in (-1, 1))
        art = ears + line("M-60 26q60 -48 120 0", PINK, 12)
    elif index == 4:  # a golden crown with jewels
        art = (solid("M-54 30V-24l27 24l27 -40l27 40l27 -24V30Z", GOLD, gleam("M-40 -6v20"), depth=5)
               + solid(box(-56, 18, 112, 16, 6), darker(GOLD, 0.1), depth=2, edge=3)
               + "".join(solid(oval(x, y, r), c, depth=0, edge=2) for x, y, r, c in
                         ((0, -40, 7, TOMATO), (-54, -24, 6, SEA), (54, -24, 6, SEA), (0, 12, 8, TOMATO),
                          (-28, 14, 5, LIME), (28, 14, 5, LIME))))
    elif index == 5 and gender == "boy":  # a pirate's hat with a gold star
        art = (solid("M-80 26q-10 -40 20 -56q40 -30 80 -10q40 -20 80 10q30 16 20 56q-80 -22 -160 0Z", BLACK,
                     gleam("M-50 -14q20 -16 40 -16"), depth=5)
               + line("M-76 22q76 -22 152 0", GOLD, 5) + flat(star(16, 7, 5), GOLD))
    elif index == 5:  # a big red bow with white dots
        loop = "M0 0q-60 -50 -66 -6q6 40 66 6Z"
        dots = "".join(flat(oval(x, y, 5), WHITE) for x, y in ((-40, -12), (-26, 8), (-52, 6), (-32, -28)))
        art = at(0, -14, solid(loop, TOMATO, dots, depth=4) + at(0, 0, solid(loop, TOMATO, dots, depth=4), flip=True)
                 + solid(oval(0, 0, 14, 16), darker(TOMATO, 0.15), depth=2, edge=3))
    elif index == 6 and gender == "boy":  # a woolly hat with a bobble
        ribs = "".join(line(f"M{x} 4v26", darker(LEAF, 0.25), 4) for x in range(-48, 50, 12))
        art = (solid("M-56 14q0 -72 56 -72t56 72Z", LEAF, gleam("M-34 -16q10 -22 30 -24"), depth=5)
               + solid(box(-60, 4, 120, 28, 10), LIME, ribs, depth=3) + at(0, -64, solid(puff(20, 18, 7), WHITE, depth=3)))
    elif index == 6:  # a straw sun hat with a pink ribbon
        weave = "".join(line(f"M-90 {y}h180", darker(KHAKI, 0.18), 3) for y in range(-40, 40, 10))
        art = (solid("M-110 28q110 -34 220 0q-20 16 -110 18t-110 -18Z", KHAKI, clipped(
            "M-110 28q110 -34 220 0q-20 16 -110 18t-110 -18Z", weave), depth=4)
               + solid("M-50 20q0 -60 50 -60t50 60Z", KHAKI, weave, depth=4)
               + solid(box(-50, 6, 100, 14, 6), PINK, depth=2, edge=3)
               + at(44, 8, solid(oval(0, 0, 12), WHITE, flat(oval(0, 0, 5), YOLK), depth=2, edge=2)))
    else:  # a striped party hat with a bobble
        cone = "M-38 30L0 -90L38 30Z"
        art = at(0, 0, solid(cone, BERRY, clipped(cone, "".join(line(f"M-60 {y}l120 -40", YOLK, 10)
                                                              for y in range(-60, 70, 30))), depth=4)) + at(
            0, -90, solid(puff(18, 16, 7), PINK, depth=3, edge=3))
    return {"hat": piece(art)}


# ---- clothes ----

class Outfit:
    """What one suit of clothes is made of; each piece may be replaced by its own drawing."""

    def __init__(self, shirt, sleeves=None, forearm=None, cuff=None, trousers=IRON, hem=None, chest="", collar="",
                 body_path=CHEST, skirt="", shoulder=None, legs_art=None):
        self.shirt, self.sleeves, self.forearm = shirt, sleeves or shirt, forearm or sleeves or shirt
        self.cuff, self.trousers, self.hem, self.chest, self.collar = cuff, trousers, hem, chest, collar
        self.body_path, self.skirt, self.shoulder, self.legs_art = body_path, skirt, shoulder, legs_art

    def pieces(self):
        # A skirt stops above the shoes: it is drawn from the waist and squashed to fit.
        skirt = at(0, -22, at(0, 22, self.skirt), sy=0.72) if self.skirt else ""
        out = {"body": piece(skirt + solid(self.body_path, self.shirt, self.chest, depth=6)),
               "bodyX": piece(self.collar)}
        for side in SIDES:
            out[f"arm{side}1C"] = piece(sleeve(UPPER, self.sleeves))
            out[f"arm{side}1D"] = piece(self.shoulder if self.shoulder is not None else
                                        line("M-9 6q9 6 18 0", darker(self.sleeves, 0.22), 3))
            out[f"arm{side}2C"] = piece(sleeve(FORE, self.forearm))
            out[f"arm{side}2D"] = piece(solid(box(-13, FORE - 12, 26, 10, 4), self.cuff, depth=2, edge=3)
                                        if self.cuff else line(f"M-8 {FORE - 14}h16", darker(self.forearm, 0.2), 3))
            out[f"leg{side}C"] = piece(self.legs_art or sleeve(LEG, self.trousers))
            out[f"leg{side}D"] = piece(self.hem or line("M-9 28h18", darker(self.trousers, 0.25), 3))
        return out


def _knot(colour):
    return solid("M-12 0h24l-6 10h-12Z", colour, depth=0, edge=3) + solid("M-8 8l-8 24h10l4 -14l4 14h10l-8 -24Z",
                                                                           colour, depth=2, edge=3)


def clothes(index, gender):
    girl = gender == "girl"
    skin = TAN if girl else SKIN
    if index == 1:  # a sailor's shirt
        look = Outfit(WHITE, trousers=NAVY, cuff=NAVY, chest=stripes_in(CHEST, SEA, 18, 6, -70),
                      collar=solid("M-40 -2h80l-22 30h-36Z", NAVY, line("M-34 4h68", WHITE, 3)) + at(0, 22, _knot(TOMATO)),
                      hem=line("M-10 30h20", WHITE, 5))
    elif index == 2 and not girl:  # a superhero's suit with a star and a belt
        look = Outfit(TOMATO, trousers=SEA, cuff=YOLK, chest=at(0, -52, flat(star(22, 9, 5), YOLK))
                      + flat(box(-52, -16, 104, 12, 4), YOLK),
                      collar=solid("M-30 0h60l-8 14h-44Z", YOLK, depth=2, edge=3), hem=solid(box(-12, 22, 24, 14, 5),
                                                                                            TOMATO, depth=2, edge=3))
    elif index == 2:  # a princess's gown with a puffy skirt
        skirt = solid("M-40 -20q-30 40 -36 66q76 22 152 0q-6 -26 -36 -66Z", PINK, flat(
            "M-60 30q60 16 120 0", "#ffc4d2"), depth=5)
        look = Outfit(PINK, sleeves=PINK, forearm=skin, cuff="#ffc4d2", trousers=WHITE, skirt=skirt,
                      body_path="M-30 -92h60q10 40 6 72h-72q-4 -32 6 -72Z",
                      chest=at(0, -60, solid(oval(0, 0, 8), SKY, depth=0, edge=2)),
                      collar=line("M-30 4q30 18 60 0", WHITE, 8), hem=line("M-10 30h20", PINK, 5),
                      shoulder=solid(oval(0, 8, 16, 14), "#ffc4d2", depth=2, edge=3))
    elif index == 3 and not girl:  # a football shirt
        look = Outfit(CARROT, trousers=BLACK, cuff=WHITE, chest=flat(box(-14, -92, 28, 100, 0), WHITE, 0.85)
                      + at(0, -44, flat(star(14, 6, 5), CARROT)),
                      collar=solid("M-22 0h44l-22 18Z", WHITE, depth=0, edge=3), hem=line("M-10 24h20M-10 31h20", WHITE, 4))
    elif index == 3:  # a purple dress with white dots
        skirt = solid("M-44 -24q-20 36 -28 60q72 18 144 0q-8 -24 -28 -60Z", PURPLE, dots_in(
            "M-44 -24q-20 36 -28 60q72 18 144 0q-8 -24 -28 -60Z", WHITE), depth=5)
        look = Outfit(PURPLE, trousers="#c9b3ee", cuff=WHITE, skirt=skirt, chest=dots_in(CHEST, WHITE),
                      collar=solid("M-30 0q15 20 30 0q15 20 30 0Z", WHITE, depth=0, edge=3),
                      hem=line("M-10 30h20", PURPLE, 5))
    elif index == 4:  # dungarees over a yellow shirt
        bib = (solid("M-28 -60h56v60h-56Z", DENIM, solid(box(-14, -48, 28, 20, 4), darker(DENIM, 0.1), depth=0, edge=2),
                     depth=3, edge=3)
               + line("M-24 -60L-30 -92M24 -60L30 -92", DENIM, 8) + flat(oval(-24, -58, 5) + oval(24, -58, 5), YOLK))
        look = Outfit(YOLK, trousers=DENIM, cuff=darker(YOLK, 0.1), chest=bib, collar=solid(
            "M-26 0h52l-10 12h-32Z", darker(YOLK, 0.1), depth=0, edge=3),
                      hem=solid(box(-13, 24, 26, 10, 4), lighter(DENIM, 0.4), depth=2, edge=3))
    elif index == 5 and not girl:  # a little black suit with a bow tie
        front = solid("M-16 -92h32l-16 70Z", WHITE, depth=0, edge=2) + flat(oval(0, -40, 4) + oval(0, -26, 4), INK)
        look = Outfit(BLACK, trousers=BLACK, cuff=WHITE, chest=front,
                      collar=solid("M0 8l-22 -12v24Z M0 8l22 -12v24Z", TOMATO, depth=0, edge=3)
                      + solid(oval(0, 8, 6), darker(TOMATO, 0.2), depth=0, edge=2), hem=line("M-10 32h20", STEEL, 3))
    elif index == 5:  # a ballerina's leotard and tutu
        tutu = "".join(solid(f"M-70 {y}q70 -22 140 0q-10 18 -70 20t-70 -20Z", c, depth=3)
                       for y, c in ((-8, "#ffd0dc"), (-14, PINK), (-20, "#ffd0dc")))
        look = Outfit(PINK, sleeves=PINK, forearm=skin, cuff=None, trousers="#ffd0dc", chest=at(
            0, -70, solid(oval(0, 0, 6), WHITE, depth=0, edge=2)), collar=line("M-26 4q26 12 52 0", WHITE, 5),
                      skirt="", hem=line("M-8 30h16", PINK, 4))
        body = look.pieces()
        body["body"] = piece(solid(CHEST, PINK, look.chest, depth=6) + tutu)
        return body
    elif index == 6 and not girl:  # a flowered island shirt over shorts
        flowers = "".join(at(x, y, "".join(at(0, 0, flat(oval(0, -6, 5, 7), WHITE), turn=a) for a in range(0, 360, 72))
                                   + flat(oval(0, 0, 3), YOLK)) for x, y in ((-24, -72), (16, -56), (-10, -30),
                                                                            (26, -18), (-30, -8)))
        look = Outfit(SEA, sleeves=SEA, forearm=skin, cuff=None, trousers=KHAKI, chest=clipped(CHEST, flowers),
                      collar=solid("M-24 0l24 24l24 -24Z", lighter(SEA, 0.5), depth=0, edge=3),
                      legs_art=sleeve(20, KHAKI, 22) + sleeve(LEG, skin, 16) + limb("M0 0v20", KHAKI, 22),
                      hem=line("M-12 20h24", darker(KHAKI, 0.2), 4))
    elif index == 6:  # a mint dress with flowers and a sash
        skirt = solid("M-42 -22q-24 38 -30 62q72 16 144 0q-6 -24 -30 -62Z", MINT, "".join(
            at(x, y, flat(oval(0, 0, 7), PINK) + flat(oval(0, 0, 3), YOLK)) for x, y in ((-40, 20), (0, 30), (40, 20),
                                                                                      (-20, 4), (22, 6))), depth=5)
        look = Outfit(MINT, trousers=WHITE, cuff=PINK, skirt=skirt, chest=flat(box(-50, -34, 100, 12, 4), PINK),
                      collar=solid("M-24 0q24 16 48 0Z", WHITE, depth=0, edge=3), hem=line("M-10 30h20", MINT, 5))
    else:  # a tiger suit
        tiger = CARROT
        marks = "".join(line(f"M{s * 44} {y}l{-s * 14} 6", INK, 6) for s in (-1, 1) for y in (-80, -60, -40, -20))
        look = Outfit(tiger, cuff=WHITE, trousers=tiger, chest=flat("M-22 -80h44q8 40 0 80h-44q-8 -40 0 -80Z", CREAM)
                      + marks, collar=solid("M-30 0h60l-30 18Z", CREAM, depth=0, edge=3),
                      legs_art=sleeve(LEG, tiger) + line("M-10 12h20M-10 24h20", INK, 5),
                      hem=solid(box(-13, 26, 26, 12, 6), CREAM, depth=2, edge=3))
    return look.pieces()


# ---- shoes, round the middle of the foot ----

def shoes(index, gender):
    girl = gender == "girl"
    detail = ""
    if index == 1:  # yellow rain boots
        foot = solid(box(-16, -26, 32, 30, 8), YOLK, depth=3) + solid(oval(0, 0, 22, 13), YOLK, depth=4)
        detail = gleam("M-8 -20v16", 4)
    elif index == 2 and not girl:  # blue trainers with a white sole
        foot = solid(oval(0, 0, 22, 13), SEA, flat("M-24 4h48v12h-48Z", WHITE), depth=4)
        detail = line("M-8 -6l6 6M2 -8l6 6", WHITE, 3)
    elif index == 2:  # pink slippers with a bow
        foot = solid(oval(0, 0, 21, 11), PINK, depth=4)
        detail = at(0, -8, solid("M0 0l-10 -6v12Z M0 0l10 -6v12Z", TOMATO, depth=0, edge=2))
    elif index == 3 and not girl:  # green trainers with a yellow flash
        foot = solid(oval(0, 0, 22, 13), LEAF, flat("M-24 5h48v10h-48Z", WHITE), depth=4)
        detail = line("M-12 0l10 -6l4 6l10 -6", YOLK, 4)
    elif index == 3:  # red shoes with a strap
        foot = solid(oval(0, 0, 21, 12), TOMATO, depth=4)
        detail = line("M-14 -8h28", darker(TOMATO, 0.3), 4) + flat(oval(10, -8, 3), GOLD)
    elif index == 4:  # sandals
        foot = solid(oval(0, 2, 22, 10), WOOD, depth=3) + solid(oval(0, -2, 16, 8), lighter(WOOD, 0.5), depth=0, edge=2)
        detail = line("M-12 -4h24M0 -10v10", darker(WOOD, 0.3), 4)
    elif index == 5 and not girl:  # shiny black shoes
        foot = solid(oval(0, 0, 22, 12), BLACK, depth=4)
        detail = gleam("M-12 -4q8 -5 16 -4", 5)
    elif index == 5:  # golden sparkly shoes
        foot = solid(oval(0, 0, 21, 12), GOLD, depth=4)
        detail = flat(star(6, 2.5, 4), WHITE) + at(-10, 2, flat(star(4, 1.6, 4), WHITE))
    elif index == 6 and not girl:  # orange walking boots
        foot = solid(box(-15, -20, 30, 24, 8), CARROT, depth=3) + solid(oval(0, 0, 22, 13), CARROT, flat(
            "M-24 6h48v10h-48Z", darker(CARROT, 0.4)), depth=4)
        detail = line("M-6 -16h12M-6 -8h12", WHITE, 3)
    elif index == 6:  # purple trainers with stars
        foot = solid(oval(0, 0, 22, 13), PURPLE, flat("M-24 5h48v10h-48Z", WHITE), depth=4)
        detail = flat(star(7, 3, 5), YOLK)
    else:  # bunny slippers
        foot = solid(oval(0, 0, 23, 14), WHITE, depth=4)
        detail = ("".join(at(x, -12, solid("M-5 0q-4 -20 5 -24q9 4 5 24Z", WHITE, flat("M-2 -2q-2 -14 2 -18q4 4 2 18Z",
                                                                                        PINK), depth=2, edge=2))
                          for x in (-6, 6)) + flat(oval(0, 2, 3), PINK) + flat(oval(-6, -3, 2) + oval(6, -3, 2), INK))
    return {f"shoe{side}{kind}": piece(art) for side in SIDES for kind, art in (("C", foot), ("D", detail))}


SHARED = (1, 4, 7)
GENDERED = (2, 3, 5, 6)


def garments():
    rows = []
    for part, draw in (("hat", hat), ("cloth", clothes), ("shoe", shoes)):
        for index in range(1, 8):
            for gender in ([""] if index in SHARED else ["boy", "girl"]):
                rows.append((part, index, gender, draw(index, gender or "boy")))
    return rows
