/*
 * Writes small property lists, loads them and checks both the shapes that PhysicsLoader keeps and
 * the Box2D fixtures it makes from them. The text is built from the inside out: polygons() or
 * kCircle goes into fixture(), that into body(), and that into shapeList(), and a test spoils a
 * file by passing one odd argument. The loader is a single object shared by the whole program, so
 * it is reset before and after each test. Lengths are given in points and come out in metres,
 * divided by the file's ptm_ratio.
 */
#include "framework/physics/physics_loader.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marevo::test {
namespace {

/// Catches error lines while it lives.
struct ErrorLines {
    // The sink keeps a pointer to this object, so the object must stay where it is while it lives:
    // a copy would not receive the lines.
    ErrorLines() {
        setLogSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) lines.push_back(line);
        });
    }
    // Members are destroyed after this body has run, so the sink is gone before `lines` is. It
    // clears the sink and does not bring back an earlier one.
    ~ErrorLines() { setLogSink({}); }
    std::vector<std::string> lines;
};

/// One fixture entry of a shape list; `shape` is its "fixture_type" and what follows it.
std::string fixture(const std::string& shape, const std::string& friction = "<real>0.5</real>",
                    const std::string& callback = "<integer>7</integer>") {
    // The shape comes last because its text carries on with keys of its own, such as "polygons" or
    // "circle", in the same dictionary. An empty `friction` leaves that key directly followed by
    // the next key, with no value.
    return "<dict><key>density</key><real>2</real><key>friction</key>" + friction +
           "<key>restitution</key><real>0.25</real><key>filter_categoryBits</key><integer>2</integer>"
           "<key>filter_groupIndex</key><integer>-3</integer><key>filter_maskBits</key><integer>65535</integer>"
           "<key>isSensor</key><true/><key>userdataCbValue</key>" +
           callback + "<key>fixture_type</key>" + shape + "</dict>";
}

// One fixture entry may hold several polygons, each a list of corners written as "{x,y}" text.
std::string polygons(const std::vector<std::vector<std::string>>& shapes) {
    std::string text = "<string>POLYGON</string><key>polygons</key><array>";
    for (const auto& corners : shapes) {
        text += "<array>";
        for (const std::string& corner : corners) text += "<string>" + corner + "</string>";
        text += "</array>";
    }
    return text + "</array>";
}

// At 32 points to the metre the corners are (0, 0), (2, -1) and (2, 1).
const std::vector<std::string> kTriangle{"{0,0}", "{64,-32}", "{64,32}"};
// At 32 points to the metre this is a radius of 0.5 around (1, 2).
const std::string kCircle =
    "<string>CIRCLE</string><key>circle</key><dict><key>radius</key><real>16</real>"
    "<key>position</key><string>{32,64}</string></dict>";

// Wraps the bodies into a complete file. The ratio comes as a whole element, so that a test can
// pass a bad one.
std::string shapeList(const std::string& bodies, const std::string& ratio = "<real>32</real>") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>bodies</key><dict>" + bodies +
           "</dict><key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key>" + ratio +
           "</dict></dict></plist>\n";
}

// The anchor is put in as it stands, so text that is no point reaches the loader unchanged.
std::string body(const std::string& name, const std::string& fixtures, const std::string& anchor = "{0.5,0.25}") {
    return "<key>" + name + "</key><dict><key>anchorpoint</key><string>" + anchor +
           "</string><key>fixtures</key><array>" + fixtures + "</array></dict>";
}

class PhysicsLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before the paths are replaced. They belong to the whole program, and TearDown has
        // to put them back for later tests.
        _saved = Files::instance().searchPaths();
        Files::instance().setSearchPaths({_folder.path().string() + "/"});
        // Shapes and ratio left by an earlier test would otherwise still be in the shared loader.
        loader().reset();
    }
    void TearDown() override {
        loader().reset();
        Files::instance().setSearchPaths(_saved);
    }
    static PhysicsLoader& loader() { return *PhysicsLoader::getInstance(); }
    // Returns the name, so that writing a file and loading it fit in one call.
    std::string write(const std::string& name, const std::string& text) {
        _folder.write(name, text);
        return name;
    }
    std::vector<b2Fixture*> fixturesOf(b2Body* body) {
        std::vector<b2Fixture*> out;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) out.insert(out.begin(), f);
        return out;  // Box2D lists the newest first
    }

    TempFolder _folder;
    std::vector<std::string> _saved;
    // The world owns its bodies and their fixtures and frees them when the test ends, so the tests
    // delete none.
    b2World _world{b2Vec2(0, 0)};
};

