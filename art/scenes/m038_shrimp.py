"""Peeling a shrimp: a big plump pink-grey shrimp lies on the wooden board, head to the left, its long feelers
sweeping back over it. Its head wiggles up and down until it comes loose and is pulled off to the left; the back's
six shell plates lift and fly off, then the belly's plates with their little legs fall away, and the pale meat is
left with its tail fan."""
import math

from kit.brush import WHITE, at, centred, darker, flat, gleam, lighter, limb, line, mix, oval, solid
from kit.layout import Group, Layout, Sprite
from kit.particles import Emitter
from kit.skeleton import Rig
from props.grounds import ground
from props.particles import dot
from props.vessels import board

# High enough that the shrimp, held 465 above its place before it drops in, is wholly above the screen.
SHRIMP_AT = (681, 280)
BOARD_AT = (681, 340)
BOARD_SIZE = (980, 440)
# The game holds the shrimp this far above its place and drops it in.
DROP = 465

SHELL = "#d99aa8"  # pink-grey
BELLY_SHELL = "#e8b9c2"
MEAT = "#fde8e0"
MEAT_BAND = "#f79a86"  # the coral bands across the back of each segment
MEAT_SHADE = "#f3c6c0"  # the belly, turned away from the light
MEAT_CREASE = "#d9837f"
TAIL = "#f27d6e"
EYE = "#2f2a3a"

# The body runs from the neck to the tail joint in six segments; the head's joint and the tail's lie on its middle line.
NECK_X, TAIL_X = -185, 265
SEGMENTS = 6
EDGES = [NECK_X + (TAIL_X - NECK_X) * i / SEGMENTS for i in range(SEGMENTS + 1)]
PLATE_OVERLAP = 12
# The back's shell stands this far above the meat, so that its going shows along the top.
SHELL_RISE = 12
# The finger's hints: where each one starts and how far it travels.
# Middle x and y from the shrimp's place, width, height.
HEAD_HINT = (-270, 60, 100, 130)
PULL_HINT = (-250, -30, 160, 100)
BACK_HINT = (-120, -60, 300, 60)
BELLY_HINT = (-120, 80, 300, 60)


def _t(x):
    return (x - NECK_X) / (TAIL_X - NECK_X)


def _bend(x):
    """The body's middle line: it curls down towards the tail."""
    return 100 * _t(x) ** 2 - 20


def _thickness(x):
    t = _t(x)
    return 206 - 118 * t + 22 * math.sin(math.pi * t)


def top(x):
    """The arched back."""
    return _bend(x) - _thickness(x) / 2


def bottom(x):
    return _bend(x) + _thickness(x) / 2


def middle(x):
    return _bend(x)


def _curve(f, x0, x1, steps=6):
    return "".join(f"L{x0 + (x1 - x0) * k / steps:.1f} {f(x0 + (x1 - x0) * k / steps):.1f}" for k in range(steps + 1))


def _scallop(x):
    """The little hump of each segment along the back."""
    return -7 * abs(math.sin(math.pi * (x - NECK_X) / (EDGES[1] - EDGES[0])))


def body_outline(inset=0, reach=38):
    """The whole body from its rounded front, `reach` ahead of the neck, to the tail joint, humped along the
    back."""
    nose = NECK_X - reach + inset
    return (f"M{NECK_X} {top(NECK_X) + inset:.1f}"
            + _curve(lambda x: top(x) + _scallop(x) + inset, NECK_X, TAIL_X, 36)
            + f"L{TAIL_X} {bottom(TAIL_X) - inset:.1f}" + _curve(lambda x: bottom(x) - inset, TAIL_X, NECK_X)
            + f"Q{nose} {bottom(NECK_X) - inset:.1f} {nose} {middle(NECK_X):.1f}"
              f"Q{nose} {top(NECK_X) + inset:.1f} {NECK_X} {top(NECK_X) + inset:.1f}Z")


