/*
 * Plays frame timelines, grouped by action tag, against the nodes that carry the same tag.
 * Starting the action binds the timelines to the nodes below the target; play or gotoFrameAndPlay
 * then picks a range of frames, and step turns elapsed time into frames and passes each move on to
 * the timelines. At the end of the range it stops or wraps round, calling the last-frame callback
 * in between.
 */
#include "engine/timeline/action_timeline.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

#include <cmath>
#include <cstdint>

namespace marevo {

namespace {
// Steps of 1/60 s add up to a little less than a whole frame now and then; this much counts as the whole.
constexpr float kFrameSlack = 1e-3f;
}  // namespace

ActionTimeline* ActionTimeline::create() { return make<ActionTimeline>(); }

// The group is chosen by the tag the timeline has now, and removeTimeline searches by the tag it
// has then, so the tag must stay the same in between.
void ActionTimeline::addTimeline(FrameTimeline* timeline) {
    timeline->setActionTimeline(this);
    _timelines[timeline->getActionTag()].emplace_back(timeline);
}

void ActionTimeline::removeTimeline(FrameTimeline* timeline) {
    auto group = _timelines.find(timeline->getActionTag());
    if (group == _timelines.end()) return;
    auto& list = group->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() != timeline) continue;
        // Done before the erase, which may drop the last reference to the timeline.
        timeline->setActionTimeline(nullptr);
        list.erase(it);
        break;
    }
    // Empty groups are not kept, so step can tell from the map alone that there is nothing to
    // play.
    if (list.empty()) _timelines.erase(group);
}

void ActionTimeline::addAnimationInfo(const AnimationInfo& info) { _animations[info.name] = info; }

AnimationInfo ActionTimeline::getAnimationInfo(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? AnimationInfo{} : it->second;
}

void ActionTimeline::play(const std::string& name, bool loop) {
    auto it = _animations.find(name);
    if (it == _animations.end()) {
        logError("timeline: no animation named \"{}\"", name);
        return;
    }
    gotoFrameAndPlay(it->second.startIndex, it->second.endIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop) {
    _startFrame = startIndex;
    _endFrame = endIndex;
    _currentFrame = startIndex;
    _loop = loop;
    _playing = true;
    _time = startIndex * frameInterval();
    // The frame before the start is given as the previous one, so the start frame itself counts as
    // entered: a start at 10 steps from 9 to 10.
    stepTimelines(startIndex - 1, startIndex);
}

void ActionTimeline::gotoFrameAndPause(int frameIndex) {
    _playing = false;
    _currentFrame = frameIndex;
    _time = frameIndex * frameInterval();
    for (const auto& [tag, list] : _timelines) {
        for (const auto& timeline : list) timeline->applyFrame(frameIndex);
    }
}

void ActionTimeline::emitFrameEvent(EventFrame* frame) {
    if (!_frameEventCall) return;
    auto listener = _frameEventCall;  // it may replace itself
    listener(frame);
}

int ActionTimeline::frameAt(float time) const {
    // A time worth 29.9995 frames becomes 30.0005 and counts as frame 30, while 29.5 stays at 29.
    return static_cast<int>(std::floor(time * kFramesPerSecond + kFrameSlack));
}

void ActionTimeline::stepTimelines(int previous, int frameIndex) {
    // A copy that holds references: a listener called on the way may add or remove timelines,
    // which would otherwise break the loop or free the timeline being stepped.
    std::vector<RefPtr<FrameTimeline>> all;
    for (const auto& [tag, list] : _timelines) all.insert(all.end(), list.begin(), list.end());
    for (const auto& timeline : all) timeline->stepToFrame(previous, frameIndex);
}

void ActionTimeline::step(float seconds) {
    if (!_playing || _timelines.empty()) return;
    RefPtr<ActionTimeline> hold(this);  // a listener may stop the action
    const int previous = _currentFrame;
    _time += seconds * _timeSpeed;
    const float end = _endFrame * frameInterval();
    if (frameAt(_time) < _endFrame) {
        _currentFrame = frameAt(_time);
        stepTimelines(previous, _currentFrame);
        return;
    }
    // However far the time ran past, the timelines are first brought exactly to the end frame, so
    // nothing before it is skipped.
    _currentFrame = _endFrame;
    stepTimelines(previous, _endFrame);
    // Settled before the callback, so another non-looping range started from there is left running
    // by the return below.
    if (!_loop) {
        _time = end;
        _playing = false;
    }
    if (_lastFrameCall) {
        auto callback = _lastFrameCall;  // it may replace itself
        callback();
    }
    if (!_loop || !_playing) return;
    // Round again from the start, keeping the time that went past the end.
    const float round = (_endFrame - _startFrame) * frameInterval();
    // For a range of 0 to 60, a time of 62.5 frames leaves 2.5 over and lands on frame 2, stepped
    // from -1 so that frame 0 counts again. The slack in frameAt can reach the end slightly early,
    // hence the floor of zero, and a range of no length skips fmod, which would give NaN.
    const float over = _time - end;
    _time = _startFrame * frameInterval() + (round > 0 ? std::fmod(std::max(over, 0.f), round) : 0);
    _currentFrame = frameAt(_time);
    stepTimelines(_startFrame - 1, _currentFrame);
}

int ActionTimeline::actionTagOf(Node* node) const {
    // The tag is stored in the pointer value itself, which is never followed; null user data reads
    // as 0, meaning no tag.
    return static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()));
}

void ActionTimeline::forEachNodeBelow(Node* root, const std::function<void(Node*)>& visit) const {
    // The root itself is not visited, and a parent comes before its children.
    for (Node* child : root->getChildren()) {
        visit(child);
        forEachNodeBelow(child, visit);
    }
}

void ActionTimeline::bindTimelines(Node* root) {
    forEachNodeBelow(root, [this](Node* node) {
        const int tag = actionTagOf(node);
        if (tag == 0) return;
        auto group = _timelines.find(tag);
        if (group == _timelines.end()) return;
        for (const auto& timeline : group->second) timeline->setNode(node);
    });
}

void ActionTimeline::bindAllTimelines(Node* node) {
    for (const auto& [tag, list] : _timelines) {
        for (const auto& timeline : list) timeline->setNode(node);
    }
}

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Nodes are looked up at this moment, so children added later stay unbound until bindTimelines
    // runs again.
    bindTimelines(target);
}

void ActionTimeline::copyContentInto(ActionTimeline* copy) const {
    copy->_duration = _duration;
    copy->_timeSpeed = _timeSpeed;
    for (const auto& [tag, list] : _timelines) {
        // Cloned, not shared, because a timeline points back to a single action. The playing state
        // and the callbacks are not copied here.
        for (const auto& timeline : list) copy->addTimeline(timeline->clone());
    }
    copy->_animations = _animations;
}

ActionTimeline* ActionTimeline::clone() const {
    ActionTimeline* copy = create();
    copyContentInto(copy);
    return copy;
}

}  // namespace marevo
