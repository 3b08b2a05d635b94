"""The progress bars: the horizontal bar that the coverage games fill, and the juicer's upright bar that fills by
itself. Each waits above its place and drops in; a burst of stars marks the full bar."""
from kit.brush import LIME, SEA, WHITE, YOLK, box, centred, darker, gleam, shadow, solid, star
from kit.layout import Group, Layout, ParticleNode, Sprite
from kit.particles import Emitter
from props.particles import star_shape

ORIGIN = (0, 768)
# Before its entrance and after its exit the bar waits this far above its place.
WAIT = 260
LENGTH, THICK = 440, 34
UPRIGHT, WIDE = 300, 34


def frame(width, height):
    """A white pill with a soft shadow round a sunken track."""
    r = height / 2 + 14
    return centred(shadow(box(-width / 2 - 10, -r + 8, width + 28, 2 * r, r))
                   + solid(box(-width / 2 - 14, -r, width + 28, 2 * r, r), WHITE, depth=5)
                   + solid(box(-width / 2, -height / 2, width, height, height / 2), darker(WHITE, 0.12), depth=-4,
                           edge=3), width + 60, 2 * r + 20)


def fill(width, height, colour):
    """The bar's filling: a bright pill with a gleam along its top."""
    return centred(solid(box(-width / 2, -height / 2, width, height, height / 2), colour,
                         gleam(f"M{-width / 2 + 14} {-height / 2 + 9}h{width - 28}", 6), depth=4, edge=3),
                   width + 8, height + 8)


def goal_star():
    return centred(solid(star(34, 15), YOLK, gleam("M-8 -14l6 -10", 5), depth=4), 80, 80)


def burst():
    return Emitter("particles/progress_full.plist", star_shape(YOLK), count=20, life=(0.6, 0.2), duration=0.25,
                   speed=(180, 50), angle=(90, 180), size=(26, 8), end_size=(4, 2),
                   colour=((255, 255, 255, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))


def entrance(layout, group):
    layout.animation("progressIn", 0, 30)
    layout.animation("progressOut", 31, 55)
    rest, above = (0, 0), (0, -WAIT)
    group.at = above
    group.key(0, at=above, ease="back_out").key(30, at=rest)
    group.key(31, at=rest, ease="back_in").key(55, at=above)


def horizontal():
    layout = Layout("progressDefault", folder="game/k01_ui/progress")
    root = layout.add(Group("progressRoot", at=ORIGIN))
    bar = root.add(Group("progress"))
    bar.add(Sprite("frame", frame(LENGTH, THICK)))
    # Its left end at the track's left end: the timer fills from there.
    bar.add(Sprite("bar", fill(LENGTH, THICK, LIME), at=(0, 0)))
    bar.add(Sprite("goal", goal_star(), at=(LENGTH / 2 + 26, -4)))
    bar.add(ParticleNode("endEffect", "particles/progress_full.plist", at=(LENGTH / 2 + 26, -4)))
    entrance(layout, bar)
    return layout


def vertical():
    layout = Layout("progressVertical", folder="game/k01_ui/progress_v")
    root = layout.add(Group("progressRoot", at=ORIGIN))
    bar = root.add(Group("progress"))
    bar.add(Sprite("frame_v", frame(UPRIGHT, WIDE), rotation=-90))
    bar.add(Sprite("bar_v", fill(WIDE, UPRIGHT, SEA), at=(0, 0)))
    bar.add(Sprite("drop", centred(solid("M0 -30q24 30 0 44q-24 -14 0 -44Z", SEA, gleam("M-8 0q0 -8 6 -14", 4)),
                                   60, 70), at=(0, -UPRIGHT / 2 - 40)))
    bar.add(ParticleNode("endEffect", "particles/progress_full.plist", at=(0, -UPRIGHT / 2 - 40)))
    entrance(layout, bar)
    return layout


def jobs():
    return horizontal().jobs() + vertical().jobs() + burst().jobs()
