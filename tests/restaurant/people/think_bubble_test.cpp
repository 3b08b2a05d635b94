/*
 * Tests a think bubble on its own: what is built for each kind, when a change of kind rebuilds it,
 * and which touches reach its callback. The click test gets its bubble from a helper that adds it
 * to the scene, shows it and counts the callbacks in the fixture. The other two tests inspect
 * bubbles that are never added to the scene.
 */
#include "restaurant/people/think_bubble.h"

#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "people_stage.h"

namespace marevo {
namespace {

class ThinkBubbleTest : public test::PeopleStage {
protected:
    // The callback does nothing but count, so a test can tell one call from two.
    ThinkBubble* shown(int kind) {
        ThinkBubble* bubble = ThinkBubble::create(kind);
        bubble->setPosition(Vec2(700, 300));
        scene()->addChild(bubble);
        bubble->setOnThinkBubbleClickCallBack([this](Node*, GXTouchEvent*) { ++_clicks; });
        bubble->showBubble();
        seconds(0.6f);
        return bubble;
    }
    // Measured afresh for each touch, because the rectangle belongs to an animated skeleton and
    // may change between touches.
    Vec2 middle(ThinkBubble* bubble) { return bubble->getSkeleton()->getContentRectInWorld().center(); }
    int _clicks = 0;
};

TEST_F(ThinkBubbleTest, EachKindHasItsSkeletonAndIcon) {
    struct Case {
        int kind;
        const char* skeleton;
        std::string icon;
    };
    for (const Case& c : {Case{kBubbleDialog, "game/skeleton/general/hint_dialog", ""},
                          Case{kBubbleTip, "game/skeleton/general/hint_wants", "game/k01_ui/guestIcon/tip.png"},
                          Case{5, "game/skeleton/general/hint_wants", "game/k01_ui/guestIcon/foodicon_05.png"}}) {
        ThinkBubble* bubble = ThinkBubble::create(c.kind);
        ASSERT_NE(bubble, nullptr) << c.kind;
        EXPECT_STREQ(ThinkBubble::skeletonFile(c.kind), c.skeleton);
        EXPECT_TRUE(bubble->getSkeleton()->getBoneWorldPosition("guadian") != Vec2()) << c.kind;
        // An icon must exist exactly when the case names a file for it. Kind 5 maps to
        // foodicon_05.png, its number padded to two digits.
        EXPECT_EQ(bubble->getIcon() != nullptr, !c.icon.empty()) << c.kind;
        if (bubble->getIcon()) {
            EXPECT_EQ(bubble->getIcon()->getSpriteFileName(), c.icon);
        }
        EXPECT_FALSE(bubble->isVisible());
        EXPECT_FLOAT_EQ(bubble->getScaleX(), -1);
    }
    EXPECT_EQ(ThinkBubble::create(7)->getSkeleton()->getTag(), 7);
}

TEST_F(ThinkBubbleTest, ChangingToTheSameKindKeepsTheSkeletonAndAnotherKindRebuildsIt) {
    ThinkBubble* bubble = ThinkBubble::create(2);
    GXSkeletonAnimation* first = bubble->getSkeleton();
    bubble->changeBubble(2);
    // The same pointer shows that the skeleton was kept and not replaced by an equal one.
    EXPECT_EQ(bubble->getSkeleton(), first);
    bubble->changeBubble(kBubbleTip);
    EXPECT_NE(bubble->getSkeleton(), first);
    EXPECT_EQ(bubble->getType(), kBubbleTip);
    EXPECT_EQ(bubble->getIcon()->getSpriteFileName(), "game/k01_ui/guestIcon/tip.png");
}

TEST_F(ThinkBubbleTest, ATapOnAClickableBubbleCallsBackOnceAndOthersDoNothing) {
    ThinkBubble* bubble = shown(1);
    // Not yet clickable: the touch is refused, nothing scales, nothing is called.
    tap(1, middle(bubble));
    seconds(0.3f);
    EXPECT_EQ(_clicks, 0);
    EXPECT_FLOAT_EQ(bubble->getSkeleton()->getScale(), 1);

    bubble->setCanClick(true);
    // Slid off and let go outside: no call, and the bubble takes the next touch.
    const Vec2 inside = middle(bubble);
    drag(2, inside, inside + Vec2(400, 0), 8);
    seconds(0.3f);
    EXPECT_EQ(_clicks, 0);
    // A completed tap disables the bubble, so its being enabled shows that the cancelled touch was
    // not taken for one.
    EXPECT_TRUE(bubble->isEnabled());

    tap(3, middle(bubble));
    seconds(0.4f);
    EXPECT_EQ(_clicks, 1);
    EXPECT_FALSE(bubble->isEnabled());
    EXPECT_FALSE(bubble->getIcon()->isVisible());
    EXPECT_EQ(bubble->getSkeleton()->getAnimationName(0), "aniTap");
    EXPECT_TRUE(asked("Common:000"));
    // The accepted tap left the bubble disabled, so the count must stay at 1 although
    // setCanClick(true) was not undone.
    tap(4, middle(bubble));
    seconds(0.4f);
    EXPECT_EQ(_clicks, 1);
}

}  // namespace
}  // namespace marevo
