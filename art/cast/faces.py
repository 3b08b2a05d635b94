"""Eyes, mouths and cheeks of the cast: large eyes with two gleams, rosy cheeks, and the mouths of every mood.

Each is a Drawing anchored at the middle of the face's feature, so that a rig can swap one for another in its slot:
eyes open, shut in a blink, or curved shut with joy; a smile, a mouth open wide, a mouth chewing.
"""
from kit.brush import INK, PINK, at, centred, flat, line, oval, solid

EYE_COLOUR = INK
CHEEK = "#ff7f8f"
MOUTH = "#a8384a"


def _eye(size):
    return flat(oval(0, 0, 10 * size, 13 * size), EYE_COLOUR) + flat(
        oval(-3 * size, -5 * size, 4.2 * size) + oval(4 * size, 5 * size, 2 * size), "#fff")


def eyes(state="open", spread=30, size=1.0, lashes=False):
    """Both eyes round the middle: "open", "shut" (a blink) or "happy" (curved up with joy)."""
    parts = ""
    for side in (-1, 1):
        if state == "open":
            eye = _eye(size)
            if lashes:
                eye += line(f"M{6 * size * side:g} {-12 * size:g}l{7 * size * side:g} {-6 * size:g}", INK, 3)
        elif state == "shut":
            eye = line(f"M{-10 * size:g} 0q{10 * size:g} {6 * size:g} {20 * size:g} 0", INK, 4.5)
        else:
            eye = line(f"M{-10 * size:g} {4 * size:g}q{10 * size:g} {-14 * size:g} {20 * size:g} 0", INK, 5)
        parts += at(side * spread, 0, eye)
    width = 2 * spread + 40 * size
    return centred(parts, width, 40 * size)


def cheeks(spread=48, size=1.0):
    """Two rosy cheeks, drawn on the face below the eyes."""
    return "".join(flat(oval(side * spread, 0, 13 * size, 8 * size), CHEEK, 0.5) for side in (-1, 1))


def mouth(state="smile", size=1.0):
    """"smile" (closed and curved), "open" (laughing, with a tongue) or "chew" (a small round bite)."""
    if state == "smile":
        art = line(f"M{-12 * size:g} 0q{12 * size:g} {12 * size:g} {24 * size:g} 0", INK, 4)
    elif state == "open":
        art = solid(f"M{-15 * size:g} 0q{15 * size:g} {5 * size:g} {30 * size:g} 0q{-2 * size:g} {22 * size:g} "
                    f"{-15 * size:g} {22 * size:g}t{-15 * size:g} {-22 * size:g}Z", MOUTH,
                    flat(oval(0, 22 * size, 11 * size, 9 * size), PINK), depth=0, edge=3)
    else:
        art = solid(oval(0, 6 * size, 8 * size, 7 * size), MOUTH, flat(oval(0, 11 * size, 5 * size, 3 * size), PINK),
                    depth=0, edge=3)
    return centred(art, 44 * size, 44 * size, anchor=(0.5, 0.3))
