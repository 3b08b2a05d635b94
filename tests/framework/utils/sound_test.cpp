/*
 * Drives music and effects through GXUtils and reads the outcome back from Audio as the volume
 * that would be heard. Time passes only in step(), so fades and delays can be checked to the tick.
 * Music and effects share one kind of id, and much of the checking is that an action on one leaves
 * the other alone. The registry of effect keys and the two mute switches are kept behind static
 * calls, so the teardown puts them back for the next test.
 */
#include "framework/framework_stage.h"
#include "framework/nodes/gx_effects.h"
#include "framework/utils/gx_utils.h"

#include "engine/audio/audio.h"
#include "engine/audio/tones.h"
#include "engine/io/settings.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace marevo {
namespace {

constexpr int kSecond = 60;  // steps

/// The silent output on the stage's stepped clock, with a music file and two effects on the search path.
class SoundTest : public test::FrameworkStage {
protected:
    void SetUp() override {
        // SDL reads this variable when it opens the audio, so it must be set before the stage is
        // built.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        FrameworkStage::SetUp();
        test::writeTone(_folder, "bgm", 2.0);
        test::writeTone(_folder, "ding", 0.5);
        test::writeTone(_folder, "pop", 0.5);
    }
    void TearDown() override {
        // The sounds and the registry are cleared through GXUtils while Audio is still up; only
        // then is Audio ended.
        GXUtils::stopBackgroundMusic();
        GXUtils::clearAllEffect();
        GXUtils::setIsBGMusicMute(false);
        GXUtils::setIsEffectMute(false);
        Audio::instance().end();
        FrameworkStage::TearDown();
    }
    // Runs one step after starting, so the tests look at a sound the clock has already moved.
    int music(float volume = 0.6f) {
        const int id = GXUtils::playBackgroundMusic("bgm.mp3", volume);
        step();
        return id;
    }
    static float heard(int id) { return Audio::instance().audibleVolume(id); }
};

TEST_F(SoundTest, TheSameMusicGoesOnAndAStoppedOneStartsAgain) {
    const int first = music();
    EXPECT_GT(first, 0);
    EXPECT_EQ(GXUtils::playBackgroundMusic("bgm.mp3", 0.3f), first) << "not restarted";
    // The 0.3 of the second call is dropped along with the restart.
    EXPECT_FLOAT_EQ(heard(first), 0.6f);
    GXUtils::pauseBackgroundMusic();
    EXPECT_EQ(GXUtils::playBackgroundMusic("bgm.mp3", 0.3f), first) << "a paused music is kept too";
    GXUtils::stopBackgroundMusic();
    EXPECT_EQ(GXUtils::getBackgroundMusicId(), kNoSoundId);
    const int second = music();
    // A stopped music gives up its id, and the next start gets a new one.
    EXPECT_NE(second, first);
    EXPECT_TRUE(GXUtils::isEffectPlaying(second));
}

TEST_F(SoundTest, TheMusicSwitchSilencesAtOnceAndGivesBackTheMusicsOwnVolume) {
    const int id = music(0.6f);
    GXUtils::setIsBGMusicMute(true);
    // No step lies between the switch and this check, so a mute that waited for the next update
    // would fail here.
    EXPECT_FLOAT_EQ(heard(id), 0);
    EXPECT_EQ(Settings::instance().getInt("isBGMusicMute"), 1);
    GXUtils::setBackgroundMusicVolume(0.4f);
    EXPECT_FLOAT_EQ(heard(id), 0) << "a volume change while muted is only stored";
    GXUtils::setIsBGMusicMute(false);
    // The volume stored during the mute comes back, not the 0.6 the music started with.
    EXPECT_FLOAT_EQ(heard(id), 0.4f);
    EXPECT_EQ(Settings::instance().getInt("isBGMusicMute"), 0);

    // Without this stop, music() below would return the music already running and not test a start
    // under mute.
    GXUtils::stopBackgroundMusic();
    GXUtils::setIsBGMusicMute(true);
    EXPECT_FLOAT_EQ(heard(music(0.6f)), 0) << "a music started while muted is silent";
}

TEST_F(SoundTest, StoredEffectMutePlaysSilentlyAndSparesTheMusic) {
    // Writes the stored value directly and not through setIsEffectMute, so the effect below has to
    // pick the mute up from the settings.
    Settings::instance().setInt("isEffectMute", 1);
    GXUtils::addEffect("ding.mp3");
    const int musicId = music(0.6f);
    const int effect = GXUtils::playEffect("ding", false, 1);
    step();
    EXPECT_GT(effect, 0);
    // Mute acts on the volume only: the effect has a real id and counts as playing.
    EXPECT_TRUE(GXUtils::isEffectPlaying(effect));
    EXPECT_FLOAT_EQ(heard(effect), 0);
    EXPECT_FLOAT_EQ(heard(musicId), 0.6f);

    GXUtils::pauseGameSound();
    EXPECT_FLOAT_EQ(heard(musicId), 0);
    GXUtils::resumeGameSound();
    EXPECT_FLOAT_EQ(heard(musicId), 0.6f);
    EXPECT_FLOAT_EQ(heard(effect), 0) << "effects stay muted";

    GXUtils::setIsEffectMute(false);
    // The tone lasts 0.5 s and only one step has run, so the same effect is still there to become
    // audible at the volume it was played with.
    EXPECT_FLOAT_EQ(heard(effect), 1);
}

TEST_F(SoundTest, TheRegistryKeepsKeysAndPathsPairedThroughClearing) {
    test::ErrorLog log;
    GXUtils::addEffect("sound/missing.mp3");
    EXPECT_THAT(log.errors, ::testing::ElementsAre(
                                ::testing::HasSubstr("WARNING addEffect: Not found sound file: sound/missing.mp3")));
    GXUtils::addEffect("ding.mp3");
    GXUtils::addEffect("Common:pop", "pop.mp3");
    GXUtils::addEffect("ding", "pop.mp3");  // a second entry of one key: the first is found
    // Adds nothing, as the file is registered already. The list therefore holds three entries, 0
    // to 2, and index 3 below is out of range.
    GXUtils::addEffectOnce("ding.mp3");
    // The key is the file name without its folder and extension; a name with no extension is its
    // own key.
    EXPECT_EQ(GXUtils::getEffectKeyByFileName("sound/ding.mp3"), "ding");
    EXPECT_EQ(GXUtils::getEffectKeyByFileName("noext"), "noext");
    EXPECT_EQ(GXUtils::getEffectFileNameByKey("ding"), "ding.mp3");
    // The missing file took no place in the list: ding is 0 and this is 1.
    EXPECT_EQ(GXUtils::getEffectIndexByKey("Common:pop"), 1);
    EXPECT_EQ(GXUtils::playEffect("nothing", false, 1), kNoSoundId);
    EXPECT_EQ(GXUtils::playEffectByIndex(3, false, 1), kNoSoundId);
    EXPECT_EQ(GXUtils::playEffectByIndex(-1, false, 1), kNoSoundId);

    // The files to keep are a list closed by nullptr. Only entry 0 goes, so Common:pop moves from
    // 1 to 0 and the second ding entry becomes the first one found.
    GXUtils::clearAllEffectExcept("pop.mp3", nullptr);
    EXPECT_EQ(GXUtils::getEffectIndexByKey("Common:pop"), 0);
    EXPECT_EQ(GXUtils::getEffectFileNameByKey("ding"), "pop.mp3") << "the pop entry under ding stays, paired";
    // An empty list keeps nothing.
    GXUtils::clearAllEffectExcept(nullptr);
    EXPECT_EQ(GXUtils::playEffect("Common:pop", false, 1), kNoSoundId);
    EXPECT_EQ(GXUtils::playEffect("ding", false, 1), kNoSoundId);
}

TEST_F(SoundTest, StoppingAllButAListSparesTheListAndTheMusic) {
    GXUtils::addEffect("ding.mp3");
    const int musicId = music();
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(GXUtils::playEffect("ding", true, 1));
    // The ids to spare end with a 0, so the first and third of the four loops go on.
    GXUtils::stopAllEffectExcept(ids[0], ids[2], 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(GXUtils::isEffectPlayingOrPaused(ids[i]), i % 2 == 0) << i;
    GXUtils::pauseAllEffect();
    EXPECT_TRUE(GXUtils::isEffectPaused(ids[0]));
    EXPECT_FALSE(GXUtils::isEffectPaused(musicId));
    GXUtils::stopAllEffect();
    EXPECT_FALSE(GXUtils::isEffectPlayingOrPaused(ids[0]));
    EXPECT_TRUE(GXUtils::isEffectPlaying(musicId));
}

TEST_F(SoundTest, AFadeWaitsItsDelayPassesHalfwayAndCallsBackOnce) {
    GXUtils::addEffect("ding.mp3");
    const int id = GXUtils::playEffect("ding", true, 0.8f);
    int done = 0;
    // Fades from 0.8 to 0.2 over 1 s after a delay of 0.5 s, so it ends 1.5 s, or 90 steps, from
    // now.
    const std::string key = GXUtils::setEffectVolumeFadeTo(id, 1, 0.2f, 0.5f, false, [&] { ++done; });
    EXPECT_THAT(key, ::testing::StartsWith("_effectTimer"));
    step(kSecond / 2);
    EXPECT_FLOAT_EQ(heard(id), 0.8f) << "still in its delay";
    step(kSecond / 2);
    // Halfway from 0.8 to 0.2 is 0.5. One tick moves the volume by 0.6 / 60 = 0.01, so the
    // tolerance allows for a single tick either way.
    EXPECT_NEAR(heard(id), 0.5f, 0.011f) << "half a second of ticks after the delay";
    // The extra step carries the count to 91, just past the end of the fade.
    step(kSecond / 2 + 1);
    EXPECT_FLOAT_EQ(heard(id), 0.2f);
    EXPECT_EQ(done, 1);
    step(kSecond);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(GXUtils::isEffectPlaying(id)) << "not stopped without the flag";

    const int other = GXUtils::playEffect("ding", true, 1);
    const std::string broken = GXUtils::stopEffectFadeOut(other, 1, 0, [&] { ++done; });
    EXPECT_NE(broken, key);
    step(kSecond / 2);
    // After 30 of 60 steps the volume is near 0.5. Breaking leaves it there, does not stop the
    // sound and never calls back, so done stays at 1.
    GXUtils::breakEffectVolumeFade(broken);
    const float left = heard(other);
    step(kSecond);
    EXPECT_FLOAT_EQ(heard(other), left);
    EXPECT_GT(left, 0.3f);
    EXPECT_TRUE(GXUtils::isEffectPlaying(other));
    EXPECT_EQ(done, 1);
}

TEST_F(SoundTest, AFadeOutOfTheMusicStopsItAndAFadeOfNoSoundOnlyCallsBack) {
    const int musicId = music(0.6f);
    int done = 0;
    // kNoSoundId is also what getBackgroundMusicId returns when no music plays, so a fade that
    // compared ids carelessly could act on the music.
    GXUtils::setEffectVolumeFadeTo(kNoSoundId, 0.5f, 0, 0, true, [&] { ++done; });
    step(kSecond);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(GXUtils::getBackgroundMusicId(), musicId) << "the music is not taken for the id -1";
    EXPECT_FLOAT_EQ(GXUtils::getBackgroundMusicVolume(), 0.6f);
    EXPECT_EQ(GXUtils::playBackgroundMusic("bgm.mp3", 0.6f), musicId);

    GXUtils::stopEffectFadeOut(musicId, 0.5f, 0, [&] { ++done; });
    step(kSecond);
    EXPECT_EQ(done, 2);
    // The fade must make GXUtils forget the music as well as stop the sound, or the next start
    // would be given a dead id.
    EXPECT_EQ(GXUtils::getBackgroundMusicId(), kNoSoundId);
    EXPECT_FALSE(GXUtils::isEffectPlayingOrPaused(musicId));
}

TEST_F(SoundTest, AFadeOfTheMutedMusicKeepsItSilentAndSetsItsOwnVolume) {
    const int musicId = music(0.2f);
    GXUtils::setIsBGMusicMute(true);
    GXUtils::setEffectVolumeFadeTo(musicId, 0.5f, 0.9f, 0, false, {});
    // Looks at every step, since a fade that wrote its volume straight to the sound might be heard
    // only in between.
    for (int i = 0; i < kSecond; ++i) {
        step();
        ASSERT_FLOAT_EQ(heard(musicId), 0) << "step " << i;
    }
    EXPECT_FLOAT_EQ(GXUtils::getBackgroundMusicVolume(), 0.9f);
    GXUtils::setIsBGMusicMute(false);
    EXPECT_FLOAT_EQ(heard(musicId), 0.9f);
}

TEST_F(SoundTest, FrameworkButtonsPlayThroughTheRegistry) {
    // After this, GXEffectPlayer::current() finds its keys in the GXUtils registry.
    GXUtils::installEffectPlayer();
    GXUtils::addEffect("Common:button", "ding.mp3");
    const int id = GXEffectPlayer::current().playEffect("Common:button", false, 1);
    EXPECT_TRUE(GXUtils::isEffectPlaying(id));
    GXEffectPlayer::current().stopEffect(static_cast<unsigned>(id));
    EXPECT_FALSE(GXUtils::isEffectPlayingOrPaused(id));
    // Takes the player out again, as it is shared beyond this test.
    GXEffectPlayer::install(nullptr);
}

}  // namespace
}  // namespace marevo
