/*
 * Runs the node animations of Interaction on a test stage and checks their look, their returned
 * length and the state they leave behind. Most tests start one animation on a card whose scale has
 * been saved, step the clock to a chosen moment, and read scale, opacity, position or picture. The
 * saved scale ties the calls together: shows, tips and presses begin from it or return to it. Tags
 * on the running actions tell a waiting tip or idle from a moving one, and the stop calls are
 * checked in mid-motion, where a missing reset would show.
 */
#include "core/interaction.h"

#include "core/core_stage.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "framework/nodes/gx_sprite.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

constexpr float kNear = 1e-3f;

/// Steps are 1/60 s: `at(s)` is the number of steps of s seconds.
int at(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

class InteractionTest : public test::CoreStage {
protected:
    GXSprite* sprite(float sx = 1, float sy = 1) {
        // Both pictures are written because the picture blink tip swaps card.png for
        // card_blink.png while it runs.
        picture("card.png", 40, 40, {200, 40, 40, 255});
        picture("card_blink.png", 40, 40, {255, 255, 255, 255});
        GXSprite* card = GXSprite::create("card.png");
        card->setPosition(300, 200);
        card->setScale(sx, sy);
        // Saving has to follow setScale: what is saved here is the scale that pops, tips and
        // presses later work from. Saved earlier, a card made with (2, 1) would settle on the
        // wrong size.
        card->saveCurrentProperties();
        scene()->addChild(card);
        return card;
    }
    static void expectScale(Node* node, float x, float y, const char* when) {
        EXPECT_NEAR(node->getScaleX(), x, kNear) << when;
        EXPECT_NEAR(node->getScaleY(), y, kNear) << when;
    }
};

TEST_F(InteractionTest, APopGrowsPastTheSavedScaleAndSettlesOnIt) {
    GXSprite* card = sprite(2, 1);
    EXPECT_NEAR(Interaction::showDefault(card, kShowPop), 0.3f, kNear);
    EXPECT_TRUE(Interaction::isShow(card));
    step();
    EXPECT_TRUE(card->isVisible());
    // One step has been taken already, so eight more make nine, which is 0.15 s and the turning
    // point of the 0.3 s pop. The scale there is a tenth over the saved one: 2 becomes 2.2 and 1
    // becomes 1.1.
    step(at(0.15f) - 1);
    expectScale(card, 2.2f, 1.1f, "at the top of the pop");
    step(at(0.15f));
    expectScale(card, 2, 1, "settled");
    step();
    EXPECT_FALSE(Interaction::isShow(card));

    Node* plain = Node::create();
    scene()->addChild(plain);
    EXPECT_EQ(Interaction::showDefault(plain, kShowPop), 0) << "a plain node is left alone";
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(InteractionTest, ShowKindsStartFromTheirOwnLook) {
    struct Case {
        KPAniTypeShow kind;
        float seconds;
        float firstScale;
        uint8_t firstOpacity;
    };
    for (const Case& c :
         {Case{kShowFadeIn, 0.3f, 1, 0}, Case{kShowShrinkIn, 0.2f, 1.5f, 0}, Case{kShowElasticPop, 0.57f, 0, 255}}) {
        GXSprite* card = sprite();
        // The half opacity is neither a start nor an end value of these shows, so the later checks
        // prove that each show sets its own first opacity and finishes on 255.
        card->setOpacity(128);
        EXPECT_NEAR(Interaction::showDefault(card, c.kind), c.seconds, kNear) << c.kind;
        step();
        // The tolerances are wide because the first step may already have moved the card a little
        // from its starting look.
        EXPECT_NEAR(card->getScaleX(), c.firstScale, 0.15f) << c.kind;
        EXPECT_NEAR(card->getOpacity(), c.firstOpacity, 30) << c.kind;
        // With the step before, this passes the end of each show: 0.57 s is 34.2 steps, and 34
        // more after the first make 35.
        step(at(c.seconds));
        expectScale(card, 1, 1, "shown");
        EXPECT_EQ(card->getOpacity(), 255) << c.kind;
    }
}

TEST_F(InteractionTest, AHideShrinksInPlaceAndRemovesTheNodeWhenAsked) {
    GXSprite* card = sprite();
    // The node is expected to be destroyed, so it is watched through a weak reference; the plain
    // pointer must not be used after the removal.
    WeakRef<GXSprite> held = card;
    bool ended = false;
    const UnionData remove = UnionData::create(true);
    const UnionData end = UnionData::create(CallFunc::create([&] { ended = true; }));
    // Options are passed by address and a null pointer leaves one at its default. The sixth
    // argument asks for removal, the eighth carries the action to run at the end.
    EXPECT_NEAR(Interaction::hideDefault(card, kHideShrink, nullptr, nullptr, nullptr, &remove, nullptr, &end), 0.5f,
                kNear);
    step(at(0.25f));
    EXPECT_EQ(card->getPosition(), Vec2(300, 200)) << "in place";
    EXPECT_NEAR(card->getScaleX(), 0.5f, 0.05f);
    step(at(0.25f) + 1);
    EXPECT_TRUE(ended);
    drainAutoreleasePool();
    EXPECT_EQ(held.get(), nullptr) << "removed from its parent";
}

TEST_F(InteractionTest, ARepeatingTipPulsesThreeTimesWaitsAndBeginsAgainAndStopsAtTheSavedScale) {
    GXSprite* card = sprite(2, 2);
    int starts = 0;
    Interaction::tip(card, kTipScalePulse, 0, 0, true, 5, 1, CallFunc::create([&] { ++starts; }), nullptr);
    // One run: three pulses of 0.3 s; then 5 s of rest.
    int tops = 0;
    bool wasUp = false;
    // A pulse is counted when the scale rises through 2.15, not for each frame spent above it, so
    // three pulses count as three however many steps each one lasts.
    for (int i = 0; i < at(0.9f + 5); ++i) {
        step();
        const bool up = card->getScaleX() > 2.15f;
        if (up && !wasUp) ++tops;
        wasUp = up;
    }
    EXPECT_EQ(tops, 3);
    EXPECT_EQ(starts, 1);
    expectScale(card, 2, 2, "resting between runs");
    step(2);
    EXPECT_EQ(starts, 2) << "begins again after the interval";
    step(at(0.1f));
    EXPECT_GT(card->getScaleX(), 2.01f);
    // The tip is caught part of the way up, so the exact 2 that follows comes from stopTip and not
    // from the tip's own course.
    Interaction::stopTip(card);
    expectScale(card, 2, 2, "stopped in the middle");
    EXPECT_FALSE(Interaction::isTip(card));
}

TEST_F(InteractionTest, TipsPutBackWhatTheyChangeWhenStopped) {
    GXSprite* card = sprite();
    Interaction::tip(card, kTipWiggle, 0, 0, true, 1, 1, nullptr, nullptr);
    step(5);
    EXPECT_NE(card->getRotation(), 0);
    Interaction::stopTip(card);
    EXPECT_EQ(card->getRotation(), 0);

    Interaction::tip(card, kTipPictureBlink, 0, 1, false, 1, 1, nullptr, nullptr);
    step(at(0.5f) + 1);
    EXPECT_EQ(card->getSpriteFileName(), "card_blink.png");
    Interaction::stopTip(card);
    EXPECT_EQ(card->getSpriteFileName(), "card.png");

    Interaction::tip(card, kTipBlinkDark, 2, 0, true, 1, 1, nullptr, nullptr);
    // During the delay the tip runs under the waiting tag and then changes to the tag of its kind.
    // isTip has to look at both, or a caller would start a second tip over a waiting one.
    EXPECT_TRUE(Interaction::isTip(card)) << "waiting for its delay counts";
    EXPECT_NE(card->getActionByTag(Interaction::kTagTipWaiting), nullptr);
    step(at(2) + 10);
    EXPECT_NE(card->getActionByTag(Interaction::kTagTipBlinkDark), nullptr);
    Interaction::stopTip(card);
    EXPECT_EQ(card->getOpacity(), 0);
}

TEST_F(InteractionTest, IdleBreathesFromTheScaleAtTheCallAndWaitsUnderItsOwnTag) {
    GXSprite* card = sprite(1, 1);
    int cycles = 0;
    Interaction::idle(card, kIdlePulse, 1, 1, CallFunc::create([&] { ++cycles; }));
    EXPECT_NE(card->getActionByTag(Interaction::kTagIdleWaiting), nullptr);
    step(at(1) + 2);
    EXPECT_NE(card->getActionByTag(Interaction::kTagIdle), nullptr);
    step(at(1.6f));
    EXPECT_EQ(cycles, 1);
    // A cycle was complete after 1.6 s, so 0.8 s more lands near the middle of the next one, where
    // the card is clearly enlarged and a stop has something to undo.
    step(at(0.8f));
    EXPECT_GT(card->getScaleX(), 1.05f);
    Interaction::stopIdle(card);
    expectScale(card, 1, 1, "stopped");
    EXPECT_FALSE(Interaction::isIdle(card));
}

TEST_F(InteractionTest, ASecondPressRestartsFromTheSavedScaleAndAFinishedOneShrinksFurther) {
    GXSprite* card = sprite(1, 1);
    EXPECT_NEAR(Interaction::change(card, kChangePress, 0, 1, nullptr), 0.37f, kNear);
    step(at(0.1f));
    // This press arrives 0.1 s into the first, with the scale somewhere between 1 and 0.9. It
    // still ends on 0.9 because it restarts from the saved 1, not from the scale of the moment.
    Interaction::change(card, kChangePress, 0, 1, nullptr);
    step(at(0.37f) + 1);
    expectScale(card, 0.9f, 0.9f, "one press from the saved scale");
    Interaction::change(card, kChangePress, 0, 1, nullptr);
    step(at(0.37f) + 1);
    // The earlier press had finished, so this one takes the current 0.9 as its new base and ends
    // on 0.9 * 0.9 = 0.81. The bounce after it returns to that saved base, 0.9.
    expectScale(card, 0.81f, 0.81f, "a press after a finished one");
    Interaction::change(card, kChangeBounce, 0, 1, nullptr);
    step(at(0.37f) + 1);
    expectScale(card, 0.9f, 0.9f, "a bounce ends on the scale the last press saved");
}

TEST_F(InteractionTest, ADropInTakesItsThreeLegsAfterTheDelay) {
    Node* plate = Node::create();
    plate->setContentSize({100, 60});
    scene()->addChild(plate);
    EXPECT_NEAR(Interaction::move(plate, kMoveDropIn, Vec2(400, 300), 0, 0, Vec2(), 1, nullptr, nullptr), 0.55f, kNear);
    step();
    EXPECT_GT(plate->getPositionY(), 700.f) << "from above the window";
    step(at(0.55f));
    EXPECT_NEAR(plate->getPositionY(), 300, kNear);
    EXPECT_NEAR(plate->getPositionX(), 400, kNear);

    // The returned time includes the delay: 2 + 0.55 = 2.55 s. Callers can wait for that one
    // number.
    EXPECT_NEAR(Interaction::move(plate, kMoveDropIn, Vec2(400, 300), 2, 0, Vec2(), 1, nullptr, nullptr), 2.55f, kNear);
    const float waits[] = {0.2f, 0.5f, 0.1f, 0.3f};
    // The loop index doubles as the move kind, so the order of `waits` has to follow the values 0
    // to 3 of KPAniTypeMove.
    for (int kind = 0; kind < 4; ++kind) {
        const float seconds =
            Interaction::moveWithEndFunc(plate, static_cast<KPAniTypeMove>(kind), Vec2(10, 20), nullptr);
        EXPECT_NEAR(seconds, waits[kind], kNear) << kind;
        step(at(seconds) + 1);
        EXPECT_EQ(plate->getPosition(), Vec2(10, 20)) << kind;
        // Moving the plate away again makes the next kind travel; left at (10, 20), it would pass
        // the check without moving at all.
        plate->setPosition(0, 0);
    }
}

TEST_F(InteractionTest, PointsFloatUpOneAfterAnother) {
    Node* pan = Node::create();
    pan->setPosition(500, 300);
    scene()->addChild(pan);
    Interaction::score(pan, kScoreQuick, Vec2(0, 20), "fonts/textnum.fnt", -5, 3, nullptr);
    std::vector<Label*> labels;
    // The labels become children of the pan's parent, here the scene, and all three exist at once.
    // The later ones stay invisible until their turn.
    for (Node* child : scene()->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child)) labels.push_back(label);
    }
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->getString(), "-5");
    EXPECT_EQ(labels[0]->getLocalZOrder(), 10000);
    EXPECT_EQ(labels[0]->getPosition(), Vec2(500, 320));
    step(2);
    EXPECT_TRUE(labels[0]->isVisible());
    EXPECT_FALSE(labels[1]->isVisible());
    step(at(0.35f));
    EXPECT_TRUE(labels[1]->isVisible());
    EXPECT_FALSE(labels[2]->isVisible());
    step(at(1.2f));
    EXPECT_EQ(scene()->getChildrenCount(), 1u) << "the labels leave when done";

    const UnionData five = UnionData::create(5);
    Interaction::scoreDefault(pan, kScoreSlow, nullptr, nullptr, &five);
    // A positive number gets a plus sign, and the new label is the last child of the scene.
    EXPECT_EQ(dynamic_cast<Label*>(scene()->getChildren().back())->getString(), "+5");
}

}  // namespace
}  // namespace marevo
