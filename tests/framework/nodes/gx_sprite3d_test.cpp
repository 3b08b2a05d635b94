/*
 * Generates small glTF models of red boxes, loads them as 3D sprites and checks drawing, touches,
 * animation, debug lines and cloning. BoxModel turns a list of boxes into a JSON text and a binary
 * buffer, the fixture writes both to the test folder, and twoBoxes puts a sprite made from them
 * into the scene. What is drawn is read back from screen captures, while animation is followed
 * through the height of a mesh's box. The expected points come from the boxes' sizes and from the
 * perspective of the camera, so they have to change together.
 */
#include "framework/nodes/gx_sprite3d.h"
#include "framework/framework_stage.h"

#include "engine/actions/move_actions.h"
#include "engine/input/event_dispatcher.h"
#include "support/error_log.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstring>

namespace marevo {
namespace {

using Rgba = std::array<uint8_t, 4>;
// The GL type numbers that glTF uses for an accessor's component type.
constexpr int kFloat = 5126, kUnsignedShort = 5123;

// A model of boxes, written as a glTF file and its buffer: each box a mesh of its own placed by a node, and an
// animation "slide" that moves the second box's node up 200 units in 2 s.
class BoxModel {
public:
    // The place becomes the node's translation; half is half the edge length on each axis, so a
    // half of 50 makes a box 100 wide.
    struct Box {
        glm::vec3 place, half;
    };
    // The JSON is put together last, because it contains the final length of the buffer and the
    // lists of views and accessors that the add calls fill.
    explicit BoxModel(std::vector<Box> boxes) {
        std::vector<std::string> nodes, meshes;
        // Twelve triangles, two to a side, wound counterclockwise seen from outside, which glTF
        // takes as the front. An index is a sum of bits, 4 for +x, 2 for +y and 1 for +z, so
        // corner 6 is +x, +y, -z. The loop that writes the corners must keep this order.
        const std::vector<uint16_t> indices{0, 1, 2, 2, 1, 3, 4, 6, 5, 5, 6, 7, 0, 2, 4, 4, 2, 6,
                                            1, 5, 3, 3, 5, 7, 0, 4, 1, 1, 4, 5, 2, 3, 6, 6, 3, 7};
        // Added once and shared, since the boxes differ only in their corner positions.
        const int indexAccessor = add(kUnsignedShort, "SCALAR", indices, indices.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            const glm::vec3 h = boxes[i].half;
            std::vector<float> corners;
            for (int c = 0; c < 8; ++c) {
                corners.push_back(c & 4 ? h.x : -h.x);
                corners.push_back(c & 2 ? h.y : -h.y);
                corners.push_back(c & 1 ? h.z : -h.z);
            }
            // The count is 8 corners, not 24 floats. glTF requires the minimum and maximum on
            // position accessors.
            const int positions =
                add(kFloat, "VEC3", corners, 8,
                    fmt::format(R"(, "min": [{}, {}, {}], "max": [{}, {}, {}])", -h.x, -h.y, -h.z, h.x, h.y, h.z));
            meshes.push_back(fmt::format(
                R"({{"name": "box{}", "primitives": [{{"attributes": {{"POSITION": {}}}, "indices": {}, "material": 0}}]}})",
                i, positions, indexAccessor));
            // The corners stay centred on zero and the node alone moves the mesh, which is what
            // lets an animation of the translation move the box.
            const glm::vec3 p = boxes[i].place;
            nodes.push_back(
                fmt::format(R"({{"name": "box{}", "mesh": {}, "translation": [{}, {}, {}]}})", i, i, p.x, p.y, p.z));
        }
        std::string animation = "[]";
        // The animation targets node 1, so a model of a single box gets none.
        if (boxes.size() > 1) {
            const glm::vec3 p = boxes[1].place;
            const int times = add(kFloat, "SCALAR", std::vector<float>{0, 2}, 2);
            // An animated translation replaces the node's own, so both keys hold the full place.
            // For a box at (300, 0, 0) they are (300, 0, 0) and (300, 200, 0), a climb of 100
            // units a second.
            const int moves = add(kFloat, "VEC3", std::vector<float>{p.x, p.y, p.z, p.x, p.y + 200, p.z}, 2);
            animation = fmt::format(R"([{{"name": "slide", "samplers": [{{"input": {}, "output": {}}}],
                "channels": [{{"sampler": 0, "target": {{"node": 1, "path": "translation"}}}}]}}])",
                                    times, moves);
        }
        // Lists each node as a root of the scene, so no box inherits another's transform.
        std::vector<int> roots(boxes.size());
        for (size_t i = 0; i < roots.size(); ++i) roots[i] = static_cast<int>(i);
        json = fmt::format(R"({{"asset": {{"version": "2.0"}}, "scene": 0, "scenes": [{{"nodes": [{}]}}],
  "nodes": [{}], "meshes": [{}], "animations": {},
  "materials": [{{"pbrMetallicRoughness": {{"baseColorFactor": [1, 0, 0, 1]}}}}],
  "buffers": [{{"byteLength": {}, "uri": "boxes.bin"}}], "bufferViews": [{}], "accessors": [{}]}})",
                           fmt::join(roots, ", "), fmt::join(nodes, ", "), fmt::join(meshes, ", "), animation,
                           bytes.size(), fmt::join(views, ", "), fmt::join(accessors, ", "));
    }

    std::string json, bytes;

