"""Scooping pineapple: a halved pineapple lies as a boat on the mat, its golden flesh marked into six chunks; a spoon
comes into each chunk in turn, wobbles as it is shaken and flicks the chunk into the bowl beside it, leaving a
scooped hollow behind."""
from kit.brush import LEAF, WHITE, at, box, centred, darker, flat, gleam, lighter, line, oval, put, shadow, solid
from kit.layout import Group, Layout, ParticleNode, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.skeleton import Rig
from props import tools, vessels
from props.grounds import ground
from props.particles import water_drop

BOAT_AT = (600, 440)
BOWL_AT = (1065, 560)
CLOCK_AT = (1065, 200)
FLESH = "#ffe15a"
SKIN = "#e0a23a"
HOLLOW = "#f3c640"
# The six chunks, from the boat's middle, y down: two rows of three.
SPOTS = [(-170, -62), (0, -62), (170, -62), (-170, 62), (0, 62), (170, 62)]
CHUNK = 62


def boat():
    """The halved pineapple from above: a scaly golden rind round the pale yellow flesh, the core down its middle."""
    rind = "M-330 0Q-330 -150 0 -160Q330 -150 330 0Q330 150 0 160Q-330 150 -330 0Z"
    flesh = "M-300 0Q-300 -124 0 -132Q300 -124 300 0Q300 124 0 132Q-300 124 -300 0Z"
    scales = "".join(
        line(f"M{x} -170l90 340", darker(SKIN, 0.3), 4) + line(f"M{x} -170l-90 340", darker(SKIN, 0.3), 4)
        for x in range(-420, 460, 60))
    eyes = "".join(flat(oval(x, y, 5, 4), "#8a5a2a") for x in range(-300, 320, 60) for y in (-140, 140))
    inside = solid(flesh, FLESH, flat("M-280 -8H280V8H-280Z", "#fff2a0", 0.9)
                   + "".join(line(f"M{x} -120V120", darker(FLESH, 0.08), 3) for x in (-85, 85))
                   + line("M-280 0H280", darker(FLESH, 0.08), 3) + gleam("M-240 -80q60 -40 180 -44", 8), depth=-6,
                   edge=3)
    return centred(at(10, 16, shadow(rind)) + solid(rind, SKIN, scales + eyes, depth=8) + inside, 720, 360)


def crown():
    # Short leaves, so that the crown stays on a 4:3 screen.
    leaves = "".join(at(0, 0, solid("M0 0Q-30 -16 -84 -8Q-30 8 0 0Z", darker(LEAF, 0.05 * i), depth=2, edge=2.5),
                        turn=-40 + 16 * i) for i in range(6))
    return centred(leaves, 180, 160, (0.9, 0.5))


def chunk():
    """A chunk of flesh cut loose in its place: a rounded square with a shine."""
    return centred(solid(box(-CHUNK / 2, -CHUNK / 2, CHUNK, CHUNK, 16), lighter(FLESH, 0.1),
                         gleam("M-18 -16q8 -8 20 -8", 4) + flat(oval(8, 10, 4, 3), darker(FLESH, 0.25)), depth=4,
                         edge=3), CHUNK + 20, CHUNK + 20)


def piece_in_bowl(n):
    return centred(put(chunk(), 0, 0, 0.75, turn=25 * n), CHUNK + 20, CHUNK + 20)


def hollow():
    """Where a chunk was scooped out: a shaded pit in the flesh."""
    return centred(solid(oval(0, 0, CHUNK / 2 + 6, CHUNK / 2), HOLLOW, flat(oval(4, 6, CHUNK / 2 - 6, CHUNK / 2 - 10),
                                                                          darker(HOLLOW, 0.15)), depth=-5, edge=2.5),
                   CHUNK + 30, CHUNK + 24)


