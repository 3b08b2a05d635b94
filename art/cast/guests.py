"""The eight guests of the island, each with its front copy: who they are is in art/README.md.

Heads are drawn round the neck (the bottom middle of the head), bodies round the hips; the eyes and the mouth are the
rig's own slots, so every guest blinks, chews and laughs the same way.
"""
from cast import faces
from cast.biped import Look, arm, guest_rig, leg, pair
from kit.drawing import Drawing
from kit.brush import (BERRY, CARROT, CREAM, LEAF, LIME, MINT, PINK, SEA, SKIN, STEEL, TOMATO, WHITE, YOLK, at, blob,
                       box, centred, darker, flat, gleam, lighter, line, oval, solid)

HEAD_BOX = (260, 260)
FACE = blob((-80, -130), (80, -130), (84, -40), (48, -2), (-48, -2), (-84, -40))
TAN = "#e9b48a"
DARK_HAIR = "#3f3348"
BROWN_HAIR = "#7a4a32"
KHAKI = "#c9a86a"


def _head(art, box=HEAD_BOX, anchor=(0.5, 0.85)):
    return centred(art, *box, anchor=anchor)


def _body(art, width=200, height=220):
    return centred(art, width, height, anchor=(0.5, 0.8))


def _ears(skin, y=-58, x=76):
    return "".join(solid(oval(side * x, y, 14), skin, depth=3) for side in (-1, 1))


def _human_face(skin, hair_front="", hair_back="", hat=""):
    return _head(hair_back + _ears(skin) + solid(FACE, skin, depth=5) + at(0, -52, faces.cheeks(52))
                 + hair_front + hat)


# 1: the food hunter, a round traveller with a moustache, a sun hat and a napkin at his neck.
def food_hunter():
    hat = (solid("M-112 -104q112 -40 224 0q-20 22 -112 20q-92 2 -112 -20Z", darker(KHAKI, 0.1), depth=4)
           + solid("M-72 -110q0 -82 72 -82t72 82q-72 14 -144 0Z", KHAKI,
                   line("M-70 -118q70 14 140 0", TOMATO, 9) + gleam("M-44 -150q14 -22 40 -26"), depth=6))
    hair = solid("M-84 -60q-4 -30 12 -44l18 14q-6 14 -8 30Z", BROWN_HAIR, depth=2) + solid(
        "M84 -60q4 -30 -12 -44l-18 14q6 14 8 30Z", BROWN_HAIR, depth=2)
    head = _human_face(SKIN, hair, "", hat)
    moustache = centred(solid("M0 -4q-20 -14 -44 -4q-6 14 10 18q20 2 34 -8q14 10 34 8q16 -4 10 -18q-24 -10 -44 4Z",
                              BROWN_HAIR, gleam("M-30 -4q10 -4 18 0", 4), depth=3), 110, 50)
    belly = blob((-70, -120), (70, -120), (96, -40), (80, 10), (-80, 10), (-96, -40))
    check = "".join(flat(box(x, y, 12, 12, 2), TOMATO, 0.8) for x in range(-40, 40, 24) for y in (-130, -106))
    body = _body(solid(belly, "#6cae5a", flat("M-30 -120l30 110l30 -110Z", lighter("#6cae5a", 0.3))
                       + "".join(flat(oval(0, y, 5), CREAM) for y in (-80, -50, -20))
                       + solid("M-70 -118q-10 60 6 126h24q-12 -70 -4 -126Z", KHAKI, depth=3)
                       + solid("M70 -118q10 60 -6 126h-24q12 -70 4 -126Z", KHAKI, depth=3), depth=8)
                 + solid("M-46 -140h92l-46 56Z", WHITE, check, depth=3))
    left, right = pair(arm, "#6cae5a", SKIN, 70, width=22, bend=10)
    leg_left, leg_right = pair(leg, KHAKI, "#8a5a3a", 60, width=26)
    return Look("npc/dashu/dashu", head, body, left, right, hip=60, neck=124, shoulder=(62, -108), hand=70,
                eyes_at=(0, -64), mouth_at=(0, -30), eye_spread=30, leg_left=leg_left, leg_right=leg_right,
                leg_spread=34, front=[("moustache", "head", moustache, (0, -40))], sink=32)


