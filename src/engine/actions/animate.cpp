/*
 * A `FrameAnimation` lists sprite frames with their delays, and `Animate` turns progress into the
 * frame to show. `startWithTarget` works out where each frame begins as a fraction of one loop,
 * and `update` moves `_nextFrame` forward through that table, resetting it when a new loop begins.
 * The table and the duration are taken from the animation at different times: the duration at
 * `init`, the table at each start.
 */
#include "engine/actions/animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/sprite.h"

namespace marevo {

// ---- AnimationFrame ----

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    return makeInit<AnimationFrame>(frame, delayUnits);
}

bool AnimationFrame::init(SpriteFrame* frame, float delayUnits) {
    if (!frame) return false;
    _frame = frame;
    _delayUnits = delayUnits;
    return true;
}

AnimationFrame* AnimationFrame::clone() const { return create(_frame, _delayUnits); }

// ---- FrameAnimation ----

FrameAnimation* FrameAnimation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    std::vector<AnimationFrame*> units;
    for (SpriteFrame* frame : frames) {
        AnimationFrame* unit = AnimationFrame::create(frame);
        // One null sprite frame refuses the whole list, whereas `addSpriteFrame` skips a null one.
        if (!unit) return nullptr;
        units.push_back(unit);
    }
    return create(units, delayPerUnit, loops);
}

FrameAnimation* FrameAnimation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    return makeInit<FrameAnimation>(frames, delayPerUnit, loops);
}

bool FrameAnimation::init(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (AnimationFrame* frame : frames) {
        if (!frame) return false;
        _frames.emplace_back(frame);
    }
    _delayPerUnit = delayPerUnit;
    _loops = loops;
    return true;
}

FrameAnimation* FrameAnimation::clone() const {
    std::vector<AnimationFrame*> frames;
    // The units are copied, but the copies share their sprite frames with the originals.
    for (const auto& frame : _frames) frames.push_back(frame->clone());
    FrameAnimation* copy = create(frames, _delayPerUnit, _loops);
    // Not a parameter of `create`, so it has to be carried over by hand, as in `Animate::reverse`.
    copy->_restoreOriginalFrame = _restoreOriginalFrame;
    return copy;
}

void FrameAnimation::addSpriteFrame(SpriteFrame* frame) {
    if (AnimationFrame* unit = AnimationFrame::create(frame)) _frames.emplace_back(unit);
}

float FrameAnimation::getTotalDelayUnits() const {
    float units = 0;
    for (const auto& frame : _frames) units += frame->getDelayUnits();
    return units;
}

// ---- Animate ----

Animate* Animate::create(FrameAnimation* animation) { return makeInit<Animate>(animation); }

bool Animate::init(FrameAnimation* animation) {
    if (!animation) return false;
    _animation = animation;
    // Four frames of one unit at 0.1 s, played twice, last 0.8 s. Later changes to the animation's
    // delay or loops do not alter this duration.
    return initWithDuration(animation->getDuration());
}

Animate* Animate::clone() const { return create(_animation->clone()); }

Animate* Animate::reverse() const {
    std::vector<AnimationFrame*> frames;
    const auto& forward = _animation->getFrames();
    for (auto it = forward.rbegin(); it != forward.rend(); ++it) frames.push_back((*it)->clone());
    FrameAnimation* backward = FrameAnimation::create(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    backward->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(backward);
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    // `update` and `stop` rely on this flag for their `static_cast` to `Sprite`.
    _onSprite = sprite != nullptr;
    if (!_onSprite) logError("a frame animation runs on the node \"{}\", which is not a sprite", target->getName());
    _originalFrame = _onSprite && _animation->getRestoreOriginalFrame() ? sprite->getSpriteFrame() : nullptr;
    _frameStarts.clear();
    const float total = _animation->getTotalDelayUnits();
    float units = 0;
    for (const auto& frame : _animation->getFrames()) {
        // Delays of 1, 2 and 1 units give starts of 0, 0.25 and 0.75. With a total of zero every
        // frame starts at 0, so only the last one is shown.
        _frameStarts.push_back(total > 0 ? units / total : 0);
        units += frame->getDelayUnits();
    }
    _nextFrame = 0;
    _loopsDone = 0;
}

void Animate::stop() {
    // The frame goes back before the base `stop` clears `_target`. Dropping `_originalFrame`
    // afterwards makes a second `stop` change nothing.
    if (_onSprite && _originalFrame && _target) static_cast<Sprite*>(_target)->setSpriteFrame(_originalFrame);
    _originalFrame = nullptr;
    IntervalAction::stop();
}

void Animate::update(float progress) {
    if (!_target || !_onSprite || _frameStarts.empty()) return;
    // Zero loops give a duration of zero, yet count as one here, so the single step at progress 1
    // shows the last frame.
    const unsigned loops = std::max(_animation->getLoops(), 1u);
    // Which loop this is, and how far into it; the end is the end of the last loop, not the start of another.
    const float loopsPlayed = progress * static_cast<float>(loops);
    // With 2 loops, progress 0.6 is 1.2 loops: loop 1, 0.2 of the way in. Progress 1 is loop 1 at
    // its end; plain rounding down would give loop 2 at 0 and show the first frame again.
    const unsigned loop = progress >= 1 ? loops - 1 : static_cast<unsigned>(std::floor(loopsPlayed));
    const float within = progress >= 1 ? 1 : loopsPlayed - static_cast<float>(loop);
    // Only a later loop rewinds `_nextFrame`. Progress that falls back within a run leaves the
    // current picture in place until `startWithTarget` resets it.
    if (loop > _loopsDone) {
        _loopsDone = loop;
        _nextFrame = 0;
    }
    auto* sprite = static_cast<Sprite*>(_target);
    const auto& frames = _animation->getFrames();
    // Only the newest frame that is due is shown; frames that a long step skips are not.
    size_t due = _nextFrame;
    while (due < frames.size() && _frameStarts[due] <= within) ++due;
    // With starts of 0, 0.25 and 0.75, a first update at 0.8 makes `due` 3 and shows the third
    // frame. When no new frame is due, the sprite is not touched.
    if (due > _nextFrame) {
        sprite->setSpriteFrame(frames[due - 1]->getSpriteFrame());
        _nextFrame = due;
    }
}

}  // namespace marevo
