/*
 * Writes emitter files into a temporary folder, loads them as particle systems and checks how they
 * behave step by step. Tests start from the keys of steady(), change a few, and pass them through
 * plistText() and load(); placed() also puts the system into the scene at (200, 300). Expected
 * numbers follow from steps of 1/60 s: a birth about every 6 steps and a life of about 33. Random
 * values come from one shared generator, so setup seeds it before each test.
 */
#include "engine/nodes/particle_system.h"

#include "engine/base/time_source.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "engine/io/plist.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "support/encoded.h"
#include "support/engine_stage.h"
#include "support/error_log.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace marevo {
namespace {

using test::EngineStage;
using test::ErrorLog;
using test::pixelAt;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Keys = std::map<std::string, std::string>;

// A steady emitter: 10 particles a second that live 0.55 s, fly right at 120 points a second, 16 points wide, red.
Keys steady() {
    // A duration of -1 keeps the emitter going without end.
    return {{"maxParticles", "50"},
            {"duration", "-1"},
            {"emitterType", "0"},
            {"emissionRate", "10"},
            {"particleLifespan", "0.55"},
            {"angle", "0"},
            {"speed", "120"},
            {"startParticleSize", "16"},
            {"finishParticleSize", "-1"},
            {"startColorRed", "1"},
            {"startColorAlpha", "1"},
            {"finishColorRed", "1"},
            {"finishColorAlpha", "1"},
            {"blendFuncSource", "770"},
            {"blendFuncDestination", "771"},
            {"textureFileName", "dot.png"}};
}

std::string plistText(const Keys& keys) {
    std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : keys) {
        // These two keys hold text; every other value is written as a number. Values go in
        // unescaped, so they must not hold "<" or "&".
        const bool isText = key == "textureFileName" || key == "textureImageData";
        text += fmt::format("<key>{}</key><{}>{}</{}>\n", key, isText ? "string" : "real", value,
                            isText ? "string" : "real");
    }
    return text + "</dict></plist>\n";
}

class ParticleSystemTest : public EngineStage {
protected:
    void SetUp() override {
        EngineStage::SetUp();
        _folder = std::filesystem::temp_directory_path() / fmt::format("particle_test_{}", ::getpid());
        std::filesystem::create_directories(_folder / "particles");
        // The picture is 8 pixels wide, a width that tests use to tell it from an embedded one. It
        // lies beside the emitter files, where steady() names it.
        ASSERT_TRUE(test::solidImage(8, 8, {255, 255, 255, 255}).save((_folder / "particles/dot.png").string()));
        Files::instance().setSearchPaths({_folder.string() + "/"});
        seedRandom(5);
    }
    void TearDown() override {
        // The paths let go of the folder before it is deleted, and the base class comes last, the
        // reverse of the setup.
        Files::instance().setSearchPaths({});
        std::filesystem::remove_all(_folder);
        EngineStage::TearDown();
    }
    ParticleSystem* load(const Keys& keys, const std::string& name = "particles/test.plist") {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read. A second load under the same name overwrites the first.
        std::ofstream(_folder / name) << plistText(keys);
        return ParticleSystem::create(name);
    }
    ParticleSystem* placed(const Keys& keys) {
        ParticleSystem* system = load(keys);
        // An unusable file gives null, which is handed on for the caller to check.
        if (system) {
            system->setPosition(200, 300);
            scene()->addChild(system);
        }
        return system;
    }
    std::filesystem::path _folder;
};