# 2: the seagull in a sailor's cap, which sits down over the top of its head.
CAP_SINK = 26


def seagull():
    cap = solid("M-58 -168q58 -64 116 0q-58 16 -116 0Z", "#4f8fe8", line("M-56 -170q56 14 112 0", WHITE, 6),
                depth=4) + solid(oval(0, -206, 11), TOMATO, depth=3, edge=3)
    head = _head(solid(blob((-66, -150), (66, -150), (82, -60), (70, 0), (-70, 0), (-82, -60)), WHITE, depth=8)
                 + at(0, -52, faces.cheeks(50)) + at(0, CAP_SINK, cap))
    body = _body(solid(blob((-70, -140), (70, -140), (96, -40), (84, 14), (-84, 14), (-96, -40)), WHITE,
                       flat(oval(0, -30, 50, 46), CREAM), depth=10)
                 + solid("M-34 -136l34 26l34 -26l-8 20l-26 18l-26 -18Z", "#4f8fe8", depth=2))
    wing = centred(solid("M0 -10q36 6 30 70q-4 30 -26 44q-20 -40 -16 -114Z", STEEL,
                         line("M8 40q8 10 14 6", darker(STEEL, 0.3), 4), depth=4), 160, 240, anchor=(0.5, 0.5))
    right = wing
    left = Drawing(at(wing.width, 0, wing.svg, flip=True), wing.width, wing.height, wing.anchor)
    foot = centred(line("M0 0v30", darker(CARROT, 0.4), 14) + line("M0 0v30", CARROT, 7)
                   + at(0, 30, solid("M-30 4q-2 -14 14 -14h32q16 0 14 14q-10 8 -20 0q-10 8 -20 0q-10 8 -20 0Z",
                                     CARROT, depth=3)), 100, 100, anchor=(0.5, 0.1))
    beaks = {
        "smile": _beak(0), "open": _beak(14), "chew": _beak(6),
    }
    return Look("npc/haiou/haiou", head, body, left, right, hip=34, neck=118, shoulder=(70, -96), hand=90,
                eyes_at=(0, -80), mouth_at=(0, -44), eye_spread=28, leg_left=foot, leg_right=foot, leg_spread=28,
                mouths=beaks, cup_at=(-6, 0), sink=0)


def _beak(opening):
    top = solid("M-22 0q22 -16 44 0q-10 12 -22 14t-22 -14Z", CARROT, gleam("M-10 -4h10", 4), depth=3, edge=3)
    low = solid(f"M-14 6q14 {opening + 14:g} 28 0q-14 6 -28 0Z", darker(CARROT, 0.15), depth=0, edge=3)
    return centred(low + top, 70, 70, anchor=(0.5, 0.4))


