// A stage for framework tests: the engine stage with a clock that a test can move by milliseconds, a folder of
// pictures on the search paths, and fingers sent through the view as the window would send them.
#pragma once

#include "engine/base/time_source.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/view.h"
#include "framework/touch/gx_base.h"
#include "support/engine_stage.h"
#include "support/paths.h"

#include <array>
#include <atomic>
#include <string>
#include <vector>

namespace marevo::test {

/// Stepped time that a test can also move by hand.
class ManualTime final : public TimeSource {
public:
    int64_t nowMicroseconds() const override { return _microseconds; }
    std::tm localTime() const override { return {}; }
    long seed() const override { return 1; }
    void advance(float seconds) override { _microseconds += static_cast<int64_t>(seconds * 1e6 + 0.5); }
    bool isStepped() const override { return true; }
    void skipMilliseconds(int64_t ms) { _microseconds += ms * 1000; }

private:
    std::atomic<int64_t> _microseconds = 1'717'243'200'000'000;
};

class FrameworkStage : public FileStage {
protected:
    void SetUp() override {
        FileStage::SetUp();
        setTimeSource(&_clock);
        picture("base/none.png", 2, 2, {0, 0, 0, 0});
        GXBase::globalMovingTouchId = -1;
    }
    void TearDown() override {
        FileStage::TearDown();
        GXBase::globalMovingTouchId = -1;
    }

    /// A picture of one colour under `name` in the stage's folder.
    void picture(const std::string& name, int width, int height, std::array<uint8_t, 4> rgba) {
        std::optional<std::string> png = solidImage(width, height, rgba, false).encodePng();
        ASSERT_TRUE(png);
        _folder.write(name, *png);
    }

    /// Steps once so that the dispatcher knows the scene-graph order, then touches.
    void tap(int id, Vec2 at) {
        touchBegin(id, at);
        touchEnd(id, at);
    }
    /// Down at `from`, `steps` moves to `to`, and up there unless `lift` is false.
    void drag(int id, Vec2 from, Vec2 to, int steps = 4, bool lift = true) {
        touchBegin(id, from);
        for (int i = 1; i <= steps; ++i) touchMove(id, from + (to - from) * (static_cast<float>(i) / steps));
        if (lift) touchEnd(id, to);
    }
    void touchCancel(int id, Vec2 at) {
        View* view = Director::instance().getView();
        view->handleTouchesCancel({id}, {view->toPixel(at)});
    }
    /// Several fingers move in one event, as a device reports them.
    void touchesMove(const std::vector<int>& ids, const std::vector<Vec2>& at) {
        View* view = Director::instance().getView();
        std::vector<Vec2> pixels;
        for (Vec2 point : at) pixels.push_back(view->toPixel(point));
        view->handleTouchesMove(ids, pixels);
    }

    ManualTime _clock;
};

}  // namespace marevo::test