TEST_F(PhysicsLoaderTest, ConvertsPointsToMetresAndMakesOneFixturePerPolygon) {
    const std::vector<std::string> square{"{0,0}", "{32,0}", "{32,32}", "{0,32}"};
    // The first entry holds three polygons and the second a circle, so two entries make four
    // fixtures: 0 to 2 are polygons and 3 is the circle.
    loader().addShapesWithFile(
        write("game/box2d/pot.plist", shapeList(body("pot", fixture(polygons({kTriangle, square, kTriangle})) +
                                                                fixture(kCircle, "<real>0.5</real>", "<string/>")))));
    EXPECT_FLOAT_EQ(loader().getPtmRatio(), 32);
    EXPECT_EQ(loader().getAnchorPointForShape("pot"), Vec2(0.5f, 0.25f));
    const PhysicsLoader::Shape* shape = loader().getShape("pot");
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->fixtures.size(), 4u);
    EXPECT_EQ(shape->fixtures[0].callbackValue, 7);
    EXPECT_EQ(shape->fixtures[3].callbackValue, 0);  // an empty value

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    b2Body* pot = _world.CreateBody(&definition);
    // Gives no filter of its own, so the values from the file apply: category 2, mask 65535 and
    // group -3.
    loader().addFixturesToBodyWithFilter(pot, "pot");
    const std::vector<b2Fixture*> made = fixturesOf(pot);
    ASSERT_EQ(made.size(), 4u);
    for (b2Fixture* f : made) {
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.5f);
        EXPECT_FLOAT_EQ(f->GetDensity(), 2);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.25f);
        EXPECT_TRUE(f->IsSensor());
        EXPECT_EQ(f->GetFilterData().categoryBits, 2);
        EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
        EXPECT_EQ(f->GetFilterData().groupIndex, -3);
    }
    const auto* triangle = static_cast<const b2PolygonShape*>(made[0]->GetShape());
    ASSERT_EQ(made[0]->GetType(), b2Shape::e_polygon);
    ASSERT_EQ(triangle->m_count, 3);
    // Box2D works out the hull of the corners and may store them in another order, so the corner
    // is looked for at every index. Comparing with == is exact here: 64 / 32 and -32 / 32 have no
    // rounding.
    bool found = false;
    for (int i = 0; i < triangle->m_count; ++i)
        found |= triangle->m_vertices[i].x == 2 && triangle->m_vertices[i].y == -1;  // (64, -32) points
    EXPECT_TRUE(found);
    EXPECT_FLOAT_EQ(triangle->m_radius, b2_polygonRadius);
    ASSERT_EQ(made[3]->GetType(), b2Shape::e_circle);
    const auto* circle = static_cast<const b2CircleShape*>(made[3]->GetShape());
    // 16 / 32 is 0.5, and the centre {32,64} becomes (1, 2).
    EXPECT_FLOAT_EQ(circle->m_radius, 0.5f);
    EXPECT_FLOAT_EQ(circle->m_p.x, 1);
    EXPECT_FLOAT_EQ(circle->m_p.y, 2);
}

TEST_F(PhysicsLoaderTest, AFilterGivenOnceStaysForLaterBodies) {
    loader().addShapesWithFile(write("a.plist", shapeList(body("leaf", fixture(polygons({kTriangle, kTriangle}))))));
    b2BodyDef definition;
    b2Body* first = _world.CreateBody(&definition);
    b2Body* second = _world.CreateBody(&definition);
    // The numbers are category, mask and group, and they take the place of the file's 2, 65535 and
    // -3.
    loader().addFixturesToBody(first, "leaf", 4, 12, 1);
    // The second body is given no filter, yet gets 4, 12 and 1: the call before changed the stored
    // shape and not just the first body.
    loader().addFixturesToBodyWithFilter(second, "leaf");
    for (b2Body* made : {first, second}) {
        ASSERT_EQ(fixturesOf(made).size(), 2u);
        for (b2Fixture* f : fixturesOf(made)) {
            EXPECT_EQ(f->GetFilterData().categoryBits, 4);
            EXPECT_EQ(f->GetFilterData().maskBits, 12);
            EXPECT_EQ(f->GetFilterData().groupIndex, 1);
        }
    }
    // Unknown names make nothing and fail nothing.
    loader().addFixturesToBody(first, "nothing", 1, 1, 0);
    loader().addFixturesToBodyWithFilter(first, "nothing");
    EXPECT_EQ(fixturesOf(first).size(), 2u);
    // An unknown shape gives a zero anchor, which a caller cannot tell from a shape whose anchor
    // really is (0, 0).
    EXPECT_EQ(loader().getAnchorPointForShape("nothing"), Vec2());
}

