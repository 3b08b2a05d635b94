"""A baked skeleton, posed as its file says (bones y up and counter-clockwise, region attachments placed by their
trimmed atlas regions), looks like the rig that its module describes."""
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
from kit import png  # noqa: E402
from kit.drawing import Drawing  # noqa: E402
from kit.skeleton import Rig  # noqa: E402

ARM = Drawing('<path d="M20 20h120l20 30l-20 30h-120Z" fill="#ff9a3c" stroke="#a85a10" stroke-width="4"/>',
              200, 110, anchor=(0.1, 0.45))
HAND = Drawing('<circle cx="60" cy="40" r="26" fill="#ffd7b5" stroke="#a8705a" stroke-width="4"/>'
               '<path d="M60 14v-10" stroke="#a8705a" stroke-width="6"/>', 120, 100, anchor=(0.5, 0.4))


def rig():
    body = Rig("t906")
    body.bone("shoulder", at=(10, -30), rotation=-30, scale=(1.1, 0.9))
    body.bone("wrist", parent="shoulder", at=(150, 0), rotation=50)
    body.slot("arm", bone="shoulder", drawing=ARM)
    body.slot("hand", bone="wrist", drawing=HAND, at=(10, 5), rotation=20, scale=0.8)
    return body


def _region_svg(region, page_uri, page_size):
    """The trimmed picture inside its original box, y up, centred on the attachment's origin."""
    (x, y), (w, h) = region["xy"], region["size"]
    (ow, oh), (ox, oy) = region["orig"], region["offset"]
    picture = (f'<svg x="{ox}" y="{oh - oy - h}" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">'
               f'<image width="{page_size[0]}" height="{page_size[1]}" href="{page_uri}"/></svg>')
    return f'<g transform="scale(1 -1) translate({-ow / 2} {-oh / 2})">{picture}</g>'


def _atlas(text):
    regions, current = {}, None
    for line in text.split("\n")[6:]:  # after the page's five lines
        if line and not line.startswith(" "):
            current = regions.setdefault(line, {})
        elif line:
            key, value = line.strip().split(": ")
            current[key] = [int(v) for v in value.split(", ")] if key != "rotate" else value
    return regions


def _posed_svg(document, regions, page_uri, page_size):
    bones = {b["name"]: b for b in document["bones"]}

    def chain(name):
        b = bones[name]
        own = (f'translate({b.get("x", 0)} {b.get("y", 0)}) rotate({b.get("rotation", 0)}) '
               f'scale({b.get("scaleX", 1)} {b.get("scaleY", 1)})')
        return (chain(b["parent"]) + " " if "parent" in b else "") + own

    out = ""
    for slot in document["slots"]:
        a = document["skins"]["default"][slot["name"]][slot["attachment"]]
        region = regions[a.get("path", slot["attachment"])]
        out += (f'<g transform="{chain(slot["bone"])} translate({a["x"]} {a["y"]}) rotate({a.get("rotation", 0)}) '
                f'scale({a.get("scaleX", 1)} {a.get("scaleY", 1)})">{_region_svg(region, page_uri, page_size)}</g>')
    return out


def _pixels(body):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="600" height="500"><rect width="600" height="500" ' \
          f'fill="#444"/>{body}</svg>'
    return png.decode(subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout)


class SkeletonViewTest(unittest.TestCase):
    def test_the_baked_skeleton_poses_every_picture_where_the_rig_put_it(self):
        pack = pathlib.Path(tempfile.mkdtemp(prefix="marevo-rig-"))
        body = rig()
        for job in body.jobs():
            job.make(pack)
        base = pack / "game/skeleton/t906"
        document = json.loads(base.with_suffix(".json").read_text())
        page = (pack / "game/skeleton/t906.png").read_bytes()
        image = png.decode(page)
        uri = "data:image/png;base64," + base64.b64encode(page).decode()
        posed = _posed_svg(document, _atlas(base.with_suffix(".atlas").read_text()), uri, (image.width, image.height))
        engine = _pixels(f'<g transform="translate(250 300) scale(1 -1)">{posed}</g>')
        described = _pixels(f'<g transform="translate(250 300)">{preview._rig_pose(body)}</g>')
        differences = [abs(a - b) for a, b in zip(engine.pixels, described.pixels)]
        self.assertLess(sum(differences) / len(differences), 0.2, "on average, under a fifth of a level")
        self.assertLess(sum(d > 64 for d in differences), 0.0005 * len(differences), "no part is out of place")


if __name__ == "__main__":
    unittest.main()
