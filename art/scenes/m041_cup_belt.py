"""Cup belt and juicer cup: a rolling belt of five bright cups comes up from below; the chosen cup stands on a round
coaster with a sparkle. Then the belt goes, the scene turns, and a glass jug of the dish's juice slides in from the
right; held over the cup it tips and pours a stream of juice that fills the cup.

The scene is drawn as the screen sees it after the belt has come up: the layout first rests 128 px lower, comes up by
128 with the belt, goes down again and turns 128 px left to the jug, so its ground reaches beyond every edge."""
from kit import motion
from kit.brush import STEEL, WHITE, at, box, centred, darker, flat, gleam, lighter, line, oval, shadow, solid
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.skeleton import Rig
from props import drinks
from props.particles import star_shape
from props.grounds import HEIGHT as GROUND_HEIGHT, ground

SCREEN = (1363, 768)
BELT_TOP = 590  # the belt's box, a screen wide, from the left edge
BELT_SIZE = (1363, 300)
CUP_FOOT = 222  # in the belt's box
SLOT_AT = (681, 520)  # the middle of the chosen cup's foot
JUICER_REST = (1090, 380)
JUICER_AWAY = (1900, 380)
JUICER_BOX = (300, 340)
POUR_AT = (831, 210)
TRIGGER_BOX = (560, 140, 420, 330)  # left, top, width, height
JUICER_JUICES = ("red", "yellow", "green", "chocolate", "ice")
POUR_SECONDS = 1.6
SLATS = 14


def belt_band():
    """The belt, seen from the front: a rubber band over rollers, with slats that line up when copies meet."""
    width = BELT_SIZE[0]
    period = width / SLATS
    top = CUP_FOOT - 14
    band = solid(f"M0 {top}H{width}V{top + 70}H0Z", "#5fa8c8", depth=8, edge=4)
    slats = "".join(line(f"M{period * (i + 0.5):.1f} {top + 6}V{top + 22}", darker("#5fa8c8", 0.3), 5)
                    for i in range(SLATS))
    face = solid(f"M0 {top + 24}H{width}V{top + 70}H0Z", "#3f86a8", depth=4, edge=0)
    rollers = "".join(solid(oval(period * (i + 0.5), top + 47, 17), STEEL,
                            flat(oval(period * (i + 0.5), top + 47, 6), darker(STEEL, 0.4)), depth=3, edge=3)
                      for i in range(SLATS))
    legs = "".join(solid(box(period * (i + 0.5) - 10, top + 66, 20, 40, 6), "#ffb347", depth=3, edge=3)
                   for i in range(0, SLATS, 2))
    return centred(at(0, 0, band + face + rollers + legs + gleam(f"M8 {top + 8}H{width - 8}", 4)),
                   width, BELT_SIZE[1], (0, 0))


def coaster():
    """The round coaster where the chosen cup stands: a dotted ring that says "put it here"."""
    dots = "".join(flat(oval(110 * x, 24 * y, 6), WHITE, 0.9)
                   for x, y in ((-0.95, 0), (0.95, 0), (-0.65, 0.72), (0.65, 0.72), (0, 1), (-0.65, -0.72),
                                (0.65, -0.72), (0, -1)))
    return centred(at(8, 10, shadow(oval(0, 0, 128, 32))) + solid(oval(0, 0, 126, 32), "#ff9eb5", dots, depth=6),
                   290, 90)


def cup_shadow():
    return centred(shadow(oval(0, 0, 90, 16)), 200, 50)


def jug_body():
    """The glass jug's outline and gleam, spout to the upper left and handle on the right."""
    outline = "M-92 -118Q-112 -134 -124 -132Q-104 -112 -96 -92L-88 96Q-86 118 -60 120H60Q86 118 88 96L96 -118Z"
    handle = "M92 -84Q150 -84 146 -10Q142 56 90 62"
    return (line(handle, darker(STEEL, 0.45), 30) + line(handle, lighter(STEEL, 0.3), 20)
            + line(outline, "#5aa0c8", 6) + gleam("M-72 -80L-64 90", 10) + gleam("M60 -90L62 -60", 6)
            + line("M-96 -118H96", "#5aa0c8", 6))


