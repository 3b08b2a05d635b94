"""The island: a beach restaurant at the left end, the chef's counter and a long picnic table in the middle, a pier on
the right where a little sailing boat brings two guests; sun or moon in the sky, lamps that light up at night.
The layers "island_00" to "island_04" lie back to front; the guests sit between "island_02" and the table, and their
front copies (hands and cups) in "handLayer" over it."""
from kit import motion
from kit.brush import CARROT, CREAM, INK, LEAF, PINK, SEA, TOMATO, WHITE, WOOD, YOLK, at, box, centred, darker, flat, gleam, \
    lighter, line, oval, puff, shadow, solid, star
from kit.layout import Group, Layout, ParticleNode, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.skeleton import Rig
from props.particles import sparkle, star_shape
from props.tools import hint_finger, rimmed_disc
from scenes import p000_scenery as scenery
from scenes.p101_book import badge
from scenes.p000_scenery import FAR_SCALE, HORIZON, LEFT, RIGHT

MIDDLE = 681.5
# Seats by guest kind (10 sits at 8), spread so that guests who often come together never sit side by side.
SEAT_ORDER = (1, 3, 6, 4, 2, 7, 8, 5)
SEAT_X0, SEAT_STEP, SEAT_Y = 610, 82, 660
SEATS = {kind: SEAT_X0 + SEAT_STEP * i for i, kind in enumerate(SEAT_ORDER)}
# Brought to the middle of the screen while serving: halfway between the chef behind the counter and the wish over
# the rightmost seat, so that a 4:3 screen shows both whole.
TABLES_MIDDLE = 850
# The cloche's rim lies 82 px under its skeleton's root and the table's top is 36 px deep: its rim rests at 30 px
# into the top, and the dish, drawn round its middle, sits there under it.
CLOCHE_Y = scenery.TABLE_TOP + 30 - 82
DISH_Y = scenery.TABLE_TOP - 6
WISH_X, WISH_Y = 90, 372
DOCK = (1900, 436)
BOAT_AWAY = (2700, 430)
BOAT_START = (2560, 440)

# Timeline ranges, in frames at 60 a second. Each keys only its own nodes, so several can run at once.
HINT_SLIDE = (0, 40)
# The slide hint stands in the top row at the left edge, in the sky over the restaurant house's roof and over the
# chef's hat, on the widest screen and on a 4:3 one alike: right of the menu button and clear of the home button
# that the open menu puts beside it, its arrow's tip included.
HINT_X, HINT_Y = 330, 64
SUN_OFF = (60, 180)
MOON_OFF = (200, 320)
BOAT_IN = (340, 700)
BOAT_OUT = (720, 1020)
# The sun and the moon stand over the sea left of the pier. Where the island rests (its right end, which the opening
# scroll and the boat show, and the tables) they are either clear of the menu buttons at the top left and of the
# piggy bank at the top right or wholly off the screen, on the widest screen and on a 4:3 one alike: never half
# behind a button or the bank's frame.
SUN_UP, SUN_DOWN = (1660, 120), (1660, 520)
MOON_UP, MOON_DOWN = (1700, 130), (1700, 540)


# ---- rigs ----

def boat_picture():
    """The little sailing boat: a red and white hull, a yellow sail and a striped one, a pennant."""
    hull = solid("M-170 -46H170Q150 10 110 20H-120Q-160 10 -170 -46Z", TOMATO,
                 flat("M-166 -30H166l-4 12H-162Z", WHITE) + gleam("M-140 -36h120", 5), depth=6)
    mast = line("M0 -46V-290", darker(WOOD, 0.3), 12) + line("M0 -46V-290", WOOD, 6)
    sail = solid("M10 -280Q120 -170 130 -60H10Z", WHITE, flat("M14 -150H122l3 24H14Z", TOMATO), depth=5)
    jib = solid("M-10 -250Q-90 -150 -110 -60H-10Z", YOLK, gleam("M-30 -200q-20 40 -30 90", 5), depth=5)
    flag = solid("M0 -290l46 14l-46 14Z", SEA, depth=1, edge=3)
    return centred(mast + sail + jib + flag + hull, 380, 340, anchor=(0.5, 300 / 340))


