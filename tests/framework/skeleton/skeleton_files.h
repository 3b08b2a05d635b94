// A small skeleton written to the stage's folder for the skeletal-animation node's and the data cache's tests.
#pragma once

#include "engine/base/log.h"
#include "framework/framework_stage.h"
#include "framework/skeleton/gx_skeleton_data_cache.h"

#include <string>
#include <vector>

namespace marevo::test {

/// One page of 128 x 64: the arm's region (64 x 32 at the top left) red, the rest green.
inline constexpr const char* kChefAtlas = R"(
chef.png
size: 128, 64
format: RGBA8888
filter: Linear,Linear
repeat: none
arm
  rotate: false
  xy: 0, 0
  size: 64, 32
  orig: 64, 32
  offset: 0, 0
  index: -1
)";

/// A root, an arm that the "wave" turns and a hand at its tip; "idle" lasts 2 s and fires two events.
inline constexpr const char* kChefSkeleton = R"({
  "skeleton": { "version": "1.0", "width": 100, "height": 60 },
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "x": 10, "length": 64 },
    { "name": "hand", "parent": "arm", "x": 64 }
  ],
  "slots": [
    { "name": "arm", "bone": "arm", "attachment": "arm" },
    { "name": "empty", "bone": "hand" }
  ],
  "skins": { "default": { "arm": { "arm": { "x": 32, "width": 64, "height": 32 } } } },
  "events": { "hit": {}, "step": {} },
  "animations": {
    "idle": {
      "bones": { "arm": { "translate": [ { "time": 0, "x": 0 }, { "time": 2, "x": 20 } ] } },
      "events": [ { "time": 0.5, "name": "step", "string": "left" }, { "time": 1.5, "name": "step", "string": "right" },
                  { "time": 1.75, "name": "hit" } ]
    },
    "wave": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
    "nod": { "bones": { "hand": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 10 } ] } } }
  }
})";

/// Catches error lines while it lives; debug lines too, in `debug`.
class LogLines {
public:
    LogLines() {
        setLogSink([this](LogLevel level, const std::string& line) {
            (level == LogLevel::Error ? errors : debug).push_back(line);
        });
    }
    ~LogLines() { setLogSink({}); }
    std::vector<std::string> errors, debug;
};

using Rgba = std::array<uint8_t, 4>;
inline constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kNothing{0, 0, 0, 0};

/// The framework stage with the chef's files in its folder, and an empty cache before and after.
class SkeletonStage : public FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        GXSkeletonDataCache::getInstance()->removeAllSkeletonData();
        writeChef("chef");
    }
    void TearDown() override {
        _scene->removeAllChildren();
        drainAutoreleasePool();
        GXSkeletonDataCache::getInstance()->removeAllSkeletonData();
        FrameworkStage::TearDown();
    }
    /// `name`.json, `name`.atlas and the page picture.
    void writeChef(const std::string& name) {
        _folder.write(name + ".json", kChefSkeleton);
        _folder.write(name + ".atlas", kChefAtlas);
        Image page{128, 64, false, {}};
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x) {
                const Rgba& colour = x < 64 && y < 32 ? kRed : kGreen;
                page.pixels.insert(page.pixels.end(), colour.begin(), colour.end());
            }
        const auto png = page.encodePng();
        ASSERT_TRUE(png);
        _folder.write("chef.png", *png);
    }
    /// The screen's colour at a design point, y up.
    Rgba screenAt(int x, int y) {
        const auto screen = Director::instance().captureScreen();
        EXPECT_TRUE(screen);
        return screen ? pixelAt(*screen, x, screen->height - 1 - y) : Rgba{};
    }
};

}  // namespace marevo::test
