/*
 * Shows the gender and age surveys, taps their buttons and reads what is sent to the host and
 * stored in the settings. The fixture writes small layouts with buttons at known places, so a tap
 * can be aimed by position. A survey that has been answered is remembered, and the next call only
 * reports that it is done. One test instead loads the layouts of the assets folder and checks that
 * they hold the nodes the survey looks for.
 */
#include "framework/utils/kp_player_survey.h"

#include "engine/base/language.h"
#include "engine/io/settings.h"
#include "engine/nodes/label.h"
#include "framework/dialogs/dialog_stage.h"
#include "framework/dialogs/kp_modal_dialog.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/layout/layout_files.h"

#include <fmt/format.h>

namespace marevo {
namespace {

constexpr Size kButton{100, 100};
constexpr int kShown = 40;   // steps: the dialog eases in for half a second
constexpr int kClosed = 60;  // and is gone 0.7 s after it closes

std::string button(const std::string& name, int tag, Vec2 at) {
    return test::node2x("PanelObjectData", name, tag,
                        fmt::format(R"("Position": {{"X": {}, "Y": {}}}, "Size": {{"X": {}, "Y": {}}})", at.x, at.y,
                                    kButton.width, kButton.height));
}

// Digits stand 110 apart and are 100 wide, so neighbours never overlap. The row ends at y = 200,
// below the other buttons at 300.
Vec2 digitAt(int digit) { return Vec2(100 + digit * 110, 100); }
constexpr Vec2 kDeleteAt{100, 300}, kOkAt{300, 300}, kGirlAt{400, 300}, kBoyAt{800, 300};

class Survey : public test::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // Answers are stored, so each test opens settings in its own folder; an old answer would
        // end a survey before it is shown.
        Settings::instance().open((_folder.path() / "settings").string());
        _folder.write("survey/GenderSurvey.json",
                      test::layout2x({button("girl_button", 2, kGirlAt), button("boy_button", 3, kBoyAt)}));
        // The label starts as "00" so that an empty text in the tests shows that the survey
        // cleared it.
        std::vector<std::string> age = {button("delete_button", 4, kDeleteAt), button("ok_button", 5, kOkAt),
                                        test::node2x("TextObjectData", "age_input_label", 6,
                                                     R"("Position": {"X": 600, "Y": 500}, "LabelText": "00")")};
        for (int digit = 0; digit < 10; ++digit)
            age.push_back(button(fmt::format("number_{}", digit), 10 + digit, digitAt(digit)));
        _folder.write("survey/AgeSurveyGirls.json", test::layout2x(age));
        _folder.write("survey/AgeSurveyKids.json", test::layout2x(age));
        // The host's reply to action 114 is the hint that the age survey shows when nothing was
        // typed.
        _host.answer(114, "How old are you?");
    }
    void TearDown() override {
        // The language is shared by all tests, and one of them switches it to Chinese.
        setDeviceLanguage(DeviceLanguage::English);
        DialogStage::TearDown();
    }
    KPPlayerSurvey::Done counting() {
        return [this] { ++done; };
    }
    /// The survey whose dialog is still there; a closed dialog removes itself and leaves its survey empty.
    KPPlayerSurvey* shownSurvey() const {
        // Goes through the whole scene because emptied surveys may stay behind as children after
        // their dialogs are gone.
        for (Node* child : scene()->getChildren()) {
            auto* survey = dynamic_cast<KPPlayerSurvey*>(child);
            if (survey && survey->getChildrenCount() > 0) return survey;
        }
        return nullptr;
    }
    void press(Vec2 corner) {
        // Positions in the layouts are lower left corners, so half the size is added to hit the
        // middle.
        tap(1, corner + kButton.center());
        step();
    }
    // Needs a survey on show, since the result of shownSurvey() is used without a check.
    std::string typed() const { return shownSurvey()->getLayout()->getSubLabel("age_input_label")->getString(); }

    int done = 0;
};

TEST_F(Survey, TheGenderButtonsReportTheirValuesOnceAnInstallation) {
    struct Case {
        DeviceLanguage language;
        Vec2 at;
        std::string event;
    };
    const Case cases[] = {{DeviceLanguage::English, kBoyAt, "genderEN,girl"},
                          {DeviceLanguage::Chinese, kGirlAt, "genderCN,boy"}};
    for (const Case& c : cases) {
        // Removes the answer of the case before, which would otherwise keep this dialog from
        // showing.
        Settings::instance().remove("playerSurveyGender");
        setDeviceLanguage(c.language);
        // Forgets earlier calls, so that the count of one below belongs to this case alone.
        _host.clear();
        done = 0;
        KPPlayerSurvey::showGenderDialog(counting(), nullptr, 5);
        ASSERT_NE(shownSurvey(), nullptr);
        step(kShown);
        press(c.at);
        // The event goes out and done is called on the press itself, before the dialog has
        // finished closing.
        ASSERT_EQ(_host.callsOf(43).size(), 1u) << c.event;
        EXPECT_EQ(_host.callsOf(43)[0].text, c.event);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(Settings::instance().getBool("playerSurveyGender"));
        step(kClosed);
        EXPECT_EQ(shownSurvey(), nullptr) << "the dialog is gone once closed";
    }
    KPPlayerSurvey::showGenderDialog(counting(), nullptr, 5);
    // The last case left done at 1, and this call adds one without any step or tap.
    EXPECT_EQ(done, 2) << "answered: done at once";
    EXPECT_EQ(shownSurvey(), nullptr);
}

