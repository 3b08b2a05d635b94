"""Tossing the salad: the big glass bowl on the green tiles, three little plates along the top with the chosen
ingredients, a bottle of golden oil waiting beyond the right edge and a wooden salad turner beside the bowl. Each
ingredient dropped in the bowl breaks into slices and chunks that tumble about; the oil spreads in a shiny pool and
soaks in as the child tosses."""
import math

from kit.brush import WOOD, at, box, centred, clipped, darker, flat, gleam, lighter, limb, line, oval, put, solid, soft
from kit.drawing import Drawing
from kit.layout import Group, Label, Layout, Sprite, SkeletonNode
from kit.shapes import Fixture, ShapeFile
from kit.skeleton import Rig
from props import fruit as f, meats as m, tools as t, vegetables as v, vessels as vs
from props.grounds import ground
from props.particles import dot

BOWL_AT = (600, 450)
BOWL_RX, BOWL_RY = 300, 125
PLATE_XS = (380, 600, 820)
PLATE_Y = 105
PLATE_RADIUS = 74
TURNER_AT = (1050, 470)
BOTTLE_AT = (1560, 260)
OIL_AT = (780, 210)
CLOCK_AT = (1060, 110)  # right of the plates and the bar, inside what a 4:3 screen shows
# Pieces that one ingredient makes: a whole number that divides the full turn.
PIECES = 5
# Big enough that a child names each piece in the tossed bowl and in its photograph; the circle that rolls in the
# bowl keeps the same share of the picture, so the pieces stay inside the heap that the sauce game takes sauce on.
PIECE_SIZE = 112
PIECE_RADIUS = 29
WHOLE_SIZE = 120

# By index, as chosen before: the piece template's name and the drawings of the whole ingredient and of a piece.
INGREDIENTS = (
    ("cuke_p", "cuke_p050_m035", lambda: v.cucumber("whole"), lambda: v.cucumber("slices")),
    ("carrot_p", "carrot_p050_m035", lambda: v.carrot("whole"), lambda: v.carrot("slices")),
    ("tomato_p", "tomato_p050_m035", lambda: v.tomato("whole"), lambda: v.tomato("pieces")),
    ("Rpepper_p", "Rpepper_p50_m035", lambda: v.pepper("red"), lambda: v.pepper("red", "slices")),
    ("Gpepper_p", "Gpepper_p050_m035", lambda: v.pepper("green"), lambda: v.pepper("green", "slices")),
    ("onion_p", "onion_p50_m035", lambda: v.onion("whole"), lambda: v.onion("slices")),
    ("pineapple_p", "pineapple_p050_m035", lambda: f.pineapple("whole"), lambda: f.pineapple("pieces")),
    ("mango_p", "mango_p050_m035", lambda: f.mango("whole"), lambda: f.mango("pieces")),
    ("banana_p", "banana_p050_m035", lambda: f.banana("whole"), lambda: f.banana("slices")),
    ("orange_p", "orange_p050_m035", lambda: f.orange("whole"), lambda: f.orange("pieces")),
)
# What lies in the bowl from the start, by dish: (template, shape, drawing).
EXTRAS = (
    ("pomelo_02", "pomelo_p050_m035", lambda: f.grapefruit("segments")),
    ("squid_s", "squid_p050_m035", lambda: m.squid("cooked", "rings")),
    ("food02_raw_back", "thrimp_p050_m035", lambda: m.shrimp("cooked", peeled=True)),
    ("papaya_silk", "papaya_p050_m035", lambda: v.papaya("shreds")),
)

# A tuft of grated papaya is long and thin: drawn larger than the other pieces, the fifteen tufts heap up into the
# strands that the papaya salad is known by, and do not read as a sprinkle of carrot.
# The pieces that make a salad its own (pomelo segments, squid rings and shrimps) are a little larger than the
# chosen ones, so that they lead in the photograph.
EXTRA_SIZES = {"papaya_silk": 1.5, "pomelo_02": 1.15, "squid_s": 1.15, "food02_raw_back": 1.15}


def fit(drawing, size):
    """The drawing scaled so that its longer side is `size`, centred in its box."""
    k = size / max(drawing.width, drawing.height)
    w, h = drawing.width * k, drawing.height * k
    ax, ay = drawing.anchor
    return centred(put(drawing, (ax - 0.5) * w, (ay - 0.5) * h, scale=k), w, h)


