"""The buttons of the toolbars and the popup menu, and the snapshot panel's frame, flash and share buttons.

Every button is a disc of its colour on a white rim with a white symbol that tells, without words, what it does:
three lines that open the menu, a house, a note of music (struck through when off), a camera, a star to rate, a
grid of little games, and on the snapshot panel a cross, a share sign, an envelope and a picture. A pressed button
(`pressed=True`) is sunk: darker, its shadow gone, its symbol a little smaller.
"""
from kit.brush import (
    BERRY,
    CARROT,
    CREAM,
    LEAF,
    PINK,
    SEA,
    SKY,
    TOMATO,
    WHITE,
    YOLK,
    at,
    box,
    centred,
    darker,
    flat,
    gleam,
    line,
    oval,
    shadow,
    solid,
    star,
)
from kit.drawing import Drawing
from kit.picture import picture_job
from props.common import check

# The disc's radius and the picture's side: 130 px, so that the menu's rows stand well apart on any screen.
RIM, DISC, SIDE = 54, 44, 130
SYMBOL_WIDTH = 10


def _disc(colour, symbol, pressed=False, scale=1):
    """The round button: shadow, white rim, coloured disc with its gleam, and the symbol (an SVG fragment)."""
    if pressed:
        colour = darker(colour, 0.18)
    body = (
        ("" if pressed else at(3, 9, shadow(oval(0, 0, RIM))))
        + solid(oval(0, 0, RIM), WHITE, depth=4)
        + solid(oval(0, 0, DISC), colour, "" if pressed else gleam("M-30 -14q8 -20 30 -21", 6), edge=3)
        + at(0, 0, symbol, scale=0.9 if pressed else 1)
    )
    return centred(at(0, 2 if pressed else 0, body, scale=scale), SIDE * scale, SIDE * scale)


def _white(path):
    return line(path, WHITE, SYMBOL_WIDTH)


# ---- The symbols, drawn round the disc's middle in about 46 x 46 px ----


def _menu_lines(opened):
    if opened:
        # The lines fold into an upward chevron: the menu can be folded back.
        return _white("M-18 8L0 -10L18 8") + _white("M-18 20h36")
    return _white("M-18 -15h36M-18 0h36M-18 15h36")


def _house():
    roof = "M-22 0L0 -20L22 0"
    walls = "M-14 -6V18H14V-6"
    door = flat(box(-5, 5, 10, 13, 3), WHITE)
    return _white(roof) + _white(walls) + door


def _note(on):
    head = flat(oval(-9, 12, 10, 8), WHITE) + flat(oval(15, 6, 10, 8), WHITE)
    stems = line("M0 12V-16L24 -22V6", WHITE, 7)
    strike = line("M-26 -26L26 26", darker(TOMATO, 0.1), 16) + line("M-26 -26L26 26", WHITE, 8) if not on else ""
    return at(-3, 0, head + stems) + strike


def _camera():
    body = flat(box(-24, -12, 48, 32, 8), WHITE) + flat(box(-10, -20, 20, 10, 4), WHITE)
    lens = flat(oval(0, 4, 11), darker(SEA, 0.25)) + flat(oval(0, 4, 6), SKY) + flat(oval(-3, 1, 2.5), WHITE)
    flash = flat(oval(15, -5, 3), YOLK)
    return body + lens + flash


def _star():
    return flat(star(26, 12), WHITE) + line(star(26, 12), WHITE, 4)


def _games():
    tiles = ((-12, -12, YOLK), (12, -12, PINK), (-12, 12, SKY), (12, 12, LEAF))
    return "".join(flat(box(x - 10, y - 10, 20, 20, 6), WHITE) + flat(oval(x, y, 4), c) for x, y, c in tiles)


def _cross():
    return line("M-15 -15L15 15M15 -15L-15 15", WHITE, 12)


def _share():
    dots = ((-14, 0), (14, -14), (14, 14))
    links = line("M-14 0L14 -14M-14 0L14 14", WHITE, 6)
    return links + "".join(flat(oval(x, y, 8), WHITE) for x, y in dots)


def _envelope():
    return (
        flat(box(-24, -16, 48, 32, 6), WHITE)
        + line("M-20 -11L0 4L20 -11", darker(YOLK, 0.35), 5)
        + flat(oval(0, 4, 3), TOMATO)
    )


def _photo():
    return (
        flat(box(-24, -18, 48, 36, 6), WHITE)
        + flat("M-19 13L-6 -3L3 7L9 1L19 13Z", LEAF)
        + flat(oval(10, -8, 5), YOLK)
    )


def _back():
    return _white("M18 0h-36M-5 -16l-13 16l13 16")


# ---- The buttons ----

