"""The one rig and the one set of motions that every guest of the island shares.

A guest stands with its feet on the rig's origin and faces the player: hips, a body, a big head with its eyes and
mouth in slots of their own, two arms that hang from the shoulders and two legs (or a tail, or nothing for a guest
who floats). Its second skeleton, the front copy, has the same bones and motions but only the arms and the cup in
the right hand: the island draws it over the table, so a seated guest's hands and drink lie in front of the table
while the rest of the guest sits behind it. Both skeletons play every animation at the same length.

Places are y down, in pixels; an arm's rotation is clockwise, so a left arm lifts outwards with a positive angle and
a right arm with a negative one.
"""
from dataclasses import dataclass, field

from cast import faces
from kit.brush import at, centred, darker, flat, gleam, line, oval, solid
from kit.drawing import Drawing
from kit.skeleton import Rig

CUP_SLOT = "p070_001"
BITE_EVENT = "k"

# Seconds of each motion, one for every guest.
IDLE, HELLO, WALK, HAPPY = 2.4, 1.4, 0.8, 1.0
SIT, IDLE_SIT, READY_SIT, HAPPY_SIT, SCORE, SCORE_END = 0.6, 2.4, 1.0, 1.0, 1.2, 0.8
EATING, EATING_END_PLAIN, EATING_END_HAPPY, DRINK = 0.8, 1.0, 1.2, 1.2
BITE_AT = 0.4

# The arms' angles: resting on the table, hands up in joy, the hand at the mouth.
REST, JOY, TO_MOUTH = 30, 140, 150
TAIL_CURL = -62


@dataclass
class Look:
    """What a guest looks like. Every drawing is anchored at its joint: the head at the neck, the body at the hips,
    an arm at its shoulder, a leg at its hip joint. Places are relative to the hips, y down."""

    rig: str                       # "npc/dashu/dashu": the skeletons are dashu01 (the guest) and dashu02 (front)
    head: Drawing
    body: Drawing
    arm_left: Drawing
    arm_right: Drawing
    hip: float                     # height of the hips above the feet
    neck: float                    # height of the neck above the hips
    shoulder: tuple                # the right shoulder; the left one is its mirror
    hand: float                    # from the shoulder to the middle of the hand
    eyes_at: tuple                 # the middle of the eyes, from the neck
    mouth_at: tuple
    eye_spread: float = 30
    eye_size: float = 1.0
    lashes: bool = False
    leg_left: Drawing = None
    leg_right: Drawing = None
    leg_spread: float = 20
    mouths: dict = None            # pictures "smile", "open", "chew" when the guest has no plain mouth
    behind: list = field(default_factory=list)   # (slot, bone, drawing, at) drawn behind the body
    front: list = field(default_factory=list)    # (slot, bone, drawing, at) drawn over the face
    back_head: Drawing = None      # the head seen from behind, for walking away
    sink: float = None             # how far the hips drop when the guest sits
    cup_at: tuple = (0, 8)         # the cup in the right hand, from the hand


def cup():
    """The drink in a guest's hand: a short glass of juice with a straw. The game puts the real drink in its place."""
    glass = "M-26 -40h52l-6 72q-20 8 -40 0Z"
    art = (line("M8 -40l10 -28l14 -4", "#ff7aa8", 6)
           + solid(glass, "#ffe9a8", flat("M-24 -14h48l-4 46q-20 8 -40 0Z", "#ffb13b", 0.9)
                   + gleam("M-14 -30v44", 5), depth=3, edge=3))
    return centred(art, 70, 120)


class _Motion:
    """An animation that keys only the slots this skeleton has: the front copy lacks the face."""

    def __init__(self, rig, name, slots):
        self.anim, self.slots = rig.animation(name), slots

    def rotate(self, bone, keys):
        self.anim.rotate(bone, keys)
        return self

    def move(self, bone, keys):
        self.anim.move(bone, keys)
        return self

    def scale(self, bone, keys):
        self.anim.scale(bone, keys)
        return self

    def show(self, slot, keys):
        if slot in self.slots:
            self.anim.show(slot, keys)
        return self

    def event(self, seconds, name):
        self.anim.event(seconds, name)
        return self


def _arms(m, left, right):
    """Keys of both arms: lists of (seconds, left angle); the right arm mirrors unless given its own."""
    m.rotate("armL", left)
    m.rotate("armR", right if right is not None else [(k[0], -k[1], *k[2:]) for k in left])