def meat():
    """The peeled meat: plump and pearly, each of its six segments a rounded ring with a coral band across its
    back, deep creases between the rings, a paler belly in shade, and the last bit of shell left as a cuff at the
    tail."""
    outline = body_outline(5, reach=80)
    belly = flat("M" + _curve(lambda x: bottom(x) - 0.3 * _thickness(x), NECK_X - 80, TAIL_X)[1:]
                 + _curve(lambda x: bottom(x) + 10, TAIL_X, NECK_X - 80) + "Z", MEAT_SHADE, 0.9)
    rings = ""
    for i, (x0, x1) in enumerate(zip(EDGES[:-1], EDGES[1:])):
        mid = (x0 + x1) / 2
        lead = 100 if i == 0 else 0
        # The coral band covers the back half of the ring and fades into the flesh in a soft wave.
        band = (f"M{x0 - lead:.1f} {top(x0) - 12:.1f}L{x1 + 4:.1f} {top(x1) - 12:.1f}"
                f"L{x1 + 4:.1f} {top(x1) + 0.5 * _thickness(x1):.1f}"
                f"Q{mid:.1f} {top(mid) + 0.62 * _thickness(mid):.1f} {x0 - lead:.1f} "
                f"{top(x0) + 0.46 * _thickness(x0):.1f}Z")
        rings += flat(band, MEAT_BAND) + flat(
            f"M{x0 - lead:.1f} {top(x0) - 12:.1f}L{x1 + 4:.1f} {top(x1) - 12:.1f}L{x1 + 4:.1f} "
            f"{top(x1) + 0.2 * _thickness(x1):.1f}Q{mid:.1f} {top(mid) + 0.3 * _thickness(mid):.1f} "
            f"{x0 - lead:.1f} {top(x0) + 0.2 * _thickness(x0):.1f}Z", darker(MEAT_BAND, 0.12))
        rings += gleam(f"M{x0 + 10:.1f} {top(x0 + 10) + 14:.1f}Q{mid:.1f} {top(mid) + 4:.1f} {x1 - 16:.1f} "
                       f"{top(x1 - 16) + 14:.1f}", 5)
    # Each crease is a shadowed curve with a lit lip in front of it, so the rings stand out as rounded.
    creases = "".join(
        line(f"M{x + 6:.1f} {top(x) - 4:.1f}Q{x - 20:.1f} {middle(x):.1f} {x + 2:.1f} {bottom(x):.1f}",
             lighter(MEAT, 0.6), 5, 0.9)
        + line(f"M{x:.1f} {top(x) - 4:.1f}Q{x - 26:.1f} {middle(x):.1f} {x - 4:.1f} {bottom(x):.1f}",
               MEAT_CREASE, 6)
        for x in EDGES[1:-1])
    vein = line("M" + _curve(lambda x: top(x) + 16, NECK_X - 10, TAIL_X - 20, 24)[1:], darker(MEAT_BAND, 0.3), 4,
                0.55)
    cuff_x = EDGES[-1]
    cuff = solid(f"M{cuff_x - 34:.1f} {top(cuff_x - 34) - 8:.1f}L{cuff_x + 6:.1f} {top(cuff_x) - 10:.1f}"
                 f"L{cuff_x + 6:.1f} {bottom(cuff_x) + 6:.1f}L{cuff_x - 34:.1f} {bottom(cuff_x - 34) + 4:.1f}"
                 f"Q{cuff_x - 48:.1f} {middle(cuff_x - 34):.1f} {cuff_x - 34:.1f} {top(cuff_x - 34) - 8:.1f}Z",
                 TAIL, gleam(f"M{cuff_x - 24:.1f} {top(cuff_x - 24) + 4:.1f}l16 0", 5), depth=4, edge=4)
    return solid(outline, MEAT, belly + rings + creases + vein + gleam(
        f"M{NECK_X - 20} {top(NECK_X) + 40:.1f}q10 -24 40 -30", 8), depth=8) + cuff


