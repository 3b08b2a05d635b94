#include "core/base_popup.h"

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
        const Size size = button->getContentSize();
        return button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    void tapButton(BasePopup* popup, const char* name) {
        tap(1, centreOf(popup->getButton(name)));
        step(2);
    }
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
    step(2);
    tapButton(popup, "back");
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
    EXPECT_EQ(dialog.get(), nullptr);
}

TEST_F(BasePopupTest, OkAnswersOnceWhetherTappedTwiceOrByTheBackKey) {
    BasePopup* popup = open(kPopupOk);
    ASSERT_NE(popup, nullptr);
    key(KeyCode::Back);  // too early: "popIn" is still running
    step(kPopInFrames);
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

TEST_F(BasePopupTest, AnUnknownMessageKeySaysSo) {
    BasePopup* popup = open(kPopupOk);
    ASSERT_NE(popup, nullptr);
    popup->setTextByKey("popup:no_such_key", "Common:popup");
    Label* text = popup->getLayout()->getSubLabel("text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), BasePopup::kNotFound);
}

}  // namespace
}  // namespace marevo
