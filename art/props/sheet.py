#!/usr/bin/env python3
"""Renders every prop in every state onto contact sheets, each labelled below by its call, to look at side by side.

Usage: sheet.py OUT.png [GROUP ...]  writes OUT-meats.png, OUT-vegetables.png ... one sheet per group, beside OUT.png.
The labels are only on the sheets; the game's pictures carry no words.
"""
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))

from kit.brush import put, wash  # noqa: E402
from props import catalogue  # noqa: E402

SHEET_WIDTH = 2000
GAP = 24
LABEL_HEIGHT = 30
LABEL_CHAR_WIDTH = 9.6  # of the 17 px label font
SHEET_BACK = ("#e9f6f0", "#d8efe6")
DARK_BACK = ("#46578a", "#2f3b66")  # white particles show only on a dark ground
DARK_GROUPS = {"particles"}


def _label(text, x, y, colour):
    return (
        f'<text x="{x:g}" y="{y:g}" font-family="DejaVu Sans" font-size="17" fill="{colour}" '
        f'text-anchor="middle">{text}</text>'
    )


def _frame(x, y, w, h):
    return (
        f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="none" stroke="#b9d9cc" stroke-dasharray="4 4"/>'
    )


def _lay_out(entries, width=SHEET_WIDTH, dark=False):
    """Rows of drawings at their own size, each with its box outlined and its label below it."""
    parts, x, y, row_height = [], GAP, GAP, 0
    for label, drawing in entries:
        scale = min(1, (width - 2 * GAP) / drawing.width)
        w, h = drawing.width * scale, drawing.height * scale
        cell = max(w, LABEL_CHAR_WIDTH * len(label))
        if x + cell > width - GAP and x > GAP:
            x, y, row_height = GAP, y + row_height + LABEL_HEIGHT + GAP, 0
        left = x + (cell - w) / 2
        parts += [
            _frame(left, y, w, h),
            put(drawing, left + drawing.anchor[0] * w, y + drawing.anchor[1] * h, scale),
            _label(label, x + cell / 2, y + h + 21, "#fff6e0" if dark else "#4a2f33"),
        ]
        x, row_height = x + cell + GAP, max(row_height, h)
    height = y + row_height + LABEL_HEIGHT + GAP
    return wash(0, 0, width, height, *(DARK_BACK if dark else SHEET_BACK)) + "".join(parts), height


def render(entries, out, dark=False):
    body, height = _lay_out(entries, dark=dark)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{height:g}">{body}</svg>'
    subprocess.run(["rsvg-convert", "-o", str(out)], input=svg.encode(), check=True)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    out = pathlib.Path(argv[1])
    only = set(argv[2:])
    for group, entries in catalogue.groups():
        if only and group not in only:
            continue
        path = out.with_name(f"{out.stem}-{group}{out.suffix}")
        render(entries, path, group in DARK_GROUPS)
        print(path)


if __name__ == "__main__":
    main(sys.argv)
