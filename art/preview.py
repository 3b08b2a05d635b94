#!/usr/bin/env python3
"""Shows a scene or a set of drawings as a PNG, without the game and without baking.

    preview.py scenes/m001_hammering.py out.png [--frame N] [--safe] [--hidden]
        draws each layout of the module as the screen shows it at frame N (by default the end of its first
        animation), its skeletons in their setup pose; --safe marks what a 4:3 screen shows.
    preview.py --sheet props/food.py:sheet out.png
        draws every Drawing that the function returns (a list, or a dict by name) on one labelled sheet.
"""
import argparse
import functools
import importlib
import math
import pathlib
import subprocess
import sys
from xml.sax.saxutils import escape

ART = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(ART))

from kit import layout as layouts  # noqa: E402
from kit import layout_file, layout_values  # noqa: E402
from kit import skeleton as skeletons  # noqa: E402
from kit.drawing import Drawing  # noqa: E402
from kit.font import glyph  # noqa: E402

_SHEET_CELL = 260
_SHEET_COLUMNS = 6


def _module(path):
    path = (ART / path).resolve() if not pathlib.Path(path).is_absolute() else pathlib.Path(path)
    return importlib.import_module(".".join(path.relative_to(ART).with_suffix("").parts))


def _found(jobs, write):
    """The objects that the module's jobs write with `write` (layouts, rigs)."""
    out = []
    for job in jobs:
        make = job.make
        if isinstance(make, functools.partial) and make.func is write:
            out.append(make.args[0])
    return out


def _value_at(node, prop, frame):
    keys = node.keys.get(prop)
    if not keys:
        return node.base_value(prop)
    keys = ([layouts.Key(0, node.base_value(prop), "linear", True, "")] if keys[0].frame > 0 else []) + keys
    before = [k for k in keys if k.frame <= frame][-1]
    after = next((k for k in keys if k.frame > frame), None)
    if after is None or not before.tween:
        return before.value
    t = (frame - before.frame) / (after.frame - before.frame)
    if isinstance(before.value, bool):
        return before.value
    if isinstance(before.value, (int, float)):
        return before.value + (after.value - before.value) * t
    return tuple(a + (b - a) * t for a, b in zip(before.value, after.value))


def _placed(drawing):
    ax, ay = drawing.anchor
    return f'<g transform="translate({-ax * drawing.width:g} {-ay * drawing.height:g})">{drawing.svg}</g>'


def _rig_pose(rig):
    """The setup pose of a rig, y down, around its root, slots drawn in their order."""
    bones = {bone.name: bone for bone in rig.bones}

    def chain(name):
        bone = bones[name]
        own = (f"translate({bone.at[0]:g} {bone.at[1]:g}) rotate({bone.rotation:g}) "
               f"scale({bone.scale[0]:g} {bone.scale[1]:g})")
        return (chain(bone.parent) + " " if bone.parent else "") + own

    parts = []
    for slot in rig.slots:
        if slot.show and slot.show in slot.pictures:
            placed = _placed(slot.pictures[slot.show])
            parts.append(f'<g transform="{chain(slot.bone)} translate({slot.at[0]:g} {slot.at[1]:g}) '
                         f'rotate({slot.rotation:g}) scale({slot.scale[0]:g} {slot.scale[1]:g})">{placed}</g>')
    return "".join(parts)


def _node_svg(node, frame, rigs, hidden):
    visible = _value_at(node, "VisibleForFrame", frame)
    if not visible and not hidden:
        return ""
    x, y = _value_at(node, "Position", frame)
    sx, sy = _value_at(node, "Scale", frame)
    turn = _value_at(node, "RotationSkew", frame)
    alpha = _value_at(node, "Alpha", frame) / 255
    children = "".join(_node_svg(c, frame, rigs, hidden) for c in node.children)
    if isinstance(node, layouts.Sprite):
        body = _value_at(node, "FileData", frame).svg + children
        ax, ay = node.drawing.anchor[0] * node.drawing.width, node.drawing.anchor[1] * node.drawing.height
        inner = f'<g transform="translate({-ax:g} {-ay:g})">{body}</g>'
    elif isinstance(node, layouts.Group):
        w, h = node.size or (0, 0)
        fill = (f'<rect width="{w}" height="{h}" fill="rgb{tuple(node.fill)}" opacity="{node.fill_alpha / 255:g}"/>'
                if node.fill and node.size else "")
        # A sized layer turns and scales about its bottom-left corner.
        return (f'<g opacity="{alpha:g}" transform="translate({x:g} {y + h:g}) rotate({turn:g}) scale({sx:g} {sy:g}) '
                f'translate(0 {-h:g})">{fill}{children}</g>')
    elif isinstance(node, layouts.Label):
        inner = (f'<text text-anchor="middle" dominant-baseline="central" font-family="WenQuanYi Micro Hei" '
                 f'font-size="{node.size}" fill="rgb{tuple(node.colour)}">{escape(node.text)}</text>' + children)
    elif isinstance(node, layouts.NumberLabel):
        size, advance = 48, 34
        glyphs = "".join(f'<g transform="translate({i * advance - len(node.text) * advance / 2:g} -34)">'
                         f'{glyph(c, size, "#fffdf8", "#c0503a", 8).svg}</g>' for i, c in enumerate(node.text))
        inner = glyphs + children
    elif isinstance(node, layouts.SkeletonNode):
        rig = rigs.get(node.file)
        inner = (_rig_pose(rig) if rig else '<circle r="30" fill="none" stroke="#f0f" stroke-dasharray="6 4"/>') + \
            children
    elif isinstance(node, layouts.ParticleNode):
        inner = '<circle r="24" fill="none" stroke="#fff" stroke-width="3" stroke-dasharray="5 5"/>' + children
    else:
        inner = children
    return (f'<g opacity="{alpha:g}" transform="translate({x:g} {y:g}) rotate({turn:g}) scale({sx:g} {sy:g})">'
            f'{inner}</g>')


