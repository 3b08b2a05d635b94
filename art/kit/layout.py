"""Layouts: a screen described as named nodes, written as the game's 2.x layout file with its timelines.

A scene module builds a `Layout`, adds nodes to it and to each other, and keys a few of them. Places are given as on
a drawing: pixels from the top-left, y down, in the parent's box (the screen for the layout's own children, the
drawing's box for children of a picture, the group's point for children of a group). The kit turns y upwards, crops
and names the pictures, fixes the anchors, numbers the action tags and writes the animation section.
"""
import functools
import hashlib
import re

from . import basics
from . import picture as pictures
from .drawing import Drawing
from .job import Job
from .layout_values import EASE, SCREEN_HEIGHT, SCREEN_WIDTH, cut
from .layout_values import colour as _colour
from .layout_values import file_reference as _file
from .layout_values import pair as _pair
from .origin import BakeError, here

_DEFAULT_BLEND = {"Src": 1, "Dst": 771}  # premultiplied alpha


class Key:
    """One key frame of one property of a node."""

    def __init__(self, frame, value, ease, tween, origin):
        self.frame, self.value, self.ease, self.tween, self.origin = frame, value, ease, tween, origin


class Node:
    """A node of the layout. `at` is where the node's anchor lies in its parent's box, y down."""

    ctype = "SingleNodeObjectData"

    def __init__(self, name, at=(0, 0), scale=1, rotation=0, alpha=255, visible=True, colour=(255, 255, 255),
                 tag=-1, user_data="", callback=None, moved_by_code=False, template=False, ranged=False):
        self.origin = here()
        # Its keys are only ever played range by range, several ranges of one layout at once: it gets no rest key
        # at frame 0, so that its keys reach into no other range.
        self.ranged = ranged
        if template and not visible:
            raise BakeError(self.origin, f"{name} is a template: clones copy its visibility, so keep it visible and "
                                         "put it off screen or under a hidden parent")
        self.name, self.at, self.scale, self.rotation = name, tuple(at), _pair(scale), rotation
        self.alpha, self.visible, self.colour, self.tag, self.user_data = alpha, visible, colour, tag, user_data
        self.callback = callback
        self.moved_by_code = moved_by_code  # its position belongs to the game's code: no timeline may key it
        self.template = template  # the game clones it
        self.children = []
        self.parent = None
        self.keys = {}  # property name -> list of Key

    def add(self, node):
        if not isinstance(node, Node):
            raise BakeError(here(), f"{self.name} can hold only nodes, not {type(node).__name__}")
        node.parent = self
        self.children.append(node)
        return node

    # Keys. Values are as for the node itself: places in the parent's box, y down.

    def key(self, frame, at=None, scale=None, rotation=None, alpha=None, visible=None, colour=None, picture=None,
            event=None, ease="linear"):
        """Keys the node at `frame`. `picture` (a Drawing of the same box) swaps a sprite's picture from that frame
        on; `event` names a frame event that the timeline sends when it passes the frame."""
        origin = here()
        if ease not in EASE:
            raise BakeError(origin, f"unknown easing {ease!r}; known: {', '.join(EASE)}")
        if frame < 0 or frame != int(frame):
            raise BakeError(origin, f"key frame {frame} of {self.name}: frames are whole numbers from 0")
        if at is not None and self.moved_by_code:
            raise BakeError(origin, f"{self.name} is moved by the game's code: a timeline must not key its position")
        if picture is not None:
            if not isinstance(self, Sprite) or not isinstance(picture, Drawing):
                raise BakeError(origin, f"{self.name}: only a sprite's picture can be keyed, with a Drawing")
            if (picture.width, picture.height, picture.anchor) != (self.drawing.width, self.drawing.height,
                                                                   self.drawing.anchor):
                raise BakeError(origin, f"{self.name}: a keyed picture needs the box and anchor of the sprite's own")
            self.crop = False  # every picture of the sprite keeps the whole box, so that they line up
        for prop, value, tween in (("Position", at, True), ("Scale", None if scale is None else _pair(scale), True),
                                   ("RotationSkew", rotation, True), ("Alpha", alpha, True),
                                   ("VisibleForFrame", visible, False), ("CColor", colour, True),
                                   ("FileData", picture, False), ("FrameEvent", event, False)):
            if value is not None:
                keys = self.keys.setdefault(prop, [])
                keys[:] = [k for k in keys if k.frame != frame]
                keys.append(Key(int(frame), value, ease, tween, origin))
                keys.sort(key=lambda k: k.frame)
        return self

    def rest(self):
        """Where the node rests, for the ready motions (kit.motion)."""
        return self.at, self.scale, self.rotation

    def base_value(self, prop):
        return {"Position": self.at, "Scale": self.scale, "RotationSkew": self.rotation, "Alpha": self.alpha,
                "VisibleForFrame": self.visible, "CColor": self.colour, "FileData": getattr(self, "drawing", None),
                "FrameEvent": None}[prop]

    # How the node's own box maps places of its children: the frame that its children's `at` is given in.

    def child_place(self, at, crops):
        """A child's place, given y down in this node's box, as the engine's position inside this node."""
        return at[0], -at[1]

    def options(self, crops):
        """The keys of this node's kind."""
        return {}

    def anchor(self, crops):
        return 0, 0

    def pictures(self):
        """(path, drawing, clean, crop) of every picture this node shows."""
        return []