# 3: the chubby, always hungry boy in a striped shirt.
def hungry_boy():
    hair = solid("M-78 -80q-6 -66 78 -70q84 4 78 70q-20 -22 -40 -26q-18 16 -40 6q-22 12 -44 0q-18 6 -32 20Z",
                 BROWN_HAIR, gleam("M-50 -112q10 -12 26 -14", 5), depth=4) + solid(
        "M2 -148q10 -26 30 -22q-14 6 -16 24Z", BROWN_HAIR, depth=2)
    face = blob((-88, -128), (88, -128), (96, -40), (56, 2), (-56, 2), (-96, -40))
    head = _head(_ears(SKIN, x=84) + solid(face, SKIN, depth=5) + at(0, -46, faces.cheeks(56, 1.3)) + hair)
    back = _head(_ears(SKIN, x=84) + solid(face, BROWN_HAIR, gleam("M-40 -110q20 -16 50 -12", 6), depth=5)
                 + solid("M-60 -14q60 24 120 0q-10 16 -60 18q-50 -2 -60 -18Z", SKIN, depth=2))
    belly = blob((-66, -124), (66, -124), (100, -50), (84, 8), (-84, 8), (-100, -50))
    stripes = "".join(flat(box(-120, y, 240, 14, 4), WHITE) for y in range(-116, 10, 30))
    body = _body(solid(belly, TOMATO, stripes, depth=8) + solid("M-84 -4q84 20 168 0v16q-84 16 -168 0Z", SEA,
                                                                 depth=2))
    left, right = pair(arm, TOMATO, SKIN, 64, width=24, bend=12, sleeve_share=0.45)
    leg_left, leg_right = pair(leg, SEA, "#f4f4f4", 46, width=28)
    return Look("npc/pangdun/pangdun", head, body, left, right, hip=50, neck=120, shoulder=(62, -104), hand=64,
                eyes_at=(0, -60), mouth_at=(0, -28), eye_spread=32, leg_left=leg_left, leg_right=leg_right,
                leg_spread=34, back_head=back, sink=24)


# 4: the mermaid with dark curls and a coral-pink tail.
def mermaid():
    coral = "#ff7f7a"
    curls = "".join(solid(oval(x, y, r), DARK_HAIR, depth=3) for x, y, r in
                    ((-86, -30, 30), (86, -30, 30), (-92, 6, 26), (92, 6, 26), (-80, 40, 24), (80, 40, 24)))
    fringe = solid("M-86 -60q-10 -90 86 -92q96 2 86 92q-24 -30 -40 -38q-22 18 -46 8q-26 18 -50 2q-20 14 -36 28Z",
                   DARK_HAIR, gleam("M-56 -120q12 -12 28 -16", 5), depth=4)
    shell = solid(oval(62, -150, 16), PINK, flat(oval(62, -150, 6), YOLK), depth=3)
    head = _human_face(TAN, fringe + shell, curls)
    top = "".join(solid(f"M{x - 24} -100q24 -34 48 0q-24 16 -48 0Z", BERRY, gleam(f"M{x - 12} -104h10", 3), depth=3)
                  for x in (-26, 26))
    body = _body(solid(blob((-40, -140), (40, -140), (46, -70), (38, 6), (-38, 6), (-46, -70)), TAN, top, depth=6)
                 + solid("M-42 -18q42 12 84 0l4 22q-46 14 -92 0Z", coral, depth=3))
    scales = "".join(line(f"M{x - 14} {y}q14 12 28 0", darker(coral, 0.25), 4) for x in range(-30, 40, 28)
                     for y in range(10, 110, 26))
    tail = centred(solid("M-50 -10q50 -10 100 0q8 70 -20 120q-20 30 -30 44h-0q-10 -14 -30 -44q-28 -50 -20 -120Z",
                         coral, scales, depth=7)
                   + solid("M0 150q-50 -10 -72 30q40 10 72 -14q32 24 72 14q-22 -40 -72 -30Z", lighter(coral, 0.3),
                           depth=4), 240, 420, anchor=(0.5, 0.1))
    left, right = pair(arm, TAN, TAN, 66, width=18, bend=22, sleeve_share=0.01)
    return Look("npc/meirenyu/meirenyu", head, body, left, right, hip=170, neck=126, shoulder=(60, -112), hand=66,
                eyes_at=(0, -64), mouth_at=(0, -32), eye_spread=30, lashes=True,
                behind=[("tail", "tail", tail, (0, -8))], sink=100)