def boat_front_picture():
    """The boat's gunwale, drawn over the guests' feet so that they stand in the boat."""
    rim = solid("M-176 -56H176Q172 -38 166 -30H-166Q-172 -38 -176 -56Z", darker(TOMATO, 0.08),
                "".join(flat(oval(x, -43, 7), "#b9ecff") for x in (-110, -40, 30, 100)), depth=3)
    return centred(rim, 380, 80, anchor=(0.5, 0.9))


def boat_lamp():
    return centred(solid(box(-10, -16, 20, 28, 6), "#ffe9a8", depth=1, edge=3) + line("M0 -16v-8", INK, 3), 40, 50)


def glow(radius):
    return centred(flat(oval(0, 0, radius), "#ffd96a", 0.0001)
                   + f'<circle r="{radius}" fill="#ffd96a" opacity="0.55"/>', 2 * radius + 4, 2 * radius + 4)


def _lights(rig, slot):
    """The light's three moves on the glow's tint: off by day, coming on at dusk, flickering softly through the night."""
    rig.animation("aniGuang1").tint(slot, [(0, (255, 255, 255, 255)), (1.0, (255, 255, 255, 0))])
    rig.animation("aniGuang2").tint(slot, [(0, (255, 255, 255, 0)), (1.0, (255, 255, 255, 255))])
    rig.animation("aniGuang0").tint(slot, [(0, (255, 255, 255, 255)), (0.8, (255, 240, 220, 190)),
                                           (1.6, (255, 255, 255, 255))])


def _boat_motion(rig, bone):
    """The boat's rocking: slow at the pier, brisk under sail. Both boat halves move alike."""
    idle = rig.animation("aniIdle")
    idle.rotate(bone, [(0, -1.5, "sine_in_out"), (1.5, 1.5, "sine_in_out"), (3.0, -1.5)])
    idle.move(bone, [(0, (0, 0), "sine_in_out"), (1.5, (0, 4), "sine_in_out"), (3.0, (0, 0))])
    go = rig.animation("aniGo")
    go.rotate(bone, [(0, -4, "sine_in_out"), (0.6, 3, "sine_in_out"), (1.2, -4)])
    go.move(bone, [(0, (0, 0), "sine_in_out"), (0.3, (0, 6), "sine_in_out"), (0.6, (0, 0), "sine_in_out"),
                   (0.9, (0, 6), "sine_in_out"), (1.2, (0, 0))])


def boat_rig():
    rig = Rig("p000/boat")
    rig.bone("body")
    rig.bone("guadian1", parent="body", at=(-70, -50))
    rig.bone("guadian2", parent="body", at=(60, -50))
    rig.bone("lamp", parent="body", at=(0, -200))
    rig.slot("boat", bone="body", drawing=boat_picture())
    rig.slot("lamp", bone="lamp", drawing=boat_lamp())
    rig.slot("glow", bone="lamp", drawing=glow(40), colour=(255, 255, 255, 0))
    _boat_motion(rig, "body")
    _lights(rig, "glow")
    return rig


def boat_front_rig():
    rig = Rig("p000/boat_f")
    rig.bone("body")
    rig.bone("lamp", parent="body", at=(160, -66))
    rig.slot("rim", bone="body", drawing=boat_front_picture())
    rig.slot("lamp", bone="lamp", drawing=boat_lamp())
    rig.slot("glow", bone="lamp", drawing=glow(34), colour=(255, 255, 255, 0))
    _boat_motion(rig, "body")
    _lights(rig, "glow")
    return rig


