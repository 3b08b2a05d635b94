"""What the props share: checking a state argument, the colours of cooking, and the marks of heat."""
import random

from kit.brush import CHAR, ROAST, darker, flat, line, mix, oval, puddle, at, gleam


def check(name, value, allowed):
    """Refuses a state that the prop does not have, naming the prop, so that a scene's typo fails at once."""
    if value not in allowed:
        raise ValueError(f"{name}: unknown state {value!r}, expected one of {', '.join(map(repr, allowed))}")
    return value


# How far each doneness moves a food's colour towards roast brown, and then towards char.
_ROAST_AMOUNT = {"raw": 0, "light": 0.3, "cooked": 0.72, "burnt": 0.7}
_CHAR_AMOUNT = {"burnt": 0.7}


def cooked_colour(colour, doneness, roast=ROAST):
    """The colour of a food cooked to `doneness`: raw as it is, then browner, then dark where it burnt."""
    toned = mix(colour, roast, _ROAST_AMOUNT.get(doneness, 0))
    return mix(toned, CHAR, _CHAR_AMOUNT.get(doneness, 0))


def char_spots(seed, rx, ry, count=7, size=0.22):
    """Dark scorched patches scattered over an oval: what makes burnt plainly burnt."""
    rng = random.Random(seed)
    spots = ""
    for _ in range(count):
        x, y = rng.uniform(-0.7, 0.7) * rx, rng.uniform(-0.7, 0.7) * ry
        r = rng.uniform(0.5, 1) * size * min(rx, ry)
        spots += at(x, y, flat(puddle(r * 1.3, r, rng.randrange(1000), 0.3), CHAR, 0.85))
    return spots


def grill_marks(colour, width, height, gap=40, thickness=12, slant=0.5):
    """Parallel seared stripes across a food's middle, slanted like the bars of a grill."""
    stripes = ""
    x = -width / 2 + gap / 2
    while x < width / 2:
        stripes += line(
            f"M{x + height * slant / 2:g} {-height / 2:g}l{-height * slant:g} {height:g}", colour, thickness
        )
        x += gap
    return stripes


def glaze(rx, ry):
    """The shine of oil or sauce: two short white strokes on the upper left."""
    return gleam(f"M{-rx * .6:g} {-ry * .2:g}q{rx * .15:g} {-ry * .45:g} {rx * .5:g} {-ry * .5:g}", 6) + gleam(
        f"M{rx * .15:g} {-ry * .72:g}h{rx * .12:g}", 5
    )


def seeds(points, colour, rx=3.5, ry=2.2):
    """Little teardrop seeds at (x, y, turn) points."""
    return "".join(at(x, y, flat(oval(0, 0, rx, ry), colour), turn=t) for x, y, t in points)


def scorch(colour):
    """The outline colour of a burnt food: darker than its own."""
    return darker(colour, 0.5)
