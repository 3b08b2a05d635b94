"""Skeletons: bones, slots with their pictures, and animations, written as name.json beside name.atlas and its pages.

Places are given as on a drawing, y down and angles clockwise, in the parent bone's space; the kit turns them into
the file's y-up, counter-clockwise values. Every rig has the untransformed bone "root" at its origin, which is where
a layout places the skeleton. A slot shows a drawing with the drawing's anchor at the slot's `at`.
"""
import functools
import hashlib
import json
import math
import pathlib

from . import atlas, png
from . import picture as pictures
from .drawing import Drawing
from .job import Job
from .origin import BakeError, here

VERSION = "1.0"

# Easings as the Bezier curves of the file; "stepped" holds a value until the next key.
CURVES = {
    "linear": None, "stepped": "stepped",
    "sine_in": [0.12, 0, 0.39, 0], "sine_out": [0.61, 1, 0.88, 1], "sine_in_out": [0.37, 0, 0.63, 1],
    "quad_in": [0.11, 0, 0.5, 0], "quad_out": [0.5, 1, 0.89, 1], "quad_in_out": [0.45, 0, 0.55, 1],
    "cubic_out": [0.33, 1, 0.68, 1], "back_out": [0.34, 1.56, 0.64, 1], "back_in": [0.36, 0, 0.66, -0.56],
}


def _num(value):
    value = round(value, 3)
    return int(value) if value == int(value) else value


class Bone:
    def __init__(self, name, parent, at, rotation, scale, origin):
        self.name, self.parent, self.at, self.rotation = name, parent, at, rotation
        self.scale, self.origin = scale, origin


class Slot:
    def __init__(self, name, bone, pictures, show, at, rotation, scale, colour, additive, box, replaceable, origin):
        self.name, self.bone, self.pictures, self.show = name, bone, pictures, show
        self.at, self.rotation, self.scale, self.colour, self.additive = at, rotation, scale, colour, additive
        self.box, self.replaceable, self.origin = box, replaceable, origin


class Animation:
    """An animation of the rig. Keys are (seconds, value) or (seconds, value, easing to the next key)."""

    def __init__(self, rig, name, origin):
        self.rig, self.name, self.origin = rig, name, origin
        self.bones = {}  # bone -> timeline -> keys
        self.slots = {}
        self.events = []

    def _bone(self, bone, timeline, keys):
        self.bones.setdefault(bone, {})[timeline] = (list(keys), here())
        return self

    def rotate(self, bone, keys):
        """Keys of degrees clockwise, added to the bone's own rotation."""
        return self._bone(bone, "rotate", keys)

    def move(self, bone, keys):
        """Keys of (dx, dy) offsets, y down, added to the bone's own place."""
        return self._bone(bone, "translate", keys)

    def scale(self, bone, keys):
        """Keys of a scale or an (x, y) pair, multiplying the bone's own scale."""
        return self._bone(bone, "scale", keys)

    def show(self, slot, keys):
        """Keys of the picture a slot shows (a name of its pictures, or None for nothing)."""
        self.slots.setdefault(slot, {})["attachment"] = (list(keys), here())
        return self

    def tint(self, slot, keys):
        """Keys of an (r, g, b, a) tint, each 0 to 255."""
        self.slots.setdefault(slot, {})["color"] = (list(keys), here())
        return self

    def event(self, seconds, name, **values):
        self.events.append((seconds, name, values, here()))
        return self

    def on(self, bone):
        """The bone as a target of the ready motions (kit.motion)."""
        return _BoneTarget(self, bone)


class _BoneTarget:
    def __init__(self, animation, bone):
        self.animation, self.bone = animation, bone

    def rest(self):
        return (0, 0), (1, 1), 0

    def key(self, seconds, at=None, scale=None, rotation=None, alpha=None, visible=None, ease="linear"):
        if alpha is not None or visible is not None:
            raise BakeError(here(), f"bone {self.bone!r}: a bone has no opacity; tint its slot instead")
        for timeline, value in (("translate", at), ("scale", scale), ("rotate", rotation)):
            if value is not None:
                timelines = self.animation.bones.setdefault(self.bone, {})
                keys, origin = timelines.get(timeline, ([], here()))
                keys = [k for k in keys if k[0] != seconds] + [(seconds, value, ease)]
                timelines[timeline] = (sorted(keys, key=lambda k: k[0]), origin)
        return self