def lamp_rig(name, post, glow_at, radius):
    rig = Rig(f"p000/{name}")
    rig.bone("post")
    rig.bone("light", parent="post", at=glow_at)
    rig.slot("post", bone="post", drawing=post)
    rig.slot("glow", bone="light", drawing=scenery.lamp_glow(radius), colour=(255, 255, 255, 0), additive=True)
    idle = rig.animation("aniIdle")
    idle.scale("light", [(0, (1, 1), "sine_in_out"), (1.2, (1.08, 1.08), "sine_in_out"), (2.4, (1, 1))])
    _lights(rig, "glow")
    return rig


def window_light():
    """The restaurant's warm windows at night: the round window and the door's glass."""
    return centred(f'<circle r="78" fill="#ffd27a" opacity="0.85"/>', 170, 170)


def house_light_rig():
    rig = Rig("p000/house_light")
    rig.bone("light", at=(0, 0))
    rig.slot("glow", bone="light", drawing=window_light(), colour=(255, 255, 255, 0))
    idle = rig.animation("aniIdle")
    idle.scale("light", [(0, (1, 1), "sine_in_out"), (2, (1.02, 1.02), "sine_in_out"), (4, (1, 1))])
    _lights(rig, "glow")
    return rig


def sun_rig():
    rig = Rig("p000/sun")
    rig.bone("rays")
    rig.bone("face")
    rig.slot("rays", bone="rays", drawing=scenery.sun_rays())
    rig.slot("face", bone="face", drawing=scenery.sun_face())
    idle = rig.animation("aniIdle")
    idle.rotate("rays", [(0, 0), (6, 30)])
    idle.scale("face", [(0, (1, 1), "sine_in_out"), (1.5, (1.05, 0.96), "sine_in_out"), (3, (1, 1)),
                        (4.5, (1.05, 0.96), "sine_in_out"), (6, (1, 1))])
    return rig


GRADE_BADGES = {"c": (1, False), "b": (2, False), "a": (3, False), "s": (3, True)}


def flag_rig():
    rig = Rig("p000/flag")
    rig.bone("badge")
    rig.slot("badge", bone="badge", drawing=badge(1))
    for grade, (stars, crown) in GRADE_BADGES.items():
        rig.skin(grade, {"badge": badge(stars, crown)})
    motion.pop(rig.animation("aniApp").on("badge"), 0, 0.5, fade=False)
    motion.sway(rig.animation("aniIdle").on("badge"), 0, 2.0, angle=5)
    return rig


def finger_rig():
    """The hint hand over the boat: it taps."""
    rig = Rig("p000/hintfinger")
    rig.bone("hand")
    rig.slot("hand", bone="hand", drawing=hint_finger())
    rig.animation("aniIdle").move("hand", [(0, (30, 30)), (0.2, (30, 30))])
    click = rig.animation("aniClick")
    click.move("hand", [(0, (30, 30), "sine_in_out"), (0.3, (0, 0), "quad_in"), (0.45, (0, 0), "sine_in_out"),
                        (0.8, (30, 30))])
    click.scale("hand", [(0, (1, 1)), (0.3, (1, 1), "quad_out"), (0.37, (0.9, 0.9), "sine_in_out"), (0.45, (1, 1)),
                         (0.8, (1, 1))])
    return rig


def tuft(kind):
    """Foreground plants along the bottom edge: beach grass, a flowering bush, a shell with a pebble."""
    if kind == 0:
        blades = "".join(solid(f"M{x} 0Q{x - 8} {-h * 0.5} {x + bend} {-h}Q{x + 14} {-h * 0.45} {x + 16} 0Z",
                               LEAF if bend % 2 == 0 else "#7ccf5a", depth=2, edge=3)
                         for x, bend, h in ((-44, -24, 90), (-20, -5, 120), (4, 14, 104), (26, 31, 76)))
        return centred(blades, 150, 140, anchor=(0.5, 0.95))
    if kind == 1:
        bush = solid(puff(80, 44, 8), "#4faa5a", flat(oval(-30, -10, 9), PINK) + flat(oval(20, -20, 9), YOLK)
                     + flat(oval(40, 6, 9), PINK) + flat(oval(-4, 10, 9), WHITE), depth=5)
        return centred(at(0, -30, bush), 190, 110, anchor=(0.5, 0.95))
    return centred(solid(oval(-20, -14, 30, 18), "#ffc2b0", line("M-40 -14q20 -14 40 0", "#ff9e8c", 3), depth=3)
                   + solid(oval(30, -12, 20, 12), "#c8b6a6", depth=2), 120, 50, anchor=(0.5, 0.9))


