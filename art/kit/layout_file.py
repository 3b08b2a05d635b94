"""Writing a layout's nodes, timelines and named animations as the game's 2.x layout file."""
import hashlib
import json
import pathlib

from . import picture as pictures
from .layout import Group, Key, Sprite
from .layout_values import EASE, cut
from .layout_values import colour as _colour
from .layout_values import file_reference as _file
from .origin import BakeError

_TAG_BLOCK = 1000  # action tags of one layout: a block of this many numbers picked by the layout's name


def _crops(layout):
    crops = {}
    for node in layout.nodes():
        if isinstance(node, Sprite):
            # By picture: names may repeat under different parents, a picture has one drawing.
            _, crops[node.picture] = pictures.render(node.drawing, node.clean, node.crop, node.origin)
    return crops


def _engine_place(node, at, crops):
    if isinstance(node, Group) and node.size and not node.centred:
        at = (at[0], at[1] + node.size[1])  # a sized group is placed by its top-left; the engine's by its bottom-left
    return node.parent.child_place(at, crops)


def _tag_base(name):
    return (int(hashlib.sha256(name.encode()).hexdigest(), 16) % 90000 + 10000) * _TAG_BLOCK


def _node_object(node, crops, tags):
    x, y = _engine_place(node, node.at, crops)
    ax, ay = node.anchor(crops)
    obj = {"ctype": node.ctype, "Name": node.name, "ActionTag": tags[node.name], "Tag": node.tag}
    obj.update(node.options(crops))
    obj.update({
        "AnchorPoint": {"ScaleX": cut(ax), "ScaleY": cut(ay)},
        "Position": {"X": cut(x), "Y": cut(y)},
        "Scale": {"ScaleX": cut(node.scale[0]), "ScaleY": cut(node.scale[1])},
        # Both skews carry the rotation; the reader lets them overwrite "Rotation".
        "Rotation": cut(node.rotation), "RotationSkewX": cut(node.rotation), "RotationSkewY": cut(node.rotation),
        "CColor": _colour(node.colour), "VisibleForFrame": node.visible, "Alpha": node.alpha,
    })
    if node.user_data:
        obj["UserData"] = node.user_data
    if node.callback is not None:
        obj["CallBackName"] = node.callback
    if node.children:
        obj["Children"] = [_node_object(child, crops, tags) for child in node.children]
    return obj


def _frame(node, prop, k, crops):
    frame = {"FrameIndex": k.frame, "Tween": k.tween}
    if k.ease != "linear" and k.tween:
        frame["EasingData"] = {"Type": EASE[k.ease]}
    if prop == "Position":
        x, y = _engine_place(node, tuple(k.value), crops)
        frame.update(X=cut(x), Y=cut(y))
    elif prop == "Scale":
        frame.update(X=cut(k.value[0]), Y=cut(k.value[1]))
    elif prop == "RotationSkew":
        frame.update(X=cut(k.value), Y=cut(k.value))
    elif prop == "Alpha":
        frame["Value"] = int(k.value)
    elif prop == "VisibleForFrame":
        frame["Value"] = bool(k.value)
    elif prop == "CColor":
        frame["Color"] = _colour(k.value)
    elif prop == "FileData":
        path = node.picture if k.value is node.drawing else node.keyed_picture(k.frame)
        frame["TextureFile"] = _file(path)
    elif prop == "FrameEvent":
        frame["Value"] = k.value
    return frame


def _timelines(layout, crops, tags):
    out = []
    for node in layout.nodes():
        for prop in ("VisibleForFrame", "Position", "Scale", "RotationSkew", "Alpha", "CColor", "FileData",
                     "FrameEvent"):
            keys = node.keys.get(prop)
            if not keys:
                continue
            if keys[0].frame > 0 and prop != "FrameEvent" and not node.ranged:
                # The layout rests at frame 0: an animated node shows its frame-0 values there, so they are its own.
                keys = [Key(0, node.base_value(prop), "linear", keys[0].tween, node.origin)] + keys
            out.append({"ActionTag": tags[node.name], "Property": prop,
                        "Frames": [_frame(node, prop, k, crops) for k in keys]})
    return out


def layout_document(layout, crops):
    nodes = layout.nodes()
    if len(nodes) >= _TAG_BLOCK:
        raise BakeError(layout.origin, f"{layout.name} has {len(nodes)} nodes; at most {_TAG_BLOCK - 1} fit")
    base = _tag_base(layout.name)
    tags = {node.name: base + i + 1 for i, node in enumerate(nodes)}
    tags[layout.name] = base
    timelines = _timelines(layout, crops, tags)
    last_key = max((f["FrameIndex"] for t in timelines for f in t["Frames"]), default=0)
    duration = max([last_key] + [a[2] for a in layout.animations])
    root = {"ctype": layout.ctype, "Name": layout.name, "ActionTag": base, "Tag": -1,
            "Size": {"X": cut(layout.size[0]), "Y": cut(layout.size[1])},
            "AnchorPoint": {"ScaleX": 0, "ScaleY": 0}, "Position": {"X": 0, "Y": 0},
            "Children": [_node_object(child, crops, tags) for child in layout.children]}
    return {"Name": layout.name, "Type": "Layer", "Version": "2.x",
            "Content": {"Content": {
                "Animation": {"Duration": duration, "Speed": 1.0, "Timelines": timelines},
                "AnimationList": [{"Name": n, "StartIndex": s, "EndIndex": e} for n, s, e, _ in layout.animations],
                "ObjectData": root}}}


def write_layout(layout, pack):
    document = layout_document(layout, _crops(layout))
    target = pathlib.Path(pack) / layout.file
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(document, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
