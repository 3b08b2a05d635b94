// The move and score presets: a node that travels to a point, and points that float up beside a node.
#include "core/common.h"
#include "core/interaction.h"
#include "core/interaction_steps.h"
#include "engine/nodes/label.h"
#include "engine/scene/director.h"

#include <fmt/core.h>

namespace marevo {

using namespace presets;

namespace {

// Builds an action sequence for a node's travel, or a row of short-lived labels that rise and fade
// beside it. The convenience forms fill in defaults and pass on to move or score, which do the
// work. A move runs under one tag, also while it waits for its delay, so a new move replaces the
// old one. Score uses no tag, and its labels remove themselves.
constexpr float kEasedTime = 0.2f;
constexpr float kEasedSlowTime = 0.5f;
constexpr float kStraightTime = 0.1f;
constexpr float kEasedMediumTime = 0.3f;
constexpr float kDropTime = 1;
constexpr float kDropAbove = 10;
// The three legs cancel out at the target: for a target y of 300 the node falls to 280, rises to
// 310 and settles at 300.
constexpr float kDropUnder = 20;
constexpr float kDropBounce = 30;
constexpr float kDropSettle = 10;
// Shares of the whole drop time, which add up to 0.55. A drop with the default time of 1 s at rate
// 1 thus lasts 0.55 s.
constexpr float kDropLegs[] = {0.24f, 0.18f, 0.13f};
constexpr float kEaseRate = 1;
constexpr const char* kStraightSound = "Common:sfx_02";

constexpr float kScoreScale = 0.8f;
constexpr int kScoreZ = 10000;
constexpr uint8_t kScoreFadeTo = 30;

IntervalAction* eased(IntervalAction* action) { return Ease::create(action, Easing::RateInOut, kEaseRate); }

}  // namespace

// Returns the time up to the end callback. The rate stretches the travel but not the delay:
// kMoveEased with delay 1 and rate 2 gives 1 + 0.2 * 2 = 1.4 s. A null node gives 0.
float Interaction::move(Node* node, KPAniTypeMove kind, Vec2 target, float delay, float duration, Vec2 offset,
                        float rate, CallFunc* start, CallFunc* end) {
    if (!node) return 0;
    // Also drops a move that is still waiting, since the wait carries the same tag. Its end
    // callback is then not run.
    node->stopAllActionsByTag(kTagMove);
    const Vec2 p = target + offset;
    std::vector<FiniteTimeAction*> steps;
    float seconds = 0;
    // Shared by the kinds that go straight from the current position to the target; they differ in
    // their own duration and in easing.
    const auto plain = [&](float fallback, bool ease) {
        seconds = (duration > 0 ? duration : fallback) * rate;
        IntervalAction* go = MoveTo::create(seconds, p);
        steps = {orNothing(start), ease ? eased(go) : go, orNothing(end)};
    };
    switch (kind) {
        case kMoveEased: plain(kEasedTime, true); break;
        case kMoveEasedSlow: plain(kEasedSlowTime, true); break;
        case kMoveStraight: plain(kStraightTime, false); break;
        case kMoveEasedMedium: plain(kEasedMediumTime, true); break;
        case kMoveDropIn: {
            const float whole = duration > 0 ? duration : kDropTime;
            // Half the node's height plus a margin above the window, so a node anchored at its
            // centre starts out of sight. With a window 640 high and a node 100 high this is 700.
            const float top = Director::instance().getWinSize().height + node->getContentSize().height / 2 + kDropAbove;
            const float legs[] = {whole * kDropLegs[0] * rate, whole * kDropLegs[1] * rate,
                                  whole * kDropLegs[2] * rate};
            seconds = legs[0] + legs[1] + legs[2];
            // The jump to the top is part of the sequence, so with a delay the node stays where it
            // is until the delay is over.
            steps = {Place::create(Vec2(p.x, top)),
                     orNothing(start),
                     eased(MoveTo::create(legs[0], Vec2(p.x, p.y - kDropUnder))),
                     eased(MoveBy::create(legs[1], Vec2(0, kDropBounce))),
                     eased(MoveBy::create(legs[2], Vec2(0, -kDropSettle))),
                     orNothing(end)};
            break;
        }
    }
    // The reference keeps the action alive during the delay, when it is not yet running on the
    // node. The waiting call below holds a copy of it.
    RefPtr<Action> action = tagged(Sequence::create(steps), kTagMove);
    if (delay <= 0) {
        node->runAction(action.get());
        return seconds;
    }
    // The wait is a sequence of its own that starts the real move when it ends. Sharing kTagMove
    // makes isMove true during the wait as well.
    node->runAction(tagged(Sequence::create({DelayTime::create(delay), CallFunc::create([node, action, kind] {
                                                 if (kind == kMoveStraight && hasSoundKey(kStraightSound)) {
                                                     Common::sound.play(kStraightSound);
                                                 }
                                                 node->runAction(action.get());
                                             })}),
                           kTagMove));
    return delay + seconds;
}

float Interaction::moveDefault(Node* node, KPAniTypeMove kind, Vec2 target, const UnionData* delay,
                               const UnionData* duration, const UnionData* offset, const UnionData* rate,
                               const UnionData* start, const UnionData* end) {
    // A missing duration becomes 0, which makes move take the kind's own.
    return move(node, kind, target, UnionData::number(delay, 0), UnionData::number(duration, 0),
                UnionData::point(offset, Vec2()), UnionData::number(rate, 1), UnionData::call(start),
                UnionData::call(end));
}

float Interaction::moveWithStartFunc(Node* node, KPAniTypeMove kind, Vec2 target, CallFunc* start) {
    return move(node, kind, target, 0, 0, Vec2(), 1, start, nullptr);
}

float Interaction::moveWithEndFunc(Node* node, KPAniTypeMove kind, Vec2 target, CallFunc* end) {
    return move(node, kind, target, 0, 0, Vec2(), 1, nullptr, end);
}

float Interaction::moveDelayWithEndFunc(Node* node, KPAniTypeMove kind, Vec2 target, float delay, CallFunc* end) {
    return move(node, kind, target, delay, 0, Vec2(), 1, nullptr, end);
}

bool Interaction::isMove(Node* node) {
    GXBase* gx = framework(node);
    return gx && gx->nodeInstance()->getActionByTag(kTagMove);
}

// Creates the labels at once and staggers them by their start delays. They are siblings of the
// node, so it needs a parent, and they do not follow it if it moves later.
void Interaction::score(Node* node, KPAniTypeScore kind, Vec2 offset, const std::string& font, int value, int count,
                        CallFunc* each) {
    if (!node || !node->getParent() || (kind != kScoreQuick && kind != kScoreSlow)) return;
    // A negative value brings its own sign and zero gets none: 5 gives "+5", -3 gives "-3" and 0
    // gives "0".
    const std::string text = fmt::format("{}{}", value > 0 ? "+" : "", value);
    for (int i = 0; i < count; ++i) {
        Label* label = Label::createWithBMFont(font, text);
        if (!label) return;
        label->setPosition(node->getPosition() + offset);
        label->setScale(kScoreScale);
        // Hidden until its own delay has passed; otherwise the labels would lie on top of each
        // other from the start.
        label->setVisible(false);
        node->getParent()->addChild(label, kScoreZ);
        // Each label runs its own copy of the callback.
        FiniteTimeAction* call = each ? each->clone() : orNothing(nullptr);
        if (kind == kScoreQuick) {
            // Labels start 0.35 s apart and last 0.5 s, so neighbours overlap. With a count of 3
            // they start at 0, 0.35 and 0.7 s, and the last is gone at 1.2 s.
            label->runAction(Sequence::create(
                {DelayTime::create(i * 0.35f), Show::create(), call,
                 Spawn::create({MoveBy::create(0.5f, Vec2(0, 50)), FadeTo::create(0.5f, kScoreFadeTo)}),
                 RemoveSelf::create(true)}));
        } else {
            // The label rises 60 in 2 s and fades during the second half. Starts are 1.5 s apart,
            // so the next one appears while the last is fading.
            label->runAction(
                Sequence::create({DelayTime::create(i * 1.5f), Show::create(), call, MoveBy::create(1, Vec2(0, 30)),
                                  Spawn::create({MoveBy::create(1, Vec2(0, 30)), FadeTo::create(1, kScoreFadeTo)}),
                                  RemoveSelf::create(true)}));
        }
    }
}

void Interaction::scoreDefault(Node* node, KPAniTypeScore kind, const UnionData* offset, const UnionData* font,
                               const UnionData* value, const UnionData* count, const UnionData* each) {
    // Data that holds something other than a string is treated like missing data.
    const std::string file = font && font->isString() ? font->getString() : "fonts/textnum.fnt";
    score(node, kind, UnionData::point(offset, Vec2()), file, UnionData::whole(value, 1), UnionData::whole(count, 1),
          UnionData::call(each));
}

}  // namespace marevo