def front_rig():
    """The plants that pass in front, faster than the beach."""
    rig = Rig("p000/front")
    for i, x in enumerate(range(-1500, 2900, 260)):
        bone = rig.bone(f"t{i}", at=(x, 0))
        rig.slot(f"t{i}", bone=bone, drawing=tuft(i % 3))
    idle = rig.animation("aniIdle")
    for i in range(0, len(range(-1500, 2900, 260)), 3):
        idle.rotate(f"t{i}", [(0, -3, "sine_in_out"), (1.5, 3, "sine_in_out"), (3, -3)])
    return rig


def coin_face():
    return centred(solid(oval(0, 0, 30), YOLK, solid(star(14, 6), lighter(YOLK, 0.3), depth=1, edge=2)
                         + gleam("M-18 -10q6 -12 18 -14", 5), depth=4), 72, 72)


def coin_rig():
    rig = Rig("p104/coin")
    rig.bone("coin")
    rig.slot("coin", bone="coin", drawing=coin_face())
    rig.animation("aniIdle").scale("coin", [(0, (1, 1), "sine_in"), (0.25, (0.15, 1), "sine_out"), (0.5, (1, 1))])
    return rig


def coin_pile(size):
    """Coins on the table: a few, a stack, two stacks, a heap with a sparkle."""
    coin = solid(oval(0, 0, 26, 10), YOLK, flat(oval(0, -2, 16, 5), lighter(YOLK, 0.3)), depth=3, edge=3)
    stacks = {1: [(0, 0, 2), (34, 6, 1)], 2: [(-20, 0, 3), (24, 4, 2)], 3: [(-40, 0, 4), (0, 6, 3), (40, 2, 2)],
              4: [(-54, 4, 4), (-14, 0, 5), (26, 6, 4), (62, 2, 3), (0, 14, 1)]}[size]
    svg = shadow(oval(0, 14, 40 + 22 * size, 14))
    for x, y, count in stacks:
        svg += "".join(at(x, y - 9 * n, coin) for n in range(count))
    return centred(svg, 260, 140, anchor=(0.5, 0.75))


def slide_hint():
    """In the top row beside the menu buttons: a round button with the chef's hat, white-rimmed like them, and an
    arrow pointing left to the kitchen."""
    hat = solid(puff(30, 20, 5), WHITE, gleam("M-18 -10q6 -8 16 -8", 4), depth=2, edge=3) + solid(
        box(-20, 10, 40, 16, 5), WHITE, depth=2, edge=3)
    badge = rimmed_disc("#7cc6f2", at(0, -4, hat, scale=0.85), radius=52)
    arrow = "M-100 0l40 -36v22h60v28h-60v22Z"
    return centred(at(2, 6, shadow(arrow)) + solid(arrow, CARROT, gleam("M-80 -6l14 -14M-52 -8h24", 4), depth=3)
                   + at(24, 0, badge), 260, 130, anchor=(130 / 260, 0.5))


# ---- particles ----