def jug_inside():
    return "M-92 -100L-86 94Q-84 112 -60 114H60Q82 112 84 94L90 -100Z"


def jug_juice(level):
    """The juice in the jug, pale for tinting, up to `level` of it."""
    top = 110 - 200 * level
    body = solid(f"M-140 {top:.0f}H140V130H-140Z", WHITE, depth=10, edge=0) + flat(f"M-140 {top:.0f}h280v10h-280Z",
                                                                                    lighter(WHITE, 0.4))
    inside = jug_inside()
    clip = f'<clipPath id="jug{int(level * 100)}"><path d="{inside}"/></clipPath>'
    return centred(clip + f'<g clip-path="url(#jug{int(level * 100)})">{body}</g>', 320, 300)


def jug_glass():
    return centred(flat(jug_inside(), drinks.GLASS, 0.7), 320, 300)


def stream():
    """The pouring stream, from the spout straight down; pale for tinting."""
    return centred(solid("M-12 0Q-16 110 -10 230H10Q16 110 12 0Z", WHITE, gleam("M-4 20V200", 4), depth=4, edge=3)
                   + solid(oval(0, 232, 22, 8), WHITE, depth=2, edge=2), 60, 260, (0.5, 0.02))


def ice_bits():
    return centred(drinks.ice_pile(130, 2), 200, 120, (0.5, 0.8))


def juicer_rig():
    """The jug: it sways a little at rest; "aniPour_<juice>" tips it, pours and empties it; "aniBack" rights it."""
    rig = Rig("m041/juicer")
    rig.bone("body", at=(0, 0))
    rig.bone("spout", parent="body", at=(-118, -126))
    rig.slot("glass", bone="body", drawing=jug_glass())
    levels = {f"level_{i}": jug_juice(level) for i, level in enumerate((0.8, 0.6, 0.4, 0.2, 0.08))}
    rig.slot("juice", bone="body", pictures=levels, show="level_0")
    rig.slot("ice", bone="body", drawing=ice_bits(), at=(0, 80))
    rig.slot("jug", bone="body", drawing=centred(jug_body(), 320, 300))
    rig.slot("stream", bone="spout", pictures={"stream": stream()}, show=None)
    for name in JUICER_JUICES:
        colour = drinks.tint_of(drinks.JUICES[name])
        ice = "ice" if name == "ice" else None
        idle = rig.animation(f"aniIdle_{name}")
        idle.tint("juice", [(0, colour)])
        idle.show("juice", [(0, "level_0")])
        idle.show("ice", [(0, ice)])
        idle.show("stream", [(0, None)])
        motion.sway(idle.on("body"), 0, 1.6, angle=3)
        pour = rig.animation(f"aniPour_{name}")
        pour.tint("juice", [(0, colour)])
        pour.tint("stream", [(0, colour)])
        pour.show("ice", [(0, ice), (0.9, None)])
        pour.rotate("body", [(0, 0, "quad_out"), (0.35, -60, "sine_in_out"), (1.3, -62, "quad_in"),
                             (POUR_SECONDS, -60)])
        pour.rotate("spout", [(0, 0, "quad_out"), (0.35, 60, "sine_in_out"), (1.3, 62, "quad_in"),
                              (POUR_SECONDS, 60)])
        pour.show("stream", [(0, None), (0.32, "stream"), (1.45, None)])
        pour.show("juice", [(0, "level_0"), (0.5, "level_1"), (0.75, "level_2"), (1.0, "level_3"),
                            (1.25, "level_4")])
    back = rig.animation("aniBack")
    back.rotate("body", [(0, -60, "back_out"), (0.5, 0)])
    back.rotate("spout", [(0, 60, "back_out"), (0.5, 0)])
    back.show("stream", [(0, None)])
    back.show("juice", [(0, "level_4")])
    back.show("ice", [(0, None)])
    return rig


def slot_cups():
    return [drinks.cup_rig(f"m041/cup_{n:02d}", kind) for n, kind in enumerate(drinks.KINDS, start=1)]


# The juice bar around the cup reaches a screen and the layout's shifts beyond every edge.
COUNTER_TOP = 470