private:
    // Appends the values to the buffer with a view and an accessor of their own, and returns the
    // accessor's index. The buffer is first padded to a multiple of 4, as glTF wants data aligned
    // to its component size and a float has 4 bytes. The count is in elements of the shape, not in
    // single numbers. The extra text goes in before the closing brace and must begin with a comma.
    template <class T>
    int add(int type, const char* shape, const std::vector<T>& values, size_t count, const std::string& extra = "") {
        while (bytes.size() % 4) bytes += '\0';
        views.push_back(fmt::format(R"({{"buffer": 0, "byteOffset": {}, "byteLength": {}}})", bytes.size(),
                                    values.size() * sizeof(T)));
        bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        accessors.push_back(fmt::format(R"({{"bufferView": {}, "componentType": {}, "count": {}, "type": "{}"{}}})",
                                        views.size() - 1, type, count, shape, extra));
        return static_cast<int>(accessors.size()) - 1;
    }
    std::vector<std::string> views, accessors;
};

class Sprite3DTest : public test::FrameworkStage {
protected:
    // The JSON names its buffer boxes.bin, so the second file must keep that name.
    void model(const std::string& name, std::vector<BoxModel::Box> boxes) {
        BoxModel built(std::move(boxes));
        _folder.write(name, built.json);
        _folder.write("boxes.bin", built.bytes);
    }
    // Two boxes: 100 wide at the origin, and 50 wide 300 to the right.
    GXSprite3D* twoBoxes(Vec2 at = {400, 300}) {
        model("two.gltf", {{{0, 0, 0}, {50, 50, 50}}, {{300, 0, 0}, {25, 25, 25}}});
        GXSprite3D* sprite = GXSprite3D::create("two.gltf");
        EXPECT_NE(sprite, nullptr);
        sprite->setPosition(at);
        scene()->addChild(sprite);
        return sprite;
    }
    // Takes a new capture on each call and turns the upward world y into a row counted from the
    // top.
    Rgba screenAt(Vec2 world) {
        std::optional<Image> shot = Director::instance().captureScreen();
        EXPECT_TRUE(shot);
        if (!shot) return {};
        return test::pixelAt(*shot, static_cast<int>(world.x), shot->height - 1 - static_cast<int>(world.y));
    }
    // Starts at 0 for both boxes of two.gltf and rises with the slide, so it tells how far the
    // animation has come: 100 for each second.
    static float middleY(const ModelBox& box) { return (box.min.y + box.max.y) / 2; }
};

