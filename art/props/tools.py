"""Tools and the stove: what the child holds or switches, and the finger and arrows that show how."""
from kit.brush import (
    mix,
    INK,
    LEAF,
    SEA,
    SKIN,
    STEEL,
    TOMATO,
    WHITE,
    WOOD,
    YOLK,
    around,
    at,
    box,
    centred,
    darker,
    flat,
    gleam,
    lighter,
    limb,
    line,
    oval,
    shadow,
    solid,
    star,
)
from props.common import check

FLAME, FLAME_CORE = "#6cc8ff", "#d8f4ff"


def stove(width=690, height=630, burner=245):
    """The white hob of the stove picture, about 720 x 660, with one round burner ring in its middle."""
    outline = box(-width / 2, -height / 2, width, height, 70)
    ring = solid(
        oval(0, -20, burner * 0.5), "#dfe6ee", line(oval(0, -20, burner * 0.34), "#bccde6", 6), depth=-6, edge=3
    )
    return centred(
        at(12, 16, shadow(outline)) + solid(outline, "#f4f8fb", depth=14) + ring, width + 40, height + 50, (0.49, 0.49)
    )


def flames(radius=245, on=True):
    """The blue ring of gas flames round a pan on the stove, about 600 px; off, only the dark burner holes show."""
    if not on:
        crown = limb(oval(0, 0, radius), STEEL, 16) + around(22, flat(oval(radius, 0, 4, 3), darker(STEEL, 0.5)))
        return centred(crown, radius * 2.4, radius * 2.4)
    tongue = solid(
        f"M{radius * .96:.0f} -17q34 4 44 17q-10 13 -44 17Z",
        FLAME,
        flat(f"M{radius:.0f} -7q18 2 26 7q-8 5 -26 7Z", FLAME_CORE),
        depth=3,
        edge=2,
    )
    return centred(around(22, tongue), radius * 2.4, radius * 2.4)


def stove_button(on=False):
    """The stove's round switch, about 90 px: red with a white bar; turned and lit with a yellow ring when on."""
    ring = solid(oval(0, 0, 54), YOLK if on else WHITE, depth=4)
    knob = solid(oval(0, 0, 44), TOMATO if not on else "#ff7a3a", gleam("M-28 -14q9 -18 26 -21", 6)) + limb(
        "M-17 17L17 -17" if not on else "M-24 0H24", WHITE, 10
    )
    glow = flat(oval(0, 0, 66), YOLK, 0.35) if on else ""
    return centred(glow + at(3, 8, shadow(oval(0, 0, 54))) + ring + knob, 140, 140)


def round_button(colour=LEAF, symbol="next"):
    """A big round button of the interface, about 110 px: "next" arrow, "menu" lines, "back", "home"; white rim."""
    symbols = {
        "next": "M-20 0h38M3 -17l17 17l-17 17",
        "back": "M20 0h-38M-3 -17l-17 17l17 17",
        "menu": "M-18 -15h36M-18 0h36M-18 15h36",
        "home": "M-20 2L0 -18L20 2M-12 -4V18H12V-4",
    }
    check("round_button", symbol, tuple(symbols))
    return centred(rimmed_disc(colour, line(symbols[symbol], WHITE, 11)), 130, 130)


def rimmed_disc(colour, inside="", radius=54):
    """The face of a round button of the interface, drawn round the origin: a coloured disc with its gleam in a thick
    white rim, on its shadow; `inside` is drawn over the disc."""
    k = radius / 54
    return (
        at(3, 9, shadow(oval(0, 0, radius)))
        + solid(oval(0, 0, radius), WHITE, depth=4)
        + solid(oval(0, 0, 44 * k), colour, at(0, 0, gleam("M-30 -14q8 -20 30 -21", 6), scale=k), edge=3)
        + inside
    )


KNIFE_BLADES = {
    "chef": "M-150 8Q-140 -26 -60 -34H60V20H-120Q-146 20 -150 8Z",
    "cleaver": "M-130 -50H60V24H-124Q-136 24 -136 10V-40Q-136 -50 -130 -50Z",
    "saw": "M-150 0Q-146 -22 -110 -24H60V20H-146Z",
}


def knife(pose="flat", kind="chef"):
    """A knife lying "flat" (about 340 x 90, blade to the left) or standing for a cut ("stand", about 90 x 340):
    a pointed "chef" knife, a broad "cleaver" or a toothed "saw" for sawing through pork."""
    check("knife", pose, ("flat", "stand"))
    check("knife", kind, tuple(KNIFE_BLADES))
    teeth = "".join(
        flat(f"M{x} 20l6 8l6 -8Z", STEEL) + line(f"M{x} 20l6 8l6 -8", darker(STEEL, 0.48), 2.5)
        for x in range(-144, 56, 12)
    )
    hole = flat(oval(-110, -34, 9), mix(STEEL, "#3a2440", 0.45)) if kind == "cleaver" else ""
    blade = (teeth if kind == "saw" else "") + solid(
        KNIFE_BLADES[kind],
        STEEL,
        gleam("M-120 -6Q-90 -24 -40 -26H40", 5) + line("M-146 10H56", lighter(STEEL, 0.5), 3) + hole,
        depth=4,
    )
    handle = solid(
        box(56, -26, 110, 40, 16),
        darker(WOOD, 0.35),
        "".join(flat(oval(x, -6, 5), "#e8d8c0") for x in (84, 136)) + gleam("M72 -16h70", 4),
        depth=4,
    )
    body = at(0, 4, shadow(box(-140, 0, 300, 30, 14))) + blade + handle
    if pose == "stand":
        return centred(at(0, 0, body, turn=-90), 100, 340, (0.5, 0.5))
    return centred(body, 340, 110, (0.5, 0.55))


