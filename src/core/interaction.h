// Interaction: the animation presets that make things appear, disappear, breathe, call for attention, move, press
// and show floating points, each under a fixed action tag.
#pragma once

#include "core/union_data.h"
#include "engine/base/geometry.h"

#include <string>

namespace marevo {

class CallFunc;
class Node;

enum KPAniTypeShow { kShowPop = 0, kShowFadeIn = 1, kShowShrinkIn = 2, kShowElasticPop = 3 };
enum KPAniTypeHide { kHideShrink = 0, kHideFadeOut = 1, kHideSwell = 2 };
enum KPAniTypeIdle { kIdleBreathe = 0, kIdlePulse = 1, kIdleWobble = 2 };
enum KPAniTypeTip {
    kTipScalePulse = 0,
    kTipBlinkDark = 1,
    kTipPictureBlink = 2,
    kTipBlinkLight = 3,
    kTipWiggle = 4,
    kTipSway = 5,
    kTipFlash = 6,
};
enum KPAniTypeMove { kMoveEased = 0, kMoveEasedSlow = 1, kMoveStraight = 2, kMoveEasedMedium = 3, kMoveDropIn = 4 };
enum KPAniTypeScore { kScoreQuick = 0, kScoreSlow = 1 };
enum KPAniTypeChange { kChangePress = 0, kChangeBounce = 1 };

/// Static presets. Show, hide, idle, tip, change and the tests act on framework nodes only, from their saved scale,
/// and ignore every other node; move and score act on any node. A rate is a factor on every duration. The start and
/// end callbacks may be null.
class Interaction {
public:
    Interaction() = delete;

    static constexpr int kTagShow = 99997;
    static constexpr int kTagHide = 99996;
    static constexpr int kTagIdle = 99998;
    static constexpr int kTagIdleWaiting = 99999;
    static constexpr int kTagTipWaiting = 99995;
    static constexpr int kTagTipScale = 99994;
    static constexpr int kTagTipBlinkDark = 99993;
    static constexpr int kTagTipPicture = 99992;
    static constexpr int kTagTipBlinkLight = 99991;
    static constexpr int kTagTipTurn = 99990;
    static constexpr int kTagTipFlash = 99988;
    static constexpr int kTagMove = 99989;
    static constexpr int kTagChange = 100000;
    /// A target of the hide preset that means the node's own place.
    static constexpr Vec2 kOwnPlace{-9999, -9999};

    // ---- Show and hide: the total duration in seconds ----
    static float show(Node* node, KPAniTypeShow kind, float delay, float rate, float fadeTime, CallFunc* start,
                      CallFunc* end);
    /// Delay 0, rate 1, fade time 0.3.
    static float showDefault(Node* node, KPAniTypeShow kind, const UnionData* delay = nullptr,
                             const UnionData* rate = nullptr, const UnionData* fadeTime = nullptr,
                             const UnionData* start = nullptr, const UnionData* end = nullptr);
    static float showWithStartFunc(Node* node, KPAniTypeShow kind, CallFunc* start);
    static float showWithEndFunc(Node* node, KPAniTypeShow kind, CallFunc* end);

    static float hide(Node* node, KPAniTypeHide kind, float delay, float rate, Vec2 target, bool remove,
                      CallFunc* start, CallFunc* end);
    /// Delay 0, rate 1, the node's own place, not removed.
    static float hideDefault(Node* node, KPAniTypeHide kind, const UnionData* delay = nullptr,
                             const UnionData* rate = nullptr, const UnionData* target = nullptr,
                             const UnionData* remove = nullptr, const UnionData* start = nullptr,
                             const UnionData* end = nullptr);
    static float hideWithStartFunc(Node* node, KPAniTypeHide kind, CallFunc* start);
    static float hideWithEndFunc(Node* node, KPAniTypeHide kind, CallFunc* end);

    // ---- Idle: for ever, with a callback after every cycle ----
    static void idle(Node* node, KPAniTypeIdle kind, float delay, float rate, CallFunc* each);
    static void idleDefault(Node* node, KPAniTypeIdle kind, const UnionData* delay = nullptr,
                            const UnionData* rate = nullptr, const UnionData* each = nullptr);
    /// Stops it and puts the saved scale back.
    static void stopIdle(Node* node);

    // ---- Tip: a count below 1 takes the kind's own ----
    static void tip(Node* node, KPAniTypeTip kind, float delay, int count, bool repeat, float interval, float rate,
                    CallFunc* start, CallFunc* end);
    /// Delay 0, the kind's count, repeating, 5 s apart, rate 1.
    static void tipDefault(Node* node, KPAniTypeTip kind, const UnionData* delay = nullptr,
                           const UnionData* count = nullptr, const UnionData* repeat = nullptr,
                           const UnionData* interval = nullptr, const UnionData* rate = nullptr,
                           const UnionData* start = nullptr, const UnionData* end = nullptr);
    static void tipNotRepeat(Node* node, KPAniTypeTip kind, const UnionData* delay = nullptr,
                             const UnionData* count = nullptr, const UnionData* interval = nullptr,
                             const UnionData* rate = nullptr, const UnionData* start = nullptr,
                             const UnionData* end = nullptr);
    static void tipWithStartFunc(Node* node, KPAniTypeTip kind, CallFunc* start);
    static void tipWithEndFunc(Node* node, KPAniTypeTip kind, CallFunc* end);
    /// Stops it and puts back what it changed.
    static void stopTip(Node* node);

    // ---- Move: to target + offset; the total time including the delay ----
    /// A duration of 0 or less takes the kind's own.
    static float move(Node* node, KPAniTypeMove kind, Vec2 target, float delay, float duration, Vec2 offset, float rate,
                      CallFunc* start, CallFunc* end);
    static float moveDefault(Node* node, KPAniTypeMove kind, Vec2 target, const UnionData* delay = nullptr,
                             const UnionData* duration = nullptr, const UnionData* offset = nullptr,
                             const UnionData* rate = nullptr, const UnionData* start = nullptr,
                             const UnionData* end = nullptr);
    static float moveWithStartFunc(Node* node, KPAniTypeMove kind, Vec2 target, CallFunc* start);
    static float moveWithEndFunc(Node* node, KPAniTypeMove kind, Vec2 target, CallFunc* end);
    static float moveDelayWithEndFunc(Node* node, KPAniTypeMove kind, Vec2 target, float delay, CallFunc* end);

    // ---- Score: floating points beside a node ----
    static void score(Node* node, KPAniTypeScore kind, Vec2 offset, const std::string& font, int value, int count,
                      CallFunc* each);
    /// No offset, "fonts/textnum.fnt", 1 point, once.
    static void scoreDefault(Node* node, KPAniTypeScore kind, const UnionData* offset = nullptr,
                             const UnionData* font = nullptr, const UnionData* value = nullptr,
                             const UnionData* count = nullptr, const UnionData* each = nullptr);

    // ---- Change: a press or a bounce; the total duration ----
    static float change(Node* node, KPAniTypeChange kind, float delay, float rate, CallFunc* end);
    static float changeDefault(Node* node, KPAniTypeChange kind, const UnionData* delay = nullptr,
                               const UnionData* rate = nullptr, const UnionData* end = nullptr);

    // ---- Whether a preset of the family runs ----
    static bool isShow(Node* node);
    static bool isHide(Node* node);
    static bool isIdle(Node* node);
    static bool isTip(Node* node);
    static bool isMove(Node* node);
    static bool isChange(Node* node);
};

}  // namespace marevo