class Rig:
    """One skeleton file, "<folder>/<name>.json", with "<name>.atlas" and its page "<name>.png" beside it."""

    def __init__(self, name, folder="game/skeleton"):
        """`name` may hold folders below `folder`: Rig("npc/gull/gull01") is game/skeleton/npc/gull/gull01.json."""
        self.origin = here()
        *inner, self.name = name.split("/")
        self.folder = "/".join([folder] + inner)
        self.bones = [Bone("root", None, (0, 0), 0, (1, 1), self.origin)]
        self.slots, self.animations, self.events = [], [], {}
        self.skins = {}  # skin name -> slot name -> {picture name: Drawing}

    @property
    def file(self):
        return f"{self.folder}/{self.name}.json"

    def bone(self, name, parent="root", at=(0, 0), rotation=0, scale=1):
        scale = (scale, scale) if isinstance(scale, (int, float)) else tuple(scale)
        self.bones.append(Bone(name, parent, tuple(at), rotation, scale, here()))
        return name

    def slot(self, name, bone="root", drawing=None, pictures=None, show=None, at=(0, 0), rotation=0, scale=1,
             colour=(255, 255, 255, 255), additive=False, box=None, replaceable=False):
        """A slot on a bone. `drawing` is its one picture (named like the slot); `pictures` several by name, of
        which `show` is shown in the setup pose. `box` is a polygon (y down) for hit tests instead of a picture.
        A `replaceable` slot is one whose picture the game swaps at run time: it must show a picture in the setup
        pose, whose place the new picture takes."""
        origin = here()
        table = dict(pictures or {})
        if drawing is not None:
            table[name] = drawing
            show = show or name
        for key, value in table.items():
            if not isinstance(value, Drawing):
                raise BakeError(origin, f"picture {key!r} of slot {name!r} is {type(value).__name__}, not a Drawing")
        if replaceable and (show is None or show not in table):
            raise BakeError(origin, f"slot {name!r} is replaceable, so it must show one of its pictures in the "
                                    "setup pose")
        scale = (scale, scale) if isinstance(scale, (int, float)) else tuple(scale)
        self.slots.append(Slot(name, bone, table, show, tuple(at), rotation, scale, colour, additive, box,
                               replaceable, origin))
        return name

    def skin(self, name, pictures):
        """A skin that shows other pictures in some slots: {slot: {picture name: Drawing}}, or {slot: Drawing}
        for the picture that the slot shows in the setup pose. The game picks it by name ("boy", "s", "01")."""
        origin = here()
        if name == "default" or name in self.skins:
            raise BakeError(origin, f"skin {name!r} is declared twice or is the default skin")
        table = {}
        for slot, entry in pictures.items():
            found = next((s for s in self.slots if s.name == slot), None)
            if found is None:
                raise BakeError(origin, f"skin {name!r} dresses the unknown slot {slot!r} of {self.name}")
            if isinstance(entry, Drawing):
                if not found.show:
                    raise BakeError(origin, f"skin {name!r}: slot {slot!r} shows nothing in the setup pose, so "
                                            "name the picture")
                entry = {found.show: entry}
            for key, drawing in entry.items():
                if not isinstance(drawing, Drawing):
                    raise BakeError(origin, f"skin {name!r}: picture {key!r} is {type(drawing).__name__}")
            table[slot] = dict(entry)
        self.skins[name] = table
        return name

    def picture_names(self, slot):
        """Every picture name that a slot has in some skin."""
        names = set(slot.pictures)
        for table in self.skins.values():
            names |= set(table.get(slot.name, {}))
        return names

    def event(self, name, int=0, float=0.0, string=""):  # noqa: A002  (the file's own field names)
        self.events[name] = {"int": int, "float": float, "string": string}

    def animation(self, name):
        anim = Animation(self, name, here())
        self.animations.append(anim)
        return anim

    def pouring(self, bone, stream, names, turn, wobble, tip=0.4, flows=None, back=0.4, period=1.0):
        """The three animations of a vessel that tips and pours: `names` (tipping, pouring on, standing up again).
        The bone turns by `turn` degrees in `tip` seconds, the slot `stream` showing its picture "stream" from
        `flows` seconds on (None: only once it pours on); it pours on while rocking `wobble` degrees further over
        `period` seconds, and stands up in `back` seconds."""
        tipping, pouring, standing = names
        tilt = self.animation(tipping)
        tilt.on(bone).key(0, rotation=0, ease="quad_out").key(tip, rotation=turn)
        tilt.show(stream, [(0, None)] + ([(flows, "stream")] if flows is not None else []))
        run = self.animation(pouring)
        run.on(bone).key(0, rotation=turn, ease="sine_in_out").key(period / 2, rotation=turn + wobble).key(
            period, rotation=turn)
        run.show(stream, [(0, "stream")])
        up = self.animation(standing)
        up.on(bone).key(0, rotation=turn, ease="quad_in_out").key(back, rotation=0)
        up.show(stream, [(0, None)])

    # Checks and writing.

    def _check(self):
        bones = set()
        for bone in self.bones:
            if bone.name in bones:
                raise BakeError(bone.origin, f"bone {bone.name!r} is declared twice in {self.name}")
            if bone.parent is not None and bone.parent not in bones:
                raise BakeError(bone.origin, f"bone {bone.name!r}: its parent {bone.parent!r} is not declared "
                                             "before it")
            bones.add(bone.name)
        slots = set()
        for slot in self.slots:
            if slot.bone not in bones:
                raise BakeError(slot.origin, f"slot {slot.name!r} is on the unknown bone {slot.bone!r}")
            if slot.name in slots:
                raise BakeError(slot.origin, f"slot {slot.name!r} is declared twice")
            if slot.show is not None and slot.show not in self.picture_names(slot):
                raise BakeError(slot.origin, f"slot {slot.name!r} shows {slot.show!r}, which is none of its "
                                             "pictures")
            slots.add(slot.name)
        names = set()
        for anim in self.animations:
            if anim.name in names:
                raise BakeError(anim.origin, f"animation {anim.name!r} is named twice")
            names.add(anim.name)
            for bone, timelines in anim.bones.items():
                for keys, origin in timelines.values():
                    if bone not in bones:
                        raise BakeError(origin, f"{anim.name} keys the unknown bone {bone!r} of {self.name}")
                    self._check_keys(keys, origin)
            for slot, timelines in anim.slots.items():
                for timeline, (keys, origin) in timelines.items():
                    if slot not in slots:
                        raise BakeError(origin, f"{anim.name} keys the unknown slot {slot!r} of {self.name}")
                    self._check_keys(keys, origin)
                    table = self.picture_names(next(s for s in self.slots if s.name == slot))
                    for key in keys:
                        if timeline == "attachment" and key[1] is not None and key[1] not in table:
                            raise BakeError(origin, f"{anim.name} shows {key[1]!r}, which slot {slot!r} lacks")
            for seconds, event, _, origin in anim.events:
                if event not in self.events:
                    raise BakeError(origin, f"{anim.name} fires the undeclared event {event!r}")

    @staticmethod
    def _check_keys(keys, origin):
        times = [k[0] for k in keys]
        if not keys or times != sorted(times) or len(set(times)) != len(times) or times[0] < 0:
            raise BakeError(origin, f"keys at {times}: give at least one, at distinct times from 0 upwards")
        for key in keys:
            if len(key) > 2 and key[2] not in CURVES:
                raise BakeError(origin, f"unknown easing {key[2]!r}; known: {', '.join(CURVES)}")

    def regions(self):
        """{region name: drawing} of every picture of the rig, in every skin."""
        out = {_region("default", slot.name, key): drawing
               for slot in self.slots for key, drawing in slot.pictures.items()}
        for skin, table in self.skins.items():
            for slot, pictures in table.items():
                out.update({_region(skin, slot, key): drawing for key, drawing in pictures.items()})
        return out

    def jobs(self):
        self._check()
        spec = sorted(pictures.fingerprint(d) for d in self.regions().values())
        key = hashlib.sha256(repr((spec, _describe(self))).encode()).hexdigest()
        base = f"{self.folder}/{self.name}"
        return [Job(outputs=(f"{base}.json", f"{base}.atlas", f"{base}.png"),
                    make=functools.partial(_write_rig, self), origin=self.origin, key=key)]