# 5: the grandfather with a white beard and a straw hat.
def grandfather():
    straw = "#f1cf72"
    weave = "".join(line(f"M{x} -150l12 40", darker(straw, 0.2), 3) for x in range(-60, 70, 20))
    hat = (solid("M-120 -110q120 -36 240 0q-30 24 -120 22q-90 2 -120 -22Z", straw, depth=4)
           + solid("M-62 -116q-4 -72 62 -74q66 2 62 74q-62 14 -124 0Z", straw, weave
                   + line("M-60 -124q60 14 120 0", TOMATO, 10), depth=5))
    brows = "".join(solid(f"M{s * 18} -92q{s * 16} -14 {s * 40} -2q{-s * 18} -4 {-s * 40} 2Z", WHITE, depth=0,
                          edge=3) for s in (-1, 1))
    head = _human_face(SKIN, brows, "", hat)
    beard = centred(solid("M-72 -30q-6 60 30 96q42 30 84 0q36 -36 30 -96q-20 20 -40 18q-30 -18 -64 0q-20 2 -40 "
                          "-18Z", WHITE, line("M-20 10q6 20 0 40M20 10q-6 20 0 40", darker(CREAM, 0.2), 4),
                          depth=6), 200, 200, anchor=(0.5, 0.3))
    moustache = centred(solid("M0 -2q-22 -12 -48 0q2 14 22 14q16 0 26 -8q10 8 26 8q20 0 22 -14q-26 -12 -48 0Z",
                              WHITE, depth=2, edge=3), 120, 40)
    vest = "#8a5a7a"
    body = _body(solid("M-60 -130q60 -12 120 0q16 70 4 138h-128q-12 -68 4 -138Z", WHITE,
                       solid("M-60 -130q-12 70 0 138h34q-8 -70 8 -134Z", vest, depth=3)
                       + solid("M60 -130q12 70 0 138h-34q8 -70 -8 -134Z", vest, depth=3), depth=6))
    left, right = pair(arm, vest, SKIN, 68, width=20, bend=8)
    leg_left, leg_right = pair(leg, "#6a7fb8", "#8a5a3a", 64, width=24)
    return Look("npc/laoyeye/laoyeye", head, body, left, right, hip=64, neck=126, shoulder=(56, -112), hand=68,
                eyes_at=(0, -66), mouth_at=(0, -26), eye_spread=30, eye_size=0.9, leg_left=leg_left,
                leg_right=leg_right, leg_spread=26,
                front=[("beard", "head", beard, (0, -24)), ("moustache", "head", moustache, (0, -38))], sink=42)


# 6: the young woman with a flower in her hair.
def young_woman():
    hair_colour = "#a0522d"
    back = solid("M-96 -70q-14 -30 -6 60q10 60 30 70h144q20 -10 30 -70q8 -90 -6 -60Z", hair_colour, depth=5)
    fringe = solid("M-88 -54q-12 -96 88 -98q100 2 88 98q-40 -40 -70 -56q-30 40 -106 56Z", hair_colour,
                   gleam("M-52 -118q16 -16 34 -18", 5), depth=4)
    petals = "".join(at(0, 0, solid(oval(0, -16, 11, 16), PINK, depth=2, edge=3), turn=a) for a in range(0, 360, 72))
    flower = at(-66, -128, petals + solid(oval(0, 0, 8), YOLK, depth=2, edge=3))
    head = _human_face(SKIN, fringe + flower, back)
    dress = solid("M-44 -134q44 -10 88 0l40 142q-84 22 -168 0Z", YOLK,
                  "".join(flat(oval(x, y, 6), WHITE, 0.8) for x in range(-60, 70, 30) for y in (-80, -40, -4)),
                  depth=7)
    body = _body(dress)
    left, right = pair(arm, YOLK, SKIN, 66, width=18, bend=8, sleeve_share=0.3)
    leg_left, leg_right = pair(leg, SKIN, TOMATO, 58, width=18)
    return Look("npc/dajiejie/dajiejie", head, body, left, right, hip=58, neck=128, shoulder=(44, -116), hand=66,
                eyes_at=(0, -64), mouth_at=(0, -30), eye_spread=30, lashes=True, leg_left=leg_left,
                leg_right=leg_right, leg_spread=20, sink=42)