def wooden_turner(tilt=0):
    """A wooden salad turner, about 110 x 330: a broad rounded paddle with two slots and a long handle, anchored at
    the middle of the paddle, which does the tossing."""
    wood = lighter(WOOD, 0.1)
    paddle = solid("M-46 -70Q-50 40 0 62Q50 40 46 -70Q0 -96 -46 -70Z", wood,
                   flat(box(-22, -50, 12, 70, 6), darker(wood, 0.3)) + flat(box(10, -50, 12, 70, 6), darker(wood, 0.3))
                   + gleam("M-34 -60q10 -12 30 -14", 5), depth=5)
    handle = limb("M0 60V250", darker(wood, 0.12), 24) + line("M-4 90V230", lighter(wood, 0.3), 4, 0.7)
    return centred(at(0, 0, handle + paddle, turn=tilt), 130, 340, (0.5, 0.3))


def oil_pool():
    """Golden oil spread over the bottom of the bowl, shiny."""
    return centred(soft(oval(0, 0, BOWL_RX * 0.8, BOWL_RY * 0.7), "#ffd23c", 0.75, 0.35)
                   + gleam(f"M{-BOWL_RX * .4:.0f} {-BOWL_RY * .2:.0f}q60 -20 140 -16", 8),
                   BOWL_RX * 1.7, BOWL_RY * 1.6)


def oil_bottle():
    return fit(t.squeeze_bottle("#f5c842"), 240)


def bottle_rig():
    """The oil bottle: it stands ("aniIdle") and tips over to pour a golden stream ("aniAct")."""
    rig = Rig("m035/oil_bottle")
    rig.bone("bottle")
    rig.slot("bottle", bone="bottle", drawing=oil_bottle())
    stream = centred(limb("M0 0V150", "#f5c842", 12) + gleam("M-2 10v120", 3), 30, 170, (0.5, 0))
    rig.bone("stream", at=(0, 120))
    rig.slot("stream", bone="stream", pictures={"s": stream}, show=None)
    idle = rig.animation("aniIdle")
    idle.on("bottle").key(0, rotation=0).key(1, rotation=0)
    pour = rig.animation("aniAct")
    pour.on("bottle").key(0, rotation=0, ease="quad_out").key(0.3, rotation=-40).key(1.2, rotation=-40,
                                                                                       ease="quad_in").key(1.5, rotation=0)
    pour.show("stream", [(0, None), (0.3, "s"), (1.2, None)])
    return rig


def ellipse_ring(rx, ry, thickness, cy=0, segments=28):
    """The bowl's wall: convex quads between the inside ellipse and a wider one, closed all round, centred `cy`
    above the anchor (y up)."""
    quads = []
    for i in range(segments):
        a, b = 2 * math.pi * i / segments, 2 * math.pi * (i + 1) / segments
        inner = [(rx * math.cos(a), cy + ry * math.sin(a)), (rx * math.cos(b), cy + ry * math.sin(b))]
        outer = [((rx + thickness) * math.cos(a), cy + (ry + thickness) * math.sin(a)),
                 ((rx + thickness) * math.cos(b), cy + (ry + thickness) * math.sin(b))]
        quads.append([inner[0], outer[0], outer[1], inner[1]])
    return quads


# Lettuce leaves line the inside of the bowl in a ring, leaving its middle clear for the oil and the pieces.
LINING_LEAVES = 16
LINING_SCALE = 0.66
LINING_AT = 0.9  # how far out the leaves lie, as a share of the inside's radii
LINING_LEAN = 13.5  # degrees each leaf leans off the line to the middle, one way then the other


def lettuce_lining():
    """Crisp leaves round the inside wall, each pointing to the middle, tucked under the rim."""
    rx, ry = BOWL_RX - 16, BOWL_RY - 12
    leaf = v.lettuce("leaf")
    leaves = ""
    # The far side first, so that the near leaves overlap it as they would in the bowl.
    order = sorted(range(LINING_LEAVES), key=lambda i: math.sin(2 * math.pi * i / LINING_LEAVES))
    for i in order:
        a = 2 * math.pi * i / LINING_LEAVES
        x, y = LINING_AT * rx * math.cos(a), LINING_AT * ry * math.sin(a)
        turn = math.degrees(math.atan2(math.sin(a), math.cos(a) * ry / rx))
        size = LINING_SCALE * (0.85 + 0.15 * (i * 7 % 3))  # a little uneven, as leaves are
        lean = LINING_LEAN if i % 2 else -LINING_LEAN
        leaves += put(leaf, x, y, scale=size, turn=turn + lean)
    return clipped(oval(0, 0, rx, ry), leaves)


def bowl():
    """The glass bowl with its bed of lettuce; the bottom, where the pieces gather, is the clear middle."""
    glass = vs.glass_bowl(BOWL_RX, BOWL_RY)
    rim = f"M{-BOWL_RX} 0A{BOWL_RX} {BOWL_RY} 0 0 0 {BOWL_RX} 0"
    bed = at(glass.width * glass.anchor[0], glass.height * glass.anchor[1], lettuce_lining(),
             line(rim, "#ffffff", 6, 0.8))
    return Drawing(glass.svg + bed, glass.width, glass.height, glass.anchor)


