/*
 * Drives popups with taps and back-key presses and checks which buttons show, when they answer,
 * and what text and voice a message key gives. The open helper attaches a counter to the three
 * answers before it shows the popup, so a test reads in calls what was answered and how often.
 * Tests advance the frames themselves with step, which lets them act during the entrance, after it
 * or while the popup closes.
 */
#include "core/base_popup.h"

#include "core/common.h"
#include "data/config_language_setting.h"

#include "engine/nodes/label.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "page_stage.h"

#include <gtest/gtest.h>

#include <map>

namespace marevo {
namespace {

class BasePopupTest : public test::PageStage {
protected:
    BasePopup* open(kPopupType kind) {
        BasePopup* popup = BasePopup::create(scene(), kind);
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->setOnYesClick([this](Node*, GXTouchEvent*) { ++calls["yes"]; });
        popup->setOnNoClick([this](Node*, GXTouchEvent*) { ++calls["no"]; });
        popup->setOnOKClick([this](Node*, GXTouchEvent*) { ++calls["ok"]; });
        popup->show();
        return popup;
    }
    /// The middle of a button on the screen.
    static Vec2 centreOf(GXSprite* button) {
        // Half the content size is a point in the button's own space; the conversion takes in the
        // transforms of its parents, so the tap lands where the button is on the screen.
        const Size size = button->getContentSize();
        return button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    void tapButton(BasePopup* popup, const char* name) {
        tap(1, centreOf(popup->getButton(name)));
        step(2);
    }
    // Enough frames for "popIn" to end, after which the buttons are expected to answer.
    static constexpr int kPopInFrames = 40;
    std::map<std::string, int> calls;
};

TEST_F(BasePopupTest, AQuestionShowsYesNoAndBackAndANoticeOnlyOk) {
    struct Case {
        kPopupType kind;
        std::map<std::string, bool> visible;
    };
    const Case cases[] = {{kPopupYesNo, {{"yes", true}, {"no", true}, {"back", true}, {"ok", false}}},
                          {kPopupOk, {{"yes", false}, {"no", false}, {"back", false}, {"ok", true}}}};
    for (const Case& c : cases) {
        BasePopup* popup = open(c.kind);
        ASSERT_NE(popup, nullptr);
        step(kPopInFrames);
        for (const auto& [name, shown] : c.visible) EXPECT_EQ(popup->getButton(name)->isVisible(), shown) << name;
    }
}

TEST_F(BasePopupTest, ButtonsAnswerOnlyOncePopInHasFinishedAndBackSaysNo) {
    BasePopup* popup = open(kPopupYesNo);
    ASSERT_NE(popup, nullptr);
    // Two frames in, the entrance is still running, so the tap that follows must have no effect.
    step(2);
    tapButton(popup, "back");
    // This has to come before the checks below, because reading calls["yes"] inserts a zero entry
    // and the map would no longer be empty.
    EXPECT_TRUE(calls.empty());
    step(kPopInFrames);
    tapButton(popup, "back");
    EXPECT_EQ(calls["no"], 1);
    EXPECT_EQ(calls["yes"], 0);
    // Closing: nothing answers any more, and the popup goes once "popOut" is over.
    const WeakRef<Node> dialog(popup->getDialog());
    tapButton(popup, "yes");
    EXPECT_EQ(calls["yes"], 0);
    step(120);
    // The dialog is held weakly, so null here means that it was destroyed and not merely hidden.
    EXPECT_EQ(dialog.get(), nullptr);
}

TEST_F(BasePopupTest, OkAnswersOnceWhetherTappedTwiceOrByTheBackKey) {
    BasePopup* popup = open(kPopupOk);
    ASSERT_NE(popup, nullptr);
    key(KeyCode::Back);  // too early: "popIn" is still running
    step(kPopInFrames);
    // Checked after the entrance, so it also shows that the early press was dropped and not kept
    // until the popup was ready.
    EXPECT_TRUE(calls.empty());
    tapButton(popup, "ok");
    tapButton(popup, "ok");
    EXPECT_EQ(calls["ok"], 1);

    _clock.skipMilliseconds(1000);  // back-key presses closer than 800 ms count once
    calls.clear();
    BasePopup* second = open(kPopupOk);
    step(kPopInFrames);
    key(KeyCode::Back);
    step(2);
    EXPECT_EQ(calls["ok"], 1);
    EXPECT_NE(second, nullptr);
}

TEST_F(BasePopupTest, TheMessageFollowsTheLanguageAndAnUnknownKeySaysSoWithoutAVoice) {
    const int language = ConfigLanguageSetting::instance()->getCurLanguage();
    const auto voiced = [](const char* key) {
        const auto& states = Common::sound.playStates();
        const auto found = states.find(key);
        // A state without a real sound id does not count as a voice.
        return found != states.end() && found->second->effectId != kNoSoundId;
    };
    struct Case {
        int language;
        const char* messageKey;
        const char* voiceKey;
        const char* shown;
        bool voice;
    };
    const Case cases[] = {
        {kLanguageChinese, "popup:return", "Common:popup", "确定退出游戏么？", true},
        {0, "popup:return", "Common:popup", "Are you sure you\nwant to leave?", true},
        {2, "book:giveup", "Mc:123", "Are you sure you wanna stop\n serving this customer?", true},
        {kLanguageChinese, "store:nobonus", "Mc:122", "我们还没有获得这个菜谱呢！\n再多多做菜款待一下客人吧！", true},
        {kLanguageChinese, "popup:no_such_key", "Mc:122", BasePopup::kNotFound, false},
    };
    for (const Case& c : cases) {
        // Without this the voice of one case could pass for that of the next: Mc:122 is heard in
        // the fourth case and must be absent in the fifth, where the message key is unknown.
        Common::sound.clearAllExcept(nullptr);
        ConfigLanguageSetting::instance()->setCurLanguage(c.language);
        BasePopup* popup = open(kPopupOk);
        ASSERT_NE(popup, nullptr);
        popup->setTextByKey(c.messageKey, c.voiceKey);
        Label* text = popup->getLayout()->getSubLabel("text");
        ASSERT_NE(text, nullptr);
        // No frame passes before these checks, so setTextByKey has to set the label and start the
        // voice at once.
        EXPECT_EQ(text->getString(), c.shown) << c.messageKey << " " << c.language;
        EXPECT_EQ(voiced(c.voiceKey), c.voice) << c.messageKey << " " << c.language;
    }
    Common::sound.clearAllExcept(nullptr);
    ConfigLanguageSetting::instance()->setCurLanguage(language);
}

}  // namespace
}  // namespace marevo
