/*
 * Reads skeleton JSON through the Chef fixture and checks both what is built and how bad input is
 * refused. Good texts are compared field by field, meshes down to their world vertices. Bad ones
 * are made from the fixture's text by replacing a piece, cutting it off or overwriting one
 * character. The rule throughout is that a read gives either data and no error line, or no data
 * and exactly one. ErrorLines is created before each read it watches, because it hears only what
 * is logged while it lives.
 */
#include "engine/skeleton/skeleton_json.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace marevo::test {
namespace {

TEST(SkeletonJson, ReadsBonesSlotsSkinsEventsAndAnimations) {
    Chef chef;
    ASSERT_TRUE(chef.data);
    const SkeletonData& data = *chef.data;
    EXPECT_EQ(data.version, "1.0");
    EXPECT_EQ(data.hash, "t1");
    ASSERT_EQ(data.bones.size(), 4u);
    // Links are indices in file order: root is 0 and arm is 1, so the hand's parent is 1. Slots
    // are numbered the same way, which is why the spark is found under 2 and the box under 3
    // below.
    EXPECT_EQ(data.bones[2].parent, 1);
    EXPECT_FLOAT_EQ(data.bones[2].x, 64);
    EXPECT_FLOAT_EQ(data.bones[2].rotation, 90);
    EXPECT_FLOAT_EQ(data.bones[1].length, 64);

    ASSERT_EQ(data.slots.size(), 4u);
    const SlotData& hand = data.slots[1];
    EXPECT_EQ(hand.blend, BlendMode::Additive);
    EXPECT_FLOAT_EQ(hand.color.r, 1);
    EXPECT_FLOAT_EQ(hand.color.g, 0);
    // The colour text is red, green, blue, alpha in hex pairs: "ff000080" ends in 80, which is
    // 128.
    EXPECT_NEAR(hand.color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(data.slots[2].attachmentName, "");

    ASSERT_EQ(data.skins.size(), 2u);
    ASSERT_TRUE(data.defaultSkin);
    const auto& spark = data.defaultSkin->find(2, "spark");
    ASSERT_TRUE(spark);
    // The path, not the attachment's own name, picks the region, so the spark is drawn with the
    // arm's picture.
    EXPECT_EQ(static_cast<const RegionAttachment&>(*spark).path, "arm");
    EXPECT_EQ(data.defaultSkin->find(3, "box")->kind(), AttachmentKind::BoundingBox);

    const EventData* hit = data.findEvent("hit");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->intValue, 3);
    EXPECT_FLOAT_EQ(hit->floatValue, 0.5f);
    EXPECT_EQ(hit->stringValue, "bang");
    const Animation* wave = data.findAnimation("wave");
    ASSERT_TRUE(wave);
    // The latest key of any timeline sets the length: the rotation ends at 1, the last event at
    // 0.75.
    EXPECT_FLOAT_EQ(wave->duration(), 1);
    ASSERT_TRUE(wave->events());
    const SkeletonEvent& step = wave->events()->keys[1];
    EXPECT_EQ(step.data, data.findEvent("step"));
    EXPECT_EQ(step.stringValue, "left");  // the key overrides the default
    // The key gives no number of its own, so the 3 declared for the event is used.
    EXPECT_EQ(wave->events()->keys[0].intValue, 3);
    EXPECT_FALSE(data.findAnimation("dance"));
}

// The cloth's vertices are weighted: each is a bone count, then bone, x, y and weight for every
// bone. No field says so; it shows in the numbers, 19 here against 6 uvs, while the flag has 6 of
// both and is plain. Version 1.2 is read as well as 1.0, since only the major number has to match.
constexpr const char* kMeshes = R"({
  "skeleton": { "version": "1.2" },
  "bones": [ { "name": "root" }, { "name": "left", "parent": "root", "x": -10 }, { "name": "right", "parent": "root", "x": 10 } ],
  "slots": [ { "name": "body", "bone": "root", "attachment": "cloth" }, { "name": "flag", "bone": "root", "attachment": "flag" } ],
  "skins": {
    "default": {
      "body": { "cloth": { "type": "mesh", "path": "arm", "uvs": [ 0, 1, 1, 1, 0.5, 0 ], "triangles": [ 0, 1, 2 ],
                           "vertices": [ 1, 1, 0, 0, 1,   1, 2, 0, 0, 1,   2, 1, 0, 5, 0.5, 2, 0, 5, 0.5 ], "hull": 3 } },
      "flag": { "flag": { "type": "mesh", "path": "hand", "uvs": [ 0, 0, 1, 0, 0, 1 ], "triangles": [ 0, 1, 2 ],
                          "vertices": [ 0, 0, 8, 0, 0, 8 ] } }
    },
    "red": { "body": { "cloth": { "type": "linkedmesh", "path": "hand", "parent": "cloth" } } }
  }
})";

