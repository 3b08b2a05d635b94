// Actions that change a node's opacity and tint.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/base/color.h"

namespace marevo {

/// Changes the opacity from what it is at the start to the given one.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float seconds, uint8_t opacity);
    bool init(float seconds, uint8_t opacity);
    FadeTo* clone() const override;
    FadeTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    uint8_t _end = 255;
    uint8_t _start = 255;
};

/// Fades to fully opaque; its reverse fades out.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

/// Fades to fully transparent; its reverse fades in.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

/// Changes the colour from what it is at the start to the given one.
class TintTo : public IntervalAction {
public:
    static TintTo* create(float seconds, Color3 color);
    bool init(float seconds, Color3 color);
    TintTo* clone() const override;
    TintTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Color3 _end;
    Color3 _start;
};

/// Adds to each channel of the colour; a channel stops at 0 and 255.
class TintBy : public IntervalAction {
public:
    static TintBy* create(float seconds, int16_t red, int16_t green, int16_t blue);
    bool init(float seconds, int16_t red, int16_t green, int16_t blue);
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    int16_t _red = 0, _green = 0, _blue = 0;
    Color3 _start;
};

}  // namespace marevo