def particle_jobs():
    return (Emitter("particles/star.plist", star_shape(YOLK), count=26, life=(0.8, 0.2), duration=0.25,
                    speed=(220, 60), angle=(90, 180), gravity=(0, -200), size=(36, 10), end_size=10,
                    colour=((255, 255, 255, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))).jobs()
            + Emitter("particles/flower.plist", sparkle(PINK), count=30, life=(1.2, 0.3), duration=0.3,
                      speed=(260, 80), angle=(90, 70), gravity=(0, -320), size=(40, 12), end_size=16,
                      spin=(0, 180), colour=((255, 255, 255, 255), (0, 60, 60, 0)),
                      end_colour=((255, 255, 255, 0), (0, 0, 0, 0))).jobs()
            + Emitter("particles/coin_shine.plist", sparkle(WHITE), count=10, life=(0.9, 0.3), speed=(30, 10),
                      area=(90, 30), size=(26, 8), end_size=4,
                      colour=((255, 250, 200, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0))).jobs())


# ---- the layout ----

def _pair(group, name, draw, place, **kw):
    """The day and the night picture of one piece of scenery; the game fades one into the other."""
    for when in ("day", "night"):
        group.add(Sprite(f"{name}_{when}", draw(when == "night"), at=place, visible=when == "day", **kw))


