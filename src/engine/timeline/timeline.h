// A timeline: the key frames of one property of one node, in frame order.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/timeline/timeline_frame.h"

#include <vector>

namespace marevo {

class ActionTimeline;

/// The keys of one property. It finds its node by the action tag when the action starts, and holds the node weakly:
/// a node that goes away leaves the timeline bound to nothing.
class FrameTimeline : public Ref {
public:
    static FrameTimeline* create();

    int getActionTag() const { return _actionTag; }
    void setActionTag(int tag) { _actionTag = tag; }
    Node* getNode() const { return _node.get(); }
    void setNode(Node* node) { _node = node; }
    ActionTimeline* getActionTimeline() const { return _action; }
    void setActionTimeline(ActionTimeline* action) { _action = action; }

    /// Keys are kept in the order they were added; the files that feed them list them by frame.
    const std::vector<RefPtr<Frame>>& getFrames() const { return _frames; }
    void addFrame(Frame* frame);
    void removeFrame(Frame* frame);

    /// Shows the values at `frameIndex`: before the first key the first key's, after the last the last key's.
    void applyFrame(int frameIndex);
    /// Plays forward from `previous` to `frameIndex`: every key in (previous, frameIndex] is entered in order, then
    /// the values at `frameIndex` are shown. A `previous` below 0 enters the keys at `frameIndex` itself too.
    void stepToFrame(int previous, int frameIndex);

    /// A new, autoreleased timeline with clones of the keys and the same tag, bound to nothing.
    FrameTimeline* clone() const;

private:
    std::vector<RefPtr<Frame>> _frames;
    int _actionTag = 0;
    WeakRef<Node> _node;
    ActionTimeline* _action = nullptr;  // the action holds its timelines
};

}  // namespace marevo
