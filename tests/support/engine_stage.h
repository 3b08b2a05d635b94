// A stage for engine tests: an off-screen view with real GL, a running scene and a stepped clock.
#pragma once

#include "engine/base/time_source.h"
#include "engine/io/image.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace marevo::test {

/// Gives each test the director with an off-screen view of the design size, a running empty scene and a stepped
/// clock; everything is dropped again afterwards.
class EngineStage : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Scene* scene() const { return _scene.get(); }
    /// Puts the stage on a frame of two pixels to the design point, with a fresh empty scene running.
    void useFrameOfTwoPixelsPerPoint();
    /// Steps the director `count` times.
    void step(int count = 1);
    /// Touches at design points, through the view as a finger would.
    void touchBegin(int id, Vec2 at);
    void touchMove(int id, Vec2 at);
    void touchEnd(int id, Vec2 at);

    SteppedTime _time{7};
    RefPtr<Scene> _scene;
};

/// The same stage searching a folder of the test's own for files first; the pictures loaded from it are dropped
/// afterwards and the search paths are as they were.
class FileStage : public EngineStage {
protected:
    void SetUp() override;
    void TearDown() override;

    TempFolder _folder;

private:
    std::vector<std::string> _saved;
};

/// The RGBA of one pixel of a picture, x from the left and y from the top.
std::array<uint8_t, 4> pixelAt(const Image& image, int x, int y);
/// A picture of one colour.
Image solidImage(int width, int height, std::array<uint8_t, 4> rgba, bool premultiplied = true);

}  // namespace marevo::test
