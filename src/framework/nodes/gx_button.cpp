/*
 * Gives an image button its press, click and idle animations, a click sound and a title. The
 * animations are tagged actions on the button itself, so starting one can stop those that would
 * work against it. Their scales are factors of the rest scale, which is saved once the button has
 * entered the scene. Touch handlers run the squash and release and then pass the event to the base
 * class. A finished click bounce or release starts the idle animation again.
 */
#include "framework/nodes/gx_button.h"

#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "framework/nodes/gx_effects.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace marevo {

// The constructor copies these three defaults, so a change reaches only buttons made afterwards.
int GXButton::s_defaultClickAniType = kClickNone;
int GXButton::s_defaultNormalAniType = kIdleNone;
std::string GXButton::s_defaultClickSoundName;

namespace {

constexpr int kTitleZ = 1;
constexpr float kIdleBounceWait = 5;
constexpr float kBounceStep = 0.1f;
constexpr float kPulseStep = 1;
constexpr float kSquashStep = 0.1f;
constexpr float kJumpStep = 0.3f;
constexpr float kJumpHeight = 5;
constexpr unsigned kJumpsPerRound = 3;
constexpr float kJumpRest = 3;

// One scale and its time, as a factor of the button's rest scale.
struct Beat {
    float x, y, seconds;
};

// The bounce of a click and of an idle button: out and home three times, each time less.
constexpr Beat kBounce[] = {{1.2f, 1.2f, kBounceStep}, {1, 1, kBounceStep},       {1.15f, 1.15f, kBounceStep},
                            {1, 1, kBounceStep},       {1.1f, 1.1f, kBounceStep}, {1, 1, kBounceStep}};
// A finger that slides off a pressed button lets it spring back.
constexpr Beat kSpringBack[] = {{1.2f, 1.2f, kBounceStep}, {1, 1, kBounceStep},         {1.12f, 1.12f, kBounceStep},
                                {1, 1, kBounceStep},       {1.05f, 1.05f, kBounceStep}, {1, 1, kBounceStep}};
// The release of a pressed button.
constexpr Beat kRelease[] = {{1.2f, 1.2f, 0.07f}, {1, 1, 0.1f},          {1.1f, 1.1f, 0.08f},
                             {1, 1, 0.1f},        {1.05f, 1.05f, 0.09f}, {1, 1, 0.1f}};
// Wider and flatter, with no beat back to rest: the button stays so until the release or the
// spring back.
constexpr Beat kSquash{1.1f, 0.8f, kSquashStep};
constexpr Beat kPulse[] = {{0.8f, 0.8f, kPulseStep}, {1, 1, kPulseStep}};
constexpr Beat kSquashPulse[] = {{0.95f, 1, kPulseStep}, {1, 0.95f, kPulseStep}};

// Turns a list of beats into scale actions for the engine. The one rest scale serves both axes:
// with a rest of 0.5, a beat of 1.2 scales to 0.6.
template <size_t N>
std::vector<FiniteTimeAction*> beats(const Beat (&list)[N], float rest) {
    std::vector<FiniteTimeAction*> actions;
    for (const Beat& beat : list) actions.push_back(ScaleTo::create(beat.seconds, beat.x * rest, beat.y * rest));
    return actions;
}

// Hands the action back so that it can be tagged inside the call that runs it.
Action* tagged(Action* action, int tag) {
    action->setTag(tag);
    return action;
}

}  // namespace

GXButton* GXButton::create() { return makeInit<GXButton>(); }

// Gives null when the picture cannot be set up, so the result needs a check.
GXButton* GXButton::create(const char* file) {
    auto* button = make<GXButton>();
    return button->initWithFile(file, true) ? button : nullptr;
}

GXButton::GXButton()
    : _clickAniType(s_defaultClickAniType),
      _normalAniType(s_defaultNormalAniType),
      _clickSoundName(s_defaultClickSoundName) {
    keepContentSize(true);
}

// ---- Types ----

void GXButton::setClickAniType(int type) {
    _clickAniType = type;
    // The squash has to follow the finger through doEventWillMoveTo, hence the move setting. For a
    // button not yet running, onEnterTransitionDidFinish does the same.
    if (type == kClickSquash && isRunning()) setMoveAble(true);
}

