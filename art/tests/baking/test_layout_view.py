"""A baked layout, drawn the way the engine reads it (y up, positions in the parent's content, anchors of cropped
pictures), looks like the screen that its scene module describes."""
import base64
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

ART = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ART))

import preview  # noqa: E402
from kit import layout as layouts  # noqa: E402
from kit import png  # noqa: E402
from kit.drawing import Drawing  # noqa: E402

# Lopsided pictures with room around them, so that a wrong crop, anchor or flip shows.
ARROW = Drawing('<path d="M30 40h80v-20l40 40l-40 40v-20h-80Z" fill="#f2594b" stroke="#a8302a" stroke-width="4"/>',
                200, 160, anchor=(0.2, 0.75))
FLAG = Drawing('<path d="M20 10v90M20 10h60l-15 20l15 20h-60" fill="#58b957" stroke="#2f7a3a" stroke-width="4"/>',
               120, 120, anchor=(0.15, 0.85))


def screen():
    view = layouts.Layout("t905")
    view.add(layouts.Group("mat", at=(100, 80), size=(500, 300), fill=(255, 210, 63)))
    box = view.add(layouts.Group("box", at=(700, 120), size=(400, 400)))
    arrow = box.add(layouts.Sprite("arrow", ARROW, at=(120, 300), rotation=25, scale=(1.2, 0.8)))
    arrow.add(layouts.Sprite("flag", FLAG, at=(150, 40), rotation=-15))
    point = view.add(layouts.Group("point", at=(300, 560), rotation=10))
    point.add(layouts.Sprite("arrow2", ARROW, at=(40, -20), alpha=180))
    return view


def _engine_svg(node, pack):
    """One node of the file as the engine places it, in y-up coordinates."""
    size = (0, 0)
    inner = ""
    if node["ctype"] == "SpriteObjectData":
        data = (pack / node["FileData"]["Path"]).read_bytes()
        image = png.decode(data)
        size = (image.width, image.height)
        uri = "data:image/png;base64," + base64.b64encode(data).decode()
        inner = (f'<g transform="translate(0 {size[1]}) scale(1 -1)"><image width="{size[0]}" height="{size[1]}" '
                 f'href="{uri}"/></g>')
    elif "Size" in node:
        size = (node["Size"]["X"], node["Size"]["Y"])
        if node.get("ComboBoxIndex") == 1:
            c = node["SingleColor"]
            inner = f'<rect width="{size[0]}" height="{size[1]}" fill="rgb({c["R"]},{c["G"]},{c["B"]})"/>'
    inner += "".join(_engine_svg(child, pack) for child in node.get("Children", []))
    if not node["VisibleForFrame"]:
        return ""
    ax, ay = node["AnchorPoint"]["ScaleX"] * size[0], node["AnchorPoint"]["ScaleY"] * size[1]
    x, y = node["Position"]["X"], node["Position"]["Y"]
    # The engine turns clockwise on screen, which is the negative sense in y-up coordinates.
    return (f'<g opacity="{node["Alpha"] / 255:g}" transform="translate({x} {y}) rotate({-node["RotationSkewX"]}) '
            f'scale({node["Scale"]["ScaleX"]} {node["Scale"]["ScaleY"]}) translate({-ax} {-ay})">{inner}</g>')


def _pixels(svg):
    return png.decode(subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout)


class LayoutViewTest(unittest.TestCase):
    def test_the_baked_file_places_every_picture_where_the_scene_put_it(self):
        pack = pathlib.Path(tempfile.mkdtemp(prefix="marevo-view-"))
        view = screen()
        for job in view.jobs():
            job.make(pack)
        root = json.loads((pack / view.file).read_text())["Content"]["Content"]["ObjectData"]
        body = "".join(_engine_svg(child, pack) for child in root["Children"])
        engine = _pixels(f'<svg xmlns="http://www.w3.org/2000/svg" width="1363" height="768"><rect width="1363" '
                         f'height="768" fill="#444"/><g transform="translate(0 768) scale(1 -1)">{body}</g></svg>')
        described = _pixels(preview.layout_svg(view, 0, {}))
        differences = [abs(a - b) for a, b in zip(engine.pixels, described.pixels)]
        # Resampling the cropped pictures leaves a trace along their edges, and no more.
        self.assertLess(sum(differences) / len(differences), 0.1, "on average, under a tenth of a level")
        self.assertLess(sum(d > 64 for d in differences), 0.0001 * len(differences), "no shape is out of place")


if __name__ == "__main__":
    unittest.main()
