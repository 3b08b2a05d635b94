/*
 * Drives a skeleton node through a running scene and checks its tracks, fades, bound nodes, slot
 * pictures, touch area and copies. Each test puts the same "chef" on the stage, changes it through
 * its public calls, steps the clock and then reads the node's state or the pixels on screen.
 * Effects that unfold over time, or that have to be drawn, show only after a step, so the order of
 * call, step and check matters. Most expected numbers follow from the chef's position, the arm's
 * 64 x 32 picture and the 60 steps that make a second.
 */
#include "framework/skeleton/gx_skeleton_animation.h"

#include "engine/render/texture_cache.h"
#include "framework/nodes/gx_sprite.h"
#include "skeleton_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace marevo::test {
namespace {

// Turns seconds into steps: half of it moves an animation at normal speed by 0.5 s.
constexpr int kStepsPerSecond = 60;
// At (200, 300) the arm's picture spans x 210 to 274 and y 284 to 316.
constexpr Vec2 kAt{200, 300};
// The middle of the arm's picture: (210 + 274) / 2 and (284 + 316) / 2. A pixel read here shows
// whatever the arm's slot draws while the arm lies flat.
constexpr int kArmX = 240, kArmY = 300;

class SkeletonAnimationTest : public SkeletonStage {
protected:
    // Hands back null when the load fails, because EXPECT_TRUE only records the failure and
    // carries on. Callers therefore assert on the result before they use it. The closing step lets
    // the scene run once with the chef in it, so tests start from a posed and drawn skeleton.
    GXSkeletonAnimation* chefOnStage() {
        GXSkeletonAnimation* chef = GXSkeletonAnimation::createWithFile("chef", 1);
        EXPECT_TRUE(chef);
        if (!chef) return nullptr;
        chef->setPosition(kAt);
        scene()->addChild(chef);
        step();
        return chef;
    }
    /// A picture file of one colour, under `name`.
    void colour(const std::string& name, int width, int height, Rgba rgba) { picture(name, width, height, rgba); }
};

TEST_F(SkeletonAnimationTest, PlaysQueuesAndReversesByName) {
    GXSkeletonAnimation* chef = chefOnStage();
    ASSERT_TRUE(chef);
    {
        LogLines lines;
        // An unknown name gives no entry and exactly one error line. Track 0 stays empty, which
        // the next checks rely on: an empty track counts as completed and an unused one as not
        // looping.
        EXPECT_EQ(chef->playAnimation("dance", true, 0), nullptr);
        EXPECT_EQ(lines.errors.size(), 1u);
    }
    EXPECT_TRUE(chef->isSkeletonAniCompleted(0));
    EXPECT_FALSE(chef->isAnimationLoop(7));

    // Reversed: the pose jumps to 1.99 s of the 2 s "idle" and runs back at normal speed.
    std::shared_ptr<TrackEntry> idle = chef->playAnimationReverse("idle", false);
    ASSERT_TRUE(idle);
    EXPECT_NEAR(idle->animationTime(), 1.99, 1e-4);
    // The reversal sits in the node's time scale, not in the entry, which is why the next forward
    // play has to put it back to 1.
    EXPECT_EQ(chef->getTimeScale(), -1);
    step(kStepsPerSecond / 2);
    EXPECT_NEAR(idle->animationTime(), 1.49, 1e-3);
    // 30 steps take 0.5 s off 1.99 s, and at 1.49 s the key adds 14.9, which is 10 for each second
    // of "idle".
    EXPECT_NEAR(chef->skeleton().findBone("arm")->x, 10 + 14.9, 0.05);  // the setup's 10 and the key's
    EXPECT_EQ(chef->getAnimationName(0), "idle");

    // Playing forwards again undoes the reversal; a queued animation is named only once it starts.
    std::shared_ptr<TrackEntry> wave = chef->playAnimation("wave", false, 0);
    EXPECT_EQ(chef->getTimeScale(), 1);
    EXPECT_FALSE(chef->isAnimationLoop(0));
    // Queued behind "wave" on the same track. After one step "wave" still plays; after 61 steps it
    // has ended and "nod" has taken over, with its own loop flag.
    chef->addAnimation("nod", true, 0, 0);
    step();
    EXPECT_EQ(chef->getAnimationName(0), "wave");
    EXPECT_EQ(chef->getPlayingAnimationName(0), "wave");
    EXPECT_FALSE(chef->isSkeletonAniCompleted(0));
    step(kStepsPerSecond);
    EXPECT_EQ(chef->getAnimationName(0), "nod");
    EXPECT_TRUE(chef->isAnimationLoop(0));

    // Seeking, pausing and resuming one entry.
    std::shared_ptr<TrackEntry> again = chef->playAnimation("idle", false, 1);
    chef->seekAnimation(again, 1.5f);
    chef->pauseAnimation(again);
    step(10);
    EXPECT_NEAR(again->trackTime(), 1.5, 1e-4);
    // Resumed at double speed: 15 steps are 0.25 s, which move the entry by 0.5 s from 1.5 to 2.0,
    // the end of "idle". That makes the track completed.
    chef->resumeAnimation(again, 2);
    step(kStepsPerSecond / 4);
    EXPECT_NEAR(again->trackTime(), 2.0, 1e-3);
    EXPECT_TRUE(chef->isSkeletonAniCompleted(1));
    chef->stopAllAnimation();
    EXPECT_EQ(chef->getPlayingAnimationName(0), "");
    EXPECT_EQ(chef->getPlayingAnimationName(1), "");
}

TEST_F(SkeletonAnimationTest, MixesEveryOrderedPairAndFindsEventTimes) {
    GXSkeletonAnimation* chef = chefOnStage();
    ASSERT_TRUE(chef);
    // The 3 is the number of names in the list. Each name is paired with the other two in both
    // directions, giving 3 x 2 = 6 mixes.
    chef->setAnimationMix({"idle", "wave", "nod"}, 3, 0.3f);
    const SkeletonData& data = *chef->data();
    // Counts matches over all nine pairs, adding 1 for each true comparison. A result of 9 would
    // mean that names were also mixed with themselves.
    int mixes = 0;
    for (const char* from : {"idle", "wave", "nod"})
        for (const char* to : {"idle", "wave", "nod"})
            mixes += chef->mixes().mix(data.findAnimation(from), data.findAnimation(to)) == 0.3f;
    EXPECT_EQ(mixes, 6);
    // The call for a single pair does accept the same animation on both sides, unlike the list
    // above.
    chef->setAnimationMix("idle", "idle", 0.5f);
    EXPECT_EQ(chef->mixes().mix(data.findAnimation("idle"), data.findAnimation("idle")), 0.5f);

    // The answer is the time of the first key that matches: asking for "right" moves it from 0.5
    // to 1.5 s. A result of -1 means no match, whether the string, the number 99 or the animation
    // is what fails.
    EXPECT_FLOAT_EQ(chef->getAnimationEventTime("idle", "step", "", -1), 0.5f);
    EXPECT_FLOAT_EQ(chef->getAnimationEventTime("idle", "step", "right", -1), 1.5f);
    EXPECT_FLOAT_EQ(chef->getAnimationEventTime("idle", "hit", "", -1), 1.75f);
    EXPECT_FLOAT_EQ(chef->getAnimationEventTime("idle", "step", "up", -1), -1);
    EXPECT_FLOAT_EQ(chef->getAnimationEventTime("idle", "step", "", 99), -1);
    EXPECT_FLOAT_EQ(chef->getAnimationEventTime("dance", "step", "", -1), -1);
    EXPECT_TRUE(chef->getEvent("hit"));
    EXPECT_FALSE(chef->getEvent("bang"));
    EXPECT_FALSE(chef->getAnimation("dance"));
    EXPECT_FLOAT_EQ(chef->getAnimation("idle")->duration(), 2);
}

TEST_F(SkeletonAnimationTest, FadesSlotsAndAnswersForMissingOnes) {
    GXSkeletonAnimation* chef = chefOnStage();
    ASSERT_TRUE(chef);
    // A missing slot reads as fully opaque, and setting its opacity is silently ignored.
    EXPECT_EQ(chef->getSlotOpacity("nothing"), 255);
    chef->setSlotOpacity("nothing", 3);
    chef->slotFadeTo("arm", 0, 0);  // no time: nothing
    step();
    EXPECT_EQ(chef->getSlotOpacity("arm"), 255);

    chef->slotFadeOut("arm", 0.5f);  // 2 a second
    // A quarter of a second at 2 a second takes alpha from 1 to 0.5.
    step(kStepsPerSecond / 4);
    EXPECT_NEAR(chef->skeleton().findSlot("arm")->color.a, 0.5, 0.02);
    // Runs past the end of the fade: 0.75 s at that rate would reach -0.5, so the check also
    // proves that the opacity stops at 0.
    step(kStepsPerSecond / 2);
    EXPECT_EQ(chef->getSlotOpacity("arm"), 0);
    EXPECT_EQ(screenAt(kArmX, kArmY), kNothing);
    chef->setSlotOpacity("arm", 255);  // the fade is over: nothing lowers it again
    step(5);
    EXPECT_EQ(chef->getSlotOpacity("arm"), 255);
    EXPECT_EQ(screenAt(kArmX, kArmY), kRed);

    chef->setSlotOpacity("arm", 51);
    // The fade starts from the current opacity and spreads what is left over the whole time: 255 -
    // 51 = 204 in one second, hence 102 after half of it. The tolerance covers rounding to whole
    // opacity values.
    chef->slotFadeIn("arm", 1);
    step(kStepsPerSecond / 2);
    chef->stopSlotFadeTo("arm");
    const int stopped = chef->getSlotOpacity("arm");
    EXPECT_NEAR(stopped, 51 + 102, 3);
    step(10);
    EXPECT_EQ(chef->getSlotOpacity("arm"), stopped);

    // Positions of what is missing are the zero point; of what is there, in the node's space and the world's.
    EXPECT_EQ(chef->getSlotPosition("nothing"), Vec2());
    EXPECT_EQ(chef->getBoneWorldPosition("nothing"), Vec2());
    EXPECT_EQ(chef->getSlotAnchorPoint("empty"), Vec2());
    // The arm's bone starts at x 10 and the hand lies 64 further along it. The world position of
    // the arm's slot adds the node's own place: 200 + 10 = 210.
    EXPECT_EQ(chef->getBonePosition("hand"), Vec2(74, 0));
    EXPECT_EQ(chef->getSlotWorldPosition("arm"), Vec2(210, 300));
    // The arm's picture is centred 32 points along its bone: the bone's origin is at its left edge.
    const Vec2 anchor = chef->getSlotAnchorPoint("arm");
    EXPECT_NEAR(anchor.x, 0, 1e-5);
    EXPECT_NEAR(anchor.y, 0.5, 1e-5);
    Vec2 at, slotAnchor;
    Size size;
    // Starts at a value the call must not leave behind, so that the 0 checked below proves it was
    // written.
    float rotation = -1;
    EXPECT_TRUE(chef->getSlotInfo("arm", &slotAnchor, &at, &size, &rotation));
    EXPECT_EQ(at, Vec2(210, 300));
    EXPECT_EQ(size, Size(64, 32));
    EXPECT_EQ(rotation, 0);
    // The slot "empty" exists but holds no picture, so there is no size or anchor to report.
    EXPECT_FALSE(chef->getSlotInfo("empty", &slotAnchor, &at, &size, &rotation));
}

TEST_F(SkeletonAnimationTest, BoundNodesFollowTheirBoneAndAreDroppedWhenGone) {
    GXSkeletonAnimation* chef = chefOnStage();
    ASSERT_TRUE(chef);
    auto* holder = make<Node>();
    holder->setPosition({50, 50});
    holder->setScale(2);
    scene()->addChild(holder);
    auto* spoon = make<Node>();
    holder->addChild(spoon);
    // An unknown bone is refused; the same call with "hand" succeeds.
    EXPECT_FALSE(chef->bindNodeToBone(spoon, "tail", {}, true, 0, true, 1));
    ASSERT_TRUE(chef->bindNodeToBone(spoon, "hand", {0, 10}, true, 0, true, 1));
    step();
    // The hand lies at (274, 310) in the world: (112, 130) in the holder, which doubles everything.
    EXPECT_NEAR(spoon->getPositionX(), 112, 1e-3);
    EXPECT_NEAR(spoon->getPositionY(), 130, 1e-3);
    // Half size inside a holder of scale 2 makes the spoon appear at scale 1 in the world.
    EXPECT_NEAR(spoon->getScaleX(), 0.5, 1e-5);
    chef->playAnimation("wave", false, 0);
    step(kStepsPerSecond + 1);
    // The arm points up: the hand is above the shoulder at (210, 364), and the spoon turned a quarter (nodes turn
    // clockwise).
    EXPECT_NEAR(spoon->getPositionX(), (210 - 50) / 2.f, 1e-2);
    // 374 is the hand's 364 plus the offset of 10, which still points straight up. Were the offset
    // turned with the bone, it would shift x instead.
    EXPECT_NEAR(spoon->getPositionY(), (374 - 50) / 2.f, 1e-2);
    EXPECT_NEAR(spoon->getRotation(), -90, 1e-2);

    // Following a slot's picture: its centre, 32 points along the arm.
    auto* cup = make<Node>();
    scene()->addChild(cup);
    EXPECT_FALSE(chef->bindNodeToSlotAttachment(cup, "empty", false, false, {}, 0, 1));
    ASSERT_TRUE(chef->bindNodeToSlotAttachment(cup, "arm", false, false, {}, 0, 1));
    step();
    EXPECT_NEAR(cup->getPositionX(), 210, 1e-2);
    // The arm now points up from (210, 300), so its picture's centre is 32 above that, at 332.
    EXPECT_NEAR(cup->getPositionY(), 332, 1e-2);

    // A bound node that is destroyed is never touched again.
    holder->removeFromParent(true);
    // Carries out the pending releases, so the holder and its spoon are really gone before the
    // next steps update the remaining bindings.
    drainAutoreleasePool();
    step(3);
    // Once unbound, the cup keeps the position given to it; a binding still in force would pull it
    // back to the arm on the next step.
    chef->removeBindNode(cup);
    cup->setPosition({0, 0});
    step();
    EXPECT_EQ(cup->getPosition(), Vec2(0, 0));
}

TEST_F(SkeletonAnimationTest, SlotPicturesTakeTheSetupPlacementAndClearingLeavesTheSlotEmpty) {
    GXSkeletonAnimation* chef = chefOnStage();
    ASSERT_TRUE(chef);
    colour("blue.png", 16, 16, kBlue);
    colour("green.png", 8, 8, kGreen);
    chef->setSlotTexture("arm", "blue.png", "RGBA8888", false);
    step();
    EXPECT_EQ(screenAt(kArmX, kArmY), kBlue);
    // Two points inside the corner at (274, 316). The 16 x 16 picture reaches it only because it
    // is stretched to the arm's placement.
    EXPECT_EQ(screenAt(272, 314), kBlue);  // the picture fills the arm's 64 x 32
    // Kept for its address only. The next call disposes of this attachment, so it must not be read
    // through afterwards.
    const Attachment* first = chef->skeleton().findSlot("arm")->attachment();
    // The second replaces the first (which is disposed) and still takes the setup pose's place.
    chef->setSlotTexture("arm", "green.png", "RGBA8888", true);
    step();
    EXPECT_NE(chef->skeleton().findSlot("arm")->attachment(), first);
    EXPECT_EQ(screenAt(272, 314), kGreen);
    EXPECT_EQ(screenAt(205, kArmY), kNothing);

    {
        LogLines lines;
        chef->setSlotTexture("arm", "missing.png", "RGBA8888", false);
        EXPECT_EQ(lines.errors.size(), 1u);
        chef->setSlotTexture("arm", std::string(2000, 'x') + ".png", "RGBA8888", false);  // long names never overflow
        chef->setSlotTexture("arm", "blue.png\nsecond page", "RGBA8888", false);
        EXPECT_EQ(lines.errors.size(), 3u);
        // An unknown slot is passed over without an error line, so the count stays at 3.
        chef->setSlotTexture("nothing", "blue.png", "RGBA8888", false);
        EXPECT_EQ(lines.errors.size(), 3u);
    }
    step();
    // None of the failed calls touched the slot: it still shows the last picture that loaded.
    EXPECT_EQ(screenAt(kArmX, kArmY), kGreen);

    chef->clearSlotTexture("arm");
    // Clearing an empty or unknown slot does nothing.
    chef->clearSlotTexture("arm");
    chef->clearSlotTexture("nothing");
    step();
    EXPECT_EQ(chef->skeleton().findSlot("arm")->attachment(), nullptr);
    EXPECT_EQ(screenAt(kArmX, kArmY), kNothing);

    // A texture given directly; one that someone else put under the shared key stays and is the one shown.
    Texture* red = TextureCache::instance().addImage(solidImage(4, 4, kRed), "made red");
    Texture* blue = TextureCache::instance().addImage(solidImage(4, 4, kBlue), "made blue");
    // The slot is empty at this point, so this also shows that a texture can fill a cleared slot.
    // Nothing is left under the shared key afterwards.
    chef->setSlotTexture("arm", red, false);
    step();
    EXPECT_EQ(screenAt(kArmX, kArmY), kRed);
    EXPECT_EQ(GXSkeletonAnimation::_getSlotAttachmentTexture("_slotTextureKey_"), nullptr);
    GXSkeletonAnimation::_addSlotAttachmentTexture("_slotTextureKey_", blue);
    chef->setSlotTexture("arm", red, false);
    step();
    EXPECT_EQ(screenAt(kArmX, kArmY), kBlue);
    EXPECT_EQ(GXSkeletonAnimation::_getSlotAttachmentTexture("_slotTextureKey_"), blue);
    // The store is reached through the class and not through a node, so it is emptied here to keep
    // the blue texture from showing up in later tests.
    GXSkeletonAnimation::_clearSlotAttachmentTexture();
}

TEST_F(SkeletonAnimationTest, PaintsIntoTheAtlasRegionOfEveryNodeOfTheAtlas) {
    GXSkeletonAnimation* chef = chefOnStage();
    ASSERT_TRUE(chef);
    // Created from the same files, so both nodes draw from one atlas picture. The twin stands 400
    // to the right, and so does its arm.
    GXSkeletonAnimation* twin = GXSkeletonAnimation::createWithFile("chef", 1);
    twin->setPosition({600, 300});
    scene()->addChild(twin);
    // The first fills the arm's region exactly; the second is one pixel too wide and has to be
    // refused.
    const Image blue = solidImage(64, 32, kBlue, false), tooWide = solidImage(65, 32, kRed, false);
    ASSERT_TRUE(chef->setSlotAttachmentTexture("arm", "", &blue));
    step();
    EXPECT_EQ(screenAt(kArmX, kArmY), kBlue);
    EXPECT_EQ(screenAt(kArmX + 400, kArmY), kBlue);
    {
        LogLines lines;
        EXPECT_FALSE(chef->setSlotAttachmentTexture("arm", "", &tooWide));
        EXPECT_EQ(lines.errors.size(), 1u);
        EXPECT_FALSE(chef->setSlotAttachmentTexture("nothing", "", static_cast<const Image*>(nullptr)));
        EXPECT_FALSE(chef->setSlotAttachmentTexture("arm", "", std::string("missing.png")));
    }
    colour("red.png", 64, 32, kRed);
    ASSERT_TRUE(chef->setSlotAttachmentTexture("arm", "arm", std::string("red.png")));
    step();
    EXPECT_EQ(screenAt(kArmX, kArmY), kRed);
    // A null image for a slot that exists succeeds and blanks the region, whereas for the unknown
    // slot above it fails.
    ASSERT_TRUE(chef->setSlotAttachmentTexture("arm", "", static_cast<const Image*>(nullptr)));
    step();
    EXPECT_EQ(screenAt(kArmX, kArmY), kNothing);
}

TEST_F(SkeletonAnimationTest, IsTouchedWithinItsPictureOrItsOwnTouchSize) {
    GXSkeletonAnimation* chef = chefOnStage();
    ASSERT_TRUE(chef);
    int clicks = 0;
    chef->setOnClick([&clicks](Node*, GXTouchEvent*) { ++clicks; });
    const Rect box = chef->getContentRectInNode();
    // The rectangle is relative to the node: 210 - 200 = 10 on the left and 316 - 300 = 16 at the
    // top.
    EXPECT_NEAR(box.minX(), 10, 1e-3);
    EXPECT_NEAR(box.maxY(), 16, 1e-3);
    EXPECT_EQ(chef->getContentScaleSize(), Size(64, 32));
    tap(1, {kArmX, kArmY});
    step();
    // At y 340 the tap is above the picture's top edge of 316, so the count stays at 1.
    tap(1, {kArmX, kArmY + 40});
    step();
    EXPECT_EQ(clicks, 1);
    chef->setAnchorPoint({0.5f, 0.5f});
    chef->setTouchAbleSize({200, 200});  // around the anchor, at the skeleton's origin
    // The touch size now covers x 100 to 300 and y 200 to 400. The tap at (110, 210) lies inside
    // it but well outside the picture.
    tap(1, {kAt.x - 90, kAt.y - 90});
    step();
    EXPECT_EQ(clicks, 2);

    // Flipped and scaled, the content rectangle stays in the node's own space.
    chef->setScaleX(-2);
    step();
    const Rect flipped = chef->getContentRectInNode();
    EXPECT_NEAR(flipped.minX(), 10, 1e-3);
    EXPECT_NEAR(flipped.size.width, 64, 1e-3);
    // The bounding box does follow the scale: the near edge at 10 becomes -20, so the right side
    // lies at 200 - 20 = 180.
    EXPECT_NEAR(chef->getBoundingBox().maxX(), kAt.x - 20, 1e-3);
}

TEST_F(SkeletonAnimationTest, ClonesShareTheCachedDataAndCopyTheNodesLook) {
    GXSkeletonAnimation* chef = chefOnStage();
    ASSERT_TRUE(chef);
    chef->setOpacity(128);
    // The copy is loaded from these two names, so they are set before cloning. They lead to the
    // cached entry that the chef already uses, hence the equal shared data.
    chef->setSkeletonDataFile("chef.json");
    chef->setAtlasFile("chef.atlas");
    auto* copy = static_cast<GXSkeletonAnimation*>(chef->clone(true, true));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getSharedData(), chef->getSharedData());
    EXPECT_EQ(copy->getOpacity(), 128);
    EXPECT_EQ(copy->getSkeletonDataFile(), "chef.json");
    EXPECT_EQ(GXBase::nodeGXInstanceType(copy), GXBase::kSkeleton);

    // A node on an atlas loaded by hand owns its data; its copy loads the files it names.
    const std::shared_ptr<Atlas> atlas = Atlas::load("chef.atlas", TexturePageLoader::instance());
    // Built on an atlas passed in, the data bypasses the cache: the node owns it and has no shared
    // entry.
    GXSkeletonAnimation* own = GXSkeletonAnimation::createWithFile("chef.json", atlas, 1);
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->isOwnsSkeletonData());
    EXPECT_FALSE(own->getSharedData());
    own->setSkeletonDataFile("chef.json");
    own->setAtlasFile("chef.atlas");
    auto* ownCopy = static_cast<GXSkeletonAnimation*>(own->clone(false, false));
    ASSERT_TRUE(ownCopy);
    EXPECT_TRUE(ownCopy->getSharedData());
    // Takes over the very same data object instead of loading files, and leaves ownership with the
    // original.
    GXSkeletonAnimation* onData = own->cloneWithSkeletonData(true, false);
    ASSERT_TRUE(onData);
    EXPECT_EQ(onData->data(), own->data());
    EXPECT_FALSE(onData->isOwnsSkeletonData());
}

}  // namespace
}  // namespace marevo::test
