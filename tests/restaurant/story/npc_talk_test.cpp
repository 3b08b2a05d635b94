/*
 * Checks how a talk types its lines, answers taps, picks its speakers and voices, and leaves. Most
 * tests start with shown(), which sets the finished count, makes the dish that belongs to it and
 * waits for the first line to come in. From there tapTalk() drives the talk, normally with two
 * taps a line: one completes the typing, the next goes on. The language, the chosen chef and the
 * finished count live in shared objects outside the talk, so they are set before it is made.
 */
#include "restaurant/story/npc_talk.h"

#include "data/config_language_setting.h"
#include "data/story_template.h"
#include "engine/nodes/label.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/people/chef.h"
#include "restaurant/people/people_stage.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

constexpr float kLineIn = 0.5f;  // a little more than "logIn"

class NpcTalkTest : public test::PeopleStage {
protected:
    // Drops the language setting, so that a language chosen by one test does not reach the next.
    void TearDown() override {
        ConfigLanguageSetting::release();
        PeopleStage::TearDown();
    }
    // The story texts are loaded last, once the new language is in force; a talk made before this
    // call would not be built from them.
    void language(int number) {
        ConfigLanguageSetting::instance()->setCurLanguage(number);
        ConfigLanguageSetting::instance()->queryUsedLanguage();
        StoryTemplate::InitData();
    }
    // The dish follows the finished count: 0 gives 14, 1 gives 24 and 6 gives 74. On return the
    // first line has been coming in for kLineIn seconds, so some of it may be typed already.
    NpcTalk* shown(int finished, eTalkType type) {
        GameSaveData::getInstance()->setNumFinished(finished);
        NpcTalk* talk = NpcTalk::create(finished * 10 + 14, type);
        EXPECT_NE(talk, nullptr);
        talk->setEndCallback([this] { ++_ended; });
        scene()->addChild(talk);
        seconds(kLineIn);
        return talk;
    }
    void tapTalk() {
        tap(1, Vec2(680, 380));
        step();
    }
    // Reads the text that is really on the screen, to be held against what the talk says it shows.
    Label* label(NpcTalk* talk) const { return talk->getLayout()->getSubLabel("text"); }
    int _ended = 0;
};

TEST_F(NpcTalkTest, ADishOfNoneGivesNoTalkAndTheStoryFollowsTheFinishedCount) {
    EXPECT_EQ(NpcTalk::create(-1, kTalkArrival), nullptr);
    // Three finished stories go with dish 3 * 10 + 14 = 44, the same sum as in shown().
    GameSaveData::getInstance()->setNumFinished(3);
    NpcTalk* talk = NpcTalk::create(44, kTalkFailure);
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->getStoryId(), 44);
    EXPECT_EQ(talk->getLines().size(), storyTalk(44, 3).size());
    // Two empty lists would also pass the comparison of sizes.
    EXPECT_GT(talk->getLines().size(), 0u);
}

TEST_F(NpcTalkTest, TypingGrowsByOneByteAStepAndATapShowsTheRestThenTheNextTapGoesOn) {
    language(0);
    NpcTalk* talk = shown(0, kTalkArrival);
    const std::string first = talk->getLines()[0]->text;
    ASSERT_TRUE(talk->isTyping());
    const size_t before = talk->getShownText().size();
    seconds(NpcTalk::kTypingStep * 10);
    // Ten steps should add ten bytes; one byte either way allows for where the frames fall against
    // the typing steps.
    EXPECT_NEAR(static_cast<double>(talk->getShownText().size()), static_cast<double>(before + 10), 1.0);
    EXPECT_EQ(label(talk)->getString(), talk->getShownText());
    EXPECT_TRUE(first.starts_with(talk->getShownText()));

    tapTalk();
    EXPECT_EQ(label(talk)->getString(), first);
    EXPECT_EQ(talk->getLineIndex(), 0);
    seconds(0.6f);
    tapTalk();
    EXPECT_EQ(talk->getLineIndex(), 1);
    // Taps while the next line comes in are ignored.
    EXPECT_FALSE(talk->canAdvance());
    tapTalk();
    EXPECT_EQ(talk->getLineIndex(), 1);
}