# 7: the small mint-green island sprite, round as a bun, with a sprout on its head.
def island_sprite():
    green = MINT
    sprout = (line("M0 -196q-4 -30 4 -52", LEAF, 8)
              + solid("M4 -240q30 -40 64 -18q-30 30 -64 18Z", LIME, line("M10 -240q24 -12 46 -16", LEAF, 3), depth=3)
              + solid("M2 -236q-30 -36 -60 -12q28 26 60 12Z", LIME, depth=3))
    bun = blob((-96, -170), (96, -170), (110, -60), (80, 0), (-80, 0), (-110, -60))
    head = _head(solid(bun, green, gleam("M-64 -150q20 -24 56 -28", 8) + at(0, -60, faces.cheeks(60, 1.2)), depth=8)
                 + sprout, (260, 320), (0.5, 0.9))
    body = _body(solid(oval(0, -30, 56, 42), green, flat(oval(0, -24, 34, 26), lighter(green, 0.45)), depth=6))
    left, right = pair(arm, green, green, 50, width=18, bend=6, sleeve_share=0.01)
    leg_left, leg_right = pair(leg, green, darker(green, 0.2), 30, width=22)
    return Look("npc/lanjingling/lanjingling", head, body, left, right, hip=30, neck=50, shoulder=(46, -40),
                hand=50, eyes_at=(0, -76), mouth_at=(0, -42), eye_spread=36, eye_size=1.15, leg_left=leg_left,
                leg_right=leg_right, leg_spread=28, sink=-40, cup_at=(0, 4))


# 10: the mermaid's friend, a yellow and violet reef fish who floats in a bubble.
def reef_fish():
    violet = "#8f5fd8"
    fish = blob((-100, -150), (60, -170), (110, -80), (70, 0), (-70, 0), (-110, -70))
    scales = "".join(line(f"M{x - 10} {y}q10 9 20 0", darker(YOLK, 0.2), 3) for x in range(20, 100, 22)
                     for y in range(-140, -10, 22))
    head = _head(solid(fish, YOLK, flat("M-120 -180h120q-16 90 0 190h-120Z", violet) + scales
                       + gleam("M-70 -130q20 -20 50 -22", 7) + at(0, -58, faces.cheeks(54)), depth=8)
                 + solid("M-30 -160q30 -40 70 -6q-34 -8 -70 6Z", violet, depth=3))
    tail = _body(solid("M0 -60q60 -60 90 -40q-20 40 0 80q-30 20 -90 -40Z", violet,
                       line("M20 -60l50 -14M20 -60l50 14", darker(violet, 0.25), 4), depth=4), 240, 200)
    fin_left, fin_right = pair(_fin, YOLK)
    bubble = centred(flat(oval(0, -130, 160, 170), "#bff3ff", 0.22)
                     + line(oval(0, -130, 160, 170), "#ffffff", 6, 0.8)
                     + gleam("M-110 -220q30 -50 80 -66", 12) + flat(oval(96, -40, 14), "#ffffff", 0.7),
                     360, 400, anchor=(0.5, 0.78))
    return Look("npc/xiaochouyu/xiaochouyu", head, tail, fin_left, fin_right, hip=70, neck=20,
                shoulder=(96, -60), hand=34, eyes_at=(10, -84), mouth_at=(10, -44), eye_spread=30, eye_size=1.1,
                front=[("bubble", "hip", bubble, (0, 60))], sink=25)


def _fin(colour):
    return centred(solid("M0 0q-40 10 -30 50q20 -6 30 -50Z", colour, depth=3), 120, 140, anchor=(0.5, 0.3))


LOOKS = {1: food_hunter, 2: seagull, 3: hungry_boy, 4: mermaid, 5: grandfather, 6: young_woman, 7: island_sprite,
         10: reef_fish}


def jobs():
    out = []
    for make in LOOKS.values():
        look = make()
        out += guest_rig(look, front=False).jobs() + guest_rig(look, front=True).jobs()
    return out