TEST_F(ParticleSystemTest, ReadsTheEmitterKeysOfItsFile) {
    Keys keys = steady();
    keys.insert_or_assign("duration", "2.5");
    keys.insert_or_assign("particleLifespanVariance", "0.25");
    keys.insert_or_assign("emitterType", "1");
    keys.insert_or_assign("positionType", "1");
    keys.insert_or_assign("sourcePositionx", "30");
    keys.insert_or_assign("sourcePositionVariancey", "4");
    keys.insert_or_assign("maxRadius", "80");
    // -1 is no radius but a mark that the end radius equals the start radius.
    keys.insert_or_assign("minRadius", "-1");
    keys.insert_or_assign("rotatePerSecond", "90");
    keys.insert_or_assign("gravityy", "-300");
    ParticleSystem* system = load(keys);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 50);
    EXPECT_FLOAT_EQ(system->getDuration(), 2.5f);
    EXPECT_FLOAT_EQ(system->getLife(), 0.55f);
    EXPECT_FLOAT_EQ(system->getLifeVar(), 0.25f);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::Radius);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::Relative);
    // The file gives x alone, so y stays 0; the variance below has it the other way round.
    EXPECT_EQ(system->getPosition(), Vec2(30, 0));
    EXPECT_EQ(system->getPosVar(), Vec2(0, 4));
    EXPECT_EQ(system->getGravity(), Vec2(0, -300));
    EXPECT_FLOAT_EQ(system->getStartRadius(), 80);
    EXPECT_FLOAT_EQ(system->getEndRadius(), ParticleSystem::kStartRadiusEqualToEndRadius);
    // The 770 and 771 in the file are the values of these two constants.
    EXPECT_EQ(system->getBlendFunc(), (BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->pixelsWide(), 8);

    // Without an emission rate, the file's particles are spread over one life.
    keys.erase("emissionRate");
    // 50 particles over 0.55 s make about 90.9 a second.
    EXPECT_FLOAT_EQ(load(keys)->getEmissionRate(), 50 / 0.55f);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndEachParticleLivesItsLife) {
    ParticleSystem* system = placed(steady());
    ASSERT_NE(system, nullptr);
    // One particle every 0.1 s: steps of 1/60 s reach the first one in the 7th step.
    step(6);
    EXPECT_EQ(system->getParticleCount(), 0u);
    step(1);
    EXPECT_EQ(system->getParticleCount(), 1u);
    step(24);  // births in steps 7, 13, 19, 25 and 31
    EXPECT_EQ(system->getParticleCount(), 5u);
    // After 40 steps there have been six births, the latest in step 37, and one death, so five are
    // left.
    step(9);  // the first one dies in step 40
    // From here on each particle dies 0.55 s after it was born: five or six live at once, never more, and none
    // flies farther than its life takes it.
    for (int i = 0; i < 120; ++i) {
        step(1);
        EXPECT_GE(system->getParticleCount(), 5u);
        EXPECT_LE(system->getParticleCount(), 6u);
        float farthest = 0;
        // Positions count from the emitter, not from the stage: x starts near 0 although the
        // system stands at 200.
        for (const auto& p : system->getParticles()) farthest = std::max(farthest, p.pos.x);
        // With a birth every 0.1 s, the oldest living particle is between 0.45 and 0.55 s old. At
        // 120 points a second it has flown 54 to 66 points.
        EXPECT_GE(farthest, 120 * 0.45f);
        EXPECT_LE(farthest, 120 * 0.55f);
    }
}

