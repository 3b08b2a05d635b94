// The editor-timeline action: key frames of many nodes, named frame ranges, frame events and the last frame's call.
#pragma once

#include "engine/actions/action.h"
#include "engine/timeline/timeline.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace marevo {

/// A named range of frames, such as "show" or "idle", both ends included.
struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

/// Plays the timelines of the nodes below the node it runs on, frame by frame at 60 frames a second times its speed.
/// Each timeline finds its node by action tag when the action starts: a node whose user data, as an integer, is the
/// tag (kinds of node with an action tag of their own override `actionTagOf`). A play covers a range of frames,
/// looping or once; the last-frame callback runs each time the range's last frame is reached. The action stays on
/// its node until it is stopped; it can also pose its nodes at any frame without playing.
class ActionTimeline : public Action {
public:
    /// Frames per second of the editor, whatever the display's rate.
    static constexpr float kFramesPerSecond = 60;

    static ActionTimeline* create();

    // ---- Content ----
    int getDuration() const { return _duration; }
    void setDuration(int frames) { _duration = frames; }
    float getTimeSpeed() const { return _timeSpeed; }
    void setTimeSpeed(float speed) { _timeSpeed = speed; }
    /// Timelines by action tag, each group in the order added.
    const std::map<int, std::vector<RefPtr<FrameTimeline>>>& getTimelines() const { return _timelines; }
    void addTimeline(FrameTimeline* timeline);
    void removeTimeline(FrameTimeline* timeline);
    /// A later range of the same name replaces an earlier one.
    void addAnimationInfo(const AnimationInfo& info);
    bool isAnimationInfoExists(const std::string& name) const { return _animations.count(name) > 0; }
    /// A range of no frames at 0 for an unknown name.
    AnimationInfo getAnimationInfo(const std::string& name) const;
    const std::map<std::string, AnimationInfo>& getAnimationInfos() const { return _animations; }

    // ---- Playing ----
    /// The named range; an unknown name logs one error line and plays nothing.
    void play(const std::string& name, bool loop);
    void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    void gotoFrameAndPlay(int startIndex, bool loop) { gotoFrameAndPlay(startIndex, _duration, loop); }
    /// Poses every bound node at `frameIndex` and holds there; frame events do not fire.
    void gotoFrameAndPause(int frameIndex);
    void pause() { _playing = false; }
    void resume() { _playing = true; }
    bool isPlaying() const { return _playing; }
    bool isLoop() const { return _loop; }
    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _endFrame; }
    int getCurrentFrame() const { return _currentFrame; }

    // ---- Listeners ----
    /// Runs when a play reaches the last frame of its range, before a looping play goes round or the action ends.
    void setLastFrameCallFunc(std::function<void()> callback) { _lastFrameCall = std::move(callback); }
    void clearLastFrameCallFunc() { _lastFrameCall = nullptr; }
    /// Hears every event key that a play passes.
    void setFrameEventCallFunc(std::function<void(EventFrame*)> callback) { _frameEventCall = std::move(callback); }
    void clearFrameEventCallFunc() { _frameEventCall = nullptr; }
    void emitFrameEvent(EventFrame* frame);

    // ---- Action ----
    /// Copies content only: duration, speed, timelines and ranges, not the play, tag or listeners.
    ActionTimeline* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float seconds) override;
    /// Never by itself: the action stays until it is stopped.
    bool isDone() const override { return false; }

protected:
    /// The tag by which a timeline finds `node`: its user data as an integer.
    virtual int actionTagOf(Node* node) const;
    /// Calls `visit` for each node below `root`: each child, then that child's own nodes the same way.
    virtual void forEachNodeBelow(Node* root, const std::function<void(Node*)>& visit) const;
    /// Binds every timeline whose tag belongs to a node below `root`; the last node visited with a tag wins.
    void bindTimelines(Node* root);
    /// Binds every timeline to `node`.
    void bindAllTimelines(Node* node);
    void copyContentInto(ActionTimeline* copy) const;
    float frameInterval() const { return 1 / kFramesPerSecond; }
    /// Time into the timeline, in seconds at speed 1.
    float _time = 0;

private:
    void stepTimelines(int previous, int frameIndex);
    int frameAt(float time) const;

    std::map<int, std::vector<RefPtr<FrameTimeline>>> _timelines;
    std::map<std::string, AnimationInfo> _animations;
    int _duration = 0;
    float _timeSpeed = 1;
    int _startFrame = 0;
    int _endFrame = 0;
    int _currentFrame = 0;
    bool _playing = false;
    bool _loop = false;
    std::function<void()> _lastFrameCall;
    std::function<void(EventFrame*)> _frameEventCall;
};

}  // namespace marevo