TEST_F(NpcTalkTest, InChineseTwoBytesAStepAndNeverHalfACharacter) {
    language(kLanguageChinese);
    NpcTalk* talk = shown(0, kTalkArrival);
    const std::string full = talk->getLines()[0]->text;
    size_t longest = 0;
    for (int frame = 0; frame < 120 && talk->getShownText() != full; ++frame) {
        step();
        const std::string& shownText = talk->getShownText();
        // A lone space is accepted too: the first step of 2 bytes does not yet hold a whole
        // character of 3.
        EXPECT_TRUE(full.starts_with(shownText) || shownText == " ");
        // What is shown ends on a character's last byte.
        if (!shownText.empty() && shownText != " ") {
            // Cutting the text again at its own length must change nothing; if it ended inside a
            // character, the cut would be shorter.
            EXPECT_EQ(NpcTalk::wholeCharacters(full, shownText.size()), shownText);
        }
        // Kept so that the test cannot pass on the lone space: more than 12 bytes means that over
        // four characters of 3 bytes were seen.
        longest = std::max(longest, shownText.size());
    }
    // 2 bytes every 0.05 s: a 3-byte character shows every 0.075 s or so.
    EXPECT_GT(longest, 12u);
    const std::string three = "\xe5\xa5\xbd\xe5\x90\x83";  // two characters of three bytes
    struct Cut {
        size_t bytes;
        size_t kept;
    };
    // Four bytes hold one character and a part of the next, so 3 are kept; 9 is past the end and
    // gives the whole 6.
    for (const Cut& cut : {Cut{0, 0}, Cut{1, 0}, Cut{2, 0}, Cut{3, 3}, Cut{4, 3}, Cut{6, 6}, Cut{9, 6}})
        EXPECT_EQ(NpcTalk::wholeCharacters(three, cut.bytes).size(), cut.kept) << cut.bytes;
}

TEST_F(NpcTalkTest, ThePlayersChefSpeaksInTheChosenChefsVoiceAndPlace) {
    for (bool boy : {true, false}) {
        GameSaveData::getInstance()->setCurChefIsBoy(boy);
        NpcTalk* talk = shown(0, kTalkArrival);
        ASSERT_EQ(talk->getLines()[1]->speaker, kSpeakerPlayersChef);
        tapTalk();
        seconds(0.6f);
        tapTalk();
        seconds(kLineIn);
        EXPECT_EQ(talk->getVoiceKey(), std::string(boy ? "Boy:" : "Girl:") + "100");
        EXPECT_TRUE(asked(talk->getVoiceKey()));
        auto* chef = dynamic_cast<Chef*>(talk->getSpeaker());
        ASSERT_NE(chef, nullptr);
        EXPECT_EQ(chef->isBoy(), boy);
        EXPECT_FLOAT_EQ(chef->getScaleX(), 0.5f);
        const char* place = boy ? "boy" : "girl";
        EXPECT_EQ(chef->getPosition(), talk->getLayout()->getSubLayer(place)->getPosition());
        // Taken away so that the next round's taps reach only the new talk.
        talk->removeFromParent();
    }
}

TEST_F(NpcTalkTest, StoryFiguresStandMirroredAtTheirPlacesAndTheReefFishAtTheEighth) {
    NpcTalk* talk = shown(6, kTalkArrival);  // the reef fish's story
    // For a story figure the line's speaker is the model's own number, which is compared with the
    // figure on the stage below.
    ASSERT_EQ(talk->getLines()[0]->speaker, kModelReefFish);
    Model* fish = talk->getSpeaker();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->getModelNO(), kModelReefFish);
    EXPECT_FLOAT_EQ(fish->getScaleX(), -1);
    EXPECT_EQ(fish->getPosition(), talk->getLayout()->getSubLayer("npc_08")->getPosition());
    EXPECT_TRUE(asked("Npc04:005"));
}

TEST_F(NpcTalkTest, TheLastTapSendsTheTalkOutRunsTheEndCallbackAndRemovesIt) {
    NpcTalk* talk = shown(1, kTalkSuccess);
    const size_t lines = talk->getLines().size();
    ASSERT_GT(lines, 0u);
    // Keeps the talk alive after it leaves the scene, so that its parent can still be asked for.
    RefPtr<NpcTalk> kept(talk);
    for (size_t line = 0; line < lines; ++line) {
        tapTalk();  // completes the line
        seconds(0.6f);
        tapTalk();  // the next line, or the end
        seconds(kLineIn);
    }
    seconds(0.5f);
    // Exactly one: the callback must neither be left out nor run twice.
    EXPECT_EQ(_ended, 1);
    EXPECT_EQ(kept->getParent(), nullptr);
}

}  // namespace
}  // namespace marevo

namespace marevo {
namespace {

// Pictures to look at: a story figure's line and the chef's answer, typed out in full.
TEST_F(NpcTalkTest, AStoryFiguresLineAndTheChefsAnswerAreShownOverTheIsland) {
    language(0);
    NpcTalk* talk = shown(0, kTalkArrival);
    seconds(3);
    shoot("talk_figure");
    // If the first line is still being typed, this tap completes it and the next goes on; if it is
    // complete, this tap goes on itself. Either way the chef's line is up for the second picture.
    tapTalk();
    seconds(0.6f);
    tapTalk();
    seconds(kLineIn + 3);
    shoot("talk_chef");
    EXPECT_EQ(label(talk)->getString(), talk->getLines()[1]->text);
}

}  // namespace
}  // namespace marevo
