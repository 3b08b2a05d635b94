"""The piggy banks: one pig for each piggy-bank level, each a little bigger and finer than the last, from a small
pink piglet to a golden pig with a crown. Every pig has the coin slot on its back, big eyes and a round snout."""
from kit.brush import (CREAM, INK, SEA, TOMATO, WHITE, YOLK, at, blob, box, centred, darker, flat, gleam, line, oval,
                       polar, solid, star)

PIG_PINK = "#ffb3c6"
GOLD = "#ffcc3a"
# Per level: body colour, size, and what it wears.
LEVELS = {
    1: (PIG_PINK, 0.72, ()),
    2: (PIG_PINK, 0.78, ("spots",)),
    3: ("#ff9fbb", 0.84, ("bow",)),
    4: ("#ffa9c0", 0.9, ("bow", "spots")),
    5: ("#ff94b4", 0.96, ("hat",)),
    6: ("#c9a6ff", 1.0, ("hat", "flowers")),
    7: ("#8fd8ff", 1.06, ("scarf", "flowers")),
    8: (GOLD, 1.2, ("crown", "sparkles")),
}


def _face(colour):
    eyes = "".join(at(x, -6, flat(oval(0, 0, 8, 10), INK) + flat(oval(-2, -4, 3.2), "#fff")) for x in (-26, 26))
    cheeks = "".join(flat(oval(x, 10, 10, 6), "#ff6f8f", 0.5) for x in (-40, 40))
    snout = solid(oval(0, 16, 22, 16), darker(colour, 0.12), flat(oval(-7, 16, 4, 6) + oval(7, 16, 4, 6),
                                                                  darker(colour, 0.5)), depth=3, edge=3)
    return eyes + cheeks + snout + line("M-8 38q8 6 16 0", INK, 3)


def pig(level):
    """The piggy bank of a level (1 to 8), about 140 px wide at level 1, anchored at its middle."""
    colour, size, extras = LEVELS[level]
    body = blob((-70, -40), (0, -66), (70, -40), (80, 20), (50, 60), (-50, 60), (-80, 20))
    ears = "".join(solid(f"M{s * 30} -50l{s * 30} -34l{s * 6} 40Z", darker(colour, 0.08), depth=2, edge=3)
                   for s in (-1, 1))
    legs = "".join(solid(box(x - 12, 44, 24, 26, 8), darker(colour, 0.1), depth=2, edge=3) for x in (-44, -16, 16, 44))
    slot = solid(box(-20, -62, 40, 9, 4), darker(colour, 0.45), depth=0, edge=2)
    art = legs + ears + solid(body, colour, gleam("M-50 -34q20 -20 48 -22", 7), depth=8) + slot + _face(colour)
    if "spots" in extras:
        art += "".join(flat(oval(x, y, 9, 7), darker(colour, 0.15), 0.8) for x, y in ((-58, 30), (54, -14), (40, 40)))
    if "bow" in extras:
        art += at(52, -52, solid("M0 0l-22 -14v28Z", TOMATO, depth=2, edge=3) + solid("M0 0l22 -14v28Z", TOMATO,
                                                                                        depth=2, edge=3)
                  + solid(oval(0, 0, 7), darker(TOMATO, 0.1), depth=0, edge=3))
    if "hat" in extras:
        art += at(-30, -66, solid(box(-30, -6, 60, 12, 6), SEA, depth=2, edge=3)
                  + solid(box(-18, -34, 36, 30, 8), SEA, line("M-18 -12h36", YOLK, 6), depth=3, edge=3), turn=-12)
    if "flowers" in extras:
        petals = "".join(at(0, 0, solid(oval(0, -8, 6, 8), WHITE, depth=0, edge=2), turn=a) for a in range(0, 360, 72))
        art += "".join(at(x, y, petals + solid(oval(0, 0, 5), YOLK, depth=0, edge=2)) for x, y in ((40, -56), (62, -36)))
    if "scarf" in extras:
        art += solid("M-56 34q56 22 112 0l-4 14q-52 20 -104 0Z", TOMATO, depth=2, edge=3)
    if "crown" in extras:
        crown = solid("M-34 0l-6 -34l20 16l20 -26l20 26l20 -16l-6 34Z", YOLK,
                      flat(oval(0, -12, 6), TOMATO) + flat(oval(-20, -8, 4) + oval(20, -8, 4), SEA), depth=3)
        art += at(0, -66, crown)
    if "sparkles" in extras:
        art += "".join(at(x, y, flat(star(10, 4, 4), WHITE)) for x, y in ((-86, -50), (88, -20), (-70, 56)))
    return centred(at(0, 0, art, scale=size), 280, 280, anchor=(0.5, 0.55))


def gauge_track():
    """The empty coin gauge: a cream ring with a soft shadow, round the pig."""
    ring = "M-86 0a86 86 0 1 0 172 0a86 86 0 1 0 -172 0ZM-68 0a68 68 0 1 1 136 0a68 68 0 1 1 -136 0Z"
    return centred(solid(ring, CREAM, depth=3) + flat(oval(0, 0, 66), WHITE, 0.35), 200, 200)


def gauge_fill():
    """The coins in the gauge: a golden ring that fills round from the top."""
    ring = "M-82 0a82 82 0 1 0 164 0a82 82 0 1 0 -164 0ZM-72 0a72 72 0 1 1 144 0a72 72 0 1 1 -144 0Z"
    marks = "".join(at(*polar(77, a), flat(oval(0, 0, 2.5), "#fff6c8")) for a in range(0, 360, 30))
    return centred(f'<path d="{ring}" fill="{GOLD}" fill-rule="evenodd"/>' + marks, 200, 200)


def coin(size=40):
    art = solid(oval(0, 0, 18), GOLD, flat(oval(0, 0, 12), darker(GOLD, 0.1)) + line("M0 -7v14", darker(GOLD, 0.45), 4)
                + gleam("M-10 -6q4 -8 12 -9", 3), depth=3, edge=3)
    return centred(at(0, 0, art, scale=size / 40), size + 6, size + 6)


def sheet():
    return [pig(level) for level in LEVELS] + [gauge_track(), gauge_fill(), coin()]