def _breathe(m, length, sink=0):
    m.scale("body", [(0, (1, 1), "sine_in_out"), (length / 2, (1.02, 1.035), "sine_in_out"), (length, (1, 1))])
    m.move("hip", [(0, (0, sink)), (length, (0, sink))])


def _blink(m, at_seconds, length):
    m.show("eyes", [(0, "open"), (at_seconds, "shut"), (at_seconds + 0.12, "open"), (length, "open")])


def _face(m, keys_eyes, keys_mouth):
    m.show("eyes", keys_eyes)
    m.show("mouth", keys_mouth)


def _standing(rig, look, slots):
    m = _Motion(rig, "aniIdle", slots)
    _breathe(m, IDLE)
    m.rotate("head", [(0, 0, "sine_in_out"), (IDLE / 2, -3, "sine_in_out"), (IDLE, 0)])
    _arms(m, [(0, 0, "sine_in_out"), (IDLE / 2, 4, "sine_in_out"), (IDLE, 0)], None)
    _blink(m, 1.6, IDLE)
    m.show("mouth", [(0, "smile")])

    m = _Motion(rig, "aniHello", slots)
    m.rotate("armL", [(0, 0), (HELLO, 0)])
    m.rotate("armR", [(0, 0, "back_out"), (0.25, -150, "sine_in_out"), (0.45, -122, "sine_in_out"),
                      (0.65, -152, "sine_in_out"), (0.85, -122, "sine_in_out"), (1.05, -148, "quad_in"), (HELLO, 0)])
    m.rotate("head", [(0, 0, "sine_in_out"), (0.3, 7, "sine_in_out"), (1.1, 7, "sine_in_out"), (HELLO, 0)])
    m.move("hip", [(0, (0, 0), "quad_out"), (0.2, (0, -10), "quad_in"), (0.4, (0, 0)), (HELLO, (0, 0))])
    _face(m, [(0, "open"), (0.3, "happy"), (1.2, "open")], [(0, "smile"), (0.15, "open"), (1.2, "smile")])

    for name, back in (("aniWalk", False), ("aniWalk_back", True)):
        if back and not look.back_head:
            continue
        m = _Motion(rig, name, slots)
        half = WALK / 2
        m.move("hip", [(0, (0, 0), "sine_out"), (half / 2, (0, -9), "sine_in"), (half, (0, 0), "sine_out"),
                       (half * 1.5, (0, -9), "sine_in"), (WALK, (0, 0))])
        m.move("legL", [(0, (0, 0), "sine_out"), (half / 2, (0, -16), "sine_in"), (half, (0, 0)), (WALK, (0, 0))])
        m.move("legR", [(0, (0, 0)), (half, (0, 0), "sine_out"), (half * 1.5, (0, -16), "sine_in"), (WALK, (0, 0))])
        m.rotate("body", [(0, -3, "sine_in_out"), (half, 3, "sine_in_out"), (WALK, -3)])
        _arms(m, [(0, 14, "sine_in_out"), (half, -10, "sine_in_out"), (WALK, 14)],
              [(0, 10, "sine_in_out"), (half, -14, "sine_in_out"), (WALK, 10)])
        if back:
            m.show("head", [(0, "back")])
            m.show("eyes", [(0, None)])
            m.show("mouth", [(0, None)])
        else:
            m.show("head", [(0, "head")])
            _face(m, [(0, "open")], [(0, "smile")])
        m.rotate("tail", [(0, -8, "sine_in_out"), (half, 8, "sine_in_out"), (WALK, -8)])

    m = _Motion(rig, "aniHappy", slots)
    m.move("hip", [(0, (0, 0), "quad_out"), (0.15, (0, 10), "quad_out"), (0.4, (0, -42), "quad_in"),
                   (0.65, (0, 0), "quad_out"), (0.75, (0, 6), "sine_in_out"), (HAPPY, (0, 0))])
    m.scale("body", [(0, (1, 1)), (0.15, (1.08, 0.92), "back_out"), (0.4, (0.96, 1.05)), (0.7, (1.06, 0.94)),
                     (HAPPY, (1, 1))])
    _arms(m, [(0, 0, "back_out"), (0.3, JOY, "sine_in_out"), (0.55, JOY - 20, "sine_in_out"),
              (0.8, JOY, "quad_in"), (HAPPY, 0)], None)
    _face(m, [(0, "happy"), (0.95, "open")], [(0, "open"), (0.95, "smile")])