class Group(Node):
    """A layer that holds other nodes. With a `size` its box is that size, placed with its top-left at `at`;
    without one it is a point, and its children are placed around it. `fill` gives it a coloured background, and a
    `callback` makes the whole box touchable. A sized group that is `centred` is placed by the middle of its box,
    which the game then moves it by: a box the finger carries by its middle."""

    ctype = "PanelObjectData"

    def __init__(self, name, at=(0, 0), size=None, fill=None, fill_alpha=255, clip=False, centred=False, **kw):
        super().__init__(name, at=at, **kw)
        if centred and not size:
            raise BakeError(self.origin, f"{name} is placed by the middle of its box, so it needs a size")
        self.size, self.fill, self.fill_alpha, self.clip, self.centred = size, fill, fill_alpha, clip, centred

    def anchor(self, crops):
        return (0.5, 0.5) if self.centred else (0, 0)

    def child_place(self, at, crops):
        height = self.size[1] if self.size else 0
        return at[0], height - at[1]

    def options(self, crops):
        out = {}
        if self.size:
            out["Size"] = {"X": cut(self.size[0]), "Y": cut(self.size[1])}
        if self.clip:
            out["ClipAble"] = True
        if self.fill:
            out.update(ComboBoxIndex=1, SingleColor=_colour(self.fill), BackColorAlpha=self.fill_alpha)
        return out


class Scroll(Group):
    """A scrolling list of the layout: `kind` "scroll", "list" or "page", `vertical` or across."""

    _CTYPES = {"scroll": "ScrollViewObjectData", "list": "ListViewObjectData", "page": "PageViewObjectData"}

    def __init__(self, name, at=(0, 0), size=(0, 0), kind="scroll", vertical=False, **kw):
        super().__init__(name, at=at, size=size, **kw)
        if kind not in self._CTYPES:
            raise BakeError(self.origin, f"{name}: a scroll is one of {', '.join(self._CTYPES)}, not {kind!r}")
        self.kind, self.vertical = kind, vertical

    @property
    def ctype(self):
        return self._CTYPES[self.kind]

    def options(self, crops):
        out = super().options(crops)
        out["ScrollDirectionType" if self.kind == "scroll" else "DirectionType"] = \
            "Vertical" if self.vertical else "Horizontal"
        return out