TEST(SkeletonJson, WeightedAndLinkedMeshesTakeTheirGeometry) {
    Chef chef(kMeshes);
    ASSERT_TRUE(chef.data);
    const auto& cloth = static_cast<const MeshAttachment&>(*chef.data->defaultSkin->find(0, "cloth"));
    EXPECT_TRUE(cloth.weighted());
    EXPECT_EQ(cloth.worldVertexCount, 3);
    // Per vertex a count and then that many bone indices: {1, 1}, {1, 2} and {2, 1, 2}.
    EXPECT_EQ(cloth.bones, (std::vector<int>{1, 1, 1, 2, 2, 1, 2}));
    EXPECT_EQ(cloth.hullLength, 3);

    // Sized beforehand, as computeWorldVertices gets a bare pointer and writes one entry per world
    // vertex.
    std::vector<Vec2> world(3);
    cloth.computeWorldVertices(chef.skeleton->slots()[0], world.data());
    EXPECT_FLOAT_EQ(world[0].x, -10);  // the left bone's origin
    EXPECT_FLOAT_EQ(world[1].x, 10);
    EXPECT_FLOAT_EQ(world[2].x, 0);  // halfway between both bones, 5 up
    // Both bones are unturned and hold the vertex at (0, 5) with weight 0.5: x is 0.5 * -10 + 0.5
    // * 10 = 0, y is 0.5 * 5 + 0.5 * 5 = 5.
    EXPECT_FLOAT_EQ(world[2].y, 5);

    // The linked mesh names only its parent, which is found in the default skin under the same
    // slot. Triangles come from there, the region from its own path.
    const auto& red = static_cast<const MeshAttachment&>(*chef.data->findSkin("red")->find(0, "cloth"));
    EXPECT_EQ(red.kind(), AttachmentKind::LinkedMesh);
    EXPECT_EQ(red.parentMesh, &cloth);
    EXPECT_EQ(red.triangles, cloth.triangles);
    EXPECT_EQ(red.region(), chef.atlas->findRegion("hand"));
    EXPECT_NE(red.uvs(), cloth.uvs());  // its own picture
    const auto& flag = static_cast<const MeshAttachment&>(*chef.data->defaultSkin->find(1, "flag"));
    EXPECT_FALSE(flag.weighted());
}

/// Each case is the fixture with one text replaced.
struct Garbled {
    // Printed when a check fails, to tell which case it was.
    const char* what;
    std::string from, to;
};

