"""Scaling a fish: a big fish lies on the wooden board, covered in shiny silver-blue scales. Rubbed, a scale grows
thinner with a burst of bubbles and falls away, showing the smooth skin beneath. The fish slides in from the right
for each of its three sides."""
import random

from kit.brush import WHITE, centred, darker, flat, gleam, lighter, line, oval, solid
from kit.layout import Group, Layout, Sprite
from kit.particles import Emitter
from props.grounds import ground
from props.meats import fish
from props.particles import dot
from props.vessels import board

BOARD_AT = (660, 440)
BOARD_SIZE = (820, 460)
FISH_AT = (660, 440)
FISH_SCALE = 1.8
# The fish's picture is 340 x 180 with its middle at this point of it; the scales are placed from there.
FISH_BOX = (340, 180)
FISH_MIDDLE = (0.43 * 340, 0.52 * 180)
# Four columns of three scales over the body, behind the gills and before the tail.
SCALE_COLUMNS = (-52, -8, 36, 80)
SCALE_ROWS = (-36, 0, 36)
SCALE_SILVER = "#b9d6f0"
SLIDE_FROM = 900  # the fish comes in from this far right


def fish_scale(n):
    """One big shiny scale: a rounded shield with a pearly sheen and a dark rim, tinted a little apart from its
    neighbours so that each reads as its own."""
    tint = lighter(SCALE_SILVER, 0.1 * (n % 3)) if n % 2 else darker(SCALE_SILVER, 0.05 * (n % 3))
    shield = "M-24 -14Q0 -30 24 -14Q26 10 0 26Q-26 10 -24 -14Z"
    sheen = gleam("M-14 -14q10 -8 22 -4", 4) + flat(oval(-8, -6, 5, 3), WHITE, 0.8)
    return centred(solid(shield, tint, sheen + line("M-16 8Q0 18 16 8", darker(tint, 0.25), 3, 0.7), depth=3,
                         edge=3), 60, 64)


def screen():
    layout = Layout("m049", touch_surface=False)
    layout.add(Sprite("ground", ground("barbecue"), at=(681.5, 384), crop=False))
    layout.add(Sprite("board", board(*BOARD_SIZE), at=BOARD_AT))
    slide = layout.add(Group("fishLayer", at=(0, 0)))
    body = slide.add(Sprite("fish", fish("raw", scaled=True), at=FISH_AT, scale=FISH_SCALE, crop=False,
                            moved_by_code=True))
    rng = random.Random(49)
    n = 0
    for x in SCALE_COLUMNS:
        for y in SCALE_ROWS:
            n += 1
            place = (FISH_MIDDLE[0] + x + rng.uniform(-2, 2), FISH_MIDDLE[1] + y + (6 if x in (-8, 80) else 0))
            body.add(Sprite(f"fish_scales{n:02d}", fish_scale(n), at=place, scale=0.8,
                            picture=f"game/m049/scale{n:02d}.png"))
    # The hint hand sweeps from the head along the scales.
    layout.add(Group("tipDistance", at=(FISH_AT[0] - 170, FISH_AT[1] + 40), size=(300, 10)))
    layout.animation("aniIn", 0, 24)
    slide.key(0, at=(SLIDE_FROM, 0), ease="back_out")
    slide.key(24, at=(0, 0))
    return layout


def bubbles():
    """The froth a rub raises: pale bubbles that float up and pop."""
    return Emitter("particles/fishbubble.plist", dot("#e6f5ff"), count=12, life=(0.5, 0.15), duration=0.1,
                   speed=(120, 50), angle=(90, 60), gravity=(0, 80), size=(26, 10), end_size=(10, 4),
                   colour=((235, 248, 255, 230), (0, 0, 0, 0)), end_colour=((200, 230, 255, 0), (0, 0, 0, 0)))


def jobs():
    return screen().jobs() + bubbles().jobs()