void GXButton::setNormalAniType(int type) {
    _normalAniType = type;
    // Before the button runs, its rest scale may not be saved yet; the type is just kept, and
    // entering the scene starts the animation.
    if (isRunning()) playNormalAni();
}

void GXButton::onEnterTransitionDidFinish() {
    GXSpriteImageView::onEnterTransitionDidFinish();
    // Must come before playNormalAni, which multiplies its beats by the saved scale.
    saveCurrentScale();
    playNormalAni();
    if (_clickAniType == kClickSquash) setMoveAble(true);
}

// ---- Animations ----

void GXButton::playNormalAni() {
    // Stopping first keeps two idle loops from running together, and it makes a type without an
    // animation end the old one.
    stopActionByTag(kIdleTag);
    const float rest = getSavedScaleX();
    std::vector<FiniteTimeAction*> round;
    switch (_normalAniType) {
        case kIdleBounce:
            round = beats(kBounce, rest);
            // One round is the 5 second wait plus six beats of 0.1, so 5.6 seconds.
            round.insert(round.begin(), DelayTime::create(kIdleBounceWait));
            break;
        case kIdlePulse: round = beats(kPulse, rest); break;
        case kIdleSquash: round = beats(kSquashPulse, rest); break;
        default: return;
    }
    runAction(tagged(RepeatForever::create(Sequence::create(round)), kIdleTag));
}

// Gives false, and starts nothing, while an earlier bounce of 0.6 seconds is still running;
// doEventClick relies on this to drop the click.
bool GXButton::playClickAniScale() {
    if (getActionByTag(kClickBounceTag)) return false;
    // Idle beats would set the scale at the same time as the bounce. The idle loop is started
    // again by the last step, the jump is not.
    stopActionByTag(kIdleTag);
    stopActionByTag(kJumpTag);
    std::vector<FiniteTimeAction*> steps = beats(kBounce, getSavedScaleX());
    steps.push_back(CallFunc::create([this] { playNormalAni(); }));
    runAction(tagged(Sequence::create(steps), kClickBounceTag));
    return true;
}

void GXButton::playJumpAni() {
    stopActionByTag(kIdleTag);
    // Up 5, down 10 in two moves, up 5: the moves are relative and must add up to zero, or the
    // button would drift with every round. A hop takes 1.2 seconds, so three hops and the rest
    // make a round of 6.6 seconds.
    auto* hop = Sequence::create(
        {MoveBy::create(kJumpStep, Vec2(0, kJumpHeight)), MoveBy::create(kJumpStep, Vec2(0, -kJumpHeight)),
         MoveBy::create(kJumpStep, Vec2(0, -kJumpHeight)), MoveBy::create(kJumpStep, Vec2(0, kJumpHeight))});
    auto* round = Sequence::create({Repeat::create(hop, kJumpsPerRound), DelayTime::create(kJumpRest)});
    runAction(tagged(RepeatForever::create(round), kJumpTag));
}

void GXButton::squash() {
    const float rest = getSavedScaleX();
    runAction(tagged(ScaleTo::create(kSquash.seconds, kSquash.x * rest, kSquash.y * rest), kSquashTag));
}

// ---- Touch ----

bool GXButton::doEventTouchAble(Node* node, GXTouchEvent* event) {
    if (_clickAniType == kClickSquash) {
        // Both could still be changing the scale and would pull against the squash. The spring
        // back also runs under the release tag, so it is stopped here too.
        stopActionByTag(kIdleTag);
        stopActionByTag(kReleaseTag);
        _pressed = true;
        squash();
    }
    return GXSpriteImageView::doEventTouchAble(node, event);
}

bool GXButton::doEventWillMoveTo(Node* node, GXTouchEvent* event) {
    if (_clickAniType != kClickSquash) return GXSpriteImageView::doEventWillMoveTo(node, event);
    // `_pressed` remembers which side of the edge the finger was on, so an animation starts once
    // for each crossing and not for every move event.
    const bool inside = containsTouchLocation(event->touch);
    if (inside && !_pressed) {
        _pressed = true;
        stopActionByTag(kReleaseTag);
        squash();
    } else if (!inside && _pressed) {
        _pressed = false;
        stopActionByTag(kReleaseTag);
        runAction(tagged(Sequence::create(beats(kSpringBack, getSavedScaleX())), kReleaseTag));
    }
    // Called for what the base class does with the event; its answer is dropped.
    GXSpriteImageView::doEventWillMoveTo(node, event);
    // The button follows the finger with its look only; it never moves.
    return false;
}