TEST(SkeletonJson, RefusesMalformedFilesWithOneErrorLineNamingTheFile) {
    const std::string good = kSkeleton;
    // Only the first match is replaced, so each piece is long enough to hit the right place. With
    // its closing brace, "name": "spark" } skips the slot of that name and reaches the attachment
    // key. An offset of 9 would carry the arm from place 0 far past place 3, the last of four
    // slots.
    const Garbled cases[] = {
        {"version of another major", "\"version\": \"1.0\"", "\"version\": \"2.0\""},
        {"no header", "\"skeleton\":", "\"skel\":"},
        {"unknown parent", "\"parent\": \"arm\"", "\"parent\": \"leg\""},
        {"slot on no bone", "\"bone\": \"hand\"", "\"bone\": \"foot\""},
        {"missing region", "\"path\": \"arm\"", "\"path\": \"leg\""},
        {"region without size", "\"x\": 32, \"width\": 64, \"height\": 32", "\"x\": 32"},
        {"unknown attachment kind", "\"type\": \"boundingbox\"", "\"type\": \"circle\""},
        {"bounding box cut short", "\"vertexCount\": 3, \"vertices\": [ 0, 0, 10, 0, 0, 10 ]",
         "\"vertexCount\": 3, \"vertices\": [ 0, 0, 10 ]"},
        {"keys out of order", "{ \"time\": 1, \"angle\": 90 }", "{ \"time\": -1, \"angle\": 90 }"},
        {"bad curve", "\"angle\": 0 }", "\"angle\": 0, \"curve\": [ 1, 2 ] }"},
        {"undeclared event", "\"name\": \"hit\" }", "\"name\": \"miss\" }"},
        {"unknown attachment in a timeline", "\"name\": \"spark\" }", "\"name\": \"flame\" }"},
        {"number as text", "\"length\": 64", "\"length\": \"64\""},
        {"bad colour", "\"ff000080\"", "\"red\""},
        {"draw order to a missing place", "\"offset\": 2", "\"offset\": 9"},
        {"unknown transform", "\"name\": \"loose\", \"parent\": \"root\"",
         "\"name\": \"loose\", \"parent\": \"root\", \"transform\": \"wobbly\""},
    };
    for (const Garbled& c : cases) {
        std::string text = good;
        const size_t at = text.find(c.from);
        // Stops the test if the fixture's text has changed and a case no longer matches; otherwise
        // replace would throw.
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        ErrorLines errors;
        Chef chef(text.c_str());
        EXPECT_FALSE(chef.data) << c.what;
        ASSERT_EQ(errors.lines.size(), 1u) << c.what;
        EXPECT_NE(errors.lines[0].find("chef.json"), std::string::npos) << errors.lines[0];
    }
}

TEST(SkeletonJson, EveryCutOffFileIsRefusedWithoutACrash) {
    const std::string good = kSkeleton;
    // Unlike an atlas, no shorter text may pass: the outermost brace closes with the very last
    // character.
    for (size_t length = 0; length + 1 < good.size(); ++length) {
        ErrorLines errors;
        // The cut text lives only until the end of this statement, which is enough because the
        // constructor reads it at once.
        Chef chef(good.substr(0, length).c_str());
        EXPECT_FALSE(chef.data) << length;
        EXPECT_EQ(errors.lines.size(), 1u) << length;
    }
}

TEST(SkeletonJson, GarbledCharactersNeverCrashThePlayer) {
    const std::string good = kSkeleton;
    for (size_t at = 0; at < good.size(); ++at) {
        // A digit may merely change a value, while the others tend to break numbers, lists or
        // strings, so both outcomes below occur.
        for (const char garble : {'9', '-', ']', '"'}) {
            std::string text = good;
            text[at] = garble;
            ErrorLines errors;
            Chef chef(text.c_str());
            EXPECT_EQ(errors.lines.size(), chef.data ? 0u : 1u) << at << garble;
            if (!chef.data) continue;
            // Whatever was read whole must play and draw.
            for (const auto& animation : chef.data->animations) chef.state->setAnimation(0, *animation, true);
            chef.step(0.3f);
            // A single frame far longer than the intact animations, which end within a second, so
            // a looping entry has to cope with a huge number of rounds.
            chef.step(1e6f);
            SkeletonDrawList list;
            chef.skeleton->draw(list);
            // Indices count from the start of the whole list, so one past its vertices would make
            // a renderer read beyond the buffer.
            for (const uint32_t index : list.indices) ASSERT_LT(index, list.vertices.size());
        }
    }
}

TEST(SkeletonJson, AMissingFileGivesOneErrorLine) {
    FakePageLoader pages;
    // A null atlas will do, since reading fails before any attachment is asked for.
    AtlasAttachmentLoader loader(nullptr);
    ErrorLines errors;
    SkeletonJson reader(loader);
    EXPECT_FALSE(reader.readFile("no/such/skeleton.json"));
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("no/such/skeleton.json"), std::string::npos);
    // The reader keeps the message too, for callers that don't watch the log.
    EXPECT_FALSE(reader.error().empty());
}

}  // namespace
}  // namespace marevo::test
