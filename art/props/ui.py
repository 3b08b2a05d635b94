"""The buttons and cards of the interface: round buttons that say what they do with a white symbol, never a word."""
from kit.brush import (BERRY, CARROT, CREAM, LEAF, PINK, SEA, SKY, TOMATO, WHITE, YOLK, at, box, centred, darker, flat,
                       gleam, line, oval, shadow, solid, star)
from props.common import check

# White strokes drawn on the button's face, about 50 px across, around the face's middle.
_STROKES = {
    "next": "M-20 0h38M3 -17l17 17l-17 17",
    "back": "M20 0h-38M-3 -17l-17 17l17 17",
    "menu": "M-18 -15h36M-18 0h36M-18 15h36",
    "home": "M-20 2L0 -18L20 2M-12 -4V18H12V-4",
    "yes": "M-18 1l12 13l24 -26",
    "no": "M-14 -14l28 28M14 -14l-28 28",
    "close": "M-12 -12l24 24M12 -12l-24 24",
    "restart": "M15 -10A18 18 0 1 0 17 8M15 -10l1 -12M15 -10l-12 -1",
    "list": "M-10 -14h26M-10 0h26M-10 14h26M-20 -14h1M-20 0h1M-20 14h1",
}


def _face(symbol):
    """The symbol's drawing on a face of radius 44, in white with a darker rim where it needs one."""
    if symbol in _STROKES:
        return line(_STROKES[symbol], WHITE, 11)
    if symbol in ("music_on", "music_off"):
        note = (solid(oval(-10, 14, 9, 7), WHITE, depth=0, edge=0) + solid(oval(14, 8, 9, 7), WHITE, depth=0, edge=0)
                + line("M-2 14V-16L22 -22V8", WHITE, 6))
        return note + (line("M-24 -22L24 24", TOMATO, 9) + line("M-24 -22L24 24", WHITE, 3) if symbol == "music_off"
                       else "")
    if symbol == "camera":
        return (flat(box(-24, -14, 48, 32, 7), WHITE) + flat(box(-10, -21, 20, 10, 3), WHITE)
                + flat(oval(0, 2, 11), SEA) + flat(oval(0, 2, 6), darker(SEA, 0.4)) + flat(oval(-3, -1, 2.5), WHITE))
    if symbol == "rate":
        return flat(star(24, 11), WHITE)
    if symbol == "moregame":
        return "".join(flat(box(x, y, 17, 17, 5), WHITE) for x in (-19, 2) for y in (-19, 2))
    if symbol == "share":
        heart = "M0 16C-26 0 -22 -20 -9 -20C-3 -20 0 -14 0 -12C0 -14 3 -20 9 -20C22 -20 26 0 0 16Z"
        return flat(heart, WHITE)
    if symbol == "email":
        return flat(box(-22, -15, 44, 30, 4), WHITE) + line("M-20 -12L0 4L20 -12", darker(SEA, 0.2), 4)
    if symbol == "photos":
        return (flat(box(-22, -16, 44, 32, 4), WHITE) + flat("M-18 12L-6 -2L2 6L9 -1L18 12Z", LEAF)
                + flat(oval(9, -8, 4), YOLK))
    raise ValueError(symbol)


SYMBOLS = tuple(_STROKES) + ("music_on", "music_off", "camera", "rate", "moregame", "share", "email", "photos")


def icon_button(symbol, colour=SEA, size=110, pressed=False):
    """A round button of about `size` px: a white rim, a coloured face with its gleam and a white symbol."""
    check("icon_button", symbol, SYMBOLS)
    scale = size / 110
    face = darker(colour, 0.18) if pressed else colour
    art = (at(3, 9, shadow(oval(0, 0, 54))) + solid(oval(0, 0, 54), WHITE, depth=4)
           + solid(oval(0, 0, 44), face, gleam("M-30 -14q8 -20 30 -21", 6), edge=3) + _face(symbol))
    return centred(at(0, 0, art, scale=scale), size * 1.2, size * 1.2)


def card(width, height, colour=CREAM, edge_colour=CARROT):
    """A rounded cream card with a thick warm border and a soft shade, the ground of every popup."""
    body = box(-width / 2, -height / 2, width, height, 36)
    inner = box(-width / 2 + 18, -height / 2 + 18, width - 36, height - 36, 24)
    art = (at(6, 12, shadow(body)) + solid(body, edge_colour, gleam(f"M{-width / 2 + 40} {-height / 2 + 14}h{width * .3:g}", 8))
           + solid(inner, colour, depth=5, edge=3))
    return centred(art, width + 40, height + 40)


def ribbon(width, colour=TOMATO):
    """A banner across a card's top edge, with folded ends."""
    half = width / 2
    band = f"M{-half} -24H{half}L{half - 14} 0L{half} 24H{-half}L{-half + 14} 0Z"
    return centred(solid(band, colour, gleam(f"M{-half + 30} -14h{width * .4:g}", 5), depth=5), width + 20, 70)


def confetti_piece(colour=PINK):
    """A small curled paper strip of a party popper."""
    return centred(solid("M-9 -4Q0 -10 9 -4L9 4Q0 -2 -9 4Z", colour, depth=2, edge=2), 26, 20)


PARTY = (PINK, YOLK, SKY, LEAF, BERRY, CARROT)
