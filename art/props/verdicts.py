"""The verdicts that pop up over the food: a badge whose skin says how well it went ("1" a grey cloud that frowns,
"2" a green smile, "3" a golden star that beams), and the red cross of a miss. Each is a rig that a scene names."""
from kit.brush import INK, LEAF, WHITE, YOLK, centred, darker, flat, gleam, line, oval, solid, star
from kit.skeleton import Rig

TOMATO_RED = "#e8463a"


def _face(mood):
    eyes = flat(oval(-22, -12, 8, 10), INK) + flat(oval(22, -12, 8, 10), INK)
    mouth = {"happy": "M-28 14q28 30 56 0", "sad": "M-24 30q24 -22 48 0"}[mood]
    return eyes + line(mouth, INK, 7) + flat(oval(-34, 10, 9, 6), "#ff9a9a", 0.6) + flat(oval(34, 10, 9, 6), "#ff9a9a",
                                                                                         0.6)


def badge(grade):
    """A badge of 220 x 220: "1" a rain cloud, "2" a green smiling disc, "3" a star with a smile."""
    if grade == "1":
        cloud = "M-80 30q-40 0 -36 -36q6 -34 44 -30q14 -44 62 -36q40 8 40 44q44 4 40 40q-4 30 -40 28Z"
        body = solid(cloud, "#a9b3c4", gleam("M-70 -10q10 -24 40 -22", 6), depth=6) + _face("sad")
        drops = "".join(solid(f"M{x} 70q-10 16 0 22q10 -6 0 -22Z", "#6fb7e8", depth=2, edge=2) for x in (-40, 0, 40))
        return centred(body + drops, 240, 240)
    if grade == "2":
        disc = solid(oval(0, 0, 86), LEAF, gleam("M-60 -40q20 -34 60 -38", 8), depth=8)
        return centred(disc + _face("happy"), 220, 220)
    shape = star(104, 52)
    glow = flat(oval(0, 4, 104), YOLK, 0.25)
    return centred(glow + solid(shape, YOLK, gleam("M-30 -50q14 -20 34 -22", 7), depth=8, edge=5)
                   + _face("happy"), 240, 240)


def cross():
    """The red cross of a miss, in a white ring, 200 x 200."""
    ring = solid(oval(0, 0, 80), WHITE, line(oval(0, 0, 68), TOMATO_RED, 10), depth=4)
    bars = line("M-34 -34L34 34M34 -34L-34 34", darker(TOMATO_RED, 0.1), 22)
    return centred(ring + bars, 200, 200)


def verdict_rig(name):
    """The badge: it pops up, sways once and stays; skins "1" to "3"."""
    rig = Rig(name)
    rig.bone("badge")
    rig.slot("badge", bone="badge", drawing=badge("2"))
    for grade in ("1", "2", "3"):
        rig.skin(grade, {"badge": badge(grade)})
    pop = rig.animation("animation").on("badge")
    pop.key(0, scale=(0.2, 0.2), rotation=0, ease="back_out").key(0.35, scale=(1.1, 1.1))
    pop.key(0.5, scale=(1, 1), rotation=-8, ease="sine_in_out").key(0.8, rotation=8).key(1.1, rotation=0)
    return rig


def wrong_rig(name):
    """The miss: the cross pops in ("aniApp"), wobbles ("aniIdle") and shrinks away ("aniAway")."""
    rig = Rig(name)
    rig.bone("cross")
    rig.slot("cross", bone="cross", drawing=cross())
    app = rig.animation("aniApp").on("cross")
    app.key(0, scale=(0.1, 0.1), ease="back_out").key(0.3, scale=(1, 1))
    idle = rig.animation("aniIdle").on("cross")
    idle.key(0, rotation=0, ease="sine_in_out").key(0.2, rotation=-10).key(0.4, rotation=10).key(0.6, rotation=0)
    away = rig.animation("aniAway").on("cross")
    away.key(0, scale=(1, 1), ease="back_in").key(0.3, scale=(0.05, 0.05))
    return rig
