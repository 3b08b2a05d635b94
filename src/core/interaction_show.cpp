// The show, hide and change presets, and the tests of which preset runs.
#include "core/interaction.h"
#include "core/interaction_steps.h"

namespace marevo {

using namespace presets;

namespace {

// Turns a preset into a tagged sequence on the framework node behind the given node and returns
// how long it will take. Sizes are factors on the node's saved scale, not its current one, so a
// node can be shown again after it was shrunk to nothing. The tags let the tests at the end tell
// which family is running, and let change interrupt itself. The default and callback forms wrap
// their arguments and pass them on.
constexpr float kPopGrow = 1.1f;
constexpr float kPopStep = 0.15f;
constexpr float kShrinkInFrom = 1.5f;
constexpr float kShrinkInTime = 0.2f;
constexpr float kHideTime = 0.5f;
constexpr float kSwellTo = 1.5f;

struct ElasticStep {
    float x, y, seconds;
};
// Factors on the saved scale with the time to reach them. The last pair is 1, 1, so the node ends
// at its saved scale, after 0.57 s at rate 1.
constexpr ElasticStep kElastic[] = {{1.2f, 1.1f, 0.25f}, {0.9f, 1.2f, 0.1f}, {1.1f, 0.9f, 0.12f}, {1, 1, 0.1f}};

struct ChangeStep {
    float factor, seconds;
};
// Ends at 0.9, so a pressed node stays slightly smaller, whereas the bounce below ends at 1. Both
// take 0.37 s at rate 1.
constexpr ChangeStep kPress[] = {{0.85f, 0.15f}, {0.95f, 0.1f}, {0.87f, 0.07f}, {0.9f, 0.05f}};
constexpr ChangeStep kBounce[] = {{1.05f, 0.15f}, {0.95f, 0.1f}, {1.03f, 0.07f}, {1.0f, 0.05f}};

// Looks on the framework's node instance, because that is where the presets run their actions. A
// node outside the framework gives false.
bool running(Node* node, int tag) {
    GXBase* gx = framework(node);
    return gx && gx->nodeInstance()->getActionByTag(tag);
}

}  // namespace

// Returns the delay plus the animation time; the rate does not stretch the delay. A pop with delay
// 0.5 and rate 1 takes 0.5 + 2 * 0.15 = 0.8 s.
float Interaction::show(Node* node, KPAniTypeShow kind, float delay, float rate, float fadeTime, CallFunc* start,
                        CallFunc* end) {
    GXBase* gx = framework(node);
    if (!gx) return 0;
    const float sx = gx->getSavedScaleX(), sy = gx->getSavedScaleY();
    std::vector<FiniteTimeAction*> steps;
    float seconds = delay;
    switch (kind) {
        case kShowPop:
            // Scale 0 comes before the delay, so a node that is already visible disappears while
            // it waits. With a saved scale of 0.8 it then grows to 0.88 and falls back to 0.8.
            steps = {scaleAtOnce(0, 0),
                     opacityAtOnce(255),
                     DelayTime::create(delay),
                     orNothing(start),
                     Show::create(),
                     ScaleTo::create(rate * kPopStep, sx * kPopGrow, sy * kPopGrow),
                     ScaleTo::create(rate * kPopStep, sx, sy)};
            seconds += 2 * rate * kPopStep;
            break;
        case kShowFadeIn:
            // This kind leaves the scale alone; the node fades in at whatever size it has.
            steps = {opacityAtOnce(0), DelayTime::create(delay), orNothing(start), Show::create(),
                     FadeIn::create(fadeTime * rate)};
            seconds += fadeTime * rate;
            break;
        case kShowShrinkIn:
            // The start callback runs ahead of the delay here, while the other kinds call it after
            // the delay. The node begins at one and a half times its saved scale and shrinks as it
            // fades in.
            steps = {
                scaleAtOnce(sx * kShrinkInFrom, sy * kShrinkInFrom),
                opacityAtOnce(0),
                orNothing(start),
                DelayTime::create(delay),
                Show::create(),
                Spawn::create({ScaleTo::create(rate * kShrinkInTime, sx, sy), FadeIn::create(rate * kShrinkInTime)})};
            seconds += rate * kShrinkInTime;
            break;
        case kShowElasticPop:
            steps = {scaleAtOnce(0, 0), opacityAtOnce(255), DelayTime::create(delay), orNothing(start), Show::create()};
            for (const ElasticStep& s : kElastic) {
                steps.push_back(Ease::create(ScaleTo::create(rate * s.seconds, sx * s.x, sy * s.y), Easing::SineOut));
                seconds += rate * s.seconds;
            }
            break;
    }
    // Added after the switch, so the end callback closes the sequence whatever the kind.
    steps.push_back(orNothing(end));
    gx->nodeInstance()->runAction(tagged(Sequence::create(steps), kTagShow));
    return seconds;
}

float Interaction::showDefault(Node* node, KPAniTypeShow kind, const UnionData* delay, const UnionData* rate,
                               const UnionData* fadeTime, const UnionData* start, const UnionData* end) {
    return show(node, kind, UnionData::number(delay, 0), UnionData::number(rate, 1), UnionData::number(fadeTime, 0.3f),
                UnionData::call(start), UnionData::call(end));
}

float Interaction::showWithStartFunc(Node* node, KPAniTypeShow kind, CallFunc* start) {
    // A local is enough, because showDefault unpacks the callback before it returns and keeps no
    // pointer to the wrapper.
    const UnionData data = UnionData::create(start);
    return showDefault(node, kind, nullptr, nullptr, nullptr, &data, nullptr);
}

float Interaction::showWithEndFunc(Node* node, KPAniTypeShow kind, CallFunc* end) {
    const UnionData data = UnionData::create(end);
    return showDefault(node, kind, nullptr, nullptr, nullptr, nullptr, &data);
}

// Returns the delay plus half a second times the rate. The target matters for kHideShrink alone;
// the other kinds stay in place.
float Interaction::hide(Node* node, KPAniTypeHide kind, float delay, float rate, Vec2 target, bool remove,
                        CallFunc* start, CallFunc* end) {
    GXBase* gx = framework(node);
    if (!gx) return 0;
    Node* self = gx->nodeInstance();
    const float sx = gx->getSavedScaleX(), sy = gx->getSavedScaleY();
    const float h = rate * kHideTime;
    // Fixed at the time of the call, not after the delay: a node that moves while waiting is drawn
    // back to this point as it shrinks.
    if (target == kOwnPlace) target = self->getPosition();
    FiniteTimeAction* action = nullptr;
    switch (kind) {
        case kHideShrink: action = Spawn::create({ScaleTo::create(h, 0), MoveTo::create(h, target)}); break;
        case kHideFadeOut: action = FadeOut::create(h); break;
        case kHideSwell:
            action = Spawn::create({ScaleTo::create(h, sx * kSwellTo, sy * kSwellTo), FadeOut::create(h)});
            break;
    }
    // The end callback runs before the node is made invisible and before it is removed, so it can
    // still use the node in its place. Scale and opacity stay as the animation left them; kShowPop
    // and kShowElasticPop set both again.
    std::vector<FiniteTimeAction*> steps{DelayTime::create(delay), orNothing(start), action, orNothing(end),
                                         Hide::create()};
    if (remove) steps.push_back(RemoveSelf::create(true));
    self->runAction(tagged(Sequence::create(steps), kTagHide));
    return delay + h;
}

float Interaction::hideDefault(Node* node, KPAniTypeHide kind, const UnionData* delay, const UnionData* rate,
                               const UnionData* target, const UnionData* remove, const UnionData* start,
                               const UnionData* end) {
    return hide(node, kind, UnionData::number(delay, 0), UnionData::number(rate, 1),
                UnionData::point(target, kOwnPlace), UnionData::flag(remove, false), UnionData::call(start),
                UnionData::call(end));
}

float Interaction::hideWithStartFunc(Node* node, KPAniTypeHide kind, CallFunc* start) {
    const UnionData data = UnionData::create(start);
    return hideDefault(node, kind, nullptr, nullptr, nullptr, nullptr, &data, nullptr);
}

float Interaction::hideWithEndFunc(Node* node, KPAniTypeHide kind, CallFunc* end) {
    const UnionData data = UnionData::create(end);
    return hideDefault(node, kind, nullptr, nullptr, nullptr, nullptr, nullptr, &data);
}

// A press takes the current scale as its new base, while a bounce uses the one already saved. From
// scale 1 a press ends at 0.9 and a following bounce brings the node back to 1.
float Interaction::change(Node* node, KPAniTypeChange kind, float delay, float rate, CallFunc* end) {
    GXBase* gx = framework(node);
    if (!gx) return 0;
    Node* self = gx->nodeInstance();
    // An interrupted change leaves the node at some scale in between. The saved scale is put back
    // first, since a press would otherwise save that passing value as its base.
    if (self->getActionByTag(kTagChange)) {
        self->stopAllActionsByTag(kTagChange);
        self->setScale(gx->getSavedScaleX(), gx->getSavedScaleY());
    }
    if (kind == kChangePress) gx->saveCurrentScale();
    const float sx = gx->getSavedScaleX(), sy = gx->getSavedScaleY();
    std::vector<FiniteTimeAction*> steps{DelayTime::create(delay)};
    float seconds = delay;
    for (const ChangeStep& s : kind == kChangePress ? kPress : kBounce) {
        // Factors apply to the saved scale, not to the step before, so they do not multiply up: a
        // base of 2 goes to 1.7, 1.9, 1.74 and 1.8 in a press.
        steps.push_back(ScaleTo::create(rate * s.seconds, sx * s.factor, sy * s.factor));
        seconds += rate * s.seconds;
    }
    steps.push_back(orNothing(end));
    self->runAction(tagged(Sequence::create(steps), kTagChange));
    return seconds;
}

float Interaction::changeDefault(Node* node, KPAniTypeChange kind, const UnionData* delay, const UnionData* rate,
                                 const UnionData* end) {
    return change(node, kind, UnionData::number(delay, 0), UnionData::number(rate, 1), UnionData::call(end));
}

bool Interaction::isShow(Node* node) { return running(node, kTagShow); }

bool Interaction::isHide(Node* node) { return running(node, kTagHide); }

// Idling has one tag for the animation and one for the wait before it, and either counts.
bool Interaction::isIdle(Node* node) { return running(node, kTagIdle) || running(node, kTagIdleWaiting); }

bool Interaction::isTip(Node* node) {
    // Tips run under different tags, unlike the other families here, so the waiting tag and those
    // of the animations are tried in turn.
    for (int tag : {kTagTipWaiting, kTagTipScale, kTagTipBlinkDark, kTagTipPicture, kTagTipBlinkLight, kTagTipTurn,
                    kTagTipFlash}) {
        if (running(node, tag)) return true;
    }
    return false;
}

bool Interaction::isChange(Node* node) { return running(node, kTagChange); }

}  // namespace marevo