TEST_F(Sprite3DTest, AModelIsDrawnWhereASpriteWouldBeAndItsMeshesCanBeHidden) {
    GXSprite3D* sprite = twoBoxes();
    // From -50, the left side of the first box, to 325, the right side of the second, is 375.
    EXPECT_EQ(sprite->getContentSize(), Size(375, 100));
    EXPECT_EQ(sprite->getGXInstanceType(), GXBase::kSprite3D);
    step();
    EXPECT_EQ(screenAt({400, 300}), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(screenAt({700, 300}), (Rgba{255, 0, 0, 255})) << "the small box";
    // Between the boxes: in the sprite's plane the first ends at 450 and the second begins at 675.
    EXPECT_EQ(screenAt({550, 300})[0], 0);
    EXPECT_EQ(screenAt({400, 420})[0], 0);
    sprite->setMeshVisible(1, false);
    step();
    EXPECT_EQ(screenAt({700, 300})[0], 0);
    EXPECT_EQ(screenAt({400, 300}), (Rgba{255, 0, 0, 255}));

    picture("blue.png", 2, 2, {128, 255, 255, 255});
    GXSprite3D* blue = GXSprite3D::create("two.gltf", "blue.png", nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->getModelTextureFileName(), "blue.png");
    blue->setPosition({400, 600});
    scene()->addChild(blue);
    step();
    EXPECT_EQ(screenAt({400, 600}), (Rgba{128, 0, 0, 255})) << "the material's red times the picture";

    test::ErrorLog log;
    EXPECT_EQ(GXSprite3D::create("missing.gltf"), nullptr);
    EXPECT_THAT(log.errors, ::testing::ElementsAre(::testing::HasSubstr("missing.gltf")));
}

TEST_F(Sprite3DTest, TouchesHitTheBoxAsTheCameraSeesItNotItsFlatRectangle) {
    // A box reaching 400 toward the eye looks larger than its plane; one 1000 behind it looks smaller.
    model("deep.gltf", {{{0, 0, 200}, {50, 50, 200}}});
    model("far.gltf", {{{0, 0, -950}, {50, 50, 50}}});
    GXSprite3D* deep = GXSprite3D::create("deep.gltf");
    GXSprite3D* far = GXSprite3D::create("far.gltf");
    ASSERT_TRUE(deep && far);
    deep->setPosition({400, 200});
    far->setPosition({400, 560});
    int deepClicks = 0, farClicks = 0;
    deep->setOnClick([&](Node*, GXTouchEvent*) { ++deepClicks; });
    far->setOnClick([&](Node*, GXTouchEvent*) { ++farClicks; });
    scene()->addChild(deep);
    scene()->addChild(far);
    step();

    EXPECT_FALSE(deep->getContentRectInWorld().contains({300, 200}));
    tap(1, {300, 200});
    EXPECT_EQ(deepClicks, 1) << "outside the flat rectangle, inside the box's picture";
    EXPECT_TRUE(far->getContentRectInWorld().contains({400, 560}));
    tap(1, {400, 560});
    EXPECT_EQ(farClicks, 0) << "inside the flat rectangle, beside the box's picture";
    // Perspective draws the distant box smaller and closer to the middle of the screen, which lies
    // to the right of and below its position at (400, 560).
    tap(1, {560, 460});
    EXPECT_EQ(farClicks, 1);
    // Far from both pictures, so the sum stays at one click each.
    tap(1, {50, 700});
    EXPECT_EQ(deepClicks + farClicks, 2);
}

TEST_F(Sprite3DTest, ACustomTouchBoxReplacesTheVisibleMeshes) {
    GXSprite3D* sprite = twoBoxes();
    int clicks = 0;
    sprite->setOnClick([&](Node*, GXTouchEvent*) { ++clicks; });
    step();
    sprite->setMeshVisible(0, false);
    tap(1, {400, 300});
    EXPECT_EQ(clicks, 0) << "a hidden mesh is not touched";
    tap(1, {700, 300});
    EXPECT_EQ(clicks, 1);
    // Given in the model's coordinates, and here equal to the first box, so (400, 300) is inside
    // and (700, 300) is not.
    sprite->setCustomizeTouchAABB(ModelBox{glm::vec3(-50, -50, -50), glm::vec3(50, 50, 50)});
    sprite->setMeshVisible(0, true);
    sprite->setMeshVisible(1, false);
    tap(1, {400, 300});
    tap(1, {700, 300});
    EXPECT_EQ(clicks, 2) << "the custom box alone, whatever is shown";
    sprite->cancelCustomizeTouchAABB();
    // The visible meshes count again, and the second one is still hidden, so this tap finds
    // nothing.
    tap(1, {700, 300});
    EXPECT_EQ(clicks, 2);

    RefPtr<Camera3D> aside = Camera3D::createDefault(Size(1363, 768));
    // Eye and target both move by 300 from the middle, 1363 / 2 = 681.5, so the view keeps its
    // direction and only shifts: world x 400 appears at 100.
    aside->setPosition3D(aside->getPosition3D() + glm::vec3(300, 0, 0));
    aside->lookAt(glm::vec3(981.5f, 384, 0));
    sprite->setCamera3d(aside.get());
    tap(1, {100, 300});
    EXPECT_EQ(clicks, 3) << "seen from 300 to the right, the box is 300 further left";
}

TEST_F(Sprite3DTest, PlayingTheFirstSecondForeverStopsEverythingAndLoops) {
    GXSprite3D* sprite = twoBoxes();
    sprite->runAction(MoveBy::create(10, {100, 0}));
    // Plays one second from 0, repeated without end, and stops the sprite's other actions, the
    // move among them.
    Action* action = sprite->playAnimation(0, 1, 0, true);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    step(30);
    EXPECT_NEAR(middleY(sprite->getMeshBox(1)), 50, 2) << "half a second of 100 a second";
    // 75 steps in all are 1.25 s; the loop has started over and stands at 0.25 s, a height of 25.
    step(45);
    EXPECT_NEAR(middleY(sprite->getMeshBox(1)), 25, 2) << "round again";
    EXPECT_EQ(sprite->getPosition(), Vec2(400, 300)) << "the move was stopped";

    // Starts at 1 s and leaves running actions alone. Half a second later the time is 1.5 s, a
    // height of 150.
    EXPECT_NE(sprite->playAnimation("", "slide", 1, 1, 2, false), nullptr);
    step(30);
    EXPECT_NEAR(middleY(sprite->getMeshBox(1)), 150, 2) << "from 1 s on";
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 2u) << "the loop still runs beside it";
    // An unknown animation name gives null.
    EXPECT_EQ(sprite->playAnimation("", "no such", 0, 1, 1, true), nullptr);
}

