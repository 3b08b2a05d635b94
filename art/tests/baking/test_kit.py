"""The kit's writers, each on a small fixture that shows what the game's readers rely on."""
import math
import pathlib
import sys
import unittest

ART = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ART))

from kit import atlas, brush, motion, picture, png, shapes  # noqa: E402
from kit import layout as layouts  # noqa: E402
from kit import layout_file, layout_values  # noqa: E402
from kit import skeleton as skeletons  # noqa: E402
from kit.drawing import Drawing  # noqa: E402
from kit.origin import BakeError  # noqa: E402
from kit.particles import Emitter  # noqa: E402
from kit.picture import Crop  # noqa: E402

DOT = Drawing('<circle cx="50" cy="50" r="40" fill="#f2594b"/>', 100, 100)


class NumbersTest(unittest.TestCase):
    def test_written_numbers_read_back_as_meant_through_the_cutting_reader(self):
        for value, hundredths in [(1.05, 105), (-1.05, -105), (0.29, 29), (10.129, 1013), (681.5, 68150),
                                  (1023.37, 102337), (-0.004, 0), (30, 3000)]:
            with self.subTest(value):
                self.assertEqual(layout_values.read_back(layout_values.cut(value)), hundredths)


class LayoutTest(unittest.TestCase):
    # The dot's picture, cropped to 80 x 80 at (10, 10) of its 100 x 100 box.
    CROPS = {"game/t901/dot.png": Crop(10, 10, 80, 80, 100, 100), "game/t901/pip.png": Crop(10, 10, 80, 80, 100, 100)}

    def document(self, screen):
        screen._check()
        return layout_file.layout_document(screen, self.CROPS)["Content"]["Content"]

    def screen(self):
        screen = layouts.Layout("t901", touch_surface=True)
        board = screen.add(layouts.Group("board", at=(100, 100), size=(400, 200)))
        dot = board.add(layouts.Sprite("dot", DOT, at=(50, 50), rotation=30))
        dot.add(layouts.Sprite("pip", DOT, at=(10, 10), visible=False))
        return screen, board, dot

    def test_places_turn_y_upwards_in_each_parent_and_anchors_follow_the_crop(self):
        screen, _, _ = self.screen()
        root = self.document(screen)["ObjectData"]
        surface, board = root["Children"]
        self.assertEqual((surface["Size"], surface["Position"]), ({"X": 1363, "Y": 768}, {"X": 0, "Y": 0}))
        self.assertEqual(board["Position"], {"X": 100, "Y": 468})  # its bottom-left corner, y up
        dot = board["Children"][0]
        self.assertEqual(dot["Position"], {"X": 50, "Y": 150})
        self.assertEqual(dot["AnchorPoint"], {"ScaleX": 0.5, "ScaleY": 0.5})
        self.assertEqual((dot["Rotation"], dot["RotationSkewX"], dot["RotationSkewY"]), (30, 30, 30))
        pip = dot["Children"][0]
        self.assertEqual(pip["Position"], {"X": 0, "Y": 80})  # the cropped picture's bottom-left is its origin
        self.assertFalse(pip["VisibleForFrame"])

    def test_action_tags_are_unique_and_not_zero_and_every_layout_has_timelines(self):
        screen, _, _ = self.screen()
        content = self.document(screen)
        tags = []

        def walk(node):
            tags.append(node["ActionTag"])
            for child in node.get("Children", []):
                walk(child)
        walk(content["ObjectData"])
        self.assertEqual(len(tags), len(set(tags)))
        self.assertNotIn(0, tags)
        self.assertEqual(content["Animation"], {"Duration": 0, "Speed": 1.0, "Timelines": []})

    def test_keys_become_timelines_that_rest_at_the_nodes_own_values(self):
        screen, board, dot = self.screen()
        screen.animation("aniIdle", 30, 90)
        motion.bob(dot, 30, 60, height=10)
        dot.key(30, visible=True)
        content = self.document(screen)
        by_property = {t["Property"]: t for t in content["Animation"]["Timelines"]}
        frames = by_property["Position"]["Frames"]
        self.assertEqual([(f["FrameIndex"], f["Y"]) for f in frames], [(0, 150), (30, 150), (60, 160), (90, 150)])
        self.assertEqual(frames[1]["EasingData"], {"Type": layout_values.EASE["sine_in_out"]})
        self.assertFalse(by_property["VisibleForFrame"]["Frames"][1]["Tween"])
        self.assertEqual(content["Animation"]["Duration"], 90)
        self.assertEqual(content["AnimationList"], [{"Name": "aniIdle", "StartIndex": 30, "EndIndex": 90}])

    def test_picture_keys_swap_whole_box_pictures_and_events_are_sent_where_keyed(self):
        screen, board, dot = self.screen()
        screen.animation("aniCook", 0, 60)
        dot.key(40, picture=Drawing('<circle cx="50" cy="50" r="40" fill="#8a5a32"/>', 100, 100), event="done")
        screen._check()
        self.assertEqual([p[0] for p in dot.pictures()], ["game/t901/dot.png", "game/t901/dot_40.png"])
        self.assertFalse(dot.crop, "pictures that replace each other keep the whole box, so that they line up")
        timelines = {t["Property"]: t["Frames"] for t in self.document(screen)["Animation"]["Timelines"]}
        self.assertEqual([(f["FrameIndex"], f["TextureFile"]["Path"]) for f in timelines["FileData"]],
                         [(0, "game/t901/dot.png"), (40, "game/t901/dot_40.png")])
        self.assertEqual([(f["FrameIndex"], f["Value"]) for f in timelines["FrameEvent"]], [(40, "done")])

    def test_mistakes_in_a_layout_are_refused_at_their_line(self):
        screen, board, dot = self.screen()
        code_moved = board.add(layouts.Sprite("arrow", DOT, moved_by_code=True))
        with self.assertRaisesRegex(BakeError, "moved by the game's code"):
            code_moved.key(10, at=(5, 5))
        board.add(layouts.Sprite("dot", DOT))
        with self.assertRaisesRegex(BakeError, r"test_kit\.py:\d+: node 'dot' is named twice"):
            screen._check()
        with self.assertRaisesRegex(BakeError, "keep it visible"):
            layouts.Sprite("hammer", DOT, visible=False, template=True)
        screen, board, _ = self.screen()
        board.add(layouts.Sprite("hammer", DOT, at=(-600, 50), template=True))  # off screen: fine
        screen._check()
        board.add(layouts.Sprite("splash", DOT, at=(20, 50), template=True))
        with self.assertRaisesRegex(BakeError, "template that the screen would show"):
            screen._check()

    def test_nodes_that_pop_in_after_the_slide_are_left_to_it(self):
        for make, words in [(lambda bowl: setattr(bowl, "visible", False), "which shows it"),
                            (lambda bowl: motion.pop(bowl, 0, 20), "owns its Alpha, Scale"),
                            (lambda bowl: bowl.key(10, visible=True), "owns its VisibleForFrame")]:
            with self.subTest(words):
                screen = layouts.Layout("t907")
                screen.animation("aniShow", 0, 20)
                bowl = screen.add(layouts.Sprite("a002_bowl", DOT, at=(300, 300)))
                make(bowl)
                with self.assertRaisesRegex(BakeError, words):
                    screen._check()
        screen = layouts.Layout("t907")
        screen.animation("aniIdle", 0, 60)
        motion.bob(screen.add(layouts.Sprite("a002_bowl", DOT, at=(300, 300))), 0, 60)  # moving it is fine
        screen._check()
        self.assertFalse(layouts.is_pop_node("a001"))


