"""Grating papaya: a big ripe papaya, orange with a blush of green by its stem, stands on the blades of a bright
grating machine on the green salad tiles. Rubbed from side to side, it sinks into the blades and long orange strands
tumble out of the machine's chute onto the white plate in front of it."""
import random

from kit.brush import (
    SEA, STEEL, WHITE, at, blob, box, centred, darker, flat, gleam, limb, line, oval, shadow, solid,
)
from kit.layout import Group, Layout, Sprite
from props import vessels as vs
from props.grounds import ground

MIDDLE = 681
BLADES_Y = 350  # the cut line: the machine's blades, y down; the papaya is drawn only above it
PAPAYA_W, PAPAYA_H = 190, 290
BOX_H = PAPAYA_H + 40  # the picture's height: the stem stands above the fruit
BODY_DOWN = 12  # the fruit's middle lies this far below the picture's
# At rest the papaya's lower end just touches the blades.
PAPAYA_AT = (MIDDLE, BLADES_Y - 2 - (PAPAYA_H / 2 - 6 + BODY_DOWN))
REACH, STUB = 240, 80  # the papaya's sideways range, and what is left of it above the blades at the end
WINDOW_W = 520
MACHINE_AT = (MIDDLE, 400)
PLATE_AT = (MIDDLE, 648)
SKIN = "#ff9a2e"
FLESH = "#ff7f3a"
STRAND_PICTURE = "game/k05_fruit/papaya_silk.png"


def _papaya_outline():
    """A ripe papaya standing on its round end, narrowing towards the stem at the top."""
    w, h = PAPAYA_W / 2 - 6, PAPAYA_H / 2 - 6
    return blob((0, -h), (w * 0.45, -h * 0.86), (w * 0.78, -h * 0.4), (w, h * 0.2), (w * 0.9, h * 0.72),
                (w * 0.45, h), (-w * 0.45, h), (-w * 0.9, h * 0.72), (-w, h * 0.2), (-w * 0.78, -h * 0.4),
                (-w * 0.45, -h * 0.86))


def papaya():
    """The whole ripe papaya: warm orange skin, green streaks fading down from the stem, faint ribs and a shine."""
    rng = random.Random(22)
    h = PAPAYA_H / 2 - 6
    blush = flat(blob((0, -h - 10), (40, -h * 0.86), (26, -h * 0.62), (0, -h * 0.7), (-26, -h * 0.62), (-40, -h * 0.86)),
                 "#9acb45", 0.8)
    sunny = flat(oval(-10, h * 0.1, 60, h * 0.6), "#ffc04a", 0.55)
    ribs = "".join(line(f"M{x * 0.4:.0f} {-h * 0.8:.0f}Q{x:.0f} 0 {x * 0.5:.0f} {h * 0.95:.0f}", darker(SKIN, 0.18),
                        4, 0.45) for x in (-60, -22, 22, 60))
    freckles = "".join(flat(oval(rng.uniform(-60, 60), rng.uniform(-20, h * 0.8), 3, 2), darker(SKIN, 0.25), 0.5)
                       for _ in range(22))
    body = solid(_papaya_outline(), SKIN, sunny + blush + ribs + freckles
                 + gleam(f"M-52 {-h * 0.3:.0f}q-10 60 6 130", 12) + gleam("M-36 -70q4 -20 14 -34", 6), depth=10)
    stem = solid("M-10 -6Q-8 -24 -2 -32H8Q10 -20 10 -4Z", "#7a9a3a", depth=2, edge=3)
    return centred(at(0, BODY_DOWN, at(0, -h + 2, stem) + body), PAPAYA_W + 20, BOX_H)


def strands():
    """A loose tangle of long, thin, curly orange papaya strands, drawn large: the game shows it at a fifth of its size."""
    rng = random.Random(5)
    out = ""
    for i in range(7):
        y = rng.uniform(-60, 60)
        x0, x1 = rng.uniform(-320, -240), rng.uniform(240, 320)
        a, b = rng.uniform(-90, 90), rng.uniform(-90, 90)
        path = f"M{x0:.0f} {y:.0f}C{-100:.0f} {y + a:.0f} {100:.0f} {y + b:.0f} {x1:.0f} {y + rng.uniform(-40, 40):.0f}"
        out += line(path, "#e0782e", 42) + line(path, ("#ff9a3c", "#ffb04a", "#ffa640")[i % 3], 30)
        out += line(path, "#ffd08a", 8, 0.7)
    return centred(out, 720, 300)


