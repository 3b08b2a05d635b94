"""Cutting fruit: a big pink grapefruit lies on the wooden board, a chef's knife comes in and hovers over it. Each pull
of the knife down through the fruit flashes a cut, the fruit turns a little, and at the fourth cut it falls apart into
eight juicy wedges in a little puddle of juice."""
import math

from kit.brush import LEAF, WHITE, at, centred, darker, flat, gleam, lighter, line, oval, put, shadow, solid
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.skeleton import Rig
from props import tools, vessels
from props.grounds import ground

FRUIT_AT = (620, 490)
FRUIT_ABOVE = (620, -260)  # above the top edge, before "fruitIn"
KNIFE_AT = (640, 330)  # where the knife rests over the fruit, its edge just above the skin
KNIFE_AWAY = (1800, 330)
CLOCK_AT = (1040, 150)
R = 130  # the fruit's radius
SKIN = "#ffcf5a"
RIND = "#fff0c0"
FLESH = "#ff7a78"
WEDGES = 8


def whole():
    """The grapefruit from above: a dimpled golden skin, a shine, and a green stem with a leaf that shows it turn."""
    pores = "".join(flat(oval(R * 0.8 * math.cos(a / 7), R * 0.8 * math.sin(a / 5) * 0.9, 3), darker(SKIN, 0.15), 0.6)
                    for a in range(0, 180, 7))
    return centred(at(12, 16, shadow(oval(0, 0, R, R))) + solid(oval(0, 0, R), SKIN, pores + gleam(
        f"M{-R * .6:g} {-R * .35:g}q{R * .15:g} {-R * .4:g} {R * .55:g} {-R * .5:g}", 12), depth=12)
        + solid(oval(0, 0, 12), "#9a7a2a", depth=2, edge=3)
        + solid("M6 -4Q40 -40 86 -30Q50 6 6 -4Z", LEAF, line("M10 -6Q44 -24 80 -28", darker(LEAF, 0.2), 2.5), depth=3,
                edge=3), 2 * R + 60, 2 * R + 60)


def wedge(n):
    """One of the eight wedges, cut face up: pink segments in a pale rind, pointing out from the middle."""
    a1, a2 = math.radians(360 / WEDGES * n), math.radians(360 / WEDGES * (n + 1))
    r, inner = R - 4, R - 18

    def rim(radius):
        return (f"M0 0L{radius * math.cos(a1):.1f} {radius * math.sin(a1):.1f}"
                f"A{radius} {radius} 0 0 1 {radius * math.cos(a2):.1f} {radius * math.sin(a2):.1f}Z")

    mid = (a1 + a2) / 2
    pulp = "".join(line(f"M{12 * math.cos(mid):.1f} {12 * math.sin(mid):.1f}L{k * math.cos(mid + d):.1f} "
                        f"{k * math.sin(mid + d):.1f}", lighter(FLESH, 0.35), 3)
                   for k, d in ((inner - 14, -0.18), (inner - 10, 0), (inner - 14, 0.18)))
    seed = flat(oval(60 * math.cos(mid), 60 * math.sin(mid), 5, 4), "#fff3d0")
    return centred(solid(rim(r), SKIN, flat(rim(r - 6), RIND) + flat(rim(inner), FLESH) + pulp + seed, depth=4,
                         edge=3.5), 2 * R + 40, 2 * R + 40)


def puddle():
    return centred(flat(oval(0, 0, R + 36, R + 36), "#ff9a98", 0.45) + flat(oval(0, 0, R + 10, R + 10), "#ff8a88", 0.3),
                   2 * R + 120, 2 * R + 100)


def slash():
    """The flash of a cut: a bright streak across the fruit."""
    return centred(flat(f"M-{R + 40} -6Q0 -14 {R + 40} -6L{R + 40} 6Q0 14 -{R + 40} 6Z", WHITE, 0.9)
                   + line(f"M-{R + 20} 0H{R + 20}", "#fff6b0", 3), 2 * R + 100, 40)


def fruit_rig():
    """The whole fruit; "aniApart" takes it away as the wedges fall open."""
    rig = Rig("m047/fruit_up")
    rig.bone("fruit")
    rig.slot("fruit", bone="fruit", drawing=whole())
    apart = rig.animation("aniApart")
    apart.show("fruit", [(0, "fruit"), (0.05, None)])
    return rig


