/*
 * Checks the GameUtils helpers and the music volume action on a running stage, where nodes are
 * drawn, actions advance and sounds play. A test puts nodes into the scene, calls a helper, moves
 * time on with step() and then looks at the nodes, the pixels or the calls the host recorded.
 * Pictures, particles and skeletons are mostly written into a temporary folder first, because the
 * helpers load them by file name. Timed checks count steps rather than real time, so their moments
 * are exact.
 */
#include "core/game_action_bg_music_volume_to.h"
#include "core/game_utils.h"

#include "core/core_stage.h"
#include "engine/actions/basic_actions.h"
#include "engine/audio/tones.h"
#include "engine/nodes/particle_system.h"
#include "engine/render/program.h"
#include "engine/render/render_texture.h"
#include "engine/scene/layer.h"
#include "framework/bridge/recording_host.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

#include <fstream>

namespace marevo {
namespace {

// Turns seconds into steps at 60 a second. Adding 0.5 rounds to the nearest step, since a product
// a hair below a whole number would otherwise lose one: at(1.5f) is 90.
int at(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

// One page, and a root slot showing a 100 x 100 bounding box from (0, 0).
constexpr const char* kAtlas = "page.png\nsize: 4, 4\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
// The slot "hit" has a shape to click, while "empty" exists without an attachment. Tests use the
// name "none" for a slot that is absent, which makes three distinct cases.
constexpr const char* kSkeleton = R"({
  "skeleton": { "version": "1.0", "width": 100, "height": 100 },
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "hit", "bone": "root", "attachment": "hit" }, { "name": "empty", "bone": "root" } ],
  "skins": { "default": { "hit": { "hit": { "type": "boundingbox", "vertexCount": 4,
                                              "vertices": [ 0, 0, 100, 0, 100, 100, 0, 100 ] } } } }
})";

// Adds a recording host to the core stage. The host is set after the stage is up and removed
// before it goes down, so GXUtils never keeps a pointer to a dead fixture.
class GameUtilsSceneTest : public test::CoreStage {
protected:
    void SetUp() override {
        CoreStage::SetUp();
        GXUtils::setHost(&_host);
    }
    void TearDown() override {
        GXUtils::setHost(nullptr);
        CoreStage::TearDown();
    }
    RecordingHost _host;
};

TEST_F(GameUtilsSceneTest, PixelTestsReadTheDrawnAlphaFromTheBottomRow) {
    // Pixels are stored from the top row down, four bytes each with alpha last, while points count
    // y from the bottom. Byte 4 * 4 + 3 is therefore the alpha at point (0, 0).
    Image image = test::solidImage(4, 2, {0, 0, 0, 0});
    image.pixels[3] = 50;          // top row, first pixel
    image.pixels[4 * 4 + 3] = 51;  // bottom row, first pixel
    struct Case {
        Vec2 point;
        int answer;
    };
    // The answers are 0 for drawn, 1 for transparent and -1 for outside. Alpha 50 still counts as
    // transparent at a limit of 50 and 51 does not; x = 4 and y = 2 are the first values past a 4
    // x 2 picture.
    for (const Case& c :
         {Case{{0, 0}, 0}, Case{{0, 1}, 1}, Case{{1, 0}, 1}, Case{{4, 0}, -1}, Case{{0, 2}, -1}, Case{{-1, 0}, -1}}) {
        EXPECT_EQ(GameUtils::isTransparentPoint(image, c.point, 50), c.answer) << c.point.x << "," << c.point.y;
    }

    // A sprite whose left half is opaque.
    Image half = test::solidImage(40, 20, {0, 0, 0, 0}, false);
    for (int y = 0; y < 20; ++y) {
        // Sets red and alpha for columns 0 to 19 only, so the picture changes from opaque to clear
        // at x = 20.
        for (int x = 0; x < 20; ++x) half.pixels[(y * 40 + x) * 4 + 0] = 255, half.pixels[(y * 40 + x) * 4 + 3] = 255;
    }
    _folder.write("half.png", *half.encodePng());
    GXSprite* sprite = GXSprite::create("half.png");
    sprite->setPosition(300, 300);
    sprite->setScale(2);
    scene()->addChild(sprite);
    // Points are in the picture's own 40 x 20 space. The sprite's scale of 2 and its place at
    // (300, 300) must not shift them.
    EXPECT_TRUE(GameUtils::isOpacityPoint(sprite, Vec2(5, 10)));
    EXPECT_FALSE(GameUtils::isOpacityPoint(sprite, Vec2(35, 10)));
    EXPECT_FALSE(GameUtils::isOpacityPoint(sprite, Vec2(45, 10))) << "outside the picture";
    // The transform is compared afterwards because a helper that reads a node's pixels must not
    // leave that node moved or resized.
    EXPECT_EQ(sprite->getScaleX(), 2) << "the node is put back";
    EXPECT_EQ(sprite->getPosition(), Vec2(300, 300));
}