def screen():
    m = Layout("p000_island")
    sky = m.add(Group("island_00"))
    _pair(sky, "sky", scenery.sky, (MIDDLE, 400), scale=FAR_SCALE, crop=False)

    heavens = m.add(Group("sunLayer"))
    sun = heavens.add(SkeletonNode("sun", "game/skeleton/p000/sun.json", at=SUN_UP, animation="aniIdle",
                                    ranged=True))
    moon = heavens.add(Sprite("moon", scenery.moon(), at=MOON_DOWN, alpha=0, ranged=True))

    far = m.add(Group("island_01"))
    _pair(far, "sea", scenery.sea, (MIDDLE, HORIZON - 20), scale=FAR_SCALE, crop=False)
    far.add(SkeletonNode("lighthouse", "game/skeleton/p000/lighthouse.json", at=(-560, HORIZON + 8),
                         animation="aniIdle"))

    boat_layer = m.add(Group("boatLayer", at=DOCK, ranged=True))
    boat_layer.add(SkeletonNode("boat", "game/skeleton/p000/boat.json", animation="aniIdle"))
    boat_layer.add(SkeletonNode("boat_f", "game/skeleton/p000/boat_f.json", animation="aniIdle"))

    beach = m.add(Group("island_02"))
    _pair(beach, "beach_l", lambda n: scenery.beach(0, n), (LEFT + 700, 268), crop=False)
    _pair(beach, "beach_r", lambda n: scenery.beach(1, n), (LEFT + 2100, 268), crop=False)
    _pair(beach, "house", scenery.house, (scenery.HOUSE_X, 560))
    beach.add(SkeletonNode("house_light", "game/skeleton/p000/house_light.json",
                           at=(scenery.HOUSE_X - 110, 560 - 160), animation="aniIdle"))
    for i, (x, y) in enumerate(((240, 560), (1480, 540), (-60, 600))):
        beach.add(SkeletonNode(f"lamp_{i + 1}", "game/skeleton/p000/lamp.json", at=(x, y), animation="aniIdle"))

    seats = m.add(Group("guestPos", visible=False))
    for kind, x in SEATS.items():
        seats.add(Group(f"npc_0{kind}", at=(x, SEAT_Y)))
    ways = m.add(Group("guestWay"))
    for n, (off, mid) in enumerate((((1800, 468), (1480, 566)), ((1860, 472), (1570, 600))), start=1):
        way = ways.add(Group(f"Way0{n}"))
        way.add(Group("001", at=off, scale=0.42))
        way.add(Group("002", at=mid, scale=0.62))

    chef_way = m.add(Group("mcWay", visible=False))
    chef_way.add(Group("mcWay_01", at=(110, 640), scale=0.55))
    chef_way.add(Group("mcWay_02", at=(scenery.COUNTER_X - 10, 640), scale=0.55))

    front_table = m.add(Group("island_03"))
    _pair(front_table, "counter", scenery.counter, (scenery.COUNTER_X, scenery.COUNTER_Y))
    _pair(front_table, "table", scenery.table, ((scenery.TABLE_LEFT + scenery.TABLE_RIGHT) / 2, scenery.TABLE_TOP))
    # Below a plain group: every skeleton right under an "island_0" layer is a lamp.
    # A served dish and its cloche stand on the cloth's top, the cloche's rim a little behind its front edge.
    served = front_table.add(Group("servedLayer"))
    for n, kind in ((1, 1), (2, 5)):
        served.add(Sprite(f"food_0{n}", centred(flat(oval(0, 0, 4), WHITE, 0.01), 20, 20),
                               at=(SEATS[kind], DISH_Y), visible=False, moved_by_code=True))
        served.add(SkeletonNode(f"cap_0{n}", "game/skeleton/p101_book/cap.json", at=(SEATS[kind], CLOCHE_Y),
                                     animation="aniIdle", visible=False, moved_by_code=True))

    m.add(Group("handLayer"))

    top = m.add(Group("tableTop"))
    for n, kind in ((1, 1), (2, 5)):
        top.add(SkeletonNode(f"flag_{n}", "game/skeleton/p000/flag.json", at=(SEATS[kind] + 64, scenery.TABLE_TOP - 10),
                             animation="aniIdle", visible=False, moved_by_code=True))
        top.add(Group(f"effect_0{n}", at=(SEATS[kind], 470), moved_by_code=True))
    # A wish floats just over its guest's head, as low as the tallest hat allows: higher up, the rightmost seat's
    # wish would lie under the piggy bank in the corner of a 4:3 screen, where a tap cannot reach it.
    # The mermaid and her friend share the marker 4 of their own guest's layer: the first guest's is over the
    # mermaid's seat, the second one's over the fish's, as a boat that brings the mermaid first seats them.
    for n in (1, 2):
        marks = top.add(Group(f"thinkpos_0{n}"))
        for kind in range(1, 8):
            seat = SEATS[8] if kind == 4 and n == 2 else SEATS[kind]
            marks.add(Group(f"think_0{kind}", at=(seat + WISH_X, WISH_Y if kind != 4 else WISH_Y + 42)))
    coins = top.add(Group("coinsLayer"))
    for size in (1, 2, 3, 4):
        coins.add(Sprite(f"coins0{size}", coin_pile(size), at=(TABLES_MIDDLE, scenery.TABLE_TOP + 50), visible=False))
    coins.add(ParticleNode("eff_coin", "particles/coin_shine.plist", at=(TABLES_MIDDLE, scenery.TABLE_TOP + 30),
                           visible=False))
    for name, x in (("screenPoint_01", -700), ("screenPoint_02", RIGHT - 1), ("screenPoint_M", TABLES_MIDDLE)):
        top.add(Group(name, at=(x, 384)))
    top.add(Group("boatpos02", at=BOAT_START))
    top.add(SkeletonNode("hintfinger", "game/skeleton/p000/hintfinger.json", at=(DOCK[0] + 20, DOCK[1] - 130),
                         animation="aniIdle", loop=False))

    front = m.add(Group("frontLayer"))
    front.add(Group("fway_01", at=(0, 768)))
    front.add(Group("fway_02", at=(MIDDLE, 768)))
    front.add(Group("screenway_01", at=(0, 384)))
    front.add(Group("screenway_02", at=(1363, 384)))
    front.add(SkeletonNode("front", "game/skeleton/p000/front.json", at=(0, 768), animation="aniIdle",
                           moved_by_code=True))

    # The hint leaves the left edge only once this layer's end, less 180, scrolls past it: wide enough that it never
    # does, even at the island's right end on a 4:3 screen, where it would slide under the menu button.
    m.add(Group("hintslideLayer", at=(LEFT, 0), size=(2100, 768)))
    panel = m.add(Group("Panel_arrow", at=(0, 0), moved_by_code=True))
    glow_ring = panel.add(Sprite("hint_glow", centred(f'<circle r="70" fill="{WHITE}" opacity="0.35"/>', 150, 150),
                                 at=(HINT_X, HINT_Y), scale=0.75))
    panel.add(Sprite("hint_slide", slide_hint(), at=(HINT_X, HINT_Y), scale=0.75, moved_by_code=True))

    # The timelines: the slide hint's glow, sunset, sunrise, the boat coming in and sailing off.
    m.animation("hintSlide", *HINT_SLIDE)
    motion.pop(glow_ring, HINT_SLIDE[0], HINT_SLIDE[1] - HINT_SLIDE[0])
    m.animation("SunOff", *SUN_OFF)
    m.animation("MoonOff", *MOON_OFF)
    for (start, end), (sun_from, sun_to), (moon_from, moon_to) in (
            (SUN_OFF, (SUN_UP, SUN_DOWN), (MOON_DOWN, MOON_UP)),
            (MOON_OFF, (SUN_DOWN, SUN_UP), (MOON_UP, MOON_DOWN))):
        sun.key(start, at=sun_from, alpha=255 if sun_from == SUN_UP else 0, ease="sine_in_out")
        sun.key(end, at=sun_to, alpha=255 if sun_to == SUN_UP else 0)
        moon.key(start, at=moon_from, alpha=255 if moon_from == MOON_UP else 0, ease="sine_in_out")
        moon.key(end, at=moon_to, alpha=255 if moon_to == MOON_UP else 0)
    m.animation("boatIn", *BOAT_IN)
    boat_layer.key(BOAT_IN[0], at=BOAT_START, ease="quad_out").key(BOAT_IN[1], at=DOCK)
    m.animation("boatOut", *BOAT_OUT)
    boat_layer.key(BOAT_OUT[0], at=DOCK, ease="quad_in").key(BOAT_OUT[1], at=BOAT_AWAY)
    return m


