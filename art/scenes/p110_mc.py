"""The chef selection, "game/json/p110_mc.json": two cards side by side on a sunny beach, the boy's and the girl's,
each with the chef standing on it, a ribbon for the name and a green OK button that pops in once the card is picked.
A picked card glows gold with stars; flowers burst from its top when the choice is confirmed. The two cards are small
layouts of their own ("game/json/p110_boy.json", "game/json/p110_girl.json"), so that both can name their two looks
"bg_01" (as it is) and "bg_02" (picked)."""
from kit.brush import (CREAM, LEAF, PINK, SEA, TOMATO, WHITE, YOLK, at, box, centred, flat, gleam, lighter, oval,
                       shadow, solid, star)
from kit.layout import Button, Group, Label, Layout, NestedLayout, ParticleNode, Sprite
from kit.particles import Emitter
from props.interface import _disc
from props.ui import ribbon
from scenes import story_art as art

CARD_W, CARD_H = 380, 470
CARDS = {"boy": (430, 410, SEA), "girl": (933, 410, TOMATO)}
# Where the chef's feet stand on a card, from the card's top left; the name's ribbon and the OK button below.
FEET_Y, NAME_Y, OK_Y = 370, 420, 700


def card(colour, picked):
    """A rounded card in the chef's colour: cream inside, or gold with stars and a glow when picked."""
    body = box(-CARD_W / 2, -CARD_H / 2, CARD_W, CARD_H, 40)
    inner = box(-CARD_W / 2 + 18, -CARD_H / 2 + 18, CARD_W - 36, CARD_H - 36, 28)
    edge = YOLK if picked else colour
    fill = "#fff3b8" if picked else CREAM
    glow = flat(box(-CARD_W / 2 - 16, -CARD_H / 2 - 16, CARD_W + 32, CARD_H + 32, 52), YOLK, 0.45) if picked else ""
    stars = "".join(at(x, y, flat(star(s, s * 0.42, 5), WHITE if picked else lighter(colour, 0.6), 0.9))
                    for x, y, s in ((-140, -190, 20), (140, -170, 16), (-150, 150, 14), (150, 190, 18), (0, -205, 12)))
    floor = flat(oval(0, 140, 130, 26), lighter(colour, 0.55) if not picked else "#ffe27a", 0.8)
    svg = (glow + at(6, 12, shadow(body)) + solid(body, edge, gleam(f"M{-CARD_W / 2 + 40} {-CARD_H / 2 + 14}h120", 8))
           + solid(inner, fill, floor + stars, depth=5, edge=3))
    return centred(svg, CARD_W + 60, CARD_H + 60)


def card_layout(who):
    _, _, colour = CARDS[who]
    layout = Layout(f"p110_{who}", size=(CARD_W, CARD_H))
    layout.add(Sprite("bg_01", card(colour, False), at=(CARD_W / 2, CARD_H / 2)))
    layout.add(Sprite("bg_02", card(colour, True), at=(CARD_W / 2, CARD_H / 2)))
    return layout


def background():
    veil = flat(f"M0 0H{art.WIDTH}V{art.HEIGHT}H0Z", WHITE, 0.35)
    bunting = "".join(at(x, 40 + 12 * ((i % 2)), solid("M-22 0h44l-22 40Z", c, depth=2, edge=3))
                      for i, (x, c) in enumerate(zip(range(60, 1363, 80), [TOMATO, YOLK, LEAF, SEA, PINK] * 4))
                      if not 380 < x < 980)
    return art.screen(art.landing().svg + veil + flat("M0 36q681 40 1363 0v4q-681 40 -1363 0Z", WHITE) + bunting)


def ok_button():
    tick = solid("M-22 0l14 16l30 -30l8 8l-38 38l-22 -22Z", WHITE, depth=0, edge=3)
    return _disc(LEAF, tick, scale=0.9)


def petal(colour=PINK):
    return centred(solid("M0 -12q10 0 10 12q0 12 -10 12q-10 0 -10 -12q0 -12 10 -12Z", colour, depth=2, edge=2), 28, 32)


def flowers():
    return [Emitter(f"particles/p110_flower_{n}.plist", petal(c), count=40, life=(1.6, 0.4), duration=0.4,
                    texture=f"particles/p110_petal_{n}.png", angle=(90, 60), speed=(360, 120), gravity=(0, -520),
                    size=(34, 10), end_size=(24, 6), spin=(0, 180), end_spin=(360, 180),
                    colour=((255, 255, 255, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))
            for n, c in ((1, SEA), (2, PINK))]


def screen():
    layout = Layout("p110_mc", touch_surface=True)
    layout.add(Sprite("bg", background(), at=(681.5, 384)))
    layout.add(Sprite("ribbon", ribbon(560, LEAF), at=(681.5, 86)))
    layout.add(Label("title", "Choose your Character", at=(681.5, 88), size=36, colour=(255, 255, 255),
                     outline=((70, 120, 60), 3)))
    for n, (who, (x, y, colour)) in enumerate(CARDS.items()):
        top = y - CARD_H / 2
        # A layout inside a layout stands on its lower left corner.
        layout.add(NestedLayout(f"bg_{who}", f"game/json/p110_{who}.json", at=(x - CARD_W / 2, y + CARD_H / 2)))
        layout.add(Group(who, at=(x, top + FEET_Y)))
        layout.add(Sprite(f"ribbon_{who}", ribbon(240, colour), at=(x, top + NAME_Y)))
        layout.add(Label(f"name_{who}", "Dorin" if who == "boy" else "Pella", at=(x, top + NAME_Y - 2), size=34,
                         colour=(255, 255, 255), outline=((90, 60, 60), 3)))
        layout.add(Button(f"Button_{who}", ok_button(), at=(x, OK_Y)))
        layout.add(ParticleNode(f"flower_0{n + 1}", flowers()[n].path, at=(x, top + 40)))
    return layout


def jobs():
    out = screen().jobs() + card_layout("boy").jobs() + card_layout("girl").jobs()
    for emitter in flowers():
        out += emitter.jobs()
    return out