TEST_F(GameUtilsSceneTest, TheCoveredWidthIsTheShareOfTheSpriteOverDrawnPixels) {
    RenderTexture* canvas = RenderTexture::create(400, 300);
    canvas->setPosition(200, 150);  // its picture spans (0, 0) to (400, 300) on screen
    scene()->addChild(canvas);
    ColorLayer* cream = ColorLayer::create(Color4{255, 255, 255, 255}, 60, 40);
    cream->setPosition(100, 100);
    canvas->begin();
    // Draws the layer into the canvas between begin() and end(); it never joins the scene, so its
    // pixels exist in the canvas alone.
    cream->visitAlone(Director::instance().getRenderer());
    canvas->end();
    Node* scraper = Node::create();
    scraper->setContentSize({100, 20});
    scraper->setPosition(120, 110);  // x 120 to 220 over cream from 100 to 160
    scene()->addChild(scraper);
    // Starts at -1, a value no share can have, so a call that forgot to write its result would be
    // noticed.
    float share = -1;
    ASSERT_TRUE(GameUtils::getCollideWidth(canvas, scraper, share));
    // The scraper covers x 120 to 220 and the cream ends at 160, so 40 of its 100 units lie over
    // drawn pixels. The tolerance allows two units of edge.
    EXPECT_NEAR(share, 0.4f, 0.02f);
    scraper->setPosition(120, 200);
    // True with a share of 0 means that the scraper is over the canvas but touches nothing drawn.
    // False, as in the last case, means that it misses the canvas altogether.
    ASSERT_TRUE(GameUtils::getCollideWidth(canvas, scraper, share));
    EXPECT_EQ(share, 0) << "above the cream";
    scraper->setPosition(900, 600);
    EXPECT_FALSE(GameUtils::getCollideWidth(canvas, scraper, share));
}

TEST_F(GameUtilsSceneTest, ParticlesArePlacedBesideTheirNodeAndNullsAreIgnored) {
    particleFile("particles/spark.plist", 0.2f);
    Layer* tray = Layer::create();
    tray->setScale(2);
    scene()->addChild(tray);
    Node* pan = Node::create();
    pan->setPosition(50, 60);
    tray->addChild(pan);
    // playParticle adds the burst to the node's parent, not to the node. The place is therefore
    // the pan's (50, 60) plus (5, 5) in the tray's space, and a scale of 0.5 cancels the tray's 2.
    ParticleSystem* burst = GameUtils::playParticle(pan, "particles/spark.plist", Vec2(5, 5), 3, false);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getParent(), tray);
    EXPECT_EQ(burst->getPosition(), Vec2(55, 65));
    EXPECT_EQ(burst->getScale(), 0.5f) << "its designed size on screen";
    // A weak reference lets the test see the burst disappear without keeping it alive. The pool is
    // drained because a pending release there would delay that.
    WeakRef<ParticleSystem> gone = burst;
    step(at(1.5f));
    drainAutoreleasePool();
    EXPECT_EQ(gone.get(), nullptr) << "removed once finished";

    particleFile("particles/steam.plist");
    // Here the particles become a child of the pan itself, found again by name. That name lets the
    // later calls pause, move and remove them.
    ParticleSystem* steam = GameUtils::onPlayParticle(pan, "steam", Vec2(1, 2), "steam", 1);
    ASSERT_NE(steam, nullptr);
    GameUtils::pauseParticle(pan, "steam");
    EXPECT_FALSE(steam->isActive());
    // Playing under a name already in use must not stack a second system: the paused child is
    // switched on again and moved to the new place.
    EXPECT_EQ(GameUtils::onPlayParticle(pan, "steam", Vec2(7, 8), "steam", 1), steam) << "the same child again";
    EXPECT_TRUE(steam->isActive());
    EXPECT_EQ(steam->getPosition(), Vec2(7, 8));
    GameUtils::updateParticlePostion(pan, Vec2(9, 9), "steam");
    EXPECT_EQ(steam->getPosition(), Vec2(9, 9));
    GameUtils::removeParticle(pan, "steam");
    EXPECT_EQ(pan->getChildByName("steam"), nullptr);

    pan->setRotation(0);
    tray->setRotation(30);
    // The tray's 30 degrees are countered with -30, so the particles stay upright on screen.
    ParticleSystem* upright = GameUtils::onPlayParticle2(pan, "steam", Vec2(), "up", 0);
    ASSERT_NE(upright, nullptr);
    EXPECT_EQ(upright->getRotation(), -30);

    for (const char* name : {"up", "none"}) GameUtils::pauseParticle(nullptr, name);
    EXPECT_EQ(GameUtils::playParticle(nullptr, "particles/spark.plist"), nullptr);
    // playParticle needs a parent to attach to, so a loose node yields null just as a null node
    // does.
    Node* loose = Node::create();
    EXPECT_EQ(GameUtils::playParticle(loose, "particles/spark.plist"), nullptr) << "a node without a parent";
}

