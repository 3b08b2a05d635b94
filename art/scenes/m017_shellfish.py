"""Opening shellfish: a closed scallop sits on a wooden board on the deck; the knife waits at the right. Pushed into
the gap, the knife prises while the child taps, the shell wobbles, and the lid lifts to show the round white meat
inside. Three shells come down one after another."""
from kit import motion
from kit.brush import WHITE, centred, flat, oval
from kit.layout import Group, Layout, ParticleNode, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.skeleton import Rig
from props.grounds import ground
from props.meats import scallop
from props.particles import dot
from props.tools import hint_finger, knife
from props.vessels import board

SHELL_AT = (600, 420)
SHELL_SCALE = 1.5
HALF_SHELL = 95 * SHELL_SCALE
BOARD_AT = (640, 450)
BOARD_SIZE = (700, 440)
# The knife at rest lies on the board's right; its tip is this far left of its middle.
KNIFE_AT = (1010, 610)
TIP_LEFT = 150
KNIFE_BOX = (300, 110)
# The knife comes up to the shell's right side and slides in until its tip reaches the meat's middle.
GAP_Y = SHELL_AT[1] + 20
KNIFE_START = (SHELL_AT[0] + HALF_SHELL + TIP_LEFT + 50, GAP_Y)
KNIFE_END = (SHELL_AT[0] + TIP_LEFT + 40, GAP_Y)
HIT_AT = (SHELL_AT[0] + HALF_SHELL - 10, GAP_Y)
# The hinge of a scallop is at its foot.
HINGE_BELOW = 90


def back_shell_rig():
    """The lower valve with the scallop's meat and roe: hidden under the lid until it lifts."""
    rig = Rig("m017/shell_back")
    rig.bone("body", at=(0, 0))
    rig.slot("shell", bone="body", drawing=scallop("raw", opened=True), scale=SHELL_SCALE)
    motion.squash(rig.animation("aniJitter").on("body"), 0, 0.2, amount=0.05)
    rig.animation("aniIdle").rotate("body", [(0, 0), (1, 0)])
    return rig


def front_shell_rig():
    """The ribbed lid, hinged at the foot: it wobbles under the taps and lifts back to open."""
    rig = Rig("m017/shell_front")
    rig.bone("hinge", at=(0, HINGE_BELOW))
    rig.slot("lid", bone="hinge", drawing=scallop("raw", opened=False), at=(0, -HINGE_BELOW),
             scale=SHELL_SCALE)
    jitter = rig.animation("aniJitter")
    jitter.rotate("hinge", [(0, 0), (0.05, -4), (0.1, 4), (0.15, -2), (0.2, 0)])
    # A wobble also closes a lid that was left open, for the next shell.
    jitter.move("hinge", [(0, (0, 0)), (0.2, (0, 0))])
    jitter.scale("hinge", [(0, (1, 1)), (0.2, (1, 1))])
    opening = rig.animation("aniOpen")
    opening.rotate("hinge", [(0, 0, "quad_out"), (0.3, -14, "back_out"), (0.7, -50)])
    opening.move("hinge", [(0, (0, 0), "quad_out"), (0.3, (-10, -40), "back_out"), (0.7, (-210, -150))])
    opening.scale("hinge", [(0, (1, 1)), (0.7, (0.9, 0.9))])
    return rig


def knife_rig():
    """The short shucking knife: it shivers as it prises and gives a twist when the shell pops."""
    rig = Rig("m017/knife")
    rig.bone("grip", at=(0, 0))
    rig.slot("knife", bone="grip", drawing=knife("flat"), scale=0.8)
    jitter = rig.animation("aniJitter")
    jitter.rotate("grip", [(0, 0), (0.05, 3), (0.1, -3), (0.2, 0)])
    rig.animation("aniOpen").rotate("grip", [(0, 0, "quad_out"), (0.3, 12, "back_out"), (0.8, 0)])
    rig.animation("aniIdle").rotate("grip", [(0, 0), (1, 0)])
    return rig


def finger_rig():
    """The hint hand: it taps on the knife's handle."""
    rig = Rig("m017/finger")
    rig.bone("hand", at=(0, 0))
    rig.slot("hand", bone="hand", drawing=hint_finger())
    click = rig.animation("aniClick")
    click.move("hand", [(0, (20, 20), "sine_in_out"), (0.3, (0, 0), "quad_in"), (0.45, (0, 0), "sine_in_out"),
                        (0.8, (20, 20))])
    click.scale("hand", [(0, (1, 1)), (0.3, (1, 1), "quad_out"), (0.37, (0.9, 0.9)), (0.45, (1, 1)), (0.8, (1, 1))])
    return rig


def tip_box():
    """The knife's point, for the test against the shell: a hidden box the size of a fingertip."""
    return centred(flat(oval(0, 0, 20), WHITE), 40, 40)


def screen():
    layout = Layout("m017", touch_surface=False)
    layout.add(Sprite("ground", ground("barbecue"), at=(681.5, 384), crop=False))
    layout.add(Sprite("board", board(*BOARD_SIZE), at=BOARD_AT))
    layout.add(SkeletonNode("ani_shell_back", "game/skeleton/m017/shell_back.json", at=SHELL_AT,
                            animation="aniIdle", moved_by_code=True))
    layout.add(SkeletonNode("ani_shell_front", "game/skeleton/m017/shell_front.json", at=SHELL_AT,
                            moved_by_code=True))
    knife_layer = layout.add(Group("a003_knifeLayer", at=KNIFE_AT, size=KNIFE_BOX, centred=True,
                                   moved_by_code=True))
    middle = (KNIFE_BOX[0] / 2, KNIFE_BOX[1] / 2)
    knife_layer.add(SkeletonNode("ani_knife", "game/skeleton/m017/knife.json", at=middle, animation="aniIdle"))
    knife_layer.add(Sprite("touchPos", tip_box(), at=(middle[0] - TIP_LEFT * 0.8, middle[1]), visible=False,
                           crop=False))
    layout.add(Sprite("knifePos_start", dot(), at=KNIFE_START, visible=False))
    layout.add(Sprite("knifePos_end", dot(), at=KNIFE_END, visible=False))
    layout.add(ParticleNode("hit_pos", "particles/m017_hit.plist", at=HIT_AT))
    layout.add(Group("finParticlesPos", at=SHELL_AT))
    layout.add(Sprite("progressBar_pos", dot(), at=(681, 70), visible=False, moved_by_code=True))
    layout.add(Sprite("clock_pos", dot(), at=(1090, 150), visible=False, moved_by_code=True))
    layout.add(SkeletonNode("aniFinger", "game/skeleton/m017/finger.json", at=(KNIFE_END[0] + 90, GAP_Y + 40),
                            animation="aniClick", visible=False))
    return layout


def hit():
    """Sea spray from the gap at each tap: a few pale blue drops and a glint."""
    return Emitter("particles/m017_hit.plist", dot(), count=10, life=(0.35, 0.1), duration=0.1, speed=(220, 60),
                   angle=(60, 50), size=(18, 6), end_size=(6, 2),
                   colour=((220, 240, 255, 255), (0, 0, 0, 0)), end_colour=((180, 220, 255, 0), (0, 0, 0, 0)))


def jobs():
    rigs = [back_shell_rig(), front_shell_rig(), knife_rig(), finger_rig()]
    return screen().jobs() + sum((rig.jobs() for rig in rigs), []) + hit().jobs()