def shapes():
    files = [ShapeFile("game/box2d/wareSalad.plist").body(
                 "wareSalad", bowl(), [Fixture(polygons=ellipse_ring(BOWL_RX - 80, BOWL_RY - 40, 90, cy=-BOWL_RY * 0.3), friction=0.4,
                                               restitution=0.3)]),
             ShapeFile("game/box2d/woodSpoon.plist").body(
                 "woodSpoon", wooden_turner(), [Fixture(circle=(0, 0, 40), density=2, friction=0.4)])]
    pieces = [(template, shape, piece) for template, shape, _, piece in INGREDIENTS] + list(EXTRAS)
    for template, shape, drawing in pieces:
        files.append(ShapeFile(f"game/box2d/{shape}.plist").body(
            shape, fit(drawing(), PIECE_SIZE),
            [Fixture(circle=(0, 0, PIECE_RADIUS), density=1, friction=0.3, restitution=0.2)]))
    return files


def screen():
    layout = Layout("m035")
    layout.add(Sprite("ground", ground("salad"), at=(681.5, 384), crop=False))
    layout.add(Sprite("wok_oil", oil_pool(), at=(BOWL_AT[0], BOWL_AT[1] + 6), visible=False, alpha=230))
    layout.add(Sprite("wareSala", bowl(), at=BOWL_AT))
    layout.add(Label("totalCount", str(PIECES), at=(-200, -200), visible=False))
    plate = vs.plate(PLATE_RADIUS)
    cx, cy = plate.width * plate.anchor[0], plate.height * plate.anchor[1]
    wares = []
    for n, x in enumerate(PLATE_XS, start=1):
        ware = layout.add(Sprite(f"ware{n:02d}", plate, at=(x, PLATE_Y), picture="game/m035/plate.png",
                                 moved_by_code=True))
        ware.add(Sprite(f"food{n:02d}", fit(INGREDIENTS[0][2](), WHOLE_SIZE), at=(cx, cy - 4),
                        picture="game/m035/whole_00.png", moved_by_code=True))
        wares.append(ware)
    # Hidden patterns: each ingredient's picture where it lies on a plate.
    modes = layout.add(Sprite("modes", plate, at=(-400, -400), visible=False, picture="game/m035/plate.png"))
    for index, (_, _, whole, _) in enumerate(INGREDIENTS):
        modes.add(Sprite(f"mode{index + 1:02d}", fit(whole(), WHOLE_SIZE), at=(cx, cy - 4),
                         picture=f"game/m035/whole_{index:02d}.png"))
    # The pieces' templates, cloned into the bowl.
    templates = layout.add(Group("pieceLayer", at=(-300, -300), visible=False))
    for template, _, _, piece in INGREDIENTS:
        templates.add(Sprite(template, fit(piece(), PIECE_SIZE), at=(0, 0), template=True))
    for template, _, piece in EXTRAS:
        templates.add(Sprite(template, fit(piece(), PIECE_SIZE * EXTRA_SIZES.get(template, 1)), at=(0, 0),
                             template=True))

    turner = layout.add(Sprite("woodtruner01", wooden_turner(), at=TURNER_AT, moved_by_code=True))
    drawn = wooden_turner()
    turner.add(Group("turnerPos", at=(drawn.width * drawn.anchor[0], drawn.height * drawn.anchor[1])))
    layout.add(Sprite("woodtruner02", wooden_turner(), at=TURNER_AT, rotation=-25, visible=False,
                      picture="game/m035/woodtruner01.png"))
    layout.add(Sprite("mixTip", t.arrow("bend"), at=(BOWL_AT[0], BOWL_AT[1] - 20), visible=False,
                      picture="game/general/arrowBend.png"))
    layout.add(SkeletonNode("oil_bottle", "game/skeleton/m035/oil_bottle.json", at=BOTTLE_AT, animation="aniIdle",
                            moved_by_code=True))
    layout.add(Sprite("oil_pos", dot(), at=OIL_AT, visible=False))
    layout.add(Group("clock_pos", at=CLOCK_AT))
    # The plates bounce one after the other.
    layout.animation("aniIn", 0, 24)
    for n, ware in enumerate(wares):
        ware.key(0, scale=(1, 1))
        ware.key(4 * n + 1, scale=(1, 1), ease="sine_out")
        ware.key(4 * n + 6, scale=(1.2, 1.2), ease="back_out")
        ware.key(4 * n + 12, scale=(1, 1))
        ware.key(24, scale=(1, 1))
    return layout


def jobs():
    return screen().jobs() + bottle_rig().jobs() + sum((s.jobs() for s in shapes()), [])
