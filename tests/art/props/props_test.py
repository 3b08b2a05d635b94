"""The props keep the house rules: each fits its box, keeps its ids apart, repeats exactly and refuses unknown states."""
import colorsys
import concurrent.futures
import math
import pathlib
import re
import struct
import subprocess
import sys
import unittest
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "art"))

from kit.brush import put  # noqa: E402
from kit.drawing import Drawing  # noqa: E402
from props import catalogue, dishes, grains, grounds, interface, meats, vegetables, vessels  # noqa: E402

MARGIN = 40
SPILL_ALPHA = 24  # faint anti-aliasing beyond the box is not a cut-off


def _alpha_outside(drawing, zoom=0.5):
    """How many pixels of the drawing lie outside its own box, seen on a canvas with a margin all round it."""
    w, h = drawing.width + 2 * MARGIN, drawing.height + 2 * MARGIN
    frame = f"M0 0H{w}V{h}H0ZM{MARGIN} {MARGIN}v{drawing.height}h{drawing.width}v{-drawing.height}Z"
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}"><clipPath id="outside">'
        f'<path clip-rule="evenodd" d="{frame}"/></clipPath><g clip-path="url(#outside)">'
        f'<g transform="translate({MARGIN} {MARGIN})">{drawing.svg}</g></g></svg>'
    )
    png = subprocess.run(
        ["rsvg-convert", "--zoom", f"{zoom:g}"], input=svg.encode(), capture_output=True, check=True
    ).stdout
    return sum(1 for row in _rows(png) for a in row[3::4] if a > SPILL_ALPHA)


def _mean_colour(drawing):
    """The average colour of what a drawing paints, weighed by how opaque each pixel is."""
    png = subprocess.run(
        ["rsvg-convert", "--zoom", ".5"], input=drawing.document().encode(), capture_output=True, check=True
    ).stdout
    totals, weight = [0, 0, 0], 0
    for row in _rows(png):
        for i in range(0, len(row), 4):
            a = row[i + 3]
            weight += a
            for c in range(3):
                totals[c] += row[i + c] * a
    return tuple(t / weight for t in totals)


def _rows(png):
    """The rows of RGBA bytes of an 8-bit RGBA PNG such as rsvg-convert writes."""
    width, height = struct.unpack(">II", png[16:24])
    chunks, at = b"", 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at : at + 8])
        if kind == b"IDAT":
            chunks += png[at + 8 : at + 8 + length]
        at += 12 + length
    raw, stride, previous = zlib.decompress(chunks), width * 4, bytearray(width * 4)
    for row in range(height):
        kind, line = raw[row * (stride + 1)], bytearray(raw[row * (stride + 1) + 1 : (row + 1) * (stride + 1)])
        for i in range(stride):
            left, up = line[i - 4] if i >= 4 else 0, previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                best = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))[2]
                line[i] = (line[i] + best) & 255
        yield line
        previous = line


