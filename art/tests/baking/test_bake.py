"""The baker on the example screen: what it writes, that it repeats itself, bakes only what changed, and stops at
the source line of a fault."""
import hashlib
import json
import pathlib
import sys
import tempfile
import textwrap
import time
import unittest

ART = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ART))

import bake  # noqa: E402
from kit import png  # noqa: E402
from kit.origin import BakeError  # noqa: E402

EXAMPLE = ("tests/example",)
EXPECTED = {
    "base/none.png", "fonts/wqy-microhei.ttc", "fonts/textnum.fnt", "fonts/textnum.png",
    "game/json/t000_kit.json", "game/skeleton/t000_hammer.json", "game/skeleton/t000_hammer.atlas",
    "game/skeleton/t000_hammer.png", "game/box2d/t000_pot.plist", "game/physicsBody/t000_tomato.plist",
    "particles/t000_steam.plist", "particles/t000_steam.png", "particles/t000_step01.plist",
    "game/t000_kit/ground.png", "game/t000_kit/board.png", "game/t000_kit/tomato.png", "game/t000_kit/tomato_mark.png",
    "game/t000_kit/Button_next.png", "game/t000_kit/Button_next_pressed.png", "game/t000_kit/progressBar_pos.png",
}


TEXTS = {f"game/text/{p.relative_to(ART / 'text').as_posix()}" for p in (ART / "text").rglob("*") if p.is_file()}


def _files(pack):
    return {p.relative_to(pack).as_posix(): hashlib.sha256(p.read_bytes()).hexdigest()
            for p in pack.rglob("*") if p.is_file()}


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="marevo-bake-test-"))

    def bake(self, name="pack", sources=EXAMPLE, **kw):
        return bake.bake(self.folder / name, sources, quiet=True, **kw)

    def module(self, text, name="t900_case"):
        source = self.folder / "sources" / f"{name}.py"
        source.parent.mkdir(exist_ok=True)
        source.write_text(textwrap.dedent(text))
        return str(source.parent)

    def test_example_bakes_every_kind_of_file_once_and_again_to_the_same_bytes(self):
        self.assertGreater(self.bake(), 0)
        first = _files(self.folder / "pack")
        self.assertEqual(set(first), EXPECTED | TEXTS)

        started = time.monotonic()
        self.assertEqual(self.bake(), 0, "a second bake with nothing changed runs no job")
        self.assertLess(time.monotonic() - started, 3)
        self.assertEqual(_files(self.folder / "pack"), first)

        self.bake("again")  # from nothing, with a cache of its own
        self.assertEqual(_files(self.folder / "again"), first)

    def test_a_lost_output_is_made_again_and_one_no_longer_made_is_removed(self):
        pack = self.folder / "pack"
        sources = self.module("""
            from kit.drawing import Drawing
            from kit.picture import picture_job
            def jobs():
                dot = Drawing('<circle cx="10" cy="10" r="8" fill="#f2594b"/>', 20, 20)
                return [picture_job("game/t900/a.png", dot), picture_job("game/t900/b.png", dot)]
            """)
        self.bake(sources=(sources,))
        (pack / "game/t900/a.png").unlink()
        self.assertEqual(self.bake(sources=(sources,)), 1)
        self.module("""
            from kit.drawing import Drawing
            from kit.picture import picture_job
            def jobs():
                return [picture_job("game/t900/a.png", Drawing('<circle cx="10" cy="10" r="8"/>', 20, 20))]
            """)
        self.assertEqual(self.bake(sources=(sources,)), 1, "only the changed picture is drawn again")
        self.assertFalse((pack / "game/t900/b.png").exists())
        self.assertTrue((pack / "game/t900/a.png").exists())

    def test_only_bakes_the_named_module(self):
        self.bake(sources=EXAMPLE + (self.module("""
            from kit.drawing import Drawing
            from kit.picture import picture_job
            def jobs():
                return [picture_job("game/t900/a.png", Drawing('<circle cx="10" cy="10" r="8"/>', 20, 20))]
            """),), only=("t900_case",))
        baked = _files(self.folder / "pack")
        self.assertIn("game/t900/a.png", baked)
        self.assertNotIn("game/json/t000_kit.json", baked)

    def assertStopsAt(self, text, line, words):
        sources = self.module(text)
        with self.assertRaises(BakeError) as caught:
            self.bake(sources=(sources,))
        self.assertIn(f"t900_case.py:{line}", str(caught.exception))
        self.assertIn(words, str(caught.exception))

    def test_faults_stop_the_bake_at_their_source_line(self):
        cases = [
            ("""\
                from kit.drawing import Drawing
                from kit.picture import picture_job
                def jobs():
                    return [picture_job("game/x.png", Drawing('<circle r="5" cx="5" cy="5"/>', 10, 10)),
                            picture_job("game/x.png", Drawing('<rect width="8" height="8"/>', 10, 10))]
                """, 5, "made twice"),
            ("""\
                from kit.skeleton import Rig
                def jobs():
                    rig = Rig("t900")
                    rig.animation("aniIdle").rotate("arm", [(0, 0), (1, 10)])
                    return rig.jobs()
                """, 4, "unknown bone 'arm'"),
            ("""\
                from kit.drawing import Drawing
                from kit.picture import picture_job
                def jobs():
                    return [picture_job("game/x.png", Drawing('<path d="M0 0L10 10" fill=', 10, 10))]
                """, 4, "rsvg-convert failed"),
            ("""\
                def jobs():
                    return [1 / 0]
                """, 2, "ZeroDivisionError"),
            ("""\
                from kit.drawing import Drawing
                from kit.picture import picture_job
                def jobs():
                    return [picture_job("../outside.png", Drawing('<circle r="5" cx="5" cy="5"/>', 10, 10))]
                """, 4, "no path inside the pack"),
            ("""\
                from kit.layout import Layout, SkeletonNode
                def jobs():
                    screen = Layout("t900")
                    screen.add(SkeletonNode("chef", "game/skeleton/t900_chef.json"))
                    return screen.jobs()
                """, 4, "names game/skeleton/t900_chef.json, which nothing makes"),
        ]
        for text, line, words in cases:
            with self.subTest(words):
                self.assertStopsAt(text, line, words)

    def test_pictures_of_the_example_are_cropped_and_the_counted_one_has_clean_alpha(self):
        self.bake()
        pack = self.folder / "pack"
        tomato = png.decode((pack / "game/t000_kit/tomato.png").read_bytes())
        self.assertLess((tomato.width, tomato.height), (120, 120))
        self.assertEqual(set(tomato.alpha()), {0, 255})
        ground = png.decode((pack / "game/t000_kit/ground.png").read_bytes())
        self.assertEqual((ground.width, ground.height), (1363, 768))
        layout = json.loads((pack / "game/json/t000_kit.json").read_text())
        self.assertIn("Timelines", layout["Content"]["Content"]["Animation"])


if __name__ == "__main__":
    unittest.main()
