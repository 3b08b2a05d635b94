"""Peeling kiwi: a hand holds a big fuzzy brown kiwi over the cloth, and a little knife waits at the right. Drawn
down over the fruit, the knife takes the skin away and the bright green inside shows; when one side is bare the hand
turns the kiwi over."""
import random

from kit.brush import SKIN, STEEL, WHITE, at, centred, darker, flat, gleam, lighter, line, oval, solid
from kit.drawing import Drawing
from kit.layout import Group, Layout, Sprite
from kit.particles import Emitter
from kit.picture import picture_job
from props.grounds import ground

HAND_AT = (600, 420)  # where the hand holds the kiwi
HAND_AWAY = (-320, 420)  # beyond the left edge, before and after
KNIFE_AT = (1600, 400)  # beyond the right edge; the code brings it in by the visible edge
RX, RY = 176, 128  # the kiwi's half-sizes
SKIN_COLOUR = "#9a6a3e"
FLESH = "#8fd13c"
BLADE_TIP = 150  # below the grip, where the knife takes the skin; at rest, turned, the tip stays on screen


def kiwi_skin():
    """The whole kiwi: furry brown, with a dark tip at each end. Its pixels are counted, so it has no shadow."""
    rng = random.Random(29)
    fuzz = "".join(line(f"M{rng.uniform(-RX + 20, RX - 20):.0f} {rng.uniform(-RY + 18, RY - 18):.0f}l3 5",
                        darker(SKIN_COLOUR, 0.3), 3, 0.7) for _ in range(150))
    specks = "".join(flat(oval(rng.uniform(-RX + 30, RX - 30), rng.uniform(-RY + 24, RY - 24), 4, 3),
                          lighter(SKIN_COLOUR, 0.2), 0.8) for _ in range(30))
    body = solid(oval(0, 0, RX, RY), SKIN_COLOUR, fuzz + specks + gleam("M-120 -60q30 -50 100 -58", 10), depth=10)
    ends = solid(oval(-RX + 4, 0, 9, 11), darker(SKIN_COLOUR, 0.4), depth=1, edge=2) + solid(
        oval(RX - 6, 0, 7), darker(SKIN_COLOUR, 0.4), depth=1, edge=2)
    return centred(body + ends, 2 * RX + 24, 2 * RY + 24)


def kiwi_flesh():
    """The kiwi without its skin: juicy green, paler in the middle, tiny black seeds showing through."""
    rng = random.Random(30)
    seeds = "".join(at(rng.uniform(-RX * 0.55, RX * 0.55), rng.uniform(-RY * 0.5, RY * 0.5),
                       flat(oval(0, 0, 5, 3), "#2e2a24"), turn=rng.uniform(0, 180)) for _ in range(34))
    body = solid(oval(0, 0, RX - 4, RY - 4), FLESH, flat(oval(0, 0, RX * 0.62, RY * 0.56), "#c6ec7c", 0.7) + seeds
                 + flat(oval(0, 0, 34, 22), "#f2f6d6") + gleam("M-120 -56q30 -46 96 -54", 10), depth=10)
    return centred(body, 2 * RX + 24, 2 * RY + 24)


def palm():
    """The hand's palm and wrist behind the fruit, from a striped sleeve at the lower left."""
    hand = solid("M-250 150Q-240 40 -170 -30Q-120 -70 -90 -20Q-70 40 -120 120Q-150 170 -200 200Z", SKIN,
                 gleam("M-200 80q10 -50 40 -80", 8), depth=6)
    sleeve = solid("M-300 170L-240 110L-180 210L-250 260Z", "#5aa7e0", line("M-272 196l52 -44", WHITE, 8), depth=5)
    return centred(hand + sleeve, 700, 560)