void GXButton::doEventTouchEnded(Node* node, GXTouchEvent* event) {
    // Only a button still squashed plays the release. A finger that had slid off has already set
    // off the spring back.
    if (_pressed) {
        stopActionByTag(kReleaseTag);
        std::vector<FiniteTimeAction*> steps = beats(kRelease, getSavedScaleX());
        // The press stopped the idle animation, so the release ends by starting it again.
        steps.push_back(CallFunc::create([this] { playNormalAni(); }));
        runAction(tagged(Sequence::create(steps), kReleaseTag));
    }
    GXSpriteImageView::doEventTouchEnded(node, event);
}

// For kClickBounce, playClickAniScale both starts the bounce and tells whether one was running.
// Other types skip that call and go straight on to the sound and the base class.
void GXButton::doEventClick(Node* node, GXTouchEvent* event) {
    // A click during the bounce of the last one is dropped whole: no sound, no callback.
    if (_clickAniType == kClickBounce && !playClickAniScale()) return;
    if (!_clickSoundName.empty()) GXEffectPlayer::current().playEffect(_clickSoundName, false, 1.0f);
    GXSpriteImageView::doEventClick(node, event);
}

// ---- Title ----

void GXButton::placeTitle(Label* label) {
    label->setAnchorPoint(kAnchorMiddle);
    // Worked out once, from the content size at the time the label is placed.
    label->setPosition(getContentSize().center());
    getProtectedNode()->addChild(label, kTitleZ);
    _title = label;
}

// Makes an empty, hidden label the first time it is needed, so font, size and colour can be set
// before there is a text.
void GXButton::checkLabelControl() {
    if (_title) return;
    Label* label = Label::create();
    label->setVisible(false);
    placeTitle(label);
}

void GXButton::setTitle(const char* text) {
    checkLabelControl();
    const std::string value = text ? text : "";
    _title->setString(value);
    // An empty or null text hides the label but keeps it, so its font and colour are still there
    // for the next text.
    _title->setVisible(!value.empty());
}

void GXButton::setTitle(const char* text, const char* fontFile, float size, Color3 color) {
    // Acts only while there is no title. Afterwards the whole call is ignored, text included, and
    // the setter with the text alone has to be used.
    if (_title) return;
    Label* label = Label::createWithTTF(text ? text : "", fontFile ? fontFile : "", size);
    // `_title` is still unset after a failure, so a later call can try again.
    if (!label) return;
    label->setTextColor(Color4::of(color, 255));
    placeTitle(label);
}

// Follows the same rule as the version with a font file: the first title stays and later calls
// change nothing.
void GXButton::setTitleSystemFont(const char* text, const char* fontName, float size, Color3 color) {
    if (_title) return;
    Label* label = Label::createWithSystemFont(text ? text : "", fontName ? fontName : "", size);
    if (!label) return;
    label->setTextColor(Color4::of(color, 255));
    placeTitle(label);
}

void GXButton::setTitleFont(const char* fontFile) {
    checkLabelControl();
    // Changes one field in a copy of the present configuration, so that size and the other
    // settings carry over.
    TTFConfig config = _title->getTTFConfig();
    config.fontFilePath = fontFile ? fontFile : "";
    _title->setTTFConfig(config);
}

void GXButton::setTitleFontSize(float size) {
    checkLabelControl();
    // A TTF label keeps its size in its configuration, which has to be set again as a whole; other
    // labels take the size directly.
    if (_title->getFontKind() == Label::FontKind::TTF) {
        TTFConfig config = _title->getTTFConfig();
        config.fontSize = size;
        _title->setTTFConfig(config);
    } else {
        _title->setSystemFontSize(size);
    }
}

void GXButton::setTitleColor(Color3 color) {
    checkLabelControl();
    // The colour given has no alpha, so the text is made fully opaque.
    _title->setTextColor(Color4::of(color, 255));
}

}  // namespace marevo