def _rasterise(svg, out):
    subprocess.run(["rsvg-convert", "-o", str(out)], input=svg.encode(), check=True)


def layout_svg(layout, frame, rigs, safe=False, hidden=False):
    w, h = layout.size
    body = "".join(_node_svg(child, frame, rigs, hidden) for child in layout.children)
    if safe:
        body += "".join(f'<path d="M{x} 0V{h}" stroke="#f0f" stroke-width="3" stroke-dasharray="12 8"/>'
                        for x in (layout_values.SAFE_LEFT, layout_values.SAFE_RIGHT))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"><rect width="{w}" height="{h}" ' \
           f'fill="#444"/>{body}</svg>'


def preview_scene(module_path, out, frame=None, safe=False, hidden=False):
    jobs = _module(module_path).jobs()
    rigs = {rig.file: rig for rig in _found(jobs, skeletons._write_rig)}
    written = []
    for layout in _found(jobs, layout_file.write_layout):
        at = frame if frame is not None else (layout.animations[0][2] if layout.animations else 0)
        target = pathlib.Path(out)
        if len(written):
            target = target.with_name(f"{target.stem}_{layout.name}{target.suffix}")
        _rasterise(layout_svg(layout, at, rigs, safe, hidden), target)
        written.append(target)
    return written


def preview_sheet(spec, out):
    module_path, function = spec.rsplit(":", 1)
    drawings = getattr(_module(module_path), function)()
    items = list(drawings.items()) if isinstance(drawings, dict) else [(str(i), d) for i, d in enumerate(drawings)]
    rows = math.ceil(len(items) / _SHEET_COLUMNS)
    cells = []
    for i, (name, drawing) in enumerate(items):
        if not isinstance(drawing, Drawing):
            raise SystemExit(f"{name} is {type(drawing).__name__}, not a Drawing")
        fit = min(1, (_SHEET_CELL - 40) / max(drawing.width, drawing.height))
        cx, cy = (i % _SHEET_COLUMNS + 0.5) * _SHEET_CELL, (i // _SHEET_COLUMNS) * _SHEET_CELL + 20
        cells.append(f'<g transform="translate({cx - drawing.width * fit / 2:g} {cy:g}) scale({fit:g})">'
                     f'{drawing.svg}</g><text x="{cx:g}" y="{cy + _SHEET_CELL - 28:g}" text-anchor="middle" '
                     f'font-family="WenQuanYi Micro Hei" font-size="16" fill="#4a2f33">{escape(name)}</text>')
    w, h = _SHEET_COLUMNS * _SHEET_CELL, rows * _SHEET_CELL
    _rasterise(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"><rect width="{w}" height="{h}" '
               f'fill="#fff6e0"/>{"".join(cells)}</svg>', out)
    return [pathlib.Path(out)]


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draws a scene module or a sheet of drawings to a PNG.")
    parser.add_argument("source", nargs="?", help="a scene module, such as scenes/m001_hammering.py")
    parser.add_argument("out", help="the PNG to write")
    parser.add_argument("--sheet", help="module:function returning drawings")
    parser.add_argument("--frame", type=int, default=None)
    parser.add_argument("--safe", action="store_true", help="mark the part of the screen that 4:3 shows")
    parser.add_argument("--hidden", action="store_true", help="draw hidden nodes too")
    args = parser.parse_args(argv)
    written = preview_sheet(args.sheet, args.out) if args.sheet else \
        preview_scene(args.source, args.out, args.frame, args.safe, args.hidden)
    for path in written:
        print(path)


if __name__ == "__main__":
    main()
