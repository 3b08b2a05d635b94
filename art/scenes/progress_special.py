"""The doneness gauge of the stove games: a white pill with yellow (not yet), green (good) and red (burnt) zones and
one or two blue cursors that ride along its top, as on the kitchen's own gauge."""
from kit.brush import LIME, SEA, TOMATO, WHITE, YOLK, at, box, centred, darker, flat, gleam, shadow, solid
from kit.layout import Group, Layout, Sprite

ORIGIN = (0, 768)
WAIT = 260
# Short enough that the deep fryer's gauge, which slides 300 to the left with its screen, stays on a 4:3 screen.
LENGTH, THICK = 336, 36
# The zones as fractions of the bar: not yet below 65 %, good to 85 %, burnt above; the half-good stretch from
# 50 % is a paler green.
HALF_GOOD, GOOD, BURNT = 0.5, 0.65, 0.85


def frame():
    return centred(shadow(box(-LENGTH / 2 - 10, -23, LENGTH + 28, 62, 31))
                   + solid(box(-LENGTH / 2 - 14, -31, LENGTH + 28, 62, 31), WHITE, depth=5), LENGTH + 60, 90)


def zones():
    """The bar: its box's left edge is 0 %, its right edge 100 %."""
    def span(a, b, colour):
        return flat(f"M{LENGTH * a} 0h{LENGTH * (b - a)}v{THICK}h{-LENGTH * (b - a)}Z", colour)

    inner = (span(0, HALF_GOOD, YOLK) + span(HALF_GOOD, GOOD, "#d4e66a") + span(GOOD, BURNT, LIME)
             + span(BURNT, 1, TOMATO) + gleam(f"M18 9h{LENGTH - 36}", 6))
    # Exactly the bar's length wide, so that the cursor's 100 % is its right edge.
    return centred(at(0, -THICK / 2, solid(box(2, 0, LENGTH - 4, THICK, THICK / 2), YOLK, inner, depth=0, edge=3)),
                   LENGTH, THICK + 8, anchor=(0, 0.5))


def cursor(colour):
    """A drop-shaped pointer whose tip touches the bar."""
    return centred(solid("M0 26l-22 -40q22 -16 44 0Z", colour, gleam("M-10 -12q8 -6 18 -4", 4), depth=4), 56, 70,
                   anchor=(0.5, 0.7))


def layout():
    gauge = Layout("progressSpecial", folder="game/k01_ui/progress_special")
    root = gauge.add(Group("gaugeRoot", at=ORIGIN))
    bar = root.add(Group("progress", at=(0, -WAIT)))
    bar.add(Sprite("frame", frame()))
    bar.add(Sprite("bar_02", zones(), at=(-LENGTH / 2, 0), crop=False))
    # The cursors rest over the bar's 0 % and the game slides them along.
    bar.add(Sprite("youbiao_01", cursor(SEA), at=(-LENGTH / 2, -26), moved_by_code=True))
    bar.add(Sprite("youbiao_02", cursor(darker(SEA, 0.25)), at=(-LENGTH / 2, 44), flip_y=True, moved_by_code=True))
    gauge.animation("progressIn", 0, 30)
    gauge.animation("progressOut", 31, 55)
    bar.key(0, at=(0, -WAIT), ease="back_out").key(30, at=(0, 0))
    bar.key(31, at=(0, 0), ease="back_in").key(55, at=(0, -WAIT))
    return gauge


def jobs():
    return layout().jobs()