def screen():
    layout = Layout("m041")
    for row in (-1, 0, 1):
        layout.add(Sprite(f"ground_{row + 2}", ground("drink"), at=(681.5, 384 + row * GROUND_HEIGHT), crop=False))
    layout.add(Sprite("bar_garland", drinks.garland(), at=(-drinks.BAR_MARGIN, -10)))
    layout.add(Sprite("bar_counter", drinks.counter(), at=(-drinks.BAR_MARGIN, COUNTER_TOP)))
    layout.add(Sprite("bar_fruit", drinks.fruit_bowl(), at=(380, COUNTER_TOP + 60), scale=0.85))
    layout.add(Sprite("bar_bottle", drinks.juice_bottle(), at=(1300, COUNTER_TOP + 60)))

    belt = layout.add(Group("cupchooseLayer", at=(0, BELT_TOP), size=BELT_SIZE, moved_by_code=True))
    # The belt waits hidden below the screen until it comes up. Its parts are keyed, not the belt, which the game
    # hides once it has gone: a later timeline shows them again only under the hidden belt.
    band = belt.add(Sprite("beltLayer", belt_band(), at=(0, 0), visible=False))
    cups = belt.add(Group("cupLayer", at=(0, 0), size=BELT_SIZE, visible=False))
    spacing = BELT_SIZE[0] / len(drinks.KINDS)
    for n, kind in enumerate(drinks.KINDS, start=1):
        x = spacing * (n - 0.5)
        cups.add(Sprite(f"shadow_{n:02d}", cup_shadow(), at=(x + 6, CUP_FOOT + 2)))
        cups.add(Sprite(f"cup_{n:02d}", drinks.whole(kind), at=(x, CUP_FOOT), moved_by_code=True))
    layout.add(Group("touchLayer", at=(-300, BELT_TOP - 40), size=(SCREEN[0] + 600, BELT_SIZE[1] + 40)))

    slot = layout.add(Group("cupPosition", at=SLOT_AT))
    mat = slot.add(Sprite("slot_mat", coaster(), at=(0, 0)))
    slot.add(Group("trigger", at=(-110, -250), size=(220, 260)))
    for n, kind in enumerate(drinks.KINDS, start=1):
        slot.add(Sprite(f"shadow_{n:02d}", cup_shadow(), at=(6, 2), visible=False))
        slot.add(SkeletonNode(f"cup_{n}", f"game/skeleton/m041/cup_{n:02d}.json", at=(0, 0), visible=False,
                              auto_play=False))

    juicer = layout.add(Group("juicer_cup", at=JUICER_AWAY, size=JUICER_BOX, centred=True))
    juicer.add(Sprite("shadow_juicer", centred(shadow(oval(0, 0, 120, 20)), 260, 50),
                      at=(JUICER_BOX[0] / 2 + 10, JUICER_BOX[1] - 40)))
    juicer.add(SkeletonNode("cup", "game/skeleton/m041/juicer.json", at=(JUICER_BOX[0] / 2, JUICER_BOX[1] / 2 - 10),
                            auto_play=False))
    layout.add(Group("juicer_cup_pos", at=POUR_AT))
    left, top, width, height = TRIGGER_BOX
    layout.add(Group("juicer_cup_trigger", at=(left, top), size=(width, height)))

    layout.animation("cupIn", 0, 60)
    band.key(1, visible=True)
    cups.key(1, visible=True)
    motion.squash(mat, 20, 40, amount=0.12)
    layout.animation("juicerIn", 70, 160)
    juicer.key(70, at=JUICER_AWAY, ease="back_out")
    juicer.key(160, at=JUICER_REST)
    return layout


def placed():
    """The second sparkle of a cup set down: pink and white stars rising round it (the drink games share it)."""
    return Emitter("particles/change02.plist", star_shape(WHITE), count=18, life=(0.7, 0.2), duration=0.25,
                   speed=(140, 40), angle=(90, 60), size=(26, 8), end_size=(8, 2),
                   colour=((255, 190, 215, 255), (0, 40, 40, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))


def jobs():
    rigs = [juicer_rig()] + slot_cups()
    return screen().jobs() + sum((rig.jobs() for rig in rigs), []) + placed().jobs()