def _describe(rig):
    bones = [(b.name, b.parent, b.at, b.rotation, b.scale) for b in rig.bones]
    slots = [(s.name, s.bone, sorted(s.pictures), s.show, s.at, s.rotation, s.scale, s.colour, s.additive, s.box)
             for s in rig.slots]
    skins = {name: {slot: sorted(p) for slot, p in table.items()} for name, table in rig.skins.items()}
    anims = [(a.name, {b: {t: k[0] for t, k in tl.items()} for b, tl in a.bones.items()},
              {s: {t: k[0] for t, k in tl.items()} for s, tl in a.slots.items()}, [e[:3] for e in a.events])
             for a in rig.animations]
    return bones, slots, anims, rig.events, skins


def _region(skin, slot, key):
    """The atlas region of a picture: its name alone for a slot's own picture of the default skin."""
    name = key if key == slot else f"{slot}/{key}"
    return name if skin == "default" else f"{skin}/{name}"


def _hex(rgba):
    return "".join(f"{int(c):02x}" for c in (tuple(rgba) + (255,))[:4])


def _curve(key, frame):
    if len(key) > 2 and CURVES[key[2]] is not None:
        frame["curve"] = CURVES[key[2]]
    return frame


def _bone_timeline(timeline, keys):
    out = []
    for key in keys:
        value = key[1]
        if timeline == "rotate":
            frame = {"time": _num(key[0]), "angle": _num(-value)}
        elif timeline == "translate":
            frame = {"time": _num(key[0]), "x": _num(value[0]), "y": _num(-value[1])}
        else:
            sx, sy = (value, value) if isinstance(value, (int, float)) else value
            frame = {"time": _num(key[0]), "x": _num(sx), "y": _num(sy)}
        out.append(_curve(key, frame))
    return out


