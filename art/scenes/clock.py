"""The timed games' alarm clock: a red dial with two bells, a pink face that fills as time runs, and a hand that
the game turns. The dial is a little rig so that it can tick, hurry and ring; the hand is a picture of its own."""
from kit import motion
from kit.brush import CREAM, INK, PINK, TOMATO, WHITE, YOLK, around, at, centred, flat, gleam, line, oval, solid
from kit.layout import Group, Layout, SkeletonNode
from kit.particles import Emitter
from kit.picture import picture_job
from kit.skeleton import Rig
from props.particles import star_shape

# The layout's origin is where the game puts the clock; the face's centre lies there.
ORIGIN = (0, 768)
HAND_LENGTH = 40


def bells():
    return "".join(at(0, 0, solid("M-24 -60q24 -40 48 0Z", YOLK, depth=4), turn=a) for a in (-36, 36))


def dial():
    """The body: bells, red rim, cream face with twelve ticks, and feet."""
    feet = "".join(at(x, 58, solid("M-10 0l-10 18h20Z", TOMATO, depth=2, edge=3)) for x in (-34, 34))
    face = solid(oval(0, 0, 49), CREAM, around(12, line("M0 -42v5", INK, 3, .6)), depth=-4, edge=3)
    body = solid(oval(0, 0, 64), TOMATO, gleam("M-44 -30q14 -26 40 -32", 7))
    return centred(feet + bells() + body + face, 170, 190, anchor=(0.5, 0.55))


def hurry_face():
    """The face of the second turn: a pink glow over the cream."""
    return centred(flat(oval(0, 0, 47), PINK, .45), 100, 100)


def hand():
    """The hand, its foot at the picture's bottom centre, pointing up; a round cap hides the pivot."""
    needle = line(f"M0 0V-{HAND_LENGTH}", INK, 6) + flat(oval(0, 0, 7), INK) + flat(oval(-2, -2, 2.5), WHITE, .7)
    return centred(needle, 20, HAND_LENGTH + 16, anchor=(0.5, (HAND_LENGTH + 8) / (HAND_LENGTH + 16)))


def rig():
    clock = Rig("k10_ornament/clock_sk")
    clock.bone("body", at=(0, 0))
    clock.bone("bone", parent="body", at=(0, 0))
    clock.slot("dial", bone="body", drawing=dial())
    clock.slot("hurry", bone="bone", drawing=hurry_face(), colour=(255, 255, 255, 0))
    motion.bob(clock.animation("aniIdle01").on("body"), 0, 1.2, height=2)
    hurry = clock.animation("aniIdle02")
    motion.sway(hurry.on("body"), 0, 0.5, angle=4)
    hurry.tint("hurry", [(0, (255, 255, 255, 255))])
    motion.sway(clock.animation("aniIdle03").on("body"), 0, 0.3, angle=8)
    motion.squash(clock.animation("aniChange00").on("body"), 0, 0.4)
    change = clock.animation("aniChange01")
    motion.squash(change.on("body"), 0, 0.4, amount=0.25)
    change.tint("hurry", [(0, (255, 255, 255, 0)), (0.4, (255, 255, 255, 255))])
    ring = clock.animation("aniChange02")
    motion.shake(ring.on("body"), 0, 0.8, distance=6, times=6)
    ring.tint("hurry", [(0, (255, 255, 255, 255)), (0.8, (255, 255, 255, 0))])
    return clock


def layout():
    clock = Layout("clock")
    body = clock.add(Group("clockLayer", at=ORIGIN))
    body.add(SkeletonNode("clock_sk", "game/skeleton/k10_ornament/clock_sk.json", at=(0, 0), animation="aniIdle01"))
    clock.animation("app", 0, 30)
    clock.animation("begin", 31, 50)
    clock.animation("end", 51, 75)
    # The layout opens on the first frame, so the entrance starts and ends at the clock's full size: it jumps up
    # and lands with a squash.
    body.key(0, scale=1, ease="quad_out").key(10, scale=1.25, ease="back_out").key(30, scale=1)
    motion.squash(body, 31, 19)
    body.key(51, scale=1, ease="back_in").key(75, scale=0.01)
    return clock


def correct():
    """The success burst when a game stops the clock: yellow stars and white sparkles."""
    return Emitter("particles/correct01.plist", star_shape(YOLK), count=24, life=(0.7, 0.2), duration=0.3,
                   speed=(220, 60), angle=(90, 180), size=(30, 10), end_size=(6, 2), spin=(0, 180),
                   colour=((255, 255, 255, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))


def jobs():
    return (layout().jobs() + rig().jobs() + correct().jobs()
            + [picture_job("game/k10_ornament/clock_point.png", hand(), crop=False)])