TEST_F(GameUtilsSceneTest, TheCountDownCallsBackFiveSecondsLaterAndLeaves) {
    Layer* game = Layer::create();
    scene()->addChild(game);
    int doneAt = -1;
    // Stores the frame of the callback instead of a flag, so the length can be checked exactly
    // even though the test steps a little further.
    GameUtils::playBeginNum(game, [&] { doneAt = static_cast<int>(Director::instance().getTotalFrames()); });
    const int start = static_cast<int>(Director::instance().getTotalFrames());
    ASSERT_EQ(game->getChildrenCount(), 1u);
    auto* number = dynamic_cast<GXSprite*>(game->getChildren()[0]);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getPosition(), Vec2(681.5f, 384));
    EXPECT_EQ(number->getLocalZOrder(), 999);
    // The checks fall at 1.5, 2.5 and 4.5 seconds, away from the moments when the picture changes,
    // so a step more or less does not matter to them.
    step(at(1.5f));
    EXPECT_EQ(number->getSpriteFileName(), "game/k01_ui/count/num3.png");
    EXPECT_NEAR(number->getScale(), 1, 0.01f) << "popped to its full size";
    EXPECT_TRUE(Common::sound.playStates().contains("Common:020"));
    step(at(1));
    EXPECT_EQ(number->getSpriteFileName(), "game/k01_ui/count/num2.png");
    // A screenshot is saved only when the environment variable names a folder; an ordinary run
    // skips it.
    if (auto shot = std::getenv("MAREVO_SHOTS"))
        Director::instance().captureScreen()->save(std::string(shot) + "/count.png");
    step(at(2));
    EXPECT_EQ(number->getSpriteFileName(), "game/k01_ui/count/go.png");
    // Two steps beyond the five seconds give the end of the sequence time to run. The recorded
    // frame must still be exactly 300 steps after the start.
    step(at(1) + 2);
    EXPECT_EQ(doneAt - start, at(5)) << "five seconds of steps";
    EXPECT_EQ(game->getChildrenCount(), 0u);
}