def _attachment(slot, key, drawing, region, crop):
    """The region attachment that puts the drawing's anchor at the slot's place in the bone's space."""
    ax, ay = drawing.anchor
    width, height = crop.full_width, crop.full_height
    # The picture turns and scales about its centre, so the way from the anchor to the centre turns and scales too.
    dx, dy = (0.5 - ax) * width * slot.scale[0], (ay - 0.5) * height * slot.scale[1]
    turn = math.radians(-slot.rotation)
    x = slot.at[0] + dx * math.cos(turn) - dy * math.sin(turn)
    y = -slot.at[1] + dx * math.sin(turn) + dy * math.cos(turn)
    out = {"x": _num(x), "y": _num(y), "width": width, "height": height}
    if region != key:
        out["path"] = region
    if slot.rotation:
        out["rotation"] = _num(-slot.rotation)
    if slot.scale != (1, 1):
        out.update(scaleX=_num(slot.scale[0]), scaleY=_num(slot.scale[1]))
    return out


def skeleton_document(rig, crops):
    bones = []
    for bone in rig.bones:
        entry = {"name": bone.name}
        if bone.parent:
            entry["parent"] = bone.parent
            entry.update(x=_num(bone.at[0]), y=_num(-bone.at[1]))
            if bone.rotation:
                entry["rotation"] = _num(-bone.rotation)
            if bone.scale != (1, 1):
                entry.update(scaleX=_num(bone.scale[0]), scaleY=_num(bone.scale[1]))
        bones.append(entry)
    slots, skin = [], {}
    for slot in rig.slots:
        entry = {"name": slot.name, "bone": slot.bone}
        if tuple(slot.colour) != (255, 255, 255, 255):
            entry["color"] = _hex(slot.colour)
        if slot.additive:
            entry["blend"] = "additive"
        attachments = {}
        for key, drawing in slot.pictures.items():
            region = _region("default", slot.name, key)
            attachments[key] = _attachment(slot, key, drawing, region, crops[region])
        if slot.box:
            points = [v for x, y in slot.box for v in (_num(x), _num(-y))]
            attachments[f"{slot.name}_box"] = {"type": "boundingbox", "vertexCount": len(slot.box),
                                               "vertices": points}
            entry["attachment"] = f"{slot.name}_box"
        if slot.show:
            entry["attachment"] = slot.show
        if attachments:
            skin[slot.name] = attachments
        slots.append(entry)
    animations = {}
    for anim in rig.animations:
        out = {}
        if anim.bones:
            out["bones"] = {bone: {t: _bone_timeline(t, keys) for t, (keys, _) in timelines.items()}
                            for bone, timelines in anim.bones.items()}
        if anim.slots:
            out["slots"] = {}
            for slot, timelines in anim.slots.items():
                entry = {}
                for timeline, (keys, _) in timelines.items():
                    if timeline == "attachment":
                        entry[timeline] = [{"time": _num(k[0]), "name": k[1]} for k in keys]
                    else:
                        entry[timeline] = [_curve(k, {"time": _num(k[0]), "color": _hex(k[1])}) for k in keys]
                out["slots"][slot] = entry
        if anim.events:
            out["events"] = [dict({"time": _num(t), "name": n}, **v) for t, n, v, _ in sorted(anim.events,
                                                                                           key=lambda e: e[0])]
        animations[anim.name] = out
    skins = {"default": skin}
    for name, table in rig.skins.items():
        by_slot = {s.name: s for s in rig.slots}
        skins[name] = {slot: {key: _attachment(by_slot[slot], key, drawing, _region(name, slot, key),
                                               crops[_region(name, slot, key)]) for key, drawing in pictures.items()}
                       for slot, pictures in table.items()}
    body = {"bones": bones, "slots": slots, "skins": skins, "events": rig.events, "animations": animations}
    digest = hashlib.sha256(json.dumps(body, sort_keys=True).encode()).hexdigest()[:8]
    return dict({"skeleton": {"version": VERSION, "hash": digest}}, **body)