def hammer():
    """A meat hammer with a studded steel head, about 130 x 260, head up, for the tenderising taps."""
    head = solid(
        box(-60, -30, 120, 60, 16),
        STEEL,
        "".join(
            at(x, y, flat("M0 -5L5 0L0 5L-5 0Z", darker(STEEL, 0.3)))
            for x in (-40, -20, 0, 20, 40)
            for y in (-14, 0, 14)
        )
        + gleam("M-46 -20h70", 5),
        depth=6,
    )
    return centred(
        limb("M0 30V200", WOOD, 26) + at(0, 0, head) + solid(oval(0, 206, 18, 10), darker(WOOD, 0.2), depth=2),
        140,
        270,
        (0.5, 0.14),
    )


def turner():
    """The slotted turner that flips food in the pan, about 110 x 320, blade up."""
    blade = solid(
        box(-48, -60, 96, 110, 22),
        STEEL,
        "".join(flat(box(x, -40, 10, 64, 5), darker(STEEL, 0.35)) for x in (-28, -5, 18)) + gleam("M-36 -48h50", 5),
        depth=5,
    )
    return centred(limb("M0 50V250", darker(WOOD, 0.3), 22) + blade, 120, 340, (0.5, 0.2))


def spoon(kind="spoon"):
    """A "spoon" (about 70 x 240), a long-handled "ladle" (about 120 x 300), or a wooden "stirrer"."""
    check("spoon", kind, ("spoon", "ladle", "stirrer"))
    if kind == "ladle":
        return centred(
            limb("M0 -30V-240", STEEL, 14)
            + solid(
                oval(0, 10, 52, 44),
                STEEL,
                flat(oval(0, 6, 40, 30), darker(STEEL, 0.12)) + gleam("M-30 -6q10 -16 30 -18", 5),
            ),
            130,
            320,
            (0.5, 0.8),
        )
    colour = WOOD if kind == "stirrer" else STEEL
    return centred(
        limb("M0 -20V-180", colour, 14)
        + solid(
            oval(0, 14, 30, 40),
            colour,
            flat(oval(0, 16, 20, 28), darker(colour, 0.1)) + gleam("M-16 0q4 -16 14 -20", 4),
        ),
        80,
        262,
        (0.5, 0.76),
    )


def tongs():
    """Kitchen tongs for lifting fried food, about 80 x 300, tips down."""
    arm = limb("M-6 -130Q-10 0 -24 120", STEEL, 12)
    return centred(
        arm
        + at(0, 0, arm, flip=True)
        + solid(box(-16, -150, 32, 34, 10), TOMATO, depth=3)
        + "".join(solid(oval(x, 124, 10, 6), darker(STEEL, 0.2), depth=1, edge=3) for x in (-24, 24)),
        90,
        310,
    )


def grater():
    """A box grater's face with its rows of holes and handle, about 180 x 300, for grating papaya."""
    face = box(-70, -110, 140, 240, 14)
    holes = "".join(
        at(x, y, solid("M-8 4Q0 -8 8 4Z", "#8a96a8", depth=0, edge=2))
        for x in range(-44, 50, 22)
        for y in range(-84, 120, 22)
    )
    return centred(
        at(8, 12, shadow(face))
        + solid("M-40 -110V-140Q0 -160 40 -140V-110", TOMATO, depth=3)
        + solid(face, STEEL, holes + gleam("M-56 -96v120", 6)),
        170,
        310,
        (0.48, 0.52),
    )


def peeler():
    """A vegetable peeler with a yellow handle, about 80 x 230."""
    return centred(
        solid(box(-18, -10, 36, 140, 16), YOLK, gleam("M-8 4v90", 4), depth=4)
        + solid("M-26 -10V-80Q0 -100 26 -80V-10Z", STEEL, line("M0 -80V-16", darker(STEEL, 0.4), 4), depth=3)
        + flat(oval(0, 108, 6), darker(YOLK, 0.4)),
        80,
        240,
        (0.5, 0.4),
    )


def fish_scaler():
    """The fish scaler: a toothed steel head on a red handle, about 90 x 260."""
    teeth = "".join(line(f"M{x} -56v8", darker(STEEL, 0.4), 3) for x in range(-30, 34, 10))
    return centred(
        solid(box(-18, 10, 36, 150, 16), TOMATO, gleam("M-8 24v90", 4), depth=4)
        + solid(
            box(-40, -64, 80, 76, 18),
            STEEL,
            teeth + "".join(line(f"M-30 {y}h60", darker(STEEL, 0.2), 3) for y in (-34, -18, -2)),
            depth=4,
        ),
        100,
        240,
        (0.5, 0.3),
    )


