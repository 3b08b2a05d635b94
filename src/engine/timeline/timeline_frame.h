// Key frames of an editor timeline: what one property of one node is at one frame, and how it gets to the next.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

#include <string>
#include <vector>

namespace marevo {

class Node;
class FrameTimeline;

/// The tween-function numbers that key frames name, from 0 up: linear, then sine, quad, cubic, quart, quint, expo,
/// circ, elastic, back and bounce, each in, out and in-out. A custom curve takes its shape from the frame's points.
inline constexpr int kTweenCustom = -1;
inline constexpr int kTweenLinear = 0;
inline constexpr int kTweenLast = 30;
/// The eased progress of tween function `type`; `points` shape the custom curve (x1, y1, x2, y2 of a cubic Bezier
/// from (0, 0) to (1, 1)). An unknown number is linear.
float tweenProgress(int type, const std::vector<float>& points, float progress);

/// One key of a timeline. Between a key and the next the value is interpolated (eased) when the key tweens, or held.
class Frame : public Ref {
public:
    int getFrameIndex() const { return _frameIndex; }
    void setFrameIndex(int index) { _frameIndex = index; }
    bool isTween() const { return _tween; }
    void setTween(bool tween) { _tween = tween; }
    int getTweenType() const { return _tweenType; }
    void setTweenType(int type) { _tweenType = type; }
    const std::vector<float>& getEasingParams() const { return _easingParams; }
    void setEasingParams(std::vector<float> params) { _easingParams = std::move(params); }

    FrameTimeline* getTimeline() const { return _timeline; }
    void setTimeline(FrameTimeline* timeline) { _timeline = timeline; }
    /// The node of its timeline, or null when none is bound or it has gone.
    Node* getNode() const;

    /// Shows the value at `percent` (0 to 1) of the way to `next`; without a next key, or when it holds, its own.
    virtual void apply(float percent, const Frame* next) = 0;
    /// Played into: keys that do something once, such as an event, do it. `currentFrameIndex` is the frame that
    /// the play has reached.
    virtual void onEnter(const Frame* next, int currentFrameIndex);
    /// A new, autoreleased key of the same kind and values, on no timeline.
    virtual Frame* clone() const = 0;

protected:
    /// The eased share of the way to `next`; 0 when this key holds.
    float tweenPercent(float percent) const;
    void copyFrameProperties(Frame* copy) const;

private:
    int _frameIndex = 0;
    bool _tween = true;
    int _tweenType = kTweenLinear;
    std::vector<float> _easingParams;
    FrameTimeline* _timeline = nullptr;  // the timeline holds its keys
};

class VisibleFrame final : public Frame {
public:
    static VisibleFrame* create();
    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    void apply(float percent, const Frame* next) override;
    Frame* clone() const override;

private:
    bool _visible = true;
};

class PositionFrame final : public Frame {
public:
    static PositionFrame* create();
    void setPosition(Vec2 position) { _position = position; }
    Vec2 getPosition() const { return _position; }
    void apply(float percent, const Frame* next) override;
    Frame* clone() const override;

private:
    Vec2 _position;
};

class ScaleFrame final : public Frame {
public:
    static ScaleFrame* create();
    void setScale(float x, float y) { _scaleX = x, _scaleY = y; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    void apply(float percent, const Frame* next) override;
    Frame* clone() const override;

private:
    float _scaleX = 1, _scaleY = 1;
};

/// Both rotation angles: equal ones turn the node, different ones shear it.
class RotationSkewFrame final : public Frame {
public:
    static RotationSkewFrame* create();
    void setSkew(float x, float y) { _skewX = x, _skewY = y; }
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }
    void apply(float percent, const Frame* next) override;
    Frame* clone() const override;

private:
    float _skewX = 0, _skewY = 0;
};

class ColorFrame final : public Frame {
public:
    static ColorFrame* create();
    void setColor(Color3 color) { _color = color; }
    Color3 getColor() const { return _color; }
    void apply(float percent, const Frame* next) override;
    Frame* clone() const override;

private:
    Color3 _color{255, 255, 255};
};

class AlphaFrame final : public Frame {
public:
    static AlphaFrame* create();
    void setAlpha(uint8_t alpha) { _alpha = alpha; }
    uint8_t getAlpha() const { return _alpha; }
    void apply(float percent, const Frame* next) override;
    Frame* clone() const override;

private:
    uint8_t _alpha = 255;
};

class AnchorPointFrame final : public Frame {
public:
    static AnchorPointFrame* create();
    void setAnchorPoint(Vec2 anchor) { _anchor = anchor; }
    Vec2 getAnchorPoint() const { return _anchor; }
    void apply(float percent, const Frame* next) override;
    Frame* clone() const override;

private:
    Vec2 _anchor;
};

/// Local z order; it never tweens.
class ZOrderFrame final : public Frame {
public:
    static ZOrderFrame* create();
    void setZOrder(int z) { _z = z; }
    int getZOrder() const { return _z; }
    void apply(float percent, const Frame* next) override;
    Frame* clone() const override;

private:
    int _z = 0;
};

/// The picture of a sprite: a file's texture, or a frame of the sprite-frame cache by name. It never tweens.
class TextureFrame final : public Frame {
public:
    static TextureFrame* create();
    void setTextureName(const std::string& name) { _name = name; }
    const std::string& getTextureName() const { return _name; }
    void apply(float percent, const Frame* next) override;
    Frame* clone() const override;

private:
    std::string _name;
};

/// A named moment: entering it tells the timeline's frame-event listener.
class EventFrame final : public Frame {
public:
    static EventFrame* create();
    void setEvent(const std::string& name) { _event = name; }
    const std::string& getEvent() const { return _event; }
    void apply(float, const Frame*) override {}
    void onEnter(const Frame* next, int currentFrameIndex) override;
    Frame* clone() const override;

private:
    std::string _event;
};

/// What a node that has a timeline of its own (a nested layout) is to play from this key: a range looping or once,
/// or one frame posed. The engine holds the values; the kind of node that nests timelines starts them on entering.
class InnerActionFrame : public Frame {
public:
    enum class InnerActionType { LoopAction = 0, NoLoopAction = 1, SingleFrame = 2 };
    static InnerActionFrame* create();

    void setInnerActionType(InnerActionType type) { _type = type; }
    InnerActionType getInnerActionType() const { return _type; }
    void setSingleFrameIndex(int index) { _singleFrameIndex = index; }
    int getSingleFrameIndex() const { return _singleFrameIndex; }
    void setStartFrameIndex(int index) { _startFrameIndex = index; }
    int getStartFrameIndex() const { return _startFrameIndex; }
    void setEndFrameIndex(int index) { _endFrameIndex = index; }
    int getEndFrameIndex() const { return _endFrameIndex; }
    /// With the flag, the range is the one of that name in the inner timeline.
    void setEnterWithName(bool withName) { _enterWithName = withName; }
    bool isEnterWithName() const { return _enterWithName; }
    void setAnimationName(const std::string& name) { _animationName = name; }
    const std::string& getAnimationName() const { return _animationName; }

    void apply(float, const Frame*) override {}
    Frame* clone() const override;

protected:
    void copyInnerProperties(InnerActionFrame* copy) const;

private:
    InnerActionType _type = InnerActionType::LoopAction;
    int _singleFrameIndex = 0;
    int _startFrameIndex = 0;
    int _endFrameIndex = 0;
    bool _enterWithName = false;
    std::string _animationName;
};

}  // namespace marevo