TEST_F(GameUtilsSceneTest, AZoomKeepsItsTargetInPlaceAndTheZoomOutPutsEverythingBack) {
    picture("board.png", 200, 100, {90, 60, 30, 255});
    GXSprite* board = GXSprite::create("board.png");
    board->setPosition(500, 400);
    scene()->addChild(board);
    Node* spot = Node::create();
    spot->setPosition(150, 75);  // on the board
    board->addChild(spot);
    // The spot is 50 right and 25 above the board's centre, at (550, 425) on screen. Doubling the
    // board about its centre would push it to (600, 450), so staying put needs an adjustment of
    // anchor and position.
    const Vec2 before = board->convertToWorldSpace(spot->getPosition());
    bool zoomed = false;
    GameUtils::nodeZoomIn(board, spot, CallFunc::create([&] { zoomed = true; }), Size(2, 2), true);
    // Checked before any step: preparing the zoom must not make the board jump.
    EXPECT_LT(board->convertToWorldSpace(spot->getPosition()).distance(before), 0.01f);
    step(at(0.5f) + 1);
    EXPECT_TRUE(zoomed);
    EXPECT_EQ(board->getScaleX(), 2);
    EXPECT_LT(board->convertToWorldSpace(spot->getPosition()).distance(before), 0.01f) << "the spot stays put";

    bool back = false;
    GameUtils::nodeZoomOut(board, CallFunc::create([&] { back = true; }), false);
    // A second zoom-out while the first is running must not replace it, or the first one's
    // callback would be lost.
    GameUtils::nodeZoomOut(board, nullptr, false);  // ignored while the first runs
    step(at(0.5f) + 1);
    EXPECT_TRUE(back);
    EXPECT_EQ(board->getScaleX(), 1);
    // Anchor and position are checked as well as scale, since the zoom may change all three to
    // hold its target.
    EXPECT_EQ(board->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(board->getPosition(), Vec2(500, 400));
}

TEST_F(GameUtilsSceneTest, DishPicturesTakeTheSizeOfTheirDish) {
    picture("dish.png", 240, 200, {250, 200, 80, 255});
    GXSprite* plate = GXSprite::create("dish.png");
    struct Case {
        int dish;
        Size size;
    };
    for (const Case& c : {Case{24, {120, 120}}, Case{23, {120, 60}}, Case{44, {120, 60}}, Case{50, {120, 120}}}) {
        // Width and height are scaled separately. For dish 23 the 240 x 200 picture needs 120 /
        // 240 = 0.5 across and 60 / 200 = 0.3 up, so its proportions are not kept.
        GameUtils::changeAndScaleFood(plate, "dish.png", c.dish);
        EXPECT_FLOAT_EQ(plate->getContentSize().width * plate->getScaleX(), c.size.width) << c.dish;
        EXPECT_FLOAT_EQ(plate->getContentSize().height * plate->getScaleY(), c.size.height) << c.dish;
    }
    // A photograph that a parent deleted or a full disk cut short is the player's loss, not a fault of the game: it
    // gives way to the dish table's picture without an error.
    std::ifstream dish(_folder.path() / "dish.png", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(dish), {}};
    // Half the bytes leave a real beginning with the rest cut off, a different failure from a
    // missing file or one that was never a picture.
    _folder.write("cut_short.png", whole.substr(0, whole.size() / 2));
    _folder.write("not_a_picture.png", "some words");
    test::ErrorLog log;
    for (const char* photo : {"missing_dish.png", "cut_short.png", "not_a_picture.png"}) {
        plate->setScale(1);
        // With the size at zero, a scale worked out before the replacement picture is loaded would
        // divide by zero and show up as an infinite scale.
        plate->setContentSize(Size());
        GameUtils::changeAndScaleFood(plate, photo, 10);
        EXPECT_TRUE(std::isfinite(plate->getScaleX())) << photo << ": no size, no division";
        EXPECT_EQ(plate->getSpriteFileName(), "game/k09_others/show_other/p010_001.png") << photo;
    }
    // A null photo takes the table's picture at once. Dish 12 ends in 003 where dish 10 ended in
    // 001.
    GameUtils::changeAndScaleFood(plate, nullptr, 12);
    EXPECT_EQ(plate->getSpriteFileName(), "game/k09_others/show_other/p010_003.png");
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(GameUtilsSceneTest, ASoundStillSoundingIsNotPlayedAgain) {
    GameUtils::playSound("Common:button");
    // Stops the test here if the sound has no state, since at() below throws for a missing key.
    ASSERT_TRUE(Common::sound.playStates().contains("Common:button"));
    const int first = Common::sound.playStates().at("Common:button")->effectId;
    // Without a real id the next comparison would prove nothing, as two failed plays would also
    // match.
    ASSERT_NE(first, kNoSoundId);
    GameUtils::playSound("Common:button");
    EXPECT_EQ(Common::sound.playStates().at("Common:button")->effectId, first);
    Common::sound.stop("Common:button");
    // Once stopped, the sound may start again, and the new id shows that it was really played
    // anew.
    GameUtils::playSound("Common:button");
    EXPECT_NE(Common::sound.playStates().at("Common:button")->effectId, first);
}

TEST_F(GameUtilsSceneTest, SkeletonSlotsAnswerHitsAndMissingOnesAreNamed) {
    _folder.write("rig/box.json", kSkeleton);
    _folder.write("rig/box.atlas", kAtlas);
    // The atlas names its page as page.png, 4 x 4, so the picture has to sit beside it in that
    // size.
    picture("rig/page.png", 4, 4, {255, 255, 255, 255});
    GXSkeletonAnimation* rig = GXSkeletonAnimation::createWithFile("rig/box.json", "rig/box.atlas", 1);
    ASSERT_NE(rig, nullptr);
    scene()->addChild(rig);
    // One step updates the rig before any hit is asked for.
    step();
    // The rig stands unscaled at the origin, so its box covers 0 to 100 both ways: (50, 50) is
    // inside and (150, 50) is outside.
    EXPECT_TRUE(GameUtils::isClickInSkeleton(rig, Vec2(50, 50), "hit"));
    EXPECT_FALSE(GameUtils::isClickInSkeleton(rig, Vec2(150, 50), "hit"));
    EXPECT_FALSE(GameUtils::isClickInSkeleton(rig, Vec2(50, 50), "none")) << "a missing slot is no hit";
    EXPECT_FALSE(GameUtils::isClickInSkeleton(rig, Vec2(50, 50), "empty"));
    EXPECT_FALSE(GameUtils::isClickInSkeleton(nullptr, Vec2(), "hit"));

    GameUtils::setSlotTexture(rig, "none", "x.png");
    GameUtils::setSlotTexture(rig, "empty", "x.png");
    // Exactly two calls means that each failed texture change is reported once and that the missed
    // hits above reported nothing. The two texts tell a missing slot from one without a region
    // attachment.
    ASSERT_THAT(_host.calls(), testing::SizeIs(2));
    EXPECT_THAT(_host.calls()[0].text, testing::HasSubstr("slot: [none]"));
    EXPECT_THAT(_host.calls()[1].text, testing::HasSubstr("spRegionAttachment : [empty]"));
}

TEST_F(GameUtilsSceneTest, ASilhouetteDrawsBlackAtItsOpacity) {
    picture("pear.png", 40, 40, {120, 220, 60, 255});
    GXSprite* pear = GXSprite::create("pear.png");
    pear->setPosition(100, 100);
    scene()->addChild(pear);
    GameUtils::changeSpriteToBlack(pear, 255);
    // Comparing pointers is enough, because the cache hands out one shared program for the name.
    EXPECT_EQ(pear->getProgramState()->program(), ProgramCache::instance().get("shader/black.fsh"));
    const Image image = GameUtils::createImageFromNode(pear);
    ASSERT_FALSE(image.pixels.empty());
    // Reads the middle of the 40 x 40 picture. Its green has to be gone while alpha stays at the
    // full 255 that was asked for.
    EXPECT_EQ(test::pixelAt(image, 20, 20), (std::array<uint8_t, 4>{0, 0, 0, 255}));
}

TEST_F(GameUtilsSceneTest, TheMusicVolumeSlidesToItsTarget) {
    test::writeTone(_folder, "tune", 2);
    GXUtils::playBackgroundMusic("tune.mp3", 1);
    step();
    Node* holder = Node::create();
    scene()->addChild(holder);
    // The music volume is global, so the node only carries the action and gives it time; it needs
    // to be in the scene for that.
    holder->runAction(GameActionBgMusicVolumeTo::create(1, 0.2f));
    step(at(0.5f));
    // Halfway from 1 to 0.2 is 0.6. One step changes the volume by 0.8 / 60, about 0.013, so the
    // tolerance covers roughly two steps.
    EXPECT_NEAR(GXUtils::getBackgroundMusicVolume(), 0.6f, 0.03f);
    step(at(0.5f) + 1);
    EXPECT_NEAR(GXUtils::getBackgroundMusicVolume(), 0.2f, 1e-4f);
    // Music belongs to the whole process and would otherwise play on into the next test.
    GXUtils::stopBackgroundMusic();
}

}  // namespace
}  // namespace marevo