TEST_F(ParticleSystemTest, AFiniteDurationEndsTheEmitterAndAutoRemovalTakesItAway) {
    Keys keys = steady();
    keys.insert_or_assign("duration", "0.31");
    ParticleSystem* system = placed(keys);  // held by the scene alone, which lets it go when it leaves
    system->setAutoRemoveOnFinish(true);
    step(18);  // 0.3 s
    EXPECT_TRUE(system->isActive());
    // Step 19 ends at 0.317 s, past the 0.31 s of the duration. The birth due in that step still
    // takes place, after those in steps 7 and 13.
    step(1);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 3u);
    step(1);
    EXPECT_EQ(system->getParticleCount(), 3u);  // stopping lets the living ones live on
    step(30);                                   // the last one, born in step 19, lives 33 steps
    // 50 steps have passed, so the particles born in steps 7 and 13 are gone.
    EXPECT_EQ(system->getParticleCount(), 1u);
    EXPECT_EQ(system->getParent(), scene());
    step(1);
    // Asks the scene, because the system may no longer exist once it has been removed.
    EXPECT_EQ(scene()->getChildrenCount(), 0u);

    // A reset starts it afresh; stopping by hand ends emitting at once.
    ParticleSystem* again = placed(keys);
    step(40);
    EXPECT_FALSE(again->isActive());
    again->resetSystem();
    EXPECT_TRUE(again->isActive());
    EXPECT_EQ(again->getParticleCount(), 0u);
    // The first birth again takes seven steps, so the reset has also cleared the time gathered
    // towards the next one.
    step(7);
    EXPECT_EQ(again->getParticleCount(), 1u);
    again->stopSystem();
    // Long enough for two more births, in steps 13 and 19 after the reset, had emitting gone on.
    step(12);
    EXPECT_EQ(again->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, GravityPullsAndRadiusModeCircles) {
    Keys keys = steady();
    keys.insert_or_assign("speed", "0");
    keys.insert_or_assign("gravityy", "-600");
    ParticleSystem* falling = placed(keys);
    // Born in step 7, it already moves in that step, which makes 31 moves by step 37.
    step(7 + 30);  // the first particle has fallen for 31 steps: the speed grows, then moves it, each step
    const auto& p = falling->getParticles().front();
    // The speed grows by 600 / 3600 = 1/6 point per step, so the moves add up to (1 + 2 + ... +
    // 31) / 6 = 496 / 6, about 82.67 points down.
    EXPECT_NEAR(p.pos.y, -600.f / 3600 * 31 * 32 / 2, 0.01);
    EXPECT_NEAR(p.pos.x, 0, 0.001);

    keys = steady();
    keys.insert_or_assign("emitterType", "1");
    keys.insert_or_assign("maxRadius", "100");
    keys.insert_or_assign("minRadius", "40");
    keys.insert_or_assign("rotatePerSecond", "180");
    ParticleSystem* circling = placed(keys);
    step(7);
    const auto& q = circling->getParticles().front();
    // The radius shrinks by 60 in 0.55 s, about 1.82 a step, which leaves 98.18 after the step of
    // birth.
    EXPECT_NEAR(std::hypot(q.pos.x, q.pos.y), 100 - 60 / 0.55f / 60, 0.01);
    // Copied, because the next steps change the particle and new births may move the list in
    // memory. The front is fetched afresh afterwards for the same reason.
    const float angle = q.angle;
    step(15);
    // 180 degrees a second for 15 steps, a quarter of a second, make 45 degrees; the angle is kept
    // in radians. After 22 steps the first particle is still alive and still at the front.
    EXPECT_NEAR(circling->getParticles().front().angle - angle, std::numbers::pi / 4, 0.01);
}

