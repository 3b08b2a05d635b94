/*
 * Runs the changes between mini-games from one shared instance, as actions on the games
 * themselves. The reveal and the slide first collect and hide the incoming layout's pop nodes,
 * then both end in finishReveal, which starts the staggered entrances and runs the finish
 * callback; the swap does neither. The layouts, the node list and the current game are shared
 * state, so a new transition overwrites the previous one's. A callback has to be set before the
 * moment that runs it.
 */
#include "minigames/base/json_transition_slide_in.h"

#include "core/interaction.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/progress_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_node.h"
#include "minigames/base/mg_widget.h"

#include <cctype>
#include <cstring>

namespace marevo {
namespace {

constexpr float kRevealDelay = 0.01f;
// A pop node numbered k sounds after (k - 1) x 0.25 s and pops after (k - 1) x 0.3 s.
constexpr float kSoundStep = 0.25f;
constexpr float kPopStep = 0.3f;
constexpr float kPopRate = 1;
constexpr float kPopFadeTime = 0.3f;
constexpr const char* kPopSound = "P010:010";
constexpr size_t kPopKeyLength = 5;

JsonTransitionSlideIn* gInstance = nullptr;

}  // namespace

JsonTransitionSlideIn::JsonTransitionSlideIn() : _windowSize(Director::instance().getWinSize()) {}

JsonTransitionSlideIn* JsonTransitionSlideIn::getInstance() {
    if (!gInstance) gInstance = new JsonTransitionSlideIn();
    return gInstance;
}

void JsonTransitionSlideIn::destroy() {
    if (gInstance) gInstance->release();
    gInstance = nullptr;
}

void JsonTransitionSlideIn::gameLeft(MBase* game) {
    // The current game is the incoming one, so the old game of a slide or swap can leave without
    // wiping the callbacks.
    if (gInstance && gInstance->_current.get() == game) gInstance->forget();
}

void JsonTransitionSlideIn::forget() {
    _onTransitionFinish = nullptr;
    _onTransition_1Finish = nullptr;
    _popNodeShowFinish = nullptr;
    _popNodes.clear();
    _outgoingLayout = nullptr;
    _incomingLayout = nullptr;
    _duration = 0;
    _current = nullptr;
}

void JsonTransitionSlideIn::runOnce(Callback& callback) {
    // The member is emptied before the call, so a callback that sets its own successor does not
    // have it erased afterwards.
    Callback once = std::move(callback);
    callback = nullptr;
    if (once) once();
}

bool JsonTransitionSlideIn::isPopNodeKey(const char* name) {
    // The length is tested before the digits are read: a001 is too short, a001_ is accepted.
    if (!name || std::strlen(name) < kPopKeyLength || name[0] != 'a') return false;
    for (int i = 1; i <= 3; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

void JsonTransitionSlideIn::addPopNode(PopNode node) {
    auto place = _popNodes.begin();
    while (place != _popNodes.end() && place->number < node.number) ++place;
    _popNodes.insert(place, node);
}

void JsonTransitionSlideIn::searchPopNodeInJson() {
    _popNodes.clear();
    if (!_incomingLayout) return;
    for (int i = 0; i < _incomingLayout->getSubNodeCount(); ++i) {
        const char* name = _incomingLayout->getSubKeyByIndex(i);
        Node* node = _incomingLayout->getSubNodeByIndex(i);
        if (!node || !isPopNodeKey(name)) continue;
        // Hidden before the game itself is shown, so the node does not appear ahead of its
        // entrance.
        node->setVisible(false);
        // Takes the three digits after the letter: a012_cup gives 12.
        addPopNode({node, std::atoi(std::string(name + 1, 3).c_str())});
    }
}

FiniteTimeAction* JsonTransitionSlideIn::getMoveAction() {
    // Each call makes a new action, since the two games of a slide each run their own.
    return Ease::create(MoveBy::create(_duration, Vec2(-_windowSize.width, 0)), Easing::QuadOut);
}

void JsonTransitionSlideIn::transition(MBase* game) {
    _incomingLayout = game->getLayerJson();
    // Without a layout the game is not shown and the finish callback stays set.
    if (!_incomingLayout) return;
    _current = game;
    searchPopNodeInJson();
    game->setVisible(true);
    game->runAction(Sequence::create({DelayTime::create(kRevealDelay), CallFunc::create([this] { finishReveal(); })}));
}

void JsonTransitionSlideIn::transition(MBase* outgoing, MBase* incoming, float seconds) {
    _outgoingLayout = outgoing->getLayerJson();
    _incomingLayout = incoming->getLayerJson();
    _duration = seconds;
    if (!_outgoingLayout || !_incomingLayout) return;
    _current = incoming;
    searchPopNodeInJson();
    // The slide takes one window width off this start. With a window 1000 wide and a game of
    // content width 0 the game goes from x = 1000 to 0.
    incoming->setPosition(Vec2(_windowSize.width + incoming->getContentSize().width / 2, incoming->getPositionY()));
    incoming->setVisible(true);
    outgoing->runAction(getMoveAction());
    incoming->runAction(Sequence::create({getMoveAction(), CallFunc::create([this] { finishReveal(); })}));
}

void JsonTransitionSlideIn::finishReveal() {
    // The entrances are only started here, so the transition callback runs while they may still be
    // playing; the end of the last one has its own callback.
    showPopNode();
    runOnce(_onTransitionFinish);
}

void JsonTransitionSlideIn::transition_1(MBase* outgoing, MBase* incoming, float seconds) {
    _current = incoming;
    outgoing->transition_1_out(seconds);
    // Both games wait the same number of seconds, so the old one is hidden and removed as the new
    // one appears.
    outgoing->runAction(Sequence::create({DelayTime::create(seconds), Hide::create(), RemoveSelf::create(true)}));
    incoming->runAction(
        Sequence::create({DelayTime::create(seconds), Show::create(), CallFunc::create([this, incoming, seconds] {
                              incoming->transition_1_in(seconds);
                              runOnce(_onTransition_1Finish);
                          })}));
}

void JsonTransitionSlideIn::showPopNode() {
    // With an empty list this wraps to the largest size_t, but the loop does not run; the pop
    // callback is then not called and the layouts stay set.
    const size_t last = _popNodes.size() - 1;
    for (size_t n = 0; n < _popNodes.size(); ++n) {
        Node* node = _popNodes[n].node;
        // Number 1 starts at once; number 3 has 2 steps, so it sounds after 0.5 s and pops after
        // 0.6 s.
        const float steps = static_cast<float>(_popNodes[n].number - 1);
        if (_incomingLayout)
            _incomingLayout->runAction(Sequence::create({DelayTime::create(steps * kSoundStep), CallFunc::create([] {
                                                             // A table without the pop sound only silences it.
                                                             if (hasSoundKey(kPopSound)) playSoundKey(kPopSound);
                                                         })}));
        // The list is sorted, so its last node carries the highest number and the longest delay;
        // its end stands for the end of them all.
        CallFunc* ended = CallFunc::create([this, node, isLast = n == last] {
            auto* skeleton = dynamic_cast<SkeletonNode*>(node);
            // A node that is no skeleton, or has no such animation, just makes its entrance.
            if (skeleton && skeleton->data()->findAnimation("aniPop"))
                skeleton->state().setAnimation(0, "aniPop", false);
            if (!isLast) return;
            // Reset before the callback runs, because a callback that starts the next transition
            // sets these fields anew.
            _outgoingLayout = nullptr;
            _incomingLayout = nullptr;
            _duration = 0;
            runOnce(_popNodeShowFinish);
        });
        Interaction::show(node, kShowElasticPop, steps * kPopStep, kPopRate, kPopFadeTime, nullptr, ended);
    }
}

}  // namespace marevo