def book_button():
    """The recipe book button at the top right: a red book with a bookmark and a spoon on its cover."""
    cover = solid(box(-70, -84, 140, 168, 18), TOMATO, flat(box(-56, -70, 112, 140, 12), lighter(TOMATO, 0.12))
                  + solid(oval(0, -4, 34), CREAM, line("M0 -24v40", WOOD, 8) + solid(oval(0, -26, 12, 16), WOOD,
                                                                                        depth=1, edge=2), depth=2),
                  depth=6)
    pages = solid(box(-64, 70, 132, 18, 6), WHITE, depth=2)
    mark = solid("M36 80v40l12 -10l12 10v-40Z", YOLK, depth=1, edge=3)
    return centred(pages + cover + mark, 190, 230)


def book_rig():
    rig = Rig("p000/KPBook")
    rig.bone("book")
    rig.slot("book", bone="book", drawing=book_button())
    motion.pop(rig.animation("aniIn").on("book"), 0, 0.5, fade=False)
    motion.bob(rig.animation("aniIdle").on("book"), 0, 2.0, height=5)
    back = rig.animation("aniBack")
    back.scale("book", [(0, (1, 1), "quad_in"), (0.15, (1.1, 1.1), "quad_in"), (0.4, (0, 0))])
    return rig


def book_layout():
    m = Layout("book", size=(240, 260))
    m.add(SkeletonNode("KPBook", "game/skeleton/p000/KPBook.json", at=(120, 140), animation="aniIdle"))
    return m


def jobs():
    rigs = [boat_rig(), boat_front_rig(), sun_rig(), flag_rig(), finger_rig(), front_rig(), coin_rig(),
            house_light_rig(), book_rig(),
            lamp_rig("lamp", scenery.lamp_post(), (0, -178), 70),
            lamp_rig("lighthouse", scenery.lighthouse(), (0, -106), 46)]
    return (screen().jobs() + book_layout().jobs() + particle_jobs()
            + [job for rig in rigs for job in rig.jobs()])
