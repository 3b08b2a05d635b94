"""Cutting the steak along lines: the raw steak on its board, dotted lines across it where a cut is wanted, the
chef's knife that shows each cut, and the clean slit that each cut leaves."""
from kit import motion
from kit.brush import WHITE, at, box, centred, darker, flat, lighter, line, put, solid
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.skeleton import Rig
from props.grounds import ground
from props.meats import BEEF, steak
from props.tools import knife
from props.vessels import board

STEAK_AT = (640, 440)
BOARD_SIZE = (600, 420)
# Each line is a touch strip along the cut, anchored at its bottom left corner; both kinds are as long.
LENGTH, WIDTH = 140, 36
ROWS = (-54, -18, 18, 54)  # the horizontal lines' middles, from the steak's middle, y down
COLUMNS = (-84, -28, 28, 84)  # the vertical lines'
# The knives' pictures fit the places that the game gives them in their layers: the vertical knife stands with its
# handle's end at the anchor, 330 below the top of the line; the horizontal one, turned 120 degrees back by the game,
# lies along the line 145 below and left of its anchor.
KNIFE_V_HANDLE = 183
KNIFE_H_AT, KNIFE_H_SCALE, KNIFE_H_TURN = (-69, -167), 0.9, 120


def dotted(turn=0):
    """The dotted line to cut along: white dashes with a rosy rim, bright on the red meat."""
    dashes = "".join(solid(box(x, -5, 14, 10, 5), WHITE, depth=0, edge=3) for x in range(-LENGTH // 2 + 6, LENGTH // 2 - 14, 22))
    return centred(at(0, 0, dashes, turn=turn), LENGTH + 20, LENGTH + 20)


def cut_mark():
    """A clean cut: a dark slit through the meat, its inner faces of deeper red meat showing on either side, with a
    wet shine along them, narrowing to nothing at both ends."""
    half = LENGTH / 2 - 6
    faces = f"M{-half:g} 0Q0 -14 {half:g} 0Q0 14 {-half:g} 0Z"
    inner = darker(BEEF, 0.12)
    slit = flat(f"M{-half + 4:g} 0Q0 -6 {half - 4:g} 0Q0 6 {-half + 4:g} 0Z", darker(BEEF, 0.55))
    shine = line(f"M{-half / 2:g} -5Q0 -8 {half / 2:g} -5", lighter(BEEF, 0.3), 2, 0.8)
    return centred(flat(faces, inner) + line(faces, darker(BEEF, 0.3), 2, 0.8) + slit + shine, LENGTH + 10, 30)


def knife_v():
    return centred(put(knife("flat"), 0, -KNIFE_V_HANDLE, scale=1.1, turn=90), 140, 720)


def knife_h():
    return centred(put(knife("flat"), *KNIFE_H_AT, scale=KNIFE_H_SCALE, turn=KNIFE_H_TURN), 800, 800)


def steak_rig():
    """The steak, breathing a little as it waits."""
    rig = Rig("m039/steak")
    rig.bone("body", at=(0, 0))
    rig.slot("meat", bone="body", drawing=steak("raw"))
    motion.bob(rig.animation("aniIdle").on("body"), 0, 2.0, height=2)
    return rig


def screen():
    layout = Layout("m039", touch_surface=True)
    layout.add(Sprite("ground", ground("steak"), at=(681.5, 384), crop=False))
    layout.add(Sprite("board", board(*BOARD_SIZE), at=STEAK_AT))
    layout.add(SkeletonNode("a003_steak", "game/skeleton/m039/steak.json", at=STEAK_AT, animation="aniIdle"))
    lines = layout.add(Group("cutPosition", at=STEAK_AT))
    for n, y in enumerate(ROWS, 1):
        strip = lines.add(Group(f"phy_h_{n:02d}", at=(-LENGTH / 2, y - WIDTH / 2), size=(LENGTH, WIDTH)))
        strip.add(Sprite("hint", dotted(), at=(LENGTH / 2, WIDTH / 2), visible=False,
                         picture="game/m039/hint_h.png"))
    for n, x in enumerate(COLUMNS, 1):
        strip = lines.add(Group(f"phy_v_{n:02d}", at=(x - WIDTH / 2, -LENGTH / 2), size=(WIDTH, LENGTH)))
        strip.add(Sprite("hint", dotted(90), at=(WIDTH / 2, LENGTH / 2), visible=False,
                         picture="game/m039/hint_v.png"))
    vertical = layout.add(Group("knifevLayer", at=(-600, -600), moved_by_code=True))
    vertical.add(Sprite("knife_v", knife_v(), moved_by_code=True))
    horizontal = layout.add(Group("knifehLayer", at=(-600, -600), moved_by_code=True))
    horizontal.add(Sprite("knife_h", knife_h(), moved_by_code=True))
    layout.add(Sprite("cut_mark", cut_mark(), at=(-400, -400), template=True))
    return layout


def jobs():
    return screen().jobs() + steak_rig().jobs()