def pineapple_rig():
    """The boat with its six chunks. "aniShake<n>" wobbles chunk n under its spoon; "aniFly<n>" flicks it over to the
    bowl and leaves its hollow. Every animation also keys the chunks already scooped, so the boat always shows them
    gone whatever played before."""
    rig = Rig("m046/pineapple_px")
    rig.bone("boat")
    rig.slot("crown", bone="boat", drawing=crown(), at=(-300, 0))
    rig.slot("boat", bone="boat", drawing=boat())
    for n, spot in enumerate(SPOTS, start=1):
        rig.bone(f"spot{n}", parent="boat", at=spot)
        rig.slot(f"hollow{n}", bone=f"spot{n}", pictures={"hollow": hollow()}, show=None)
    for n, spot in enumerate(SPOTS, start=1):
        rig.bone(f"chunk{n}", parent="boat", at=spot)
        rig.slot(f"chunk{n}", bone=f"chunk{n}", drawing=chunk())
    bowl = (BOWL_AT[0] - BOAT_AT[0], BOWL_AT[1] - BOAT_AT[1] - 20)
    # Where each chunk comes to rest in the bowl, a little heap.
    heap = [(-34, 10), (30, 14), (0, -6), (-20, -26), (26, -22), (2, -40)]
    for n, (dx, dy) in enumerate(heap, start=1):
        rig.slot(f"inbowl{n}", bone="boat", pictures={"piece": piece_in_bowl(n)}, show=None,
                 at=(bowl[0] + dx, bowl[1] + 20 + dy))

    def scooped_before(animation, n):
        for k in range(1, n):
            animation.show(f"hollow{k}", [(0, "hollow")])
            animation.show(f"chunk{k}", [(0, None)])
            animation.show(f"inbowl{k}", [(0, "piece")])

    for n, spot in enumerate(SPOTS, start=1):
        shake = rig.animation(f"aniShake{n}")
        scooped_before(shake, n)
        wobble = shake.on(f"chunk{n}")
        wobble.key(0, rotation=0, scale=(1, 1), ease="sine_in_out").key(0.1, rotation=-10, scale=(1.08, 0.94))
        wobble.key(0.2, rotation=8, scale=(0.95, 1.06)).key(0.3, rotation=0, scale=(1, 1))
        fly = rig.animation(f"aniFly{n}")
        scooped_before(fly, n)
        fly.show(f"hollow{n}", [(0, "hollow")])
        fly.show(f"chunk{n}", [(0, f"chunk{n}"), (0.66, None)])
        fly.show(f"inbowl{n}", [(0, None), (0.66, "piece")])
        top = ((spot[0] + bowl[0]) / 2, min(spot[1], bowl[1]) - 220)
        path = fly.on(f"chunk{n}")
        path.key(0, at=spot, rotation=0, scale=(1, 1), ease="quad_out").key(0.35, at=top, rotation=180,
                                                                            scale=(1.1, 1.1), ease="quad_in")
        path.key(0.65, at=bowl, rotation=360, scale=(0.7, 0.7))
    return rig


def spoon_rig():
    """A spoon whose bowl sits in a chunk: it digs in ("aniIn"), wobbles ("aniShake") and flicks up ("aniAway")."""
    rig = Rig("m046/spoon")
    rig.bone("spoon", rotation=-30)
    rig.slot("spoon", bone="spoon", drawing=tools.spoon("spoon"))
    dig = rig.animation("aniIn").on("spoon")
    dig.key(0, at=(120, -260), rotation=-60, ease="back_out").key(0.45, at=(0, 0), rotation=0)
    wiggle = rig.animation("aniShake").on("spoon")
    wiggle.key(0, rotation=0, at=(0, 0), ease="sine_in_out").key(0.08, rotation=-14, at=(-6, 0))
    wiggle.key(0.16, rotation=12, at=(6, 0)).key(0.24, rotation=0, at=(0, 0))
    flick = rig.animation("aniAway").on("spoon")
    flick.key(0, at=(0, 0), rotation=0, ease="quad_out").key(0.3, at=(60, -180), rotation=40)
    return rig


def screen():
    layout = Layout("m046")
    layout.add(Sprite("ground", ground("rice"), at=(681.5, 384), crop=False))
    # The bowl lies under the boat's rig, whose chunks land in it.
    layout.add(Sprite("pineapple_h02", vessels.bowl(100, colour="#5aa0e0"), at=BOWL_AT))
    layout.add(SkeletonNode("pineapple_px", "game/skeleton/m046/pineapple_px.json", at=BOAT_AT, animation="",
                            auto_play=False))
    shine = layout.add(Group("effect_pos", at=BOAT_AT))
    shine.add(Sprite("shine", centred(gleam("M-200 -90q120 -50 300 -40", 10), 520, 200), at=(0, -10)))
    hit = centred(solid(box(-60, -60, 120, 120, 20), WHITE), 130, 130)
    for n, spot in enumerate(SPOTS, start=1):
        place = (BOAT_AT[0] + spot[0], BOAT_AT[1] + spot[1])
        spoon = layout.add(SkeletonNode(f"spoon_{n:02d}", "game/skeleton/m046/spoon.json", at=place, animation="",
                                        auto_play=False, moved_by_code=True))
        # The part of the spoon a finger aims at, round its bowl; the hint taps there.
        spoon.add(Sprite("rect", hit, at=(0, -20), alpha=1))
        layout.add(ParticleNode(f"eff_{n:02d}", "particles/m046_juice.plist", at=place, visible=False))
    layout.add(Group("clock_pos", at=CLOCK_AT))
    return layout


def juice():
    return Emitter("particles/m046_juice.plist", water_drop(), count=14, life=(0.5, 0.15), duration=0.25,
                   speed=(220, 60), angle=(90, 50), gravity=(0, -600), size=(22, 8), end_size=(10, 4),
                   colour=((255, 226, 90, 255), (0, 20, 20, 0)), end_colour=((255, 236, 120, 0), (0, 0, 0, 0)))


def jobs():
    return (screen().jobs() + pineapple_rig().jobs() + spoon_rig().jobs() + juice().jobs())
