/*
 * Checks the mapping between page numbers and names, the requests for the sign-in button, and the
 * sound table. The name and button tests run without an engine stage, while the sound tests use
 * one with the asset folder as its search path. Those also watch the error log, since a sound that
 * cannot play must stay silent there too.
 */
#include "core/common.h"

#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "framework/bridge/recording_host.h"
#include "support/engine_stage.h"
#include "support/error_log.h"
#include "support/paths.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace marevo {
namespace {

TEST(CommonNames, PagesHaveTheirNamesAndOthersTheirNumber) {
    // The last two pages have no name of their own and get P with the number in three digits, so 5
    // becomes P005. Both directions are checked.
    const std::vector<std::pair<int, std::string>> names{
        {71, "ISLAND"}, {72, "Opening"}, {10, "STEAK"}, {80, "P080"}, {5, "P005"}};
    for (const auto& [number, name] : names) {
        EXPECT_EQ(Common::getGameName(static_cast<GameNumber>(number)), name);
        EXPECT_EQ(Common::getGameNumber(name), number) << name;
    }
    // The answer depends on the call before, so the order matters: soup is new, then repeated, and
    // drink differs from it.
    EXPECT_FALSE(Common::isEqualOldType(kGameNumberSoup));
    EXPECT_TRUE(Common::isEqualOldType(kGameNumberSoup));
    EXPECT_FALSE(Common::isEqualOldType(kGameNumberDrink));
}

TEST(CommonSignIn, AsksTheHostToShowAndHideTheButton) {
    RecordingHost host;
    GXUtils::setHost(&host);
    Common::showHuaweiSignInButton();
    Common::hideHuaweiSignInButton();
    // The host lives on this test's stack, so it is unset before it goes out of scope.
    GXUtils::setHost(nullptr);
    ASSERT_THAT(host.calls(), testing::SizeIs(2));
    EXPECT_EQ(host.calls()[0].action, 115);
    EXPECT_EQ(host.calls()[1].action, 116);
    EXPECT_EQ(host.calls()[0].text, "");
}

/// The game's own sound table over the baked pack, on the silent output.
class CommonSoundTest : public test::EngineStage {
protected:
    void SetUp() override {
        // Set ahead of the stage, so that SDL finds the choice when the audio output is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineStage::SetUp();
        _savedPaths = Files::instance().searchPaths();
        Files::instance().setSearchPaths({test::assetsFolder() + "/"});
    }
    void TearDown() override {
        Common::sound.clearAllExcept(nullptr);
        Common::shutdown();
        Audio::instance().end();
        Files::instance().setSearchPaths(_savedPaths);
        EngineStage::TearDown();
    }
    std::vector<std::string> _savedPaths;
};

TEST_F(CommonSoundTest, TheCommonGroupIsRegisteredAheadAndEveryFileOfItIsFound) {
    test::ErrorLog log;
    Common::loadCommonEffect();
    const std::vector<const SoundTemplate*> rows = ConfigDataTemplate<SoundTemplate>::Lis("Common");
    ASSERT_FALSE(rows.empty());
    for (const SoundTemplate* row : rows) EXPECT_TRUE(Common::sound.playStates().contains(row->key)) << row->key;
    // Together with the loop this shows that nothing beyond the group's rows was registered.
    EXPECT_EQ(Common::sound.playStates().size(), rows.size());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(CommonSoundTest, KeysWithoutARowOrWithoutAFileAreSilentAndNoError) {
    test::ErrorLog log;
    for (const char* key : {"Candy:tone", "Common:sfx_02", "P007:001", "P101:004", "Mc:025", "Mc:028", "Mc:036",
                            "Mc:040", "Boy:107", "Girl:107", "P000:015"}) {
        EXPECT_EQ(Common::sound.play(key), kNoSoundId) << key;
    }
    // Gives an error that comes some frames late the time to appear.
    step(60);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_NE(Common::sound.play("Common:button"), kNoSoundId) << "a real key still plays";
}

}  // namespace
}  // namespace marevo