class PropsTest(unittest.TestCase):
    entries = [entry for _, group in catalogue.groups() for entry in group]

    def test_every_prop_lies_inside_its_box(self):
        small = [(label, d) for label, d in self.entries if d.width * d.height < 800_000]
        with concurrent.futures.ThreadPoolExecutor(3) as pool:
            spills = dict(zip((label for label, _ in small), pool.map(_alpha_outside, (d for _, d in small))))
        self.assertEqual({label: n for label, n in spills.items() if n}, {})
        self.assertEqual([label for label, d in self.entries if not all(0 <= a <= 1 for a in d.anchor)], [])

    def test_props_combined_in_one_picture_keep_their_ids_apart(self):
        # The same id may appear twice only for the same definition, which then draws the same either way.
        definitions = {}
        for label, drawing in self.entries:
            for match in re.finditer(r'<(clipPath|linearGradient|radialGradient) id="([^"]+)">(.*?)</\1>', drawing.svg):
                self.assertEqual(definitions.setdefault(match[2], match[3]), match[3], f"{label}: id {match[2]}")

    def test_props_are_drawn_the_same_every_time(self):
        for call in (
            lambda: vegetables.corn("cob"),
            lambda: meats.steak("burnt"),
            lambda: vessels.pot(liquid="boiling"),
        ):
            self.assertEqual(call(), call())

    def test_outlines_are_coloured_never_black_or_grey(self):
        for label, drawing in self.entries:
            for colour in set(re.findall(r'stroke="(#[0-9a-f]{6})"', drawing.svg)):
                r, g, b = (int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))
                _, saturation, value = colorsys.rgb_to_hsv(r, g, b)
                self.assertTrue(saturation > 0.12 or value > 0.9, f"{label}: stroke {colour}")

    def test_raw_cooked_and_burnt_differ_plainly(self):
        plain = 60  # distance in RGB, of 441, that reads at a glance
        for name, states in (
            ("steak", (meats.steak("raw"), meats.steak("cooked"), meats.steak("burnt"))),
            ("pork", (meats.pork("raw"), meats.pork("cooked"), meats.pork("burnt"))),
            ("crumbed pork", (meats.pork("floured"), meats.pork("fried"), meats.pork("burnt_fried"))),
            ("fish", (meats.fish("raw"), meats.fish("cooked"), meats.fish("burnt"))),
            ("chicken", (meats.chicken("raw"), meats.chicken("cooked"), meats.chicken("burnt"))),
            ("sausage", (meats.sausage("raw"), meats.sausage("cooked"), meats.sausage("burnt"))),
            ("noodles", (grains.noodles("raw"), grains.noodles("fried"), grains.noodles("burnt"))),
            ("rice", (grains.rice("cooked"), grains.rice("burnt"))),
        ):
            colours = [_mean_colour(d) for d in states]
            for a, b in zip(colours, colours[1:]):
                self.assertGreater(math.dist(a, b), plain, name)

    def test_unknown_states_are_refused_by_name(self):
        for call, name in (
            (lambda: meats.steak("medium"), "steak"),
            (lambda: vegetables.tomato("mashed"), "tomato"),
            (lambda: vessels.pot(liquid="milk"), "pot"),
            (lambda: grounds.ground("pizza"), "ground"),
            (lambda: vessels.cup(fill=1.5), "cup"),
            (lambda: dishes.dish(15), "dish"),
            (lambda: interface.button("wifi"), "button"),
        ):
            with self.assertRaisesRegex(ValueError, name):
                call()

    def test_grounds_cover_every_sideways_shift_of_a_layout_and_stop_at_its_edge(self):
        for family in grounds.FAMILIES:
            ground = grounds.ground(family)
            self.assertGreaterEqual(ground.width, 1363 + 2 * 300)
            self.assertGreaterEqual(ground.height, 768)
            self.assertEqual(_alpha_outside(ground, 0.25), 0, family)
            self.assertGreater(
                _alpha_outside(Drawing(ground.svg, ground.width - 8, ground.height - 8), 0.25), 0, family
            )

    def test_each_finished_dish_is_baked_under_the_name_the_dish_table_gives_it(self):
        for number, path in (
            (10, "show_other/p010_001.png"),
            (23, "show_only/p020_004.png"),
            (31, "show_only/p030_002.png"),
            (34, "show_other/p030_005.png"),
            (60, "show_soup/01.png"),
            (74, "show_other/p070_005.png"),
        ):
            self.assertEqual(dishes.picture_path(number), "game/k09_others/" + path)
        outputs = [output for job in dishes.jobs() for output in job.outputs]
        self.assertEqual(len(set(outputs)), 35)

    def test_put_places_a_drawing_by_its_anchor(self):
        dot = Drawing('<path d="M0 0h10v10H0Z"/>', 10, 10, (0, 1))
        self.assertIn("translate(0 -10)", put(dot, 50, 50))


if __name__ == "__main__":
    unittest.main()