def _seated(rig, look, slots):
    sink = look.sink if look.sink is not None else round(look.hip * 0.6)
    first = len(rig.animations)

    m = _Motion(rig, "aniSit", slots)
    m.move("hip", [(0, (0, 0), "quad_in"), (0.35, (0, sink + 8), "quad_out"), (0.5, (0, sink - 4), "sine_in_out"),
                   (SIT, (0, sink))])
    m.scale("body", [(0, (1, 1)), (0.35, (1.06, 0.93), "back_out"), (SIT, (1, 1))])
    _arms(m, [(0, 0, "sine_in_out"), (SIT, -REST)], None)
    _face(m, [(0, "open")], [(0, "smile")])

    m = _Motion(rig, "aniIdle_sit", slots)
    _breathe(m, IDLE_SIT, sink)
    m.rotate("head", [(0, 0, "sine_in_out"), (IDLE_SIT / 2, 4, "sine_in_out"), (IDLE_SIT, 0)])
    _arms(m, [(0, -REST, "sine_in_out"), (IDLE_SIT / 2, -REST + 4, "sine_in_out"), (IDLE_SIT, -REST)], None)
    _blink(m, 1.2, IDLE_SIT)
    m.show("mouth", [(0, "smile")])

    m = _Motion(rig, "aniReady_sit", slots)
    q = READY_SIT / 4
    m.move("hip", [(0, (0, sink), "sine_out"), (q, (0, sink - 6), "sine_in"), (2 * q, (0, sink), "sine_out"),
                   (3 * q, (0, sink - 6), "sine_in"), (READY_SIT, (0, sink))])
    m.rotate("armL", [(0, -REST, "sine_out"), (q, -REST - 18, "sine_in"), (2 * q, -REST), (READY_SIT, -REST)])
    m.rotate("armR", [(0, REST), (2 * q, REST, "sine_out"), (3 * q, REST + 18, "sine_in"), (READY_SIT, REST)])
    m.rotate("head", [(0, -5, "sine_in_out"), (2 * q, 5, "sine_in_out"), (READY_SIT, -5)])
    _face(m, [(0, "open")], [(0, "open")])

    m = _Motion(rig, "aniHappy_sit", slots)
    m.move("hip", [(0, (0, sink), "quad_out"), (0.25, (0, sink - 24), "quad_in"), (0.5, (0, sink), "quad_out"),
                   (0.7, (0, sink - 12), "quad_in"), (HAPPY_SIT, (0, sink))])
    _arms(m, [(0, -REST, "back_out"), (0.3, JOY, "sine_in_out"), (0.55, JOY - 20, "sine_in_out"),
              (0.8, JOY, "quad_in"), (HAPPY_SIT, -REST)], None)
    _face(m, [(0, "happy"), (0.95, "open")], [(0, "open"), (0.95, "smile")])

    m = _Motion(rig, "aniScore", slots)
    m.move("hip", [(0, (0, sink)), (SCORE, (0, sink))])
    m.scale("head", [(0, (1, 1), "back_out"), (0.3, (1.06, 1.06)), (SCORE, (1.06, 1.06))])
    m.rotate("head", [(0, 0, "sine_in_out"), (0.3, -4, "sine_in_out"), (0.8, 4, "sine_in_out"), (SCORE, 0)])
    _arms(m, [(0, -REST, "back_out"), (0.3, -REST - 22), (SCORE, -REST - 22)], None)
    _face(m, [(0, "open")], [(0, "smile"), (0.25, "chew")])

    m = _Motion(rig, "aniScore_end", slots)
    m.move("hip", [(0, (0, sink)), (SCORE_END, (0, sink))])
    m.scale("head", [(0, (1.06, 1.06), "sine_in_out"), (SCORE_END, (1, 1))])
    m.rotate("head", [(0, 0, "sine_in_out"), (0.3, 6, "sine_in_out"), (SCORE_END, 0)])
    _arms(m, [(0, -REST - 22, "sine_in_out"), (SCORE_END, -REST)], None)
    _face(m, [(0, "open"), (0.2, "shut"), (0.32, "open")], [(0, "smile")])

    m = _Motion(rig, "aniEating", slots)
    m.move("hip", [(0, (0, sink)), (EATING, (0, sink))])
    m.rotate("armL", [(0, -REST), (EATING, -REST)])
    m.rotate("armR", [(0, REST, "back_out"), (0.3, TO_MOUTH, "sine_in_out"), (0.45, TO_MOUTH - 8, "quad_in"),
                      (EATING, REST)])
    m.rotate("head", [(0, 0, "sine_in_out"), (BITE_AT, 5, "sine_in_out"), (0.6, -3, "sine_in_out"), (EATING, 0)])
    m.scale("head", [(0, (1, 1)), (BITE_AT, (1.03, 0.97), "back_out"), (0.55, (1, 1)), (EATING, (1, 1))])
    _face(m, [(0, "open"), (BITE_AT, "happy"), (0.7, "open")],
          [(0, "smile"), (0.2, "open"), (BITE_AT, "chew"), (0.55, "smile"), (0.62, "chew"), (0.72, "smile")])
    m.event(BITE_AT, BITE_EVENT)

    m = _Motion(rig, "aniEating_end_01", slots)
    m.move("hip", [(0, (0, sink)), (EATING_END_PLAIN, (0, sink))])
    m.rotate("armL", [(0, -REST, "sine_in_out"), (0.3, -55, "sine_in_out"), (0.5, -40, "sine_in_out"),
                      (0.7, -55, "sine_in_out"), (EATING_END_PLAIN, -REST)])
    m.rotate("armR", [(0, REST), (EATING_END_PLAIN, REST)])
    m.rotate("head", [(0, 0, "sine_in_out"), (0.5, -5, "sine_in_out"), (EATING_END_PLAIN, 0)])
    _face(m, [(0, "shut"), (0.6, "open")], [(0, "smile")])

    m = _Motion(rig, "aniEating_end_02", slots)
    m.move("hip", [(0, (0, sink), "quad_out"), (0.25, (0, sink - 26), "quad_in"), (0.5, (0, sink), "quad_out"),
                   (0.75, (0, sink - 14), "quad_in"), (EATING_END_HAPPY, (0, sink))])
    _arms(m, [(0, -REST, "back_out"), (0.3, JOY, "sine_in_out"), (0.6, JOY - 25, "sine_in_out"),
              (0.9, JOY, "quad_in"), (EATING_END_HAPPY, -REST)], None)
    m.scale("body", [(0, (1, 1)), (0.25, (0.95, 1.06)), (0.5, (1.06, 0.95)), (EATING_END_HAPPY, (1, 1))])
    _face(m, [(0, "happy"), (1.1, "open")], [(0, "open"), (1.1, "smile")])

    m = _Motion(rig, "aniDrink", slots)
    m.move("hip", [(0, (0, sink)), (DRINK, (0, sink))])
    m.rotate("armL", [(0, -REST), (DRINK, -REST)])
    m.rotate("armR", [(0, REST, "back_out"), (0.35, TO_MOUTH, "sine_in_out"), (0.9, TO_MOUTH + 6, "quad_in"),
                      (DRINK, REST)])
    m.rotate("head", [(0, 0, "sine_in_out"), (0.35, -8, "sine_in_out"), (0.9, -10, "sine_in_out"), (DRINK, 0)])
    _face(m, [(0, "open"), (0.35, "shut"), (0.95, "happy"), (DRINK - 0.05, "open")],
          [(0, "smile"), (0.35, "chew"), (0.95, "smile")])

    # Seated, a tail curls to the side, so that a guest on a long tail sits as low as the others.
    for anim in rig.animations[first:]:
        length = max(k[0] for timelines in anim.bones.values() for keys, _ in timelines.values() for k in keys)
        if anim.name == "aniSit":
            anim.rotate("tail", [(0, 0, "sine_in_out"), (length, TAIL_CURL)])
        else:
            anim.rotate("tail", [(0, TAIL_CURL), (length, TAIL_CURL)])