def shaker(kind="salt"):
    """A glass shaker, cap down ready to shake, about 100 x 170: "salt" shows white grains through the glass,
    "pepper" dark ones, "cumin" brown seeds."""
    grain, cap = {"salt": (WHITE, STEEL), "pepper": (INK, "#2f3a4a"), "cumin": ("#b8743a", TOMATO)}[
        check("shaker", kind, ("salt", "pepper", "cumin"))
    ]
    body = box(-40, -70, 80, 120, 26)
    fill = "".join(
        flat(oval(x, y, 3.2), grain) for x in range(-34, 38, 7) for y in range(-14 + (x // 7 % 2) * 3, 50, 6)
    )
    holes = "".join(
        flat(oval(x, y, 3.5), darker(cap, 0.4)) for x, y in ((-14, 60), (0, 66), (14, 60), (-7, 54), (7, 54))
    )
    glass = solid(body, "#d8f0fa", flat("M-40 -10H40V60H-40Z", "#b8dcec") + fill + gleam("M-24 -50v70", 6), depth=4)
    return centred(glass + solid("M-40 40H40V52Q0 84 -40 52Z", cap, holes, depth=4), 110, 180)


def oil_brush():
    """A pastry brush for oiling the grill, about 80 x 260, bristles down."""
    bristles = "".join(line(f"M{x} 60v54", darker(YOLK, 0.25), 3) for x in range(-24, 28, 8))
    return centred(
        limb("M0 -150V20", WOOD, 18)
        + solid(box(-30, 14, 60, 24, 8), STEEL, depth=3)
        + solid("M-30 38H30L28 118Q0 126 -28 118Z", "#ffe08a", bristles, depth=4),
        80,
        300,
        (0.5, 0.56),
    )


def squeeze_bottle(colour=TOMATO):
    """A sauce bottle with its nozzle down, about 120 x 260, filled with a sauce of `colour`."""
    return centred(
        at(6, -100, shadow(oval(0, 0, 46, 8)))
        + solid(
            box(-50, -110, 100, 170, 36),
            colour,
            gleam("M-30 -90v110", 7) + flat(box(-36, -40, 72, 40, 12), WHITE, 0.85),
            depth=8,
        )
        + solid("M-30 60H30L10 100H-10Z", WHITE, depth=3)
        + limb("M0 100v22", WHITE, 8),
        130,
        270,
        (0.5, 0.45),
    )


def hint_finger():
    """The hint hand: a plump hand pointing its finger up-left, the fingertip at the anchor, about 150 x 170."""
    hand = (
        "M0 0Q12 -6 20 6L36 60Q50 48 64 58Q78 50 90 62Q106 58 112 74L114 120Q112 160 76 168H40Q14 160 6 130"
        "L-18 88Q-24 74 -10 70Q2 68 14 84L-6 14Q-8 4 0 0Z"
    )
    folds = line("M64 58L66 86M90 62L90 90", darker(SKIN, 0.35), 3)
    cuff = solid(box(28, 154, 96, 34, 12), SEA, gleam("M40 164h50", 4), depth=4)
    width, height, tip_x, tip_y = 164, 206, 38, 6
    return centred(
        at(
            -10,  # the hand is drawn from the finger's side; this brings the very tip to the anchor
            2,
            at(8, 8, shadow(hand))
            + solid(hand, SKIN, folds + gleam("M8 10L22 56", 5) + flat(oval(10, 8, 6, 5), "#fff4ea"))
            + cuff,
        ),
        width,
        height,
        (tip_x / width, tip_y / height),
    )


def arrow(kind="small", colour=YOLK):
    """A hint arrow: "small" (straight, about 130 x 90, pointing right) or "bend" (curved, about 200 x 160)."""
    check("arrow", kind, ("small", "bend"))
    if kind == "small":
        shape = "M-60 -16H10V-40L60 0L10 40V16H-60Z"
        return centred(at(4, 8, shadow(shape)) + solid(shape, colour, gleam("M-50 -6H6", 5), depth=6), 140, 100)
    shape = "M-80 50Q-80 -50 20 -50V-76L80 -30L20 16V-12Q-44 -12 -44 50Z"
    return centred(at(4, 8, shadow(shape)) + solid(shape, colour, gleam("M-66 30Q-62 -30 0 -36", 5), depth=6), 200, 170)


def hint_circle(colour=WHITE):
    """The ring that pulses where to touch, about 140 px."""
    return centred(
        line(oval(0, 0, 56), colour, 10, 0.9)
        + line(oval(0, 0, 56), darker(SEA, 0.2), 3, 0.6)
        + flat(oval(0, 0, 40), colour, 0.3),
        140,
        140,
    )


def sparkle_star(colour=YOLK):
    """A big score star, about 130 px: yellow with its shine."""
    return centred(
        at(4, 8, shadow(star(58, 28))) + solid(star(58, 28), colour, gleam("M-20 -14l10 -20", 6), depth=6), 140, 140
    )