def fingers():
    """Three fingers curled over the kiwi's left end, knuckles showing, and the thumb pressed under it."""
    finger = "M-6 -15H40Q56 -15 56 0Q56 15 40 15H-6Q-20 15 -20 0Q-20 -15 -6 -15Z"
    nail = flat("M36 -8Q48 -8 48 0Q48 8 36 8Z", "#ffe9da")
    fingers = "".join(at(-RX - 8, y, solid(finger, SKIN, nail + line("M12 -10Q16 0 12 10", darker(SKIN, 0.2), 3), depth=3,
                                           edge=3.5), turn=t) for y, t in ((-62, -14), (-22, -4), (18, 6)))
    thumb = at(-RX + 6, 70, solid("M-24 -17H30Q50 -17 50 0Q50 17 30 17H-24Q-42 17 -42 0Q-42 -17 -24 -17Z", SKIN,
                                  flat("M28 -10Q42 -10 42 0Q42 10 28 10Z", "#ffe9da"), depth=3, edge=3.5), turn=-28)
    return centred(fingers + thumb, 700, 560)


def knife():
    """A small kitchen knife standing with its tip down; the grip is the picture's anchor."""
    handle = solid("M-22 -80Q-22 -92 -10 -92H10Q22 -92 22 -80V10Q22 20 12 20H-12Q-22 20 -22 10Z", "#d9614c",
                   flat(oval(0, -60, 5), "#f6e6d0") + flat(oval(0, -10, 5), "#f6e6d0") + gleam("M-10 -80V0", 4),
                   depth=4)
    bolster = solid("M-26 16H26V30H-26Z", darker(STEEL, 0.1), depth=2, edge=3)
    blade = solid(f"M-24 30H24Q26 90 6 {BLADE_TIP}Q0 {BLADE_TIP + 8} -4 {BLADE_TIP - 2}Q-24 100 -24 30Z", STEEL,
                  gleam("M12 44Q14 90 2 134", 5) + line("M-20 40Q-18 100 -4 146", lighter(STEEL, 0.5), 3), depth=4)
    return Drawing(at(60, 110, blade + bolster + handle), 120, 290, (0.5, 110 / 290))


def pen():
    """The knife's stroke: a soft-rimmed oval whose middle is fully opaque, so that what it passes is wholly bare."""
    return centred(flat(oval(0, 0, 34, 26), WHITE, 0.5) + flat(oval(0, 0, 30, 22), WHITE), 80, 64)


def peel_bit():
    return centred(solid("M-10 -4Q0 -12 12 -4Q6 6 -8 6Z", SKIN_COLOUR, depth=1, edge=2), 30, 20)


def screen():
    layout = Layout("m029")
    layout.add(Sprite("ground", ground("drink"), at=(681.5, 384), crop=False))
    hand = layout.add(Group("handLayer", at=HAND_AWAY))
    hand.add(Sprite("palm", palm()))
    fruit = hand.add(Group("wikiLayer"))
    fruit.add(Sprite("wiki_02", kiwi_flesh()))
    # Counted pixel by pixel: clean edges, and its whole box, whose middle is where the game draws it.
    fruit.add(Sprite("wiki", kiwi_skin(), clean=True, crop=False))
    hand.add(Sprite("fingers", fingers()))
    blade = layout.add(Group("knifeLayer", at=KNIFE_AT, rotation=-30, moved_by_code=True))
    blade.add(Sprite("knife", knife()))
    blade.add(Group("phy", at=(0, BLADE_TIP - 6)))
    # The hand brings the kiwi in from the left, and takes it away to turn it over.
    layout.animation("handIn", 0, 36)
    hand.key(0, at=HAND_AWAY, rotation=0, ease="quad_out")
    hand.key(30, at=(HAND_AT[0] + 12, HAND_AT[1]), rotation=3, ease="sine_in_out")
    hand.key(36, at=HAND_AT, rotation=0)
    layout.animation("handOut", 50, 80)
    hand.key(50, at=HAND_AT, rotation=0, ease="quad_in")
    hand.key(64, at=(HAND_AT[0] - 40, HAND_AT[1] - 10), rotation=-8, ease="quad_in")
    hand.key(80, at=HAND_AWAY, rotation=0)
    return layout


def jobs():
    return screen().jobs() + [picture_job("game/k06_unit/b_pare.png", pen())] + Emitter(
        "particles/wikipeel.plist", peel_bit(), count=14, life=(0.5, 0.15), duration=0.12, speed=(180, 60),
        angle=(-60, 40), gravity=(0, -500), size=(26, 8), end_size=(14, 4), spin=(0, 180),
        colour=((255, 255, 255, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))).jobs()