def wedge_rig(n):
    """Wedge n (0 to 7) of the cut fruit; "aniApart" lets it fall outwards and settle."""
    rig = Rig(f"m047/fruit_down_{n + 1:02d}")
    rig.bone("piece")
    rig.slot("piece", bone="piece", drawing=wedge(n))
    mid = math.radians(360 / WEDGES * (n + 0.5))
    away = (46 * math.cos(mid), 46 * math.sin(mid))
    fall = rig.animation("aniApart").on("piece")
    fall.key(0, at=(0, 0), rotation=0, ease="back_out").key(0.5, at=away, rotation=8 if n % 2 else -8)
    return rig


def puddle_rig():
    rig = Rig("m047/fruit_down_09")
    rig.bone("juice")
    rig.slot("juice", bone="juice", drawing=puddle())
    apart = rig.animation("aniApart")
    apart.on("juice").key(0, scale=(0.5, 0.5), ease="quad_out").key(0.5, scale=(1, 1))
    apart.tint("juice", [(0, (255, 255, 255, 0)), (0.5, (255, 255, 255, 255))])
    return rig


def cut_rig():
    rig = Rig("m047/cing")
    rig.bone("cut")
    rig.slot("cut", bone="cut", pictures={"cut": slash()}, show=None)
    flash = rig.animation("aniIdle")
    flash.show("cut", [(0, "cut"), (0.3, None)])
    flash.on("cut").key(0, scale=(0.2, 1), ease="quad_out").key(0.15, scale=(1, 1)).key(0.3, scale=(1.1, 0.6))
    flash.tint("cut", [(0, (255, 255, 255, 255)), (0.15, (255, 255, 255, 255)), (0.3, (255, 255, 255, 0))])
    return rig


def knife():
    """The chef's knife lying across, edge down, a little bigger than on the board."""
    return centred(put(tools.knife("flat", "chef"), 0, 0, scale=1.25), 440, 150)


def screen():
    layout = Layout("m047")
    layout.add(Sprite("ground", ground("drink"), at=(681.5, 384), crop=False))
    layout.add(Sprite("board", vessels.board(620, 420), at=(FRUIT_AT[0], FRUIT_AT[1] + 30)))
    # The fruit's place, under the fruit: the drink scene's sparkle comes here.
    layout.add(Sprite("fruit", centred(shadow(oval(0, 0, R * 0.8, R * 0.3)), 2 * R, R), at=(FRUIT_AT[0],
                                                                                           FRUIT_AT[1] + R * 0.7)))
    fruit = layout.add(Group("fruitLayer", at=FRUIT_ABOVE))
    fruit.add(SkeletonNode("fruit_down_09", "game/skeleton/m047/fruit_down_09.json", animation="", auto_play=False))
    for n in range(WEDGES):
        fruit.add(SkeletonNode(f"fruit_down_{n + 1:02d}", f"game/skeleton/m047/fruit_down_{n + 1:02d}.json",
                               animation="", auto_play=False))
    fruit.add(SkeletonNode("fruit_up", "game/skeleton/m047/fruit_up.json", animation="", auto_play=False))
    layout.add(SkeletonNode("cing", "game/skeleton/m047/cing.json", at=FRUIT_AT, animation="", auto_play=False))
    coming = layout.add(Sprite("knife_01", knife(), at=KNIFE_AWAY, picture="game/m047/knife.png"))
    held = layout.add(Sprite("knife_02", knife(), at=KNIFE_AT, picture="game/m047/knife.png", visible=False,
                             ranged=True))
    # Drawn pointing up: the game turns the arrow round to point down the knife's way.
    layout.add(Sprite("hint_arrow", centred(put(tools.arrow("small"), 0, 0, turn=-90), 120, 150),
                      at=(KNIFE_AT[0] + 290, KNIFE_AT[1] + 90)))
    layout.add(Group("clock_pos", at=CLOCK_AT))
    layout.animation("fruitIn", 0, 30)
    fruit.key(0, at=FRUIT_ABOVE, ease="quad_in").key(22, at=(FRUIT_AT[0], FRUIT_AT[1] + 10), ease="sine_out")
    fruit.key(30, at=FRUIT_AT)
    layout.animation("knifeIn", 40, 70)
    coming.key(40, at=KNIFE_AWAY, ease="quad_out").key(70, at=KNIFE_AT)
    layout.animation("knifeOut", 80, 110)
    held.key(80, at=KNIFE_AT, rotation=0, ease="quad_in").key(110, at=(KNIFE_AWAY[0], KNIFE_AT[1] - 150),
                                                            rotation=-20)
    return layout


def jobs():
    rigs = [fruit_rig(), puddle_rig(), cut_rig()] + [wedge_rig(n) for n in range(WEDGES)]
    return screen().jobs() + [job for rig in rigs for job in rig.jobs()]