def atlas_text(pages, places, crops, page_names):
    lines = []
    for index, (width, height) in enumerate(pages):
        lines += ["", page_names[index], f"size: {width}, {height}", "format: RGBA8888", "filter: Linear,Linear",
                  "repeat: none"]
        for p in (p for p in places if p.page == index):
            crop = crops[p.name]
            lines += [p.name, "  rotate: false", f"  xy: {p.x}, {p.y}", f"  size: {p.width}, {p.height}",
                      f"  orig: {crop.full_width}, {crop.full_height}",
                      f"  offset: {crop.x}, {crop.full_height - crop.y - crop.height}", "  index: -1"]
    return "\n".join(lines) + "\n"


def _write_rig(rig, pack):
    pack = pathlib.Path(pack)
    images, crops = {}, {}
    for region, drawing in sorted(rig.regions().items()):
        data, crops[region] = pictures.render(drawing, origin=rig.origin)
        images[region] = png.decode(data)
    places, pages = atlas.pack({name: (im.width, im.height) for name, im in images.items()})
    if len(pages) > 1:
        raise BakeError(rig.origin, f"the pictures of {rig.name} fill {len(pages)} pages of {atlas.MAX_PAGE} px: "
                                    "draw them smaller")
    pages = pages or [(1, 1)]  # a rig of bounding boxes only still has a page, so that its atlas is complete
    names = [f"{rig.name}.png"]
    folder = pack / rig.folder
    folder.mkdir(parents=True, exist_ok=True)
    for name, page in zip(names, atlas.compose(places, pages, images)):
        (folder / name).write_bytes(png.encode(page))
    (folder / f"{rig.name}.atlas").write_text(atlas_text(pages, places, crops, names))
    document = skeleton_document(rig, crops)
    (folder / f"{rig.name}.json").write_text(json.dumps(document, indent=1) + "\n")