def _bones(rig, look):
    rig.bone("hip", at=(0, -look.hip))
    rig.bone("body", parent="hip")
    rig.bone("head", parent="body", at=(0, -look.neck))
    sx, sy = look.shoulder
    rig.bone("armL", parent="body", at=(-sx, sy))
    rig.bone("armR", parent="body", at=(sx, sy))
    rig.bone("legL", parent="hip", at=(-look.leg_spread, 0))
    rig.bone("legR", parent="hip", at=(look.leg_spread, 0))
    rig.bone("hand", parent="armR", at=(0, look.hand))
    rig.bone("tail", parent="hip")


def _extra(rig, slots, entries):
    for name, bone, drawing, place in entries:
        rig.slot(name, bone=bone, drawing=drawing, at=place)
        slots.add(name)


def guest_rig(look, front):
    """The guest's skeleton, or its front copy over the table."""
    rig = Rig(f"{look.rig}{'02' if front else '01'}")
    _bones(rig, look)
    slots = set()
    if front:
        rig.slot("armL", bone="armL", drawing=look.arm_left)
        rig.slot(CUP_SLOT, bone="hand", drawing=cup(), at=look.cup_at, replaceable=True)
        rig.slot("armR", bone="armR", drawing=look.arm_right)
        slots |= {"armL", "armR", CUP_SLOT}
    else:
        _extra(rig, slots, look.behind)
        if look.leg_left:
            rig.slot("legL", bone="legL", drawing=look.leg_left)
            rig.slot("legR", bone="legR", drawing=look.leg_right)
        rig.slot("body", bone="body", drawing=look.body)
        rig.slot("armL", bone="armL", drawing=look.arm_left)
        rig.slot("armR", bone="armR", drawing=look.arm_right)
        heads = {"head": look.head}
        if look.back_head:
            heads["back"] = look.back_head
        rig.slot("head", bone="head", pictures=heads, show="head")
        ex, ey = look.eyes_at
        rig.slot("eyes", bone="head", at=(ex, ey), show="open",
                 pictures={s: faces.eyes(s, look.eye_spread, look.eye_size, look.lashes)
                           for s in ("open", "shut", "happy")})
        mx, my = look.mouth_at
        mouths = look.mouths or {s: faces.mouth(s) for s in ("smile", "open", "chew")}
        rig.slot("mouth", bone="head", at=(mx, my), pictures=mouths, show="smile")
        _extra(rig, slots, look.front)
        slots |= {"legL", "legR", "armL", "armR", "body", "head", "eyes", "mouth"}
    rig.event(BITE_EVENT)
    _standing(rig, look, slots)
    _seated(rig, look, slots)
    _drop_unknown(rig)
    return rig