class SkeletonTest(unittest.TestCase):
    def rig(self):
        rig = skeletons.Rig("t902")
        rig.bone("arm", at=(0, -40), rotation=90)
        rig.slot("hand", bone="arm", drawing=Drawing(DOT.svg, 100, 100, anchor=(0.5, 1.0)), at=(0, -10),
                 replaceable=True)
        anim = rig.animation("aniWave")
        motion.sway(anim.on("arm"), 0, 1.0, angle=10)
        return rig

    def test_skeleton_has_an_untransformed_root_and_attachments_keep_the_drawings_anchor(self):
        rig = self.rig()
        rig._check()
        doc = skeletons.skeleton_document(rig, {"hand": Crop(10, 10, 80, 80, 100, 100)})
        self.assertEqual(doc["bones"][0], {"name": "root"})
        self.assertEqual(doc["bones"][1], {"name": "arm", "parent": "root", "x": 0, "y": 40, "rotation": -90})
        hand = doc["skins"]["default"]["hand"]["hand"]
        self.assertEqual((hand["x"], hand["y"], hand["width"], hand["height"]), (0, 60, 100, 100))
        self.assertEqual(doc["slots"][0]["attachment"], "hand")
        angles = [k["angle"] for k in doc["animations"]["aniWave"]["bones"]["arm"]["rotate"]]
        self.assertEqual(angles, [0, -10, 10, 0])  # clockwise on the drawing is counter-clockwise in the file

    def test_a_skin_dresses_a_slot_with_its_own_picture_in_the_same_place(self):
        rig = self.rig()
        rig.skin("boy", {"hand": Drawing(DOT.svg, 100, 100, anchor=(0.5, 1.0))})
        rig._check()
        crop = Crop(10, 10, 80, 80, 100, 100)
        self.assertEqual(sorted(rig.regions()), ["boy/hand", "hand"])
        doc = skeletons.skeleton_document(rig, {"hand": crop, "boy/hand": crop})
        boy, default = doc["skins"]["boy"]["hand"]["hand"], doc["skins"]["default"]["hand"]["hand"]
        self.assertEqual(boy.pop("path"), "boy/hand")
        self.assertEqual(boy, default)
        with self.assertRaisesRegex(BakeError, "unknown slot 'hat'"):
            rig.skin("girl", {"hat": DOT})

    def test_atlas_text_starts_with_an_empty_line_and_keeps_the_trim(self):
        crops = {"hand": Crop(10, 20, 80, 60, 100, 100)}
        places, pages = atlas.pack({"hand": (80, 60)})
        text = skeletons.atlas_text(pages, places, crops, ["t902.png"])
        self.assertTrue(text.startswith("\nt902.png\n"))
        self.assertTrue(text.endswith("\n") and not text.endswith("\n\n"))
        self.assertIn("  orig: 100, 100\n  offset: 10, 20\n", text)

    def test_a_replaceable_slot_needs_a_picture_in_the_setup_pose(self):
        rig = skeletons.Rig("t903")
        with self.assertRaisesRegex(BakeError, "replaceable"):
            rig.slot("food", pictures={"a": DOT}, replaceable=True)


