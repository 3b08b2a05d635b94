// A stage for the dialogs, toolbars and menus: framework fingers, the device's keys, a host that records what the
// game asks of it, and a clock that starts well apart from the last test's, since back-key presses are timed
// process-wide.
#pragma once

#include "framework/bridge/recording_host.h"
#include "framework/framework_stage.h"
#include "framework/utils/gx_utils.h"

#include "engine/input/events.h"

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

    RecordingHost _host;
};

}  // namespace marevo::test