TEST_F(ParticleSystemTest, FreeParticlesStayInTheWorldAndRelativeOnesInTheParent) {
    Keys keys = steady();
    keys.insert_or_assign("speed", "0");
    // The particle is born at (100, 100). Type 0 leaves it there, type 1 carries it with the
    // parent to (100, 140), and type 2 also carries it with the emitter to (150, 140).
    for (const char* type : {"0", "1", "2"}) {
        keys.insert_or_assign("positionType", type);
        Node* holder = Node::create();
        scene()->addChild(holder);
        ParticleSystem* system = load(keys);
        holder->addChild(system);
        system->setPosition(100, 100);
        // Enough for one birth; the next is due in step 13, so a single particle is on the screen
        // at the capture.
        step(7);
        system->setPosition(150, 100);  // the emitter moves within its parent
        holder->setPosition(0, 40);     // and the parent moves in the world
        step(1);
        Image frame = Director::instance().captureScreen().value_or(Image{});
        auto redAt = [&](int x, int y) { return pixelAt(frame, x, frame.height - 1 - y)[0] > 200; };
        const std::string which = std::string("position type ") + type;
        // The three points lie at least 40 apart and the particle reaches 8 to each side, so it
        // can cover one of them at most.
        EXPECT_EQ(redAt(100, 100), type[0] == '0') << which;
        EXPECT_EQ(redAt(100, 140), type[0] == '1') << which;
        EXPECT_EQ(redAt(150, 140), type[0] == '2') << which;
        // The next type needs a screen without this particle.
        holder->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, FreeParticlesKeepTheirPlaceInAPictureOfPartOfTheScreen) {
    // A 4:3 screen shows the scene from x 170 on: its picture is the scene drawn shifted to the left.
    Keys keys = steady();
    keys.insert_or_assign("speed", "0");
    keys.insert_or_assign("positionType", "0");
    ParticleSystem* system = load(keys);
    scene()->addChild(system);
    system->setPosition(300, 100);
    step(7);
    constexpr float kShift = 170;
    RefPtr<RenderTexture> target = RenderTexture::create(400, 200);
    target->beginWithClear(0, 0, 0, 0);
    // The shift is handed in as the parent's transform and the scene's own position stays as it
    // is. The dirty flag makes the nodes take it up.
    scene()->visit(Director::instance().getRenderer(), Affine::translation(Vec2(-kShift, 0)), kTransformDirty);
    target->end();
    // The picture is read after the renderer has run what the visit queued.
    Director::instance().getRenderer().render();
    Image frame = target->newImage(true).value_or(Image{});
    ASSERT_GT(frame.height, 0);
    auto redAt = [&](int x, int y) { return pixelAt(frame, x, frame.height - 1 - y)[0] > 200; };
    EXPECT_TRUE(redAt(300 - static_cast<int>(kShift), 100));
    // 300 still lies inside the target, which is 400 wide, so this shows that the particle moved
    // with the scene and was not left at its stage position.
    EXPECT_FALSE(redAt(300, 100));
}

TEST_F(ParticleSystemTest, RepeatsExactlyWithTheSameSeed) {
    Keys keys = steady();
    keys.insert_or_assign("angleVariance", "180");
    keys.insert_or_assign("speedVariance", "50");
    keys.insert_or_assign("startParticleSizeVariance", "8");
    auto run = [&] {
        // Each run starts from the same seed, so its births draw the same random numbers.
        seedRandom(99);
        ParticleSystem* system = placed(keys);
        step(40);
        std::vector<float> values;
        for (const auto& p : system->getParticles()) values.insert(values.end(), {p.pos.x, p.pos.y, p.size});
        // An emitter left in the scene would go on drawing from the shared generator and change
        // the second run.
        system->removeFromParent();
        return values;
    };
    const std::vector<float> first = run();
    // Five living particles after 40 steps, three values each.
    EXPECT_EQ(first.size(), 15u);
    EXPECT_EQ(run(), first);
}

TEST_F(ParticleSystemTest, TakesItsPictureFromTheFileWhenNoneLiesBesideIt) {
    Image picture = test::solidImage(4, 4, {0, 0, 255, 255}, false);
    Keys keys = steady();
    keys.insert_or_assign("textureFileName", "embedded.png");
    // The PNG is compressed, then written as base64 so that it can stand as text in the file. At 4
    // pixels wide it differs from dot.png, which has 8.
    keys.insert_or_assign("textureImageData", test::base64(test::deflated(*picture.encodePng(), true)));
    ParticleSystem* system = load(keys);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTexture()->pixelsWide(), 4);
}

TEST_F(ParticleSystemTest, NamesAnUnusableFileInOneErrorLine) {
    std::ofstream(_folder / "particles/garbled.plist") << "<plist><dict><key>maxParticles<key></dict>";
    Keys empty = steady();
    empty.insert_or_assign("maxParticles", "0");
    Keys noPicture = steady();
    noPicture.insert_or_assign("textureFileName", "gone.png");
    // Built on the keys with the missing picture, so that loading has to turn to the embedded
    // data.
    Keys badPicture = noPicture;
    badPicture.insert_or_assign("textureImageData", test::base64(test::deflated("not a picture", true)));
    Keys badZip = noPicture;
    badZip.insert_or_assign("textureImageData", test::base64("not zipped"));

    struct Case {
        // A function rather than a finished system, so that the load runs while its own case's log
        // is listening.
        std::function<ParticleSystem*()> make;
        const char* named;
    };
    // With no embedded data the message names the missing picture; damaged data is reported under
    // the emitter file's name.
    const Case cases[] = {
        {[&] { return ParticleSystem::create("particles/garbled.plist"); }, "garbled.plist"},
        {[&] { return ParticleSystem::create("particles/absent.plist"); }, "absent.plist"},
        {[&] { return load(empty, "particles/empty.plist"); }, "empty.plist"},
        {[&] { return load(noPicture, "particles/nopicture.plist"); }, "gone.png"},
        {[&] { return load(badPicture, "particles/badpicture.plist"); }, "badpicture.plist"},
        {[&] { return load(badZip, "particles/badzip.plist"); }, "badzip.plist"},
    };
    for (const Case& c : cases) {
        ErrorLog log;
        EXPECT_EQ(c.make(), nullptr) << c.named;
        // Demands exactly one line, so a failure that is reported twice fails too.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(c.named)));
    }
}

}  // namespace
}  // namespace marevo
