/*
 * Writes a small particle file and its picture to a temporary folder and plays it through
 * GXUtils::playParticle. The fixture points the file search at that folder before each test, so
 * the paths in the tests are relative to it. One test plays on a plain node and checks placing and
 * self-removal; the other plays on a framework layer, whose centre is worked out differently.
 */
#include "framework/utils/gx_utils.h"

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/nodes/particle_system.h"
#include "framework/nodes/gx_layer.h"
#include "framework/touch/gx_base.h"
#include "support/engine_stage.h"
#include "support/paths.h"

namespace marevo {
namespace {

// A small steady emitter beside its picture.
constexpr const char* kSparkle = R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>maxParticles</key><real>20</real><key>duration</key><real>0.2</real><key>emitterType</key><real>0</real>
<key>emissionRate</key><real>50</real><key>particleLifespan</key><real>0.3</real><key>speed</key><real>50</real>
<key>startParticleSize</key><real>8</real><key>finishParticleSize</key><real>-1</real>
<key>startColorAlpha</key><real>1</real><key>finishColorAlpha</key><real>1</real>
<key>blendFuncSource</key><real>770</real><key>blendFuncDestination</key><real>771</real>
<key>textureFileName</key><string>dot.png</string></dict></plist>)";

class Particles : public test::EngineStage {
protected:
    void SetUp() override {
        EngineStage::SetUp();
        folder.write("particles/sparkle.plist", kSparkle);
        // The plist names its picture without a folder, so the picture is written beside it.
        ASSERT_TRUE(test::solidImage(4, 4, {255, 255, 255, 255}).save((folder.path() / "particles/dot.png").string()));
        Files::instance().setSearchPaths({folder.path().string() + "/"});
    }
    void TearDown() override {
        // The search paths belong to a shared object that outlives the fixture and its folder.
        Files::instance().setSearchPaths({});
        EngineStage::TearDown();
    }
    test::TempFolder folder;
};

TEST_F(Particles, AParticleSystemIsPlacedNamedAndTurned) {
    Node* plate = Node::create();
    plate->setContentSize(Size(100, 60));
    scene()->addChild(plate);
    // With the second flag false the given place is used as it is.
    ParticleSystem* at = GXUtils::playParticle("particles/sparkle.plist", plate, 3, false, false, Vec2(7, 9), 2, 30);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->getParent(), plate);
    EXPECT_EQ(at->getName(), "particles/sparkle.plist");
    EXPECT_EQ(at->getLocalZOrder(), 3);
    EXPECT_EQ(at->getPosition(), Vec2(7, 9));
    EXPECT_FLOAT_EQ(at->getScale(), 2);
    EXPECT_FLOAT_EQ(at->getRotation(), 30);
    // The second flag centres the system and overrides the place (7, 9); the first lets it remove
    // itself when finished.
    ParticleSystem* centred = GXUtils::playParticle("particles/sparkle.plist", plate, 0, true, true, Vec2(7, 9), 1, 0);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->getPosition(), Vec2(50, 30));  // half the plain node's size
    // Removing itself when done: the kept one stays.
    step(120);
    // Emission ends after 0.2 s and the last particle 0.3 s later, well within the 120 steps.
    EXPECT_EQ(plate->getChildrenCount(), 1u);
    EXPECT_EQ(GXUtils::playParticle("particles/absent.plist", plate, 0, true, true, Vec2(), 1, 0), nullptr);
}

TEST_F(Particles, OnAFrameworkLayerTheCentreIsThatOfItsContent) {
    // A tray whose one dish lies beyond its own size, from (200, 100) to (240, 140).
    GXLayer* tray = GXLayer::create();
    tray->setContentSize(Size(100, 100));
    scene()->addChild(tray);
    GXLayer* dish = GXLayer::create();
    dish->setContentSize(Size(40, 40));
    dish->setPosition(200, 100);
    tray->addChild(dish);
    ParticleSystem* sparkle = GXUtils::playParticle("particles/sparkle.plist", tray, 0, false, true, Vec2(), 1, 0);
    ASSERT_NE(sparkle, nullptr);
    // The middle of the dish is (200 + 40 / 2, 100 + 40 / 2); the tray's own size would have given
    // (50, 50).
    EXPECT_EQ(sparkle->getPosition(), Vec2(220, 120));
}

}  // namespace
}  // namespace marevo