class Sprite(Node):
    """A picture. `at` is where the drawing's anchor lies. `picture` names the file in the pack (by default
    "game/<layout>/<name>.png"); `clean` gives it clean alpha, for pictures that the game counts or stencils."""

    ctype = "SpriteObjectData"

    def __init__(self, name, drawing, at=(0, 0), picture=None, clean=False, crop=True, flip_x=False, flip_y=False,
                 **kw):
        super().__init__(name, at=at, **kw)
        if not isinstance(drawing, Drawing):
            raise BakeError(self.origin, f"{name} needs a Drawing, not {type(drawing).__name__}")
        self.drawing, self.picture, self.clean, self.crop = drawing, picture, clean, crop
        self.flip_x, self.flip_y = flip_x, flip_y

    def child_place(self, at, crops):
        box = crops[self.picture]
        return at[0] - box.x, box.y + box.height - at[1]

    def anchor(self, crops):
        return crops[self.picture].anchor(self.drawing)

    def keyed_picture(self, frame):
        return self.picture.replace(".png", f"_{frame}.png")

    def pictures(self):
        keyed = [(self.keyed_picture(k.frame), k.value, self.clean, False) for k in self.keys.get("FileData", [])]
        return [(self.picture, self.drawing, self.clean, self.crop)] + keyed

    def options(self, crops):
        out = {"FileData": _file(self.picture), "BlendFunc": dict(_DEFAULT_BLEND)}
        if self.flip_x:
            out["FlipX"] = True
        if self.flip_y:
            out["FlipY"] = True
        return out


class ImageView(Sprite):
    """A picture stretched to `size` by nine slices: `insets` (x, y, width, height) is the middle part, in pixels
    of the cropped picture, that stretches while the edges keep their size."""

    ctype = "ImageViewObjectData"

    def __init__(self, name, drawing, at=(0, 0), size=None, insets=None, **kw):
        super().__init__(name, drawing, at=at, **kw)
        self.size, self.insets = size, insets

    def options(self, crops):
        out = super().options(crops)
        if self.size:
            out["Size"] = {"X": cut(self.size[0]), "Y": cut(self.size[1])}
        if self.insets:
            out.update(Scale9Enable=True, Scale9OriginX=self.insets[0], Scale9OriginY=self.insets[1],
                       Scale9Width=self.insets[2], Scale9Height=self.insets[3])
        return out


class Button(Sprite):
    """A picture that the game treats as a button. `pressed` and `disabled` are further drawings; without a pressed
    picture the button keeps its press effect."""

    ctype = "ButtonObjectData"

    def __init__(self, name, drawing, at=(0, 0), pressed=None, disabled=None, enabled=True, **kw):
        super().__init__(name, drawing, at=at, **kw)
        self.pressed, self.disabled, self.enabled = pressed, disabled, enabled

    def pictures(self):
        out = super().pictures()
        for suffix, drawing in (("pressed", self.pressed), ("disabled", self.disabled)):
            if drawing is not None:
                out.append((self.picture.replace(".png", f"_{suffix}.png"), drawing, self.clean, self.crop))
        return out

    def options(self, crops):
        out = super().options(crops)
        out["NormalFileData"] = _file(self.picture)
        if self.pressed is not None:
            out["PressedFileData"] = _file(self.picture.replace(".png", "_pressed.png"))
        if self.disabled is not None:
            out["DisabledFileData"] = _file(self.picture.replace(".png", "_disabled.png"))
        out["DisplayState"] = self.enabled
        return out


class Label(Node):
    """A text label in the game's font. Texts shown to players come from the tables; a layout's text is a stand-in."""

    ctype = "TextObjectData"
    FONT = basics.FONT

    def __init__(self, name, text="", at=(0, 0), size=32, font=FONT, box=None, align="center", outline=None, **kw):
        super().__init__(name, at=at, **kw)  # a label's colour is its text's colour
        self.text, self.size, self.font, self.box, self.align = text, size, font, box, align
        self.outline = outline

    def anchor(self, crops):
        return 0.5, 0.5

    def options(self, crops):
        out = {"LabelText": self.text, "FontSize": self.size, "FontResource": _file(self.font)}
        if self.box:
            out.update(IsCustomSize=True, Size={"X": cut(self.box[0]), "Y": cut(self.box[1])})
        if self.align == "center":
            out.update(HorizontalAlignmentType="HT_Center", VerticalAlignmentType="VT_Center")
        if self.outline:
            out.update(OutlineEnabled=True, OutlineColor=_colour(self.outline[0]), OutlineSize=self.outline[1])
        return out


class NumberLabel(Node):
    """A label in a bitmap font (by default the score digits)."""

    ctype = "TextBMFontObjectData"

    def __init__(self, name, text="0", at=(0, 0), font="fonts/textnum.fnt", **kw):
        super().__init__(name, at=at, **kw)
        self.text, self.font = text, font

    def anchor(self, crops):
        return 0.5, 0.5

    def options(self, crops):
        return {"LabelBMFontFile_CNB": _file(self.font), "LabelText": self.text}


