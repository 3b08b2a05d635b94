// Frame animation: a sprite shows a list of sprite frames in turn.
#pragma once

#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/sprite_frame.h"

namespace marevo {

/// One picture of an animation and how long it shows, in units of the animation's delay.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits = 1);
    bool init(SpriteFrame* frame, float delayUnits);
    AnimationFrame* clone() const;

    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    float getDelayUnits() const { return _delayUnits; }

private:
    RefPtr<SpriteFrame> _frame;
    float _delayUnits = 1;
};

/// The frames, the seconds of one delay unit and how many times the whole list plays.
class FrameAnimation : public Ref {
public:
    /// Each frame for one unit.
    static FrameAnimation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    static FrameAnimation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    bool init(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops);
    FrameAnimation* clone() const;

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds; }
    unsigned getLoops() const { return _loops; }
    void setLoops(unsigned loops) { _loops = loops; }
    float getTotalDelayUnits() const;
    /// Every loop of every frame.
    float getDuration() const { return getTotalDelayUnits() * _delayPerUnit * static_cast<float>(_loops); }
    /// Whether the sprite gets the frame it had before the animation back when it ends or is stopped.
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }

private:
    std::vector<RefPtr<AnimationFrame>> _frames;
    float _delayPerUnit = 0;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

/// Plays an animation on a sprite. A target that is not a sprite is named in an error line and left alone.
class Animate : public IntervalAction {
public:
    static Animate* create(FrameAnimation* animation);
    bool init(FrameAnimation* animation);
    Animate* clone() const override;
    /// The frames in the opposite order.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    FrameAnimation* getAnimation() const { return _animation.get(); }

protected:
    RefPtr<FrameAnimation> _animation;
    std::vector<float> _frameStarts;  // where each frame begins, as a part of one loop
    RefPtr<SpriteFrame> _originalFrame;
    size_t _nextFrame = 0;
    unsigned _loopsDone = 0;
    bool _onSprite = false;
};

}  // namespace marevo
