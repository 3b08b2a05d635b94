/*
 * Turns a frame number into a pose: applyFrame() picks the key at or before the frame and lets it
 * write to the bound node, given the next key and the share of the way there. stepToFrame() first
 * enters the keys passed, then poses. The search stops at the first later key, so keys must be
 * added in ascending frame order.
 */
#include "engine/timeline/timeline.h"

#include <algorithm>

namespace marevo {

FrameTimeline* FrameTimeline::create() { return make<FrameTimeline>(); }

void FrameTimeline::addFrame(Frame* frame) {
    frame->setTimeline(this);
    _frames.emplace_back(frame);
}

void FrameTimeline::removeFrame(Frame* frame) {
    auto it = std::find_if(_frames.begin(), _frames.end(), [frame](const auto& f) { return f.get() == frame; });
    if (it == _frames.end()) return;
    // Cleared before the erase, which may drop the last reference to the key.
    frame->setTimeline(nullptr);
    _frames.erase(it);
}

void FrameTimeline::applyFrame(int frameIndex) {
    if (_frames.empty() || !getNode()) return;
    // The last key at or before the frame, and the one after it.
    size_t from = 0;
    while (from + 1 < _frames.size() && _frames[from + 1]->getFrameIndex() <= frameIndex) ++from;
    Frame* key = _frames[from].get();
    const Frame* next = from + 1 < _frames.size() ? _frames[from + 1].get() : nullptr;
    if (frameIndex <= key->getFrameIndex() || !next) {
        key->apply(0, nullptr);
        return;
    }
    const int span = next->getFrameIndex() - key->getFrameIndex();
    // With keys at 10 and 20, frame 15 gives 0.5; easing is left to the key.
    key->apply(span > 0 ? float(frameIndex - key->getFrameIndex()) / float(span) : 1, next);
}

void FrameTimeline::stepToFrame(int previous, int frameIndex) {
    const bool entering = std::any_of(_frames.begin(), _frames.end(), [&](const auto& frame) {
        return frame->getFrameIndex() > previous && frame->getFrameIndex() <= frameIndex;
    });
    if (entering) {
        // Hold the keys: an event's listener may change the timeline or stop the play.
        const std::vector<RefPtr<Frame>> frames = _frames;
        // Keeps this timeline alive for applyFrame() below, should a listener release it.
        RefPtr<FrameTimeline> hold(this);
        for (size_t i = 0; i < frames.size(); ++i) {
            const int at = frames[i]->getFrameIndex();
            if (at > previous && at <= frameIndex) {
                frames[i]->onEnter(i + 1 < frames.size() ? frames[i + 1].get() : nullptr, frameIndex);
            }
        }
    }
    applyFrame(frameIndex);
}

FrameTimeline* FrameTimeline::clone() const {
    FrameTimeline* copy = create();
    copy->_actionTag = _actionTag;
    for (const auto& frame : _frames) copy->addFrame(frame->clone());
    return copy;
}

}  // namespace marevo