def back_plate(i):
    """The upper half of a shell ring, its rear edge bulging over the ring behind it."""
    x0, x1 = EDGES[i], EDGES[i + 1]
    bulge = PLATE_OVERLAP if i < SEGMENTS - 1 else 0
    front = f"Q{x0 - 40:.1f} {(top(x0) + middle(x0)) / 2 - 20:.1f} {x0 + 4:.1f} {top(x0) - SHELL_RISE:.1f}" if i == 0 else \
        f"L{x0:.1f} {top(x0) - SHELL_RISE:.1f}"
    path = (f"M{x0 - (30 if i == 0 else 0):.1f} {middle(x0) + 4:.1f}" + front + _curve(lambda x: top(x) - SHELL_RISE, x0, x1)
            + f"Q{x1 + 2 * bulge:.1f} {(top(x1) + middle(x1)) / 2:.1f} {x1:.1f} {middle(x1) + 4:.1f}Z")
    colour = SHELL if i % 2 == 0 else darker(SHELL, 0.05)
    band = line(f"M{x1 - 6:.1f} {top(x1) + 6:.1f}Q{x1 + bulge:.1f} {(top(x1) + middle(x1)) / 2:.1f} {x1 - 6:.1f} "
                f"{middle(x1) - 2:.1f}", lighter(colour, 0.35), 6, 0.8)
    shine = gleam(f"M{x0 + 12:.1f} {top(x0 + 12) + 16:.1f}L{x1 - 20:.1f} {top(x1 - 20) + 16:.1f}", 6)
    return solid(path, colour, band + shine, depth=5)


def belly_plate(i):
    """The lower half of a shell ring."""
    x0, x1 = EDGES[i], EDGES[i + 1]
    bulge = PLATE_OVERLAP if i < SEGMENTS - 1 else 0
    path = (f"M{x0 - (30 if i == 0 else 0):.1f} {middle(x0) - 4:.1f}L{x1:.1f} {middle(x1) - 4:.1f}"
            f"Q{x1 + 2 * bulge:.1f} {(bottom(x1) + middle(x1)) / 2:.1f} {x1:.1f} {bottom(x1) + 3:.1f}"
            + _curve(lambda x: bottom(x) + 3, x1, x0)
            + (f"Q{x0 - 40:.1f} {(bottom(x0) + middle(x0)) / 2 + 20:.1f} {x0 - 30:.1f} {middle(x0) - 4:.1f}"
               if i == 0 else "") + "Z")
    colour = BELLY_SHELL if i % 2 == 0 else darker(BELLY_SHELL, 0.05)
    band = line(f"M{x1 - 6:.1f} {middle(x1) + 2:.1f}Q{x1 + bulge:.1f} {(bottom(x1) + middle(x1)) / 2:.1f} "
                f"{x1 - 6:.1f} {bottom(x1) - 6:.1f}", lighter(colour, 0.4), 6, 0.8)
    return solid(path, colour, band, depth=4)


def legs(i):
    """A pair of little swimming legs under a belly plate."""
    x = (EDGES[i] + EDGES[i + 1]) / 2
    y = bottom(x)
    length = 62 - 5 * i
    return (limb(f"M{x + 6:.1f} {y - 4:.1f}q-4 {length * .6:.1f} -16 {length:.1f}", darker(BELLY_SHELL, 0.08), 7)
            + limb(f"M{x - 8:.1f} {y - 4:.1f}q-6 {length * .5:.1f} -20 {length * .85:.1f}", BELLY_SHELL, 7))


def head():
    """The head shell: a rounded helmet ending in a jagged spike to the front."""
    path = (f"M{NECK_X + 8} {top(NECK_X) - 4:.1f}Q-250 -122 -322 -70L-430 -84L-402 -66L-424 -58L-346 -40"
            f"Q-372 20 -318 62Q-258 100 {NECK_X + 8} {bottom(NECK_X) + 4:.1f}"
            f"Q{NECK_X + 24} {middle(NECK_X):.1f} {NECK_X + 8} {top(NECK_X) - 4:.1f}Z")
    ridges = (line("M-236 -96q-26 60 -8 150", lighter(SHELL, 0.35), 6, 0.8)
              + line("M-300 -50q30 10 60 0", darker(SHELL, 0.2), 4, 0.7))
    shine = gleam("M-300 -72q40 -26 90 -30", 7)
    return solid(path, SHELL, ridges + shine, depth=6)


def eye():
    """A big round eye on a short stalk, with two gleams."""
    return (limb("M-292 -46l-16 -18", SHELL, 12)
            + solid(oval(-314, -70, 19), EYE, flat(oval(-320, -77, 6), WHITE) + flat(oval(-308, -63, 3), WHITE),
                    depth=2, edge=3))