class SkeletonNode(Node):
    """A skeleton of the pack ("game/skeleton/k03_meat/steak.json" beside its atlas) placed with its root bone at `at`."""

    ctype = "KPSpineObjectData"

    def __init__(self, name, file, at=(0, 0), animation="", loop=True, skin="", auto_play=True, **kw):
        super().__init__(name, at=at, **kw)
        if not file.endswith(".json"):
            raise BakeError(self.origin, f"{name}: a skeleton is named by its .json file, not {file!r}")
        self.file, self.animation, self.loop, self.skin, self.auto_play = file, animation, loop, skin, auto_play

    def options(self, crops):
        out = {"JsonFile": _file(self.file), "Animation": self.animation, "Loop": self.loop,
               "AutoPlay": self.auto_play}
        if self.skin:
            out["Skin"] = self.skin
        return out


class ParticleNode(Node):
    """A particle system of the pack ("particles/steam.plist")."""

    ctype = "ParticleObjectData"

    def __init__(self, name, file, at=(0, 0), additive=False, **kw):
        super().__init__(name, at=at, **kw)
        self.file, self.additive = file, additive

    def options(self, crops):
        return {"FileData": _file(self.file), "BlendFunc": {"Src": 770, "Dst": 1} if self.additive else
                dict(_DEFAULT_BLEND)}


class NestedLayout(Node):
    """Another layout file of the pack, with its own names and timeline."""

    ctype = "ProjectNodeObjectData"

    def __init__(self, name, file, at=(0, 0), **kw):
        super().__init__(name, at=at, **kw)
        self.file = file

    def options(self, crops):
        return {"FileData": _file(self.file)}