TEST_F(Survey, TheAgeIsTypedWithoutALeadingZeroAndAtMostTwoDigits) {
    KPPlayerSurvey::showAgeDialogGirls(counting(), nullptr, 5);
    ASSERT_NE(shownSurvey(), nullptr);
    step(kShown);
    Node* remove = shownSurvey()->getLayout()->getSubNode("delete_button");
    EXPECT_EQ(typed(), "");
    // The delete button is visible only while there is something to delete.
    EXPECT_FALSE(remove->isVisible());
    press(digitAt(0));
    EXPECT_EQ(typed(), "");
    // The 3 is dropped because two digits are already there.
    for (int digit : {1, 2, 3}) press(digitAt(digit));
    EXPECT_EQ(typed(), "12");
    EXPECT_TRUE(remove->isVisible());
    press(kDeleteAt);
    // One press clears the whole number, not just the last digit.
    EXPECT_EQ(typed(), "");
    EXPECT_FALSE(remove->isVisible());

    press(kOkAt);  // nothing typed: the hint, and the dialog stays
    ASSERT_EQ(_host.callsOf(7).size(), 1u);
    // The hint is fetched from the host by its key through action 114, and the reply is then
    // passed on through action 7.
    EXPECT_EQ(_host.callsOf(7)[0].text, "How old are you?");
    EXPECT_EQ(_host.callsOf(114)[0].text, "age_survey_hint");
    EXPECT_TRUE(_host.callsOf(43).empty());
    EXPECT_EQ(done, 0);
    // An empty answer sends no event and does not call back, so the player can go on typing.
    EXPECT_TRUE(shownSurvey()->getDialog()->isShowing());

    press(digitAt(7));
    press(kOkAt);
    ASSERT_EQ(_host.callsOf(43).size(), 1u);
    // A single digit is a valid age and is sent without padding.
    EXPECT_EQ(_host.callsOf(43)[0].text, "ageEN,7");
    EXPECT_EQ(done, 1);
    step(kClosed);
    // Both age layouts share the answer.
    KPPlayerSurvey::showAgeDialogKids(counting(), nullptr, 5);
    // The answer given to the girls' layout counts for the kids' one too, so done is called at
    // once.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(shownSurvey(), nullptr);
}

TEST_F(Survey, ThePacksSurveysHoldEveryButtonAndTheAgesWindow) {
    // Replaces the test's folder, so the same file names now lead to the layouts in the assets.
    Files::instance().setSearchPaths({test::assetsFolder() + "/"});
    KPPlayerSurvey* gender = KPPlayerSurvey::create(kKPSurveyGender, {});
    ASSERT_NE(gender, nullptr);
    EXPECT_NE(gender->getLayout()->getSubButton("girl_button"), nullptr);
    EXPECT_NE(gender->getLayout()->getSubButton("boy_button"), nullptr);
    for (int type : {kKPSurveyAgeGirls, kKPSurveyAgeKids}) {
        KPPlayerSurvey* age = KPPlayerSurvey::create(type, {});
        ASSERT_NE(age, nullptr) << type;
        GXLayerJson* layout = age->getLayout();
        ASSERT_NE(layout->getSubLabel("age_input_label"), nullptr);
        EXPECT_EQ(layout->getSubLabel("age_input_label")->getString(), "");
        // The survey prepares label and button when it is created, before any dialog is shown.
        EXPECT_FALSE(layout->getSubNode("delete_button")->isVisible());
        EXPECT_NE(layout->getSubButton("ok_button"), nullptr);
        for (int digit = 0; digit < 10; ++digit) {
            EXPECT_NE(layout->getSubButton(fmt::format("number_{}", digit)), nullptr) << digit;
        }
    }
}

TEST_F(Survey, AnUnknownSurveyShowsNothingAndNeverEnds) {
    KPPlayerSurvey::showDialog(4, counting(), nullptr, 5);
    step(kShown);
    EXPECT_EQ(shownSurvey(), nullptr);
    // The callback is not called either, so a caller that waits for it would wait for ever.
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace marevo