BUTTONS = {
    "menu": (CARROT, lambda: _menu_lines(False)),
    "menu_opened": (CARROT, lambda: _menu_lines(True)),
    "home": (LEAF, _house),
    "music_on": (BERRY, lambda: _note(True)),
    "music_off": (BERRY, lambda: _note(False)),
    "music_def_on": (SEA, lambda: _note(True)),
    "music_def_off": (SEA, lambda: _note(False)),
    "camera": (SEA, _camera),
    "rate": (YOLK, _star),
    "moregame": (PINK, _games),
    "back": (LEAF, _back),
    "close": (TOMATO, _cross),
    "share": (SEA, _share),
    "email": (CARROT, _envelope),
    "photos": (LEAF, _photo),
}


def button(kind, pressed=False, scale=1):
    """A round button of the interface, 130 x 130 (times `scale`) with the anchor in its middle: one of `BUTTONS`."""
    check("button", kind, tuple(BUTTONS))
    colour, symbol = BUTTONS[kind]
    return _disc(colour, symbol(), pressed, scale)


# ---- The snapshot panel ----

# The frame is drawn at the size that a landscape screen shows it: the visible height, and the picture's shape less
# 20 px across. Portrait screens stretch it a little.
FRAME_WIDTH, FRAME_HEIGHT = 1344, 768
# Where the photograph lies on a landscape frame: 0.775 of the height, 0.4 of the spare height below the top.
PHOTO_WIDTH, PHOTO_HEIGHT = 1056, 595
PHOTO_TOP = (FRAME_HEIGHT - PHOTO_HEIGHT) * 0.4


def snapshot_frame(w=FRAME_WIDTH, h=FRAME_HEIGHT, photo=None):
    """The photo frame behind the picture: a cream card with a sea-blue rim, a sunk mat where the photograph lies
    (`photo`: left, top, width, height) and a few sparkles in the margins. By default
    1344 x 768 with the photograph where the restaurant's panel puts it."""
    px, py, pw, ph = photo or ((w - PHOTO_WIDTH) / 2, PHOTO_TOP, PHOTO_WIDTH, PHOTO_HEIGHT)
    card = solid(box(10, 8, w - 24, h - 22, 46), SEA, depth=10, edge=5)
    inner = solid(box(34, 30, w - 72, h - 66, 30), CREAM, depth=0, edge=4)
    mat = flat(box(px - 14, py - 14, pw + 28, ph + 28, 14), darker(CREAM, 0.1)) + flat(
        box(px - 4, py - 4, pw + 8, ph + 8, 6), WHITE
    )

    def sparkle(x, y, size, colour):
        return at(x, y, solid(star(size, size * 0.42, 4), colour, depth=2, edge=3))

    sparkles = (
        sparkle(px * 0.55, h * 0.2, 20, YOLK)
        + sparkle(px * 0.75, h * 0.55, 14, PINK)
        + sparkle(px * 0.5, h * 0.83, 18, SKY)
        + sparkle(w - px * 0.55, h * 0.39, 16, PINK)
        + sparkle(w - px * 0.75, h * 0.68, 20, YOLK)
        + sparkle(w - px * 0.5, h * 0.9, 14, SKY)
    )
    return Drawing(
        at(8, 12, shadow(box(10, 8, w - 24, h - 22, 46)))
        + card
        + inner
        + gleam(f"M70 22H{w * 0.4:.0f}", 8)
        + mat
        + sparkles,
        w,
        h,
    )


def snapshot_flash():
    """The camera's flash: a small white square that the panel scales over the whole screen and fades out."""
    return Drawing(flat("M0 0H8V8H0Z", "#ffffff"), 8, 8)


# The restaurant's panel puts its close button 42 px below the top of a frame as high as the screen: at this size it
# stays whole on the screen and is still a finger's width.
SNAPSHOT_CLOSE_SCALE = 0.72
# The share buttons of the restaurant's panel, under the names that it loads.
SNAPSHOT_BUTTONS = {"close": "close", "facebook": "share", "email": "email", "photos": "photos"}
MENU_BUTTONS = ("menu", "menu_opened", "home", "music_on", "music_off", "music_def_on", "music_def_off", "camera",
                "rate", "moregame", "back")


def sheet():
    """Every button, plain and pressed, and the frame with its flash."""
    drawings = {kind: button(kind) for kind in BUTTONS}
    drawings.update({f"{kind} pressed": button(kind, pressed=True) for kind in ("share", "email", "photos")})
    drawings["frame"] = snapshot_frame()
    return drawings


def jobs():
    made = [picture_job(f"button/{kind}.png", button(kind)) for kind in MENU_BUTTONS]
    for name, kind in SNAPSHOT_BUTTONS.items():
        scale = SNAPSHOT_CLOSE_SCALE if name == "close" else 1
        made.append(picture_job(f"button/snapshot/{name}.png", button(kind, scale=scale)))
        if name != "close":
            made.append(picture_job(f"button/snapshot/{name}_selected.png", button(kind, pressed=True)))
    made.append(picture_job("snapshotBg.png", snapshot_frame()))
    made.append(picture_job("snapshotEffect.png", snapshot_flash()))
    return made
