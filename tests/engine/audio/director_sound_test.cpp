/*
 * Runs the audio module under the stage's director steps with SDL's dummy driver, so that stepping
 * alone ends a sound and a director reset shuts the module down.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio.h"
#include "support/engine_stage.h"
#include "tones.h"

namespace marevo {
namespace {

class DirectorSound : public test::EngineStage {
protected:
    void SetUp() override {
        // Chosen before the base set-up, so the driver is already named whatever starts audio
        // first.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineStage::SetUp();
    }
};

TEST_F(DirectorSound, TheDirectorsStepEndsSoundsAndItsResetEndsTheModule) {
    const test::TempFolder folder;
    const std::string tone = test::writeTone(folder, "tone", 0.5);
    Audio& audio = Audio::instance();
    audio.preload(tone);
    step();  // the decoding lands
    const int id = audio.play(tone);
    int finished = 0;
    audio.setFinishCallback(id, [&](int, const std::string&) { ++finished; });
    // Thirty steps cover the 0.5 s tone, so after 29 it must still be running.
    step(29);
    EXPECT_EQ(finished, 0);
    step();
    EXPECT_EQ(finished, 1);

    audio.play(tone, true);
    ASSERT_TRUE(audio.isStarted());
    Director::instance().reset();
    EXPECT_FALSE(audio.isStarted());
}

}  // namespace
}  // namespace marevo
