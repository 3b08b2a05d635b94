// A stage for the dialogs, toolbars and menus: framework fingers, the device's keys, a host that records what the
// game asks of it, and a clock that starts well apart from the last test's, since back-key presses are timed
// process-wide.
#pragma once

#include "framework/bridge/recording_host.h"
#include "framework/framework_stage.h"
#include "framework/utils/gx_utils.h"

#include "engine/input/events.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace marevo::test {

class DialogStage : public FrameworkStage {
protected:
    // Far more than the back key's 800 ms between two tests run in one process.
    static constexpr int64_t kTestSpacingMs = 60'000;

    void SetUp() override {
        FrameworkStage::SetUp();
        static int runs = 0;
        _clock.skipMilliseconds(kTestSpacingMs * ++runs);
        GXUtils::setHost(&_host);
    }
    void TearDown() override {
        GXUtils::setHost(nullptr);
        FrameworkStage::TearDown();
    }
    /// A press and release of a key, as the window sends it.
    void key(KeyCode code) {
        Director::instance().getView()->handleKey(code, true);
        Director::instance().getView()->handleKey(code, false);
    }
    /// Moves the clock on, then takes one step.
    void wait(int64_t ms) {
        _clock.skipMilliseconds(ms);
        step();
    }

    /// The screen as drawn now, and one of its pixels at a design point.
    Image capture() {
        std::optional<Image> picture = Director::instance().captureScreen();
        EXPECT_TRUE(picture);
        return picture ? *picture : Image{};
    }
    static std::array<uint8_t, 4> at(const Image& picture, Vec2 design) {
        return pixelAt(picture, static_cast<int>(design.x), picture.height - 1 - static_cast<int>(design.y));
    }

    /// Writes the screen to MAREVO_TEST_SHOTS/<name>.png when that folder is given, for a person to look at.
    static void keepShot(const Image& screen, const std::string& name) {
        const char* folder = std::getenv("MAREVO_TEST_SHOTS");
        if (!folder) return;
        if (std::optional<std::string> png = screen.encodePng()) {
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary) << *png;
        }
    }

    RecordingHost _host;
};

}  // namespace marevo::test
