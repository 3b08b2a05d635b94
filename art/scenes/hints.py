"""The pictures that the game's hints and count-down load by name: the hint arrows, the tap hint and 3, 2, 1, go."""
from kit.brush import LEAF, SEA, TOMATO, WHITE, YOLK, at, centred, darker, flat, gleam, line, oval, shadow, solid
from kit.drawing import Drawing
from kit.particles import Emitter
from kit.picture import picture_job
from props import tools

# Digits as single strokes round their centre, about 70 x 100.
DIGITS = {
    1: "M-14 -32L8 -48V48",
    2: "M-28 -24Q-26 -50 0 -50Q28 -50 28 -24Q28 -4 -28 46H30",
    3: "M-26 -38Q-8 -52 10 -48Q30 -42 26 -20Q22 -4 0 -2Q28 0 28 24Q26 50 0 50Q-18 50 -28 38",
}


def hint_arrow():
    """The small hint arrow, pointing left: it pokes and slides the way it points."""
    right = tools.arrow("small")
    return Drawing(at(right.width, 0, right.svg, flip=True), right.width, right.height, (0.5, 0.5))


def count_badge(colour, symbol):
    """A big round badge of the count-down, about 220 px, with a thick white digit or the go triangle."""
    return centred(
        at(5, 12, shadow(oval(0, 0, 100)))
        + solid(oval(0, 0, 100), WHITE, depth=5)
        + solid(oval(0, 0, 86), colour, gleam("M-60 -30q16 -40 60 -44", 9), edge=4)
        + symbol,
        230,
        230,
    )


def digit(number, colour):
    """A digit as a fat rounded stroke, white with the badge's dark edge."""
    path = DIGITS[number]
    return line(path, darker(colour, 0.5), 40) + line(path, WHITE, 28)


def go_symbol():
    """Go: a white play triangle."""
    triangle = "M-26 -44L48 0L-26 44Z"
    return line(triangle, darker(LEAF, 0.5), 18) + flat(triangle, WHITE) + line(triangle, WHITE, 6)


COUNT = (
    ("game/k01_ui/count/num3.png", TOMATO, 3),
    ("game/k01_ui/count/num2.png", YOLK, 2),
    ("game/k01_ui/count/num1.png", SEA, 1),
)


def count_pictures():
    pictures = [(path, count_badge(colour, digit(number, colour))) for path, colour, number in COUNT]
    pictures.append(("game/k01_ui/count/go.png", count_badge(LEAF, go_symbol())))
    return pictures


def tap_ring():
    """The tap hint's particle: a white ring with a soft middle, which grows and fades where to tap."""
    return tools.hint_circle()


def tap_hint():
    """A ring every 0.6 s that swells from a fingertip to a palm and fades out: tap here."""
    return Emitter(
        "particles/taphint.plist",
        tap_ring(),
        count=2,
        life=1.1,
        speed=(0, 0),
        size=(50, 0),
        end_size=(150, 0),
        colour=((255, 255, 255, 255), (0, 0, 0, 0)),
        end_colour=((255, 255, 255, 0), (0, 0, 0, 0)),
    )


def jobs():
    return (
        [picture_job("game/general/arrowSmall.png", hint_arrow()),
         picture_job("game/general/arrowBend.png", tools.arrow("bend"))]
        + [picture_job(path, drawing) for path, drawing in count_pictures()]
        + tap_hint().jobs()
    )


def sheet():
    """Every picture of this module, for a look at them side by side."""
    return {"arrowSmall": hint_arrow(), "arrowBend": tools.arrow("bend"), "taphint": tap_ring(),
            **{p.rsplit("/", 1)[1]: d for p, d in count_pictures()}}
