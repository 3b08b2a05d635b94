"""The story talk: the island dims, the speaker stands on a sunny rug of light (a chef on the left, a story figure on
the right), and the line is written in a cream speech card at the bottom, with a bobbing arrow that asks for a tap
once the line is complete. "logIn" brings the card and the speakers in for each line, "logOut" sends them away.

The game raises the whole layout by 120 points, so everything here lies 120 lower than it shows.
"""
from kit.brush import CARROT, CREAM, INK_RGB, SEA, YOLK, at, centred, flat, gleam, oval, solid, star
from kit.layout import Group, Label, Layout, SkeletonNode, Sprite
from kit.skeleton import Rig
from props.ui import card

RAISE = 120
CARD = (1000, 190)
CARD_AT = (681.5, 650 + RAISE)
CHEF_AT = (300, 530 + RAISE)
FIGURE_AT = (1060, 530 + RAISE)
IN_END, OUT_START, OUT_END = 20, 30, 48


def _spot():
    """The warm pool of light that a speaker stands in."""
    return centred(flat(oval(0, 0, 190, 44), "#fff3c4", 0.55) + flat(oval(0, 0, 130, 28), "#fffbe6", 0.6), 420, 110)


def _corner():
    return centred(flat(star(22, 10), YOLK) + at(30, 20, flat(star(12, 5), SEA)), 80, 60)


def next_rig():
    """The arrow under the line that bobs when a tap will go on."""
    rig = Rig("p005_story/next")
    rig.bone("arrow")
    art = solid("M-26 -14h52l-26 30Z", CARROT, gleam("M-14 -8h14", 4), depth=3)
    rig.slot("arrow", bone="arrow", drawing=centred(art, 80, 60))
    idle = rig.animation("aniIdle")
    idle.move("arrow", [(0, (0, 0), "sine_in_out"), (0.4, (0, 10), "sine_in_out"), (0.8, (0, 0))])
    return rig


def screen():
    m = Layout("p005_story")
    m.add(Group("bg", at=(0, 0), size=(1363, 768 + 2 * RAISE), fill=(0x3a, 0x24, 0x40), fill_alpha=150))
    # The pools of light lie under the speakers' layers, which the game fills.
    spots = [m.add(Sprite("mcSpot", _spot(), at=CHEF_AT)), m.add(Sprite("npcSpot", _spot(), at=FIGURE_AT))]
    chefs = m.add(Group("mcLayer", at=(0, 0)))
    chefs.add(Group("boy", at=CHEF_AT))
    chefs.add(Group("girl", at=CHEF_AT))
    figures = m.add(Group("npcLayer", at=(0, 0)))
    # Where each story figure stands: the mermaid's friend floats higher, the tall ones a little further back.
    lifts = {1: 0, 2: 0, 3: 0, 4: -10, 5: 0, 6: 0, 7: 0, 8: -30}
    for n in range(1, 9):
        figures.add(Group(f"npc_0{n}", at=(FIGURE_AT[0], FIGURE_AT[1] + lifts[n])))
    panel = m.add(Group("panel", at=CARD_AT))
    panel.add(Sprite("card", card(*CARD, colour=CREAM, edge_colour=CARROT), at=(0, 0)))
    panel.add(Sprite("corner", _corner(), at=(-CARD[0] / 2 + 30, -CARD[1] / 2 + 10)))
    panel.add(Label("text", text=" ", at=(0, -6), size=40, box=(CARD[0] - 120, CARD[1] - 50), colour=INK_RGB))
    panel.add(SkeletonNode("next", "game/skeleton/p005_story/next.json", at=(CARD[0] / 2 - 60, CARD[1] / 2 - 30),
                           animation="aniIdle"))

    m.animation("logIn", 0, IN_END)
    m.animation("logOut", OUT_START, OUT_END)
    panel.key(0, at=(CARD_AT[0], CARD_AT[1] + 260), alpha=0, ease="back_out")
    panel.key(IN_END, at=CARD_AT, alpha=255)
    panel.key(OUT_START, at=CARD_AT, alpha=255, ease="quad_in")
    panel.key(OUT_END, at=(CARD_AT[0], CARD_AT[1] + 260), alpha=0)
    for spot in spots:
        spot.key(0, alpha=0, ease="sine_out").key(IN_END, alpha=255)
        spot.key(OUT_START, alpha=255, ease="sine_in").key(OUT_END, alpha=0)
    for layer, side in ((chefs, -1), (figures, 1)):
        layer.key(0, at=(side * 420, 0), alpha=0, ease="back_out")
        layer.key(IN_END, at=(0, 0), alpha=255)
        layer.key(OUT_START, at=(0, 0), alpha=255, ease="quad_in")
        layer.key(OUT_END, at=(side * 420, 0), alpha=0)
    return m


def jobs():
    return screen().jobs() + next_rig().jobs()
