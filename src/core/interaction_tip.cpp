// The idle and tip presets: a node that breathes while it waits, and one that calls for attention.
#include "core/interaction.h"
#include "core/interaction_steps.h"

namespace marevo {

using namespace presets;

namespace {

// x and y multiply the node's saved scale and are not scales themselves. The seconds are
// multiplied by the caller's rate, so a larger rate means a slower cycle.
struct Step {
    float x, y, seconds;
};
// At rate 1 a full breath takes 3 s. It swings between 105% and 95% without pausing at the resting
// size; stopIdle brings that back.
constexpr Step kBreathe[] = {{1.05f, 1.05f, 1.5f}, {0.95f, 0.95f, 1.5f}};
constexpr Step kPulse[] = {{1.1f, 1.1f, 0.8f}, {1, 1, 0.8f}};
constexpr Step kWobble[] = {{1, 1.04f, 0.5f}, {1.04f, 0.99f, 0.5f}, {1.05f, 0.95f, 0.5f},
                            {1, 0.96f, 0.5f}, {0.96f, 1.01f, 0.5f}, {0.95f, 1.05f, 0.5f}};

// Used when the caller gives a count below 1.
constexpr int kTipCount = 3;
constexpr int kTurnTipCount = 4;  // wiggle and sway
constexpr float kTipPulseGrow = 1.1f;
// The step lengths here are fractions of the rate and not seconds: at rate 2 a pulse step lasts
// 0.3 s.
constexpr float kTipPulseStep = 0.15f;
constexpr uint8_t kDim = 76;
constexpr uint8_t kBright = 204;
constexpr uint8_t kHalf = 127;
constexpr float kWiggle = 8;
constexpr float kWiggleEdge = 0.06f;
constexpr float kWiggleStep = 0.11f;
constexpr float kSway = 15;
// The load and both removals must name the same suffix, or a stopped blink would keep its other
// picture.
constexpr const char* kBlinkSuffix = "_";
constexpr const char* kBlinkExtra = "blink";

// The tag is how stopTip learns which property to put back. Wiggle and sway share one because both
// are undone by restoring the rotation.
int tagOfTip(KPAniTypeTip kind) {
    switch (kind) {
        case kTipScalePulse: return Interaction::kTagTipScale;
        case kTipBlinkDark: return Interaction::kTagTipBlinkDark;
        case kTipPictureBlink: return Interaction::kTagTipPicture;
        case kTipBlinkLight: return Interaction::kTagTipBlinkLight;
        case kTipWiggle:
        case kTipSway: return Interaction::kTagTipTurn;
        case kTipFlash: return Interaction::kTagTipFlash;
    }
    return Interaction::kTagTipScale;
}

// One run of the tip's body, n being its count.
FiniteTimeAction* tipBody(GXBase* gx, KPAniTypeTip kind, int n, float t) {
    // Read once, when the tip is built; a scale saved later does not reach a running tip.
    const float sx = gx->getSavedScaleX(), sy = gx->getSavedScaleY();
    const float h = t * 0.5f;
    switch (kind) {
        case kTipScalePulse:
            // At t = 1 and n = 3 this is three rounds of 0.15 s up and 0.15 s down, 0.9 s in all,
            // ending at the saved scale.
            return times(Sequence::create({ScaleTo::create(t * kTipPulseStep, sx * kTipPulseGrow, sy * kTipPulseGrow),
                                           ScaleTo::create(t * kTipPulseStep, sx, sy)}),
                         n);
        case kTipBlinkDark:
            // Begins and ends at opacity 0, the value stopTip also sets. At t = 1 and n = 3 it
            // lasts 0.5 + 3 * 2 + 0.5 = 7 s.
            return Sequence::create({opacityAtOnce(0), Show::create(), FadeTo::create(h, kDim),
                                     times(Sequence::create({FadeTo::create(t, kBright), FadeTo::create(t, kDim)}), n),
                                     FadeOut::create(h)});
        case kTipPictureBlink:
            // Each round shows the usual picture for half of t and the suffixed one for the other
            // half, then removes the suffix, so a completed round leaves the node as it was.
            return times(Sequence::create({DelayTime::create(h), CallFunc::create([gx] {
                                               gx->loadSpriteTextureAddSuffix(kBlinkSuffix, kBlinkExtra, false);
                                           }),
                                           DelayTime::create(h), CallFunc::create([gx] {
                                               gx->loadSpriteTextureRemoveSuffix(kBlinkSuffix, false);
                                           })}),
                         n);
        case kTipBlinkLight:
            // The mirror of the dark blink: it starts and ends at full opacity and dips to kDim in
            // between.
            return Sequence::create({opacityAtOnce(255), FadeTo::create(h, kBright),
                                     times(Sequence::create({FadeTo::create(t, kDim), FadeTo::create(t, kBright)}), n),
                                     FadeIn::create(h)});
        case kTipWiggle:
            // The turns are relative and must add up to zero: +8, then n rounds of -16 and +16,
            // then -8. At t = 1 and n = 4 that takes 0.06 + 4 * 0.22 + 0.06 = 1 s.
            return Sequence::create({RotateBy::create(t * kWiggleEdge, kWiggle),
                                     times(Sequence::create({RotateBy::create(t * kWiggleStep, -2 * kWiggle),
                                                             RotateBy::create(t * kWiggleStep, 2 * kWiggle)}),
                                           n),
                                     RotateBy::create(t * kWiggleEdge, -kWiggle)});
        case kTipSway: {
            const auto sway = [](float seconds, float degrees) {
                return Ease::create(RotateBy::create(seconds, degrees), Easing::SineInOut);
            };
            // The same balance as the wiggle with 15 degrees, each swing eased on its own: +15, n
            // rounds of -30 and +30, then -15.
            return Sequence::create({sway(h, kSway),
                                     times(Sequence::create({sway(t, -2 * kSway), sway(t, 2 * kSway)}), n),
                                     sway(h, -kSway)});
        }
        case kTipFlash:
            // Show comes first in each round because the repeating tip hides the node during its
            // pause.
            return times(Sequence::create({Show::create(), FadeTo::create(h, 255), FadeTo::create(h, kHalf)}), n);
    }
    // For a value outside the enum: an action of no length, so the sequence around it still has a
    // valid body.
    return DelayTime::create(0);
}

}  // namespace

// Replaces any idle of the node with an endless cycle of scale steps, started now or after the
// delay. `each` runs at the end of every cycle.
void Interaction::idle(Node* node, KPAniTypeIdle kind, float delay, float rate, CallFunc* each) {
    GXBase* gx = framework(node);
    if (!gx) return;
    stopIdle(node);
    // Must follow stopIdle, which has just put the resting scale back. Saving in the middle of a
    // breath would make, say, 1.03 the new resting size, and restarts would let the node drift.
    gx->saveCurrentScale();
    const float sx = gx->getSavedScaleX(), sy = gx->getSavedScaleY();
    std::vector<FiniteTimeAction*> cycle;
    const auto add = [&](const auto& steps) {
        // The targets are absolute, saved scale times factor, so rounding does not build up over
        // the cycles: a node saved at 2 breathes between 2.1 and 1.9.
        for (const Step& s : steps) cycle.push_back(ScaleTo::create(rate * s.seconds, sx * s.x, sy * s.y));
    };
    switch (kind) {
        case kIdleBreathe: add(kBreathe); break;
        case kIdlePulse: add(kPulse); break;
        case kIdleWobble: add(kWobble); break;
    }
    cycle.push_back(orNothing(each));
    Node* self = gx->nodeInstance();
    // The reference, copied into the callback below, keeps the loop alive while only the delay is
    // running.
    RefPtr<Action> forever = tagged(RepeatForever::create(Sequence::create(cycle)), kTagIdle);
    if (delay <= 0) {
        self->runAction(forever.get());
        return;
    }
    // The wait has a tag of its own, so stopIdle can cancel an idle that has not begun.
    self->runAction(tagged(Sequence::create({DelayTime::create(delay),
                                             CallFunc::create([self, forever] { self->runAction(forever.get()); })}),
                           kTagIdleWaiting));
}

void Interaction::idleDefault(Node* node, KPAniTypeIdle kind, const UnionData* delay, const UnionData* rate,
                              const UnionData* each) {
    idle(node, kind, UnionData::number(delay, 0), UnionData::number(rate, 1), UnionData::call(each));
}

// Cancels the running and the waiting idle. The saved scale is set even when neither was there, so
// a different scale given to the node since the last save is lost.
void Interaction::stopIdle(Node* node) {
    GXBase* gx = framework(node);
    if (!gx) return;
    Node* self = gx->nodeInstance();
    self->stopAllActionsByTag(kTagIdle);
    self->stopAllActionsByTag(kTagIdleWaiting);
    self->setScale(gx->getSavedScaleX(), gx->getSavedScaleY());
}

// Replaces any tip of the node. The start and end callbacks wrap the body and, in a repeating tip,
// run in every round; the interval is the pause after the end callback.
void Interaction::tip(Node* node, KPAniTypeTip kind, float delay, int count, bool repeat, float interval, float rate,
                      CallFunc* start, CallFunc* end) {
    GXBase* gx = framework(node);
    if (!gx) return;
    if (kind == kTipPictureBlink && GXBase::nodeGXInstanceType(node) != 1) return;  // framework sprites only
    // Comes after the checks, so a refused picture blink leaves the current tip running.
    stopTip(node);
    const bool turns = kind == kTipWiggle || kind == kTipSway;
    // With no usable count, turning tips get 4 rounds and the others 3; a count of 1 or more is
    // taken as it is.
    const int n = count >= 1 ? count : turns ? kTurnTipCount : kTipCount;
    FiniteTimeAction* body = tipBody(gx, kind, n, rate);
    RefPtr<Action> action;
    if (!repeat) {
        action = Sequence::create({orNothing(start), body, orNothing(end)});
    } else if (kind == kTipFlash) {
        // The flash body ends at half opacity, so Hide is needed to keep the node out of sight
        // during the pause.
        action = RepeatForever::create(
            Sequence::create({orNothing(start), body, Hide::create(), orNothing(end), DelayTime::create(interval)}));
    } else {
        action = RepeatForever::create(
            Sequence::create({orNothing(start), body, orNothing(end), DelayTime::create(interval)}));
    }
    // The tag goes on the tip itself and not on the wait, so stopTip restores a property only for
    // a tip that has begun.
    tagged(action.get(), tagOfTip(kind));
    Node* self = gx->nodeInstance();
    if (delay <= 0) {
        self->runAction(action.get());
        return;
    }
    self->runAction(tagged(Sequence::create({DelayTime::create(delay),
                                             CallFunc::create([self, action] { self->runAction(action.get()); })}),
                           kTagTipWaiting));
}

void Interaction::tipDefault(Node* node, KPAniTypeTip kind, const UnionData* delay, const UnionData* count,
                             const UnionData* repeat, const UnionData* interval, const UnionData* rate,
                             const UnionData* start, const UnionData* end) {
    // The fallback count of 0 is below 1 and so lets tip choose by kind. Unless told otherwise, a
    // tip repeats with a pause of 5 s.
    tip(node, kind, UnionData::number(delay, 0), UnionData::whole(count, 0), UnionData::flag(repeat, true),
        UnionData::number(interval, 5), UnionData::number(rate, 1), UnionData::call(start), UnionData::call(end));
}

void Interaction::tipNotRepeat(Node* node, KPAniTypeTip kind, const UnionData* delay, const UnionData* count,
                               const UnionData* interval, const UnionData* rate, const UnionData* start,
                               const UnionData* end) {
    // A local is enough here, as tipDefault reads the value before it returns.
    const UnionData once = UnionData::create(false);
    tipDefault(node, kind, delay, count, &once, interval, rate, start, end);
}

void Interaction::tipWithStartFunc(Node* node, KPAniTypeTip kind, CallFunc* start) {
    const UnionData data = UnionData::create(start);
    tipDefault(node, kind, nullptr, nullptr, nullptr, nullptr, nullptr, &data, nullptr);
}

void Interaction::tipWithEndFunc(Node* node, KPAniTypeTip kind, CallFunc* end) {
    const UnionData data = UnionData::create(end);
    tipDefault(node, kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &data);
}

// One branch is enough because tip calls this before it starts another, so a node has at most one
// running tip. Each branch stops the action first and then restores what it was changing.
void Interaction::stopTip(Node* node) {
    GXBase* gx = framework(node);
    if (!gx) return;
    Node* self = gx->nodeInstance();
    // A waiting tip has not touched the node yet, so there is nothing to restore for it.
    self->stopAllActionsByTag(kTagTipWaiting);
    if (self->getActionByTag(kTagTipScale)) {
        self->stopAllActionsByTag(kTagTipScale);
        self->setScale(gx->getSavedScaleX(), gx->getSavedScaleY());
    } else if (self->getActionByTag(kTagTipBlinkDark)) {
        self->stopAllActionsByTag(kTagTipBlinkDark);
        self->setOpacity(0);
    } else if (self->getActionByTag(kTagTipPicture)) {
        self->stopAllActionsByTag(kTagTipPicture);
        // The tip may have been stopped between loading the suffixed picture and removing it.
        gx->loadSpriteTextureRemoveSuffix(kBlinkSuffix, false);
    } else if (self->getActionByTag(kTagTipBlinkLight)) {
        self->stopAllActionsByTag(kTagTipBlinkLight);
        self->setOpacity(255);
    } else if (self->getActionByTag(kTagTipTurn)) {
        self->stopAllActionsByTag(kTagTipTurn);
        // The turns are relative, so a tip cut short leaves the node at an odd angle; only the
        // saved rotation brings it back.
        self->setRotation(gx->getSavedRotation());
    } else if (self->getActionByTag(kTagTipFlash)) {
        self->stopAllActionsByTag(kTagTipFlash);
        self->setRotation(gx->getSavedRotation());
        self->setOpacity(0);
    }
}

}  // namespace marevo