def feelers():
    """Two long feelers that rise from the head and curl back, and two short ones to the front. They wave with the
    head, twice as far as it turns, so they stay short enough to keep on the screen."""
    colour = darker(TAIL, 0.2)
    return (limb("M-340 -52Q-430 -160 -340 -222Q-290 -250 -226 -214", colour, 5)
            + limb("M-346 -46Q-452 -130 -400 -196Q-372 -226 -318 -222", mix(colour, SHELL, 0.4), 4)
            + line("M-380 -50q-60 -6 -92 20", colour, 5) + line("M-378 -42q-50 10 -70 40", colour, 5))


def head_legs():
    """The thin walking legs under the head."""
    colour = darker(BELLY_SHELL, 0.1)
    return "".join(limb(f"M{x} {y}q{-10 - k * 4} 40 {-26 - k * 6} {70 + k * 6}", colour, 6)
                   for k, (x, y) in enumerate(((-300, 50), (-270, 66), (-240, 76), (-210, 82))))


def tail():
    """The tail fan: a middle lobe and two pairs of side lobes, coral with darker tips."""
    x, y = TAIL_X - 6, middle(TAIL_X)
    fan = ""
    # The fan follows the curl of the body.
    slope = math.degrees(math.atan2(middle(TAIL_X) - middle(TAIL_X - 20), 20))
    for turn, length, width in ((-30, 112, 30), (26, 104, 30), (-12, 124, 28), (10, 120, 28), (0, 118, 22)):
        lobe = f"M0 {-width * .4:.1f}Q{length * .6:.1f} {-width:.1f} {length} {-width * .2:.1f}Q{length * .7:.1f} " \
               f"{width:.1f} 0 {width * .4:.1f}Z"
        tip = flat(f"M{length * .72:.1f} {-width:.1f}L{length + 4} {-width:.1f}L{length + 4} {width:.1f}"
                   f"L{length * .72:.1f} {width:.1f}Z", darker(TAIL, 0.25))
        fan += at(x, y, solid(lobe, TAIL if turn else lighter(TAIL, 0.1), tip + gleam(f"M8 -2h{length * .5:.0f}", 4),
                              depth=3), turn=turn + slope / 2)
    return fan


def _part(svg, bone_at):
    """A drawing in the shrimp's space shown on a bone that lies at `bone_at` of that space."""
    return centred(at(-bone_at[0], -bone_at[1], svg), 1300, 900)


def shrimp_rig():
    """The shrimp lying on its side. Three bone groups bend with the finger and rest at 0 degrees: "tou" (the head,
    at the neck) with "tou1" to "tou3" (feelers, eye, legs), "bei" (the back shell, hinged at the tail) with its
    six plates "bei1" to "bei6", and "duzi" (the belly shell, hinged at the tail) with "duzi1" to "duzi6", each
    plate hinged at its rear edge on the middle line. "ani3" pulls the head off, "ani42" throws the back plates off,
    "ani52" drops the belly plates with their legs."""
    rig = Rig("k03_meat/shrimp")
    tail_joint = (TAIL_X, middle(TAIL_X))
    rig.bone("body")
    rig.bone("weiba", parent="body", at=tail_joint)
    neck = (NECK_X, middle(NECK_X))
    rig.bone("tou", parent="body", at=neck)
    head_parts = {"tou1": (-340, -48), "tou2": (-296, -44), "tou3": (-260, 60)}
    for name, place in head_parts.items():
        rig.bone(name, parent="tou", at=(place[0] - neck[0], place[1] - neck[1]))
    for group in ("bei", "duzi"):
        rig.bone(group, parent="body", at=tail_joint)
        for i in range(SEGMENTS):
            hinge = (EDGES[i + 1], middle(EDGES[i + 1]))
            rig.bone(f"{group}{i + 1}", parent=group, at=(hinge[0] - tail_joint[0], hinge[1] - tail_joint[1]))

    rig.slot("feelers", bone="tou1", drawing=_part(feelers(), head_parts["tou1"]))
    rig.slot("headLegs", bone="tou3", drawing=_part(head_legs(), head_parts["tou3"]))
    for i in range(SEGMENTS):
        hinge = (EDGES[i + 1], middle(EDGES[i + 1]))
        rig.slot(f"legs{i + 1}", bone=f"duzi{i + 1}", drawing=_part(legs(i), hinge))
    rig.slot("tail", bone="weiba", drawing=_part(tail(), tail_joint))
    rig.slot("meat", bone="body", drawing=_part(meat(), (0, 0)))
    for i in reversed(range(SEGMENTS)):
        hinge = (EDGES[i + 1], middle(EDGES[i + 1]))
        rig.slot(f"belly{i + 1}", bone=f"duzi{i + 1}", drawing=_part(belly_plate(i), hinge))
    for i in reversed(range(SEGMENTS)):
        hinge = (EDGES[i + 1], middle(EDGES[i + 1]))
        rig.slot(f"back{i + 1}", bone=f"bei{i + 1}", drawing=_part(back_plate(i), hinge))
    rig.slot("head", bone="tou", drawing=_part(head(), neck))
    rig.slot("eye", bone="tou2", drawing=_part(eye(), head_parts["tou2"]))

    shown, gone = (255, 255, 255, 255), (255, 255, 255, 0)
    off = rig.animation("ani3")
    off.on("tou").key(0, at=(0, 0), ease="quad_out").key(0.25, at=(-150, 10), ease="quad_in").key(0.6, at=(-260, 90))
    for slot in ("head", "eye", "feelers", "headLegs"):
        off.tint(slot, [(0, shown), (0.35, shown), (0.6, gone)])
    peel = rig.animation("ani42")
    for i in range(SEGMENTS):
        start = 0.05 * (SEGMENTS - 1 - i)
        peel.on(f"bei{i + 1}").key(start, at=(0, 0), ease="quad_out").key(start + 0.45, at=(60, -110))
        peel.tint(f"back{i + 1}", [(start, shown), (start + 0.25, shown), (start + 0.45, gone)])
    drop = rig.animation("ani52")
    for i in range(SEGMENTS):
        start = 0.05 * (SEGMENTS - 1 - i)
        drop.on(f"duzi{i + 1}").key(start, at=(0, 0), ease="quad_in").key(start + 0.45, at=(40, 120))
        for slot in (f"belly{i + 1}", f"legs{i + 1}"):
            drop.tint(slot, [(start, shown), (start + 0.25, shown), (start + 0.45, gone)])
    return rig