def _drop_unknown(rig):
    """Motions are written once for every guest; a guest without a tail (or a face, on the front copy) has them
    keyed on bones only."""
    bones = {b.name for b in rig.bones}
    for anim in rig.animations:
        anim.bones = {b: t for b, t in anim.bones.items() if b in bones}


def leg(trousers, shoe_colour, length, width=22):
    """A short leg: a trouser leg from the hip and a round shoe, anchored at the hip joint."""
    art = (solid(f"M{-width / 2:g} -4h{width:g}l2 {length - 12:g}h{-width - 4:g}Z", trousers, depth=3)
           + at(0, length - 14, solid("M-22 0q-8 18 4 22h38q10 -4 2 -22Z", shoe_colour, gleam("M-12 6h12", 4),
                                      depth=4)))
    return centred(art, width + 60, 2 * length + 40, anchor=(0.5, 0.5))


def arm(sleeve, skin, length, width=20, bend=0, sleeve_share=0.6):
    """An arm hanging from the shoulder: a sleeve, then the bare forearm and a round hand, anchored at the shoulder.
    `bend` curves it outwards (positive for the left arm)."""
    elbow = length * sleeve_share
    path = f"M0 0q{-bend:g} {length * 0.5:g} 0 {length:g}"
    art = (line(path, darker(skin, 0.48), width + 8) + line(path, skin, width)
           + line(f"M0 0q{-bend * sleeve_share:g} {elbow * 0.5:g} 0 {elbow:g}", darker(sleeve, 0.48), width + 14)
           + line(f"M0 0q{-bend * sleeve_share:g} {elbow * 0.5:g} 0 {elbow:g}", sleeve, width + 6)
           + solid(oval(0, length, width * 0.72), skin, depth=3))
    return centred(art, 2 * length + 80, 2 * length + 80)


def pair(make, *args, **kwargs):
    """The left and right version of a limb drawn for the left side."""
    left = make(*args, **kwargs)
    right = Drawing(at(left.width, 0, left.svg, flip=True), left.width, left.height,
                    (1 - left.anchor[0], left.anchor[1]))
    return left, right