class AtlasTest(unittest.TestCase):
    def test_packed_pictures_never_overlap_and_keep_their_padding(self):
        sizes = {f"p{i}": (17 + (i * 37) % 90, 11 + (i * 53) % 70) for i in range(60)}
        places, pages = atlas.pack(sizes)
        self.assertEqual(len(pages), 1)
        width, height = pages[0]
        for a in places:
            self.assertLessEqual(a.x + a.width + atlas.PADDING, width)
            self.assertLessEqual(a.y + a.height + atlas.PADDING, height)
            for b in places:
                if a.name < b.name:
                    apart = (a.x + a.width + atlas.PADDING <= b.x or b.x + b.width + atlas.PADDING <= a.x or
                             a.y + a.height + atlas.PADDING <= b.y or b.y + b.height + atlas.PADDING <= a.y)
                    self.assertTrue(apart, f"{a} and {b} overlap")
        used = sum(w * h for w, h in sizes.values())
        self.assertGreater(used / (width * height), 0.6, "the page is packed tightly")


class ShapesTest(unittest.TestCase):
    def assertCovers(self, pieces, outline):
        for piece in pieces:
            self.assertLessEqual(len(piece), shapes.MAX_CORNERS)
            self.assertTrue(shapes._is_convex(piece))
            self.assertGreater(shapes._area(piece), 0, "counter-clockwise, y up")
        self.assertAlmostEqual(sum(shapes._area(p) for p in pieces), abs(shapes._area(outline)), places=3)

    def test_concave_outlines_are_cut_into_small_convex_pieces(self):
        star = [(math.cos(math.radians(a)) * (50 if i % 2 == 0 else 20),
                 math.sin(math.radians(a)) * (50 if i % 2 == 0 else 20)) for i, a in enumerate(range(0, 360, 18))]
        cup = [(0, 0), (100, 0), (100, 80), (80, 80), (80, 20), (20, 20), (20, 80), (0, 80)]
        circle = [(60 * math.cos(t / 16 * math.tau), 60 * math.sin(t / 16 * math.tau)) for t in range(16)]
        for name, outline in [("star", star), ("cup", cup), ("circle", circle), ("reversed cup", cup[::-1])]:
            with self.subTest(name):
                self.assertCovers(shapes.convex_pieces(outline), outline)

    def test_outline_points_are_taken_around_the_anchor_with_y_up(self):
        drawing = Drawing("", 100, 100, anchor=(0.5, 1.0))
        outline = shapes.Outline([(0, 0), (100, 0), (100, 100), (0, 100)])
        self.assertEqual(outline.around_anchor(drawing), [(-50, 100), (50, 100), (50, 0), (-50, 0)])
        self.assertEqual(len(outline.convex(drawing)), 1)

    def test_a_ring_is_a_closed_thick_wall_of_convex_pieces(self):
        pieces = shapes.ring(100, 80, segments=16)
        self.assertEqual(len(pieces), 16)
        area = sum(shapes._area(p) for p in pieces)
        expected = 16 / 2 * math.sin(math.tau / 16) * (100 ** 2 - 80 ** 2)
        self.assertAlmostEqual(area, expected, places=3)
        for a, b in zip(pieces, pieces[1:] + pieces[:1]):
            self.assertEqual((a[2], a[3]), (b[1], b[0]), "neighbours share their edge: the wall is closed")

    def test_shapes_that_a_physics_world_cannot_use_are_refused(self):
        with self.assertRaisesRegex(BakeError, "crosses itself"):
            shapes.convex_pieces([(0, 0), (10, 10), (10, 0), (0, 10)])
        with self.assertRaisesRegex(BakeError, "density"):
            shapes.Fixture(polygons=[[(0, 0), (1, 0), (0, 1)]], density=0)
        with self.assertRaisesRegex(BakeError, "convex"):
            shapes.Fixture(polygons=[[(0, 0), (10, 0), (2, 2), (0, 10)]])
        with self.assertRaisesRegex(BakeError, "only polygons"):
            shapes.ShapeFile("game/box2d/ice.plist").body("ice", DOT, [shapes.Fixture(circle=(0, 0, 10))])

    def test_a_shape_list_holds_every_key_that_both_readers_ask_for(self):
        file = shapes.ShapeFile("game/box2d/t904.plist")
        file.body("dot", DOT, [shapes.Fixture(polygons=shapes.ring(40, 30, 8), category=4, mask=12, group=1)])
        doc = file.document()
        self.assertEqual(doc["metadata"], {"format": 1, "ptm_ratio": 32.0})
        body = doc["bodies"]["dot"]
        self.assertEqual(body["anchorpoint"], "{0.5,0.5}")
        fixture = body["fixtures"][0]
        for key in ("filter_categoryBits", "filter_maskBits", "filter_groupIndex", "friction", "density",
                    "restitution", "isSensor", "userdataCbValue", "fixture_type", "polygons"):
            self.assertIn(key, fixture)
        self.assertEqual(len(fixture["polygons"]), 8)
        self.assertRegex(fixture["polygons"][0][0], r"^\{-?[\d.]+,-?[\d.]+\}$")