def machine():
    """The grater: a round-cornered teal box with steel blades on top, a steel grating face full of little raised
    holes on its front, a red crank at its side, a chute at its foot that opens towards the plate, and stubby feet."""
    width, height = 420, 200
    top = -height / 2
    slots = "".join(flat(box(-150 + 52 * i, top + 14, 34, 8, 4), darker(STEEL, 0.5)) for i in range(6))
    blades = solid(box(-190, top - 6, 380, 30, 10), STEEL, slots + gleam(f"M-170 {top - 1}h120", 5), depth=4, edge=3)
    holes = "".join(at(x, y, flat("M-9 3Q0 -8 9 3Z", darker(STEEL, 0.55)) + line("M-9 3Q0 -8 9 3", WHITE, 2, 0.7))
                    for y in (-46, -22, 2) for x in range(-120 + (12 if y == -22 else 0), 130, 26))
    face = solid(box(-150, top + 38, 300, 86, 20), STEEL, holes + gleam(f"M-136 {top + 48}h90", 5), depth=-4, edge=3)
    body = solid(box(-width / 2, top, width, height, 34), SEA, face + gleam(f"M{-width / 2 + 24} {top + 50}v80", 9),
                 depth=10)
    mouth = solid(box(-70, 50, 140, 60, 26), darker(SEA, 0.45), flat(box(-56, 60, 112, 40, 18), "#3a2a3a"), depth=0,
                  edge=4)
    crank = (solid(box(width / 2 - 10, -20, 40, 24, 10), darker(SEA, 0.2), depth=2, edge=3)
             + limb(f"M{width / 2 + 26} -8v-54", "#e8453c", 16)
             + solid(oval(width / 2 + 26, -66, 16, 14), "#ffd23f", gleam(f"M{width / 2 + 18} -70q4 -6 10 -6", 3),
                     depth=3, edge=3))
    feet = solid(box(-170, height / 2 - 6, 60, 24, 10), darker(SEA, 0.3), depth=2) + solid(
        box(110, height / 2 - 6, 60, 24, 10), darker(SEA, 0.3), depth=2)
    return centred(at(10, height / 2 + 24, shadow(oval(0, 0, 220, 16))) + feet + crank + body + mouth + blades,
                   width + 120, height + 70, (0.5, (height / 2 + 22) / (height + 70)))


def screen():
    layout = Layout("m022")
    layout.add(Sprite("ground", ground("salad"), at=(681.5, 384), crop=False))
    layout.add(Sprite("a001_ware", vs.oval_plate(440, 180), at=PLATE_AT, picture="game/m022/plate.png"))
    layout.add(Sprite("papaya_silk", strands(), at=PLATE_AT, scale=0.2, visible=False, picture=STRAND_PICTURE))
    layout.add(Sprite("papaya", papaya(), at=PAPAYA_AT, moved_by_code=True, picture="game/m022/papaya.png"))
    layout.add(Sprite("a003_silkMachine", machine(), at=(MACHINE_AT[0], BLADES_Y + 100), moved_by_code=True,
                      picture="game/m022/machine.png"))
    # The window above the blades through which the papaya is seen: its lower edge is the cut line.
    layout.add(Group("layerCut", at=(MIDDLE - WINDOW_W / 2, 0), size=(WINDOW_W, BLADES_Y)))
    layout.add(Group("layerTouch", at=(PAPAYA_AT[0] - 180, BLADES_Y - 300), size=(360, 300), callback="onPapaya",
                     moved_by_code=True))
    layout.add(Group("layerDis", at=(MIDDLE - REACH / 2, BLADES_Y - STUB), size=(REACH, STUB)))
    # The hint finger rubs from the papaya's left side across to its right.
    layout.add(Group("tipArea", at=(PAPAYA_AT[0] - 110, PAPAYA_AT[1] + 20), size=(220, 40)))
    return layout


def jobs():
    return screen().jobs()
