// A stage for engine tests: an off-screen view with real GL, a running scene and a stepped clock.
#pragma once

#include "engine/base/time_source.h"
#include "engine/io/image.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

namespace marevo::test {

/// Gives each test the director with an off-screen view of the design size, a running empty scene and a stepped
/// clock; everything is dropped again afterwards.
class EngineStage : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Scene* scene() const { return _scene.get(); }
    /// Steps the director `count` times.
    void step(int count = 1);
    /// Touches at design points, through the view as a finger would.
    void touchBegin(int id, Vec2 at);
    void touchMove(int id, Vec2 at);
    void touchEnd(int id, Vec2 at);

    SteppedTime _time{7};
    RefPtr<Scene> _scene;
};

/// The RGBA of one pixel of a picture, x from the left and y from the top.
std::array<uint8_t, 4> pixelAt(const Image& image, int x, int y);
/// A picture of one colour.
Image solidImage(int width, int height, std::array<uint8_t, 4> rgba, bool premultiplied = true);

}  // namespace marevo::test