TEST_F(Sprite3DTest, TheTouchBoxShowsAsGreenLinesWhileDebugDrawingIsOn) {
    GXSprite3D* sprite = twoBoxes();
    sprite->setMeshVisible(1, false);
    sprite->setDebugDrawEnabled(true);
    DrawNode3D* lines = sprite->getDebugDrawNode();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->getParent(), sprite);
    step();
    // One visible box has 12 edges with two ends each; the hidden mesh adds none.
    EXPECT_EQ(lines->getVertexCount(), 24u);
    step();
    // The near face's top edge: y 350 drawn 50 nearer the eye, so 3 further from the middle of the screen.
    bool green = false;
    for (int y = 337; y < 357 && !green; ++y) green = screenAt({380, static_cast<float>(y)}) == Rgba{0, 255, 0, 255};
    EXPECT_TRUE(green);

    int comeBacks = 0;
    auto* listener = CustomListener::create(kEventComeToForeground, [&](CustomEvent*) { ++comeBacks; });
    Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
    Director::instance().stopAnimation();
    Director::instance().startAnimation();
    // A second start without a stop before it must not send the event again, so only one return is
    // counted.
    Director::instance().startAnimation();
    EXPECT_EQ(comeBacks, 1);
    step();
    green = false;
    for (int y = 337; y < 357 && !green; ++y) green = screenAt({380, static_cast<float>(y)}) == Rgba{0, 255, 0, 255};
    EXPECT_TRUE(green) << "drawn with new GL objects";

    // Switching off removes the line node from the sprite, so lines is not used past this point.
    sprite->setDebugDrawEnabled(false);
    EXPECT_EQ(sprite->getDebugDrawNode(), nullptr);
    EXPECT_TRUE(sprite->getChildren().empty());
}

TEST_F(Sprite3DTest, ALineNodeGrowsByItsCapacityOrTheNeedWhicheverIsLarger) {
    DrawNode3D* lines = DrawNode3D::create();
    EXPECT_EQ(lines->getCapacity(), 512u);
    std::vector<size_t> capacities;
    for (int i = 0; i < 600; ++i) {
        lines->drawLine(glm::vec3(i), glm::vec3(i + 1), glm::vec4(1));
        if (capacities.empty() || capacities.back() != lines->getCapacity()) capacities.push_back(lines->getCapacity());
    }
    // Each line needs two vertices. 512 are full after 256 lines and 1024 after 512, so the 600
    // lines cause two doublings.
    EXPECT_THAT(capacities, ::testing::ElementsAre(512u, 1024u, 2048u));
    EXPECT_EQ(lines->getVertexCount(), 1200u);
    lines->clear();
    EXPECT_EQ(lines->getVertexCount(), 0u);
    // Clearing drops the vertices but keeps the room for them.
    EXPECT_EQ(lines->getCapacity(), 2048u);
}

TEST_F(Sprite3DTest, ACloneShowsTheSameModelWithoutTheCamera) {
    GXSprite3D* sprite = twoBoxes();
    RefPtr<Camera3D> camera = Camera3D::createDefault(Size(1363, 768));
    sprite->setCamera3d(camera.get());
    // Setting the camera it already holds must leave the sprite with that camera.
    sprite->setCamera3d(camera.get());
    EXPECT_EQ(sprite->getCamera3d(), camera.get());
    sprite->setOpacity(128);
    auto* copy = dynamic_cast<GXSprite3D*>(sprite->clone(true, false)->nodeInstance());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getModelFileName(), "two.gltf");
    EXPECT_EQ(copy->getCamera3d(), nullptr);
    EXPECT_EQ(copy->getOpacity(), 128);
    EXPECT_EQ(copy->getContentScaleSize(), Size(375, 100));
    const Rect world = sprite->getContentRectInWorld();
    // The sprite's origin is the middle of the first box, not a corner, so the rect begins 50 left
    // of and below its position.
    EXPECT_EQ(world, Rect(350, 250, 375, 100));
    EXPECT_EQ(sprite->getContentRectInNode(), Rect(-50, -50, 375, 100));
}

}  // namespace
}  // namespace marevo
