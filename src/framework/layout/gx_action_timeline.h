// The timeline of a layout: the engine's timeline action as layouts read, bind, clone and finish it.
#pragma once

#include "engine/io/json.h"
#include "engine/timeline/action_timeline.h"

#include <functional>
#include <string>

namespace marevo {

/// Calls `function` for each node below `node`: each child in child order, then that child's own nodes the same
/// way; the nodes inside a nested layout are not visited, the nested layout itself is.
void foreachNodeDescendant(Node* node, const std::function<void(Node*)>& function);

/// A layout's timeline. It finds its nodes by their framework animation tag (or, for plain nodes, their user data)
/// without entering nested layouts, or animates one target node alone; a play that does not loop is done, and leaves
/// its node, once it has reached the end of its range.
class GXActionTimeline : public ActionTimeline {
public:
    static GXActionTimeline* create();

    /// The animation section of a layout's inner "Content": null when its "Duration" is below 1. A section that
    /// lacks what it needs also gives null, with `error` saying what is missing.
    static GXActionTimeline* createActionTimeline(const JsonValue& content, std::string* error = nullptr);
    /// One timeline object; null, with `error` said, when it has no "Property" or no "Frames".
    static FrameTimeline* readTimeline(const JsonValue& json, std::string* error = nullptr);
    static Frame* readVisibleFrame(const JsonValue& json);
    static Frame* readPositionFrame(const JsonValue& json);
    static Frame* readScaleFrame(const JsonValue& json);
    static Frame* readRotationSkewFrame(const JsonValue& json);
    static Frame* readColorFrame(const JsonValue& json);
    static Frame* readEventFrame(const JsonValue& json);
    static Frame* readTextureFrame(const JsonValue& json);
    static Frame* readAlphaFrame(const JsonValue& json);
    static Frame* readAnchorPointFrame(const JsonValue& json);
    static Frame* readZOrderFrame(const JsonValue& json);
    static Frame* readInnerActionFrame(const JsonValue& json);
    static void readFrameEasingData(Frame* frame, const JsonValue& json);

    /// Duration, speed, every timeline and every range; not the target, tag, listeners or callbacks.
    GXActionTimeline* clone() const override;
    void startWithTarget(Node* target) override;
    bool isDone() const override;

    /// Every timeline then animates this node alone. Held weakly.
    void setAnimationTarget(Node* node) { _animationTarget = node; }
    Node* getAnimationTarget() const { return _animationTarget.get(); }

    /// Binds the timelines to the nodes below `node` and poses them at frame 0 (the index is not used).
    void gotoFrame(Node* node, int index);
    /// Stops every action of every node below `node` that one of the timelines animates.
    void stopAllNodeAction(Node* node);
    /// Seconds of the named range, or of the whole timeline for no name; 0 for an unknown name.
    float getAnimationDuration(const char* name) const;
    /// Keeps only the timelines that reach into the named range and, with `alsoFrames`, only its frames.
    void removeOtherAnimationTimeline(const char* name, bool alsoFrames);

    /// Adds the node's position to every position key.
    void setPositionFrameRelative(Node* node);
    void setPositionFrameOffset(Vec2 offset);
    /// Only the keys whose bound node has that engine name.
    void setPositionFrameOffset(const std::string& name, Vec2 offset);
    /// In each timeline, the first position key with a bound node takes that node's position.
    void setFirstKeyframePosition();
    void setLastKeyframePosition(Vec2 position);
    /// The `index`-th position key of each timeline, counted from 0.
    void setKeyframePosition(int index, Vec2 position);

protected:
    int actionTagOf(Node* node) const override;
    void forEachNodeBelow(Node* root, const std::function<void(Node*)>& visit) const override;

private:
    void forEachPositionTimeline(const std::function<void(FrameTimeline*)>& function) const;
    WeakRef<Node> _animationTarget;
};

/// Starts a nested layout's own timeline when its key is played into.
class GXInnerActionFrame : public InnerActionFrame {
public:
    static GXInnerActionFrame* create();
    /// The name of the inner range that stands for the whole nested timeline.
    static constexpr const char* kAllAnimation = "-- ALL --";
    void onEnter(const Frame* next, int currentFrameIndex) override;
    Frame* clone() const override;
};

}  // namespace marevo