class Layout(Group):
    """The root of one layout file, "game/json/<name>.json". A `touch_surface` layout, whose root the game makes
    touchable, gets an empty full-screen panel as its first child, because a layer's hit area is the union of its
    framework children."""

    ctype = "LayerObjectData"

    def __init__(self, name, size=(SCREEN_WIDTH, SCREEN_HEIGHT), touch_surface=False, folder=None):
        super().__init__(name, at=(0, 0), size=size)
        self.file = f"game/json/{name}.json"
        self.folder = folder or f"game/{name}"
        self.animations = []  # (name, start, end, origin)
        if touch_surface:
            self.add(Group("touch_surface", at=(0, 0), size=size))

    def animation(self, name, start, end):
        """A named frame range that the game plays ("aniShow", "aniIdle"); frames count at 60 a second."""
        origin = here()
        if not 0 <= start <= end:
            raise BakeError(origin, f"animation {name!r}: frames {start} to {end} are no range")
        if any(a[0] == name for a in self.animations):
            raise BakeError(origin, f"animation {name!r} is named twice")
        self.animations.append((name, int(start), int(end), origin))

    def nodes(self):
        """Every node below the root, parents before children."""
        def walk(node):
            for child in node.children:
                yield child
                yield from walk(child)
        return list(walk(self))

    def find(self, name):
        return next((n for n in self.nodes() if n.name == name), None)

    def node(self, name):
        """The node of that name; a name that the layout lacks stops the bake at the caller's line."""
        found = self.find(name)
        if found is None:
            raise BakeError(here(), f"{self.name} has no node {name!r}")
        return found

    def _check(self):
        seen = {}
        for node in self.nodes():
            # A few names that the games look up begin with a blank, as the editor let them.
            if not re.fullmatch(r" ?[A-Za-z0-9_]+", node.name):
                raise BakeError(node.origin, f"node name {node.name!r}: use letters, digits and underscores")
            # Under different parents a name may repeat (a list of alike items, each with its "icon" and "score"):
            # the game finds those through their parent. Beside each other, two nodes of one name are a mistake.
            sibling = (id(node.parent), node.name)
            if sibling in seen:
                raise BakeError(node.origin, f"node {node.name!r} is named twice in {self.name} (first at "
                                             f"{seen[sibling]})")
            seen[sibling] = node.origin
            if node.callback is not None and isinstance(node, Group) and not node.size:
                raise BakeError(node.origin, f"{node.name} takes touches on its own box, so it needs a size")
            if is_pop_node(node.name):
                if not node.visible:
                    raise BakeError(node.origin, f"{node.name} is named to pop in after the slide, which shows it: "
                                                 "rename it, or let it be visible")
                keyed = sorted(set(node.keys) & {"VisibleForFrame", "Scale", "Alpha"})
                if keyed:
                    raise BakeError(node.keys[keyed[0]][0].origin, f"{node.name} pops in after the slide, which "
                                                                    f"owns its {', '.join(keyed)}: key a child instead")
            if node.template and _shown(node) and _on_screen(_screen_place(node), self.size):
                raise BakeError(node.origin, f"{node.name} is a template that the screen would show: put it off "
                                             "screen or under a hidden parent")
            for prop, keys in node.keys.items():
                for k in keys:
                    if self.animations and not any(s <= k.frame <= e for _, s, e, _ in self.animations):
                        raise BakeError(k.origin, f"key at frame {k.frame} of {node.name} lies in no animation")
            if isinstance(node, Sprite) and node.picture is None:
                node.picture = f"{self.folder}/{node.name}.png"

    def references(self):
        """(file of the pack, origin) of every file that the layout names beyond its own pictures."""
        out = []
        for node in self.nodes():
            for name in ("file", "font"):
                path = getattr(node, name, None)
                if isinstance(path, str) and not isinstance(node, Layout):
                    out.append((path, node.origin))
            if isinstance(node, SkeletonNode):
                out.append((node.file.replace(".json", ".atlas", 1), node.origin))
        return out

    def jobs(self):
        """The jobs that write this layout and the pictures it shows."""
        from . import layout_file  # it reads the node classes of this module
        self._check()
        out, spec = [], []
        for node in self.nodes():
            for path, drawing, clean, crop in node.pictures():
                out.append(pictures.picture_job(path, drawing, clean, crop, origin=node.origin))
                spec.append(pictures.fingerprint(drawing, clean, crop))
        # The layout's text depends on the crops of its pictures, so their drawings are part of its key.
        key = hashlib.sha256(repr((spec, _describe(self))).encode()).hexdigest()
        out.append(Job(outputs=(self.file,), make=functools.partial(layout_file.write_layout, self), origin=self.origin,
                       key=key))
        return out


def is_pop_node(name):
    """Nodes named like "a001_bowl" are hidden when a mini-game slides in and then pop in, in the order of the
    number."""
    return len(name) >= 5 and name[0] == "a" and name[1:4].isdigit()


def _shown(node):
    """Whether the node and all its parents are visible in the layout's own pose."""
    while node is not None:
        if not node.visible:
            return False
        node = node.parent
    return True


def _screen_place(node):
    """Where the node's anchor lies on the screen, y down, leaving out the parents' scales and turns."""
    x, y = node.at
    parent = node.parent
    while parent is not None and not isinstance(parent, Layout):
        if isinstance(parent, Sprite):
            x -= parent.drawing.anchor[0] * parent.drawing.width
            y -= parent.drawing.anchor[1] * parent.drawing.height
        if isinstance(parent, Group) and parent.centred:
            x, y = x - parent.size[0] / 2, y - parent.size[1] / 2
        x, y = x + parent.at[0], y + parent.at[1]
        parent = parent.parent
    return x, y


def _on_screen(place, size):
    return 0 <= place[0] <= size[0] and 0 <= place[1] <= size[1]


def _describe(node):
    """Everything about a node tree that the layout's text depends on, apart from the pictures' pixels."""
    fields = {k: v for k, v in vars(node).items() if k not in ("parent", "children", "origin", "keys", "drawing",
                                                                  "pressed", "disabled", "animations")}
    keys = {p: [(k.frame, k.value, k.ease, k.tween) for k in ks] for p, ks in node.keys.items()}
    return (type(node).__name__, sorted(fields.items(), key=lambda i: i[0]), keys,
            getattr(node, "animations", None) and [a[:3] for a in node.animations],
            [_describe(c) for c in node.children])