class PictureTest(unittest.TestCase):
    def test_pixels_survive_encoding_and_clean_alpha_leaves_no_halo(self):
        image = png.blank(3, 2)
        image.pixels[:] = bytes([255, 0, 0, 255, 10, 20, 30, 40, 0, 0, 0, 0, 9, 9, 9, 200, 1, 2, 3, 127, 7, 7, 7, 128])
        self.assertEqual(png.decode(png.encode(image)).pixels, image.pixels)
        clean = png.clean_alpha(image)
        self.assertEqual(bytes(clean.pixels), bytes([255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9, 255,
                                                     0, 0, 0, 0, 7, 7, 7, 255]))
        self.assertEqual(png.opaque_box(image), (0, 0, 3, 2))
        self.assertEqual(png.opaque_box(png.blank(4, 4)), None)


class BrushTest(unittest.TestCase):
    """The brush's liquids and coats, rasterised as the baker does."""

    @staticmethod
    def pixels(svg, size=80):
        image = png.decode(picture.rasterise(Drawing(svg, size, size), None))
        return [tuple(image.pixels[i:i + 4]) for i in range(0, len(image.pixels), 4)]

    def test_a_coat_colours_the_piece_and_nothing_round_it(self):
        piece = brush.at(40, 40, brush.solid(brush.star(30, 14), brush.LEAF))
        plain, coated = self.pixels(piece), self.pixels(brush.coated(piece, brush.TOMATO, 0.5))
        self.assertEqual([p[3] for p in coated], [p[3] for p in plain])
        inside = [i for i, p in enumerate(plain) if p[3] == 255]
        self.assertTrue(inside)
        self.assertTrue(all(coated[i][0] > plain[i][0] for i in inside))

    def test_a_pool_is_deepest_at_its_rim_and_a_film_thins_out_to_nothing(self):
        deep = self.pixels(brush.at(40, 40, brush.pool(brush.oval(0, 0, 38), "#f2b630", 38, light=(0, 0))))
        middle, rim = deep[40 * 80 + 40], deep[40 * 80 + 3]
        self.assertEqual((middle[3], rim[3]), (255, 255))
        self.assertGreater(sum(middle[:3]), sum(rim[:3]))
        film = self.pixels(brush.at(40, 40, brush.pool(brush.oval(0, 0, 38), "#f2b630", 38, fade=0.4)))
        self.assertEqual(film[40 * 80 + 40][3], 255)
        self.assertLess(film[40 * 80 + 3][3], 40)


class ParticleTest(unittest.TestCase):
    def test_a_system_that_the_game_waits_for_must_end(self):
        with self.assertRaisesRegex(BakeError, "needs a duration"):
            Emitter("particles/step01.plist", DOT, count=10, life=1)
        doc = Emitter("particles/steam.plist", DOT, count=10, life=(1, 0.2), angle=(90, 10)).document()
        self.assertEqual((doc["duration"], doc["textureFileName"], doc["angleVariance"]), (-1.0, "steam.png", 10.0))


if __name__ == "__main__":
    unittest.main()