def bubbles():
    """The little bubbles where the wiggling head reaches the top or the bottom of its swing."""
    return Emitter("particles/bubblethrimp.plist", dot("#e1f5ff"), count=10, life=(0.5, 0.15), duration=0.1,
                   speed=(110, 40), angle=(90, 70), gravity=(0, 60), size=(24, 10), end_size=(8, 4),
                   colour=((235, 250, 255, 230), (0, 0, 0, 0)), end_colour=((210, 235, 255, 0), (0, 0, 0, 0)))


def _hint_area(name, hint):
    x, y, width, height = hint
    return Group(name, at=(SHRIMP_AT[0] + x, SHRIMP_AT[1] + y), size=(width, height), centred=True)


def screen():
    layout = Layout("m038")
    layout.add(Sprite("ground", ground("soup"), at=(681.5, 384), crop=False))
    layout.add(Sprite("board", board(*BOARD_SIZE), at=BOARD_AT))
    layout.add(Group("pos_shrimp", at=SHRIMP_AT))
    x, y = SHRIMP_AT
    # The three drag areas lie over the head, the back and the belly.
    layout.add(Group("touchLayerLeft", at=(x - 420, y - 150), size=(420 + NECK_X + 10, 290), callback="onHead"))
    layout.add(Group("touchLayerUp", at=(x + NECK_X + 10, y - 130), size=(TAIL_X - NECK_X - 10, 130),
                     callback="onBack"))
    layout.add(Group("touchLayerDown", at=(x + NECK_X + 10, y), size=(TAIL_X - NECK_X - 10, 130),
                     callback="onBelly"))
    for name, hint in (("tipArea", HEAD_HINT), ("tipAreaLeft", PULL_HINT), ("tipAreaUp", BACK_HINT),
                       ("tipAreaDown", BELLY_HINT)):
        layout.add(_hint_area(name, hint))
    for name, place in (("leftPosUp", (x - 300, y - 120)), ("leftPosDown", (x - 300, y + 110)),
                        ("leftPos", (x + NECK_X - 20, y)), ("upPos", (x, y - 110)), ("downPos", (x, y + 80))):
        layout.add(Group(name, at=place))
    return layout


def jobs():
    return screen().jobs() + shrimp_rig().jobs() + bubbles().jobs()