TEST_F(PhysicsLoaderTest, ALaterFileReplacesAShapeOfTheSameNameAndResetForgetsAll) {
    loader().addShapesWithFile(
        write("a.plist", shapeList(body("fish", fixture(polygons({kTriangle}))) + body("pork", fixture(kCircle)))));
    // "fish" goes from one fixture to two and gets a new anchor, so old and new are not merged.
    // "pork" is not in this file and has to stay.
    loader().addShapesWithFile(
        write("b.plist", shapeList(body("fish", fixture(kCircle) + fixture(kCircle), "{0,1}"), "<real>16</real>")));
    // The loader holds one ratio for all its shapes, and the file loaded last sets it.
    EXPECT_FLOAT_EQ(loader().getPtmRatio(), 16);
    ASSERT_TRUE(loader().getShape("fish"));
    EXPECT_EQ(loader().getShape("fish")->fixtures.size(), 2u);
    EXPECT_EQ(loader().getAnchorPointForShape("fish"), Vec2(0, 1));
    EXPECT_TRUE(loader().getShape("pork"));
    loader().reset();
    EXPECT_FALSE(loader().getShape("fish"));
    EXPECT_FALSE(loader().getShape("pork"));
}

TEST_F(PhysicsLoaderTest, ABadFileAddsNothingWithOneErrorLine) {
    const std::string good = shapeList(body("fish", fixture(polygons({kTriangle}))));
    // One corner more than the eight that Box2D allows a polygon by default.
    const std::vector<std::string> nine(9, "{0,0}");
    struct Case {
        const char* what;
        std::string text;
    };
    // The shapes that must not get in are called "fish", which the loop looks for afterwards. The
    // corners on a line have three points but enclose no area, so no polygon can be made from
    // them.
    const std::vector<Case> cases{
        {"a ratio of 0", shapeList(body("fish", fixture(polygons({kTriangle}))), "<real>0</real>")},
        {"a negative ratio", shapeList(body("fish", fixture(polygons({kTriangle}))), "<real>-32</real>")},
        {"two corners", shapeList(body("fish", fixture(polygons({{"{0,0}", "{1,1}"}}))))},
        {"nine corners", shapeList(body("fish", fixture(polygons({nine}))))},
        {"corners on a line", shapeList(body("fish", fixture(polygons({{"{0,0}", "{10,10}", "{20,20}"}}))))},
        {"a corner that is not a point", shapeList(body("fish", fixture(polygons({{"{0,0}", "{10,x}", "{5,9}"}}))))},
        {"friction missing", shapeList(body("fish", fixture(polygons({kTriangle}), "")))},
        {"friction as text", shapeList(body("fish", fixture(polygons({kTriangle}), "<string>lots</string>")))},
        {"no anchor", shapeList(body("fish", fixture(polygons({kTriangle})), "middle"))},
        {"no metadata", "<plist version=\"1.0\"><dict><key>bodies</key><dict/></dict></plist>"},
        {"cut off", good.substr(0, good.size() / 2)},
        {"garbled", "<plist><dict><key>bodies</<<>>"},
    };
    // Loaded first, with a ratio of 10 that the bad files do not use. If a bad file were taken in
    // half way, the ratio would change or "kept" would be lost.
    loader().addShapesWithFile(write("keep.plist", shapeList(body("kept", fixture(kCircle)), "<real>10</real>")));
    for (const Case& c : cases) {
        // A new catcher for each case, so the count starts at zero and the sink is taken out
        // before the next one is set.
        ErrorLines errors;
        loader().addShapesWithFile(write("bad.plist", c.text));
        EXPECT_EQ(errors.lines.size(), 1u) << c.what;
        // EXPECT_EQ does not stop the test, so an empty list has to be ruled out before its first
        // line is read.
        if (!errors.lines.empty()) {
            EXPECT_NE(errors.lines[0].find("bad.plist"), std::string::npos) << c.what;
        }
        EXPECT_FALSE(loader().getShape("fish")) << c.what;
        EXPECT_TRUE(loader().getShape("kept")) << c.what;
        EXPECT_FLOAT_EQ(loader().getPtmRatio(), 10) << c.what;
    }
    ErrorLines errors;
    loader().addShapesWithFile("missing.plist");
    EXPECT_EQ(errors.lines.size(), 1u);
}

}  // namespace
}  // namespace marevo::test
