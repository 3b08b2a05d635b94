"""Tenderising: the raw steak or pork chop on its board, the meat hammer that beats it, the red flecks the hits
leave, the dent a stud pattern makes for a moment, and the hint hand that shows where to tap."""
from kit import motion
from kit.brush import centred, darker, flat, oval, soft
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.skeleton import Rig
from props.grounds import ground
from props.meats import meat_splash, pork, silhouette, steak
from props.tools import hammer, hint_finger
from props.vessels import board
from props.particles import dot

# The board and the meat sit a little left of the middle, leaving room for the clock on the right.
MEAT_AT = (640, 430)
BOARD_SIZE = (620, 420)
BEEF_DENT = "#9c2a2a"
GRIP_BELOW_HEAD = 190


def meat_rig(name, drawing):
    """The meat on the board: it flattens under each blow and springs back."""
    rig = Rig(f"m001/{name}")
    rig.bone("body", at=(0, 0))
    rig.slot("meat", bone="body", drawing=drawing)
    motion.squash(rig.animation("aniBeat").on("body"), 0, 0.3, amount=0.08)
    motion.bob(rig.animation("aniIdle").on("body"), 0, 2.0, height=2)
    return rig


def hammer_rig():
    """The hammer, pivoting at its grip: it winds up, strikes with a squash of the head, and springs back up."""
    rig = Rig("m001/hammer")
    # The head lands on the tapped point; the hammer turns about the grip below it.
    rig.bone("grip", at=(0, GRIP_BELOW_HEAD))
    rig.slot("hammer", bone="grip", drawing=hammer(), at=(0, -GRIP_BELOW_HEAD))
    beat = rig.animation("aniBeat")
    beat.rotate("grip", [(0, 0, "quad_in"), (0.08, -25, "quad_in"), (0.18, 30, "back_out"), (0.45, 0)])
    motion.squash(beat.on("grip"), 0.16, 0.25, amount=0.18)
    return rig


def finger_rig():
    """The hint hand: it presses down on the meat and lifts again."""
    rig = Rig("m001/finger_sk")
    rig.bone("hand", at=(0, 0))
    rig.slot("hand", bone="hand", drawing=hint_finger())
    click = rig.animation("aniClick")
    click.move("hand", [(0, (30, 30), "sine_in_out"), (0.35, (0, 0), "quad_in"), (0.5, (0, 0), "sine_in_out"),
                        (1.0, (30, 30))])
    click.scale("hand", [(0, (1, 1)), (0.35, (1, 1), "quad_out"), (0.42, (0.9, 0.9), "sine_in_out"), (0.5, (1, 1)),
                         (1.0, (1, 1))])
    return rig


def dent():
    """Where the hammer's studs pressed: a dark, soft dent with a grid of little pits."""
    pits = "".join(flat(oval(x, y, 4), darker(BEEF_DENT, 0.3), 0.8) for x in (-30, -15, 0, 15, 30) for y in (-12, 0, 12))
    return centred(soft(oval(0, 0, 46, 26), BEEF_DENT, 0.55, 0.7) + pits, 110, 70)


def screen():
    layout = Layout("m001", touch_surface=True)
    layout.add(Sprite("ground", ground("steak"), at=(681.5, 384), crop=False))
    layout.add(Sprite("board", board(*BOARD_SIZE), at=MEAT_AT))
    meat = layout.add(Group("a003_steak", at=MEAT_AT))
    # The hidden boxes are the meats' outlines in the whole box of their pictures, so the grid, the hit area and the
    # stencil of the dents lie exactly on the meat.
    meat.add(Sprite("steak_box", silhouette("steak"), at=(0, 0), visible=False, clean=True, crop=False))
    meat.add(Sprite("pork_box", silhouette("pork"), at=(0, 0), visible=False, clean=True, crop=False))
    meat.add(SkeletonNode("steak", "game/skeleton/m001/steak.json", at=(0, 0), animation="aniIdle", visible=False))
    meat.add(SkeletonNode("pork", "game/skeleton/m001/pork.json", at=(0, 0), animation="aniIdle", visible=False))
    layout.add(Sprite("progressBar_pos", dot(), at=(681, 70), visible=False, moved_by_code=True))
    layout.add(Sprite("clock_pos", dot(), at=(1090, 150), visible=False, moved_by_code=True))
    layout.add(SkeletonNode("hammer", "game/skeleton/m001/hammer.json", at=(1080, 470), visible=False))
    layout.add(SkeletonNode("finger_sk", "game/skeleton/m001/finger_sk.json", at=(700, 440), animation="aniClick",
                            visible=False))
    layout.add(Sprite("meat_splash", meat_splash(), at=(-200, -200), visible=False))
    layout.add(Sprite("meat", dent(), at=(-200, -200), visible=False))
    return layout


def hit():
    """The puff of a blow: a few warm white specks thrown up round the head."""
    return Emitter("particles/hit.plist", dot(), count=14, life=(0.35, 0.1), duration=0.1, speed=(260, 80),
                   angle=(90, 80), size=(22, 8), end_size=(6, 2),
                   colour=((255, 240, 220, 255), (0, 0, 0, 0)), end_colour=((255, 200, 180, 0), (0, 0, 0, 0)))


def jobs():
    rigs = [meat_rig("steak", steak("raw")), meat_rig("pork", pork("raw")), hammer_rig(), finger_rig()]
    return screen().jobs() + sum((rig.jobs() for rig in rigs), []) + hit().jobs()
