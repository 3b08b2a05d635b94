/*
 * Asks for the player's gender or age in a modal dialog and reports the answer through an
 * analytics call. The three named entry points look at the survey's flag in the settings first and
 * go on to `showDialog` only if it is not set; `showDialog` itself does not look. `init` builds
 * the layout, connects its buttons to the click handlers and wraps it in the dialog. An accepted
 * answer is sent, then remembered, and then the dialog closes and `done` runs.
 */
#include "framework/utils/kp_player_survey.h"

#include "engine/base/language.h"
#include "engine/io/settings.h"
#include "engine/nodes/label.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "framework/dialogs/kp_modal_dialog.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/utils/gx_utils.h"

#include <cstdlib>

namespace marevo {
namespace {

struct Survey {
    const char* layout;
    const char* flag;
};
constexpr Survey kGender{"survey/GenderSurvey.json", "playerSurveyGender"};
constexpr Survey kAgeGirls{"survey/AgeSurveyGirls.json", "playerSurveyAge"};
constexpr Survey kAgeKids{"survey/AgeSurveyKids.json", "playerSurveyAge"};

// Null for an unknown type, which makes `init` fail and so keeps `showDialog` from showing
// anything.
const Survey* surveyOf(int type) {
    switch (type) {
        case kKPSurveyGender: return &kGender;
        case kKPSurveyAgeGirls: return &kAgeGirls;
        case kKPSurveyAgeKids: return &kAgeKids;
        default: return nullptr;
    }
}

constexpr int kAnalyticsAction = 43;
constexpr const char* kGirlButton = "girl_button";
constexpr const char* kBoyButton = "boy_button";
constexpr const char* kAgeLabel = "age_input_label";
constexpr const char* kDeleteButton = "delete_button";
constexpr const char* kOkButton = "ok_button";
constexpr const char* kDigitPrefix = "number_";
constexpr const char* kZeroButton = "number_0";
constexpr const char* kAgeHintKey = "age_survey_hint";
constexpr const char* kCloseSound = "close";
constexpr int kDigits = 10;
// Together with the refusal of a leading zero, this limits the typed age to 1 to 99.
constexpr size_t kMaxAgeLength = 2;
constexpr float kAgeFontSize = 40;
constexpr uint8_t kSurveyMaskOpacity = 72;
constexpr int kShowType = 2;
constexpr int kCloseAsShown = -1;
// The press feedback that the layout gave the buttons stays.
constexpr int kKeepPressEffect = -1;
constexpr int kTouchPriority = 0;

bool isChinese() { return deviceLanguage() == DeviceLanguage::Chinese; }

void showUnlessAnswered(int type, KPPlayerSurvey::Done done, Node* parent, int z) {
    // Dereferenced without a null check: the callers below pass known types only. A new type needs
    // its case in `surveyOf` first.
    if (Settings::instance().getBool(surveyOf(type)->flag, false)) {
        if (done) done();
        return;
    }
    KPPlayerSurvey::showDialog(type, std::move(done), parent, z);
}

// Both click handlers call this before `closeMe`, so the flag is already set when `done` runs.
void remember(const char* flag) {
    Settings::instance().setBool(flag, true);
    Settings::instance().flush();
}

}  // namespace

void KPPlayerSurvey::showGenderDialog(Done done, Node* parent, int z) {
    showUnlessAnswered(kKPSurveyGender, std::move(done), parent, z);
}

void KPPlayerSurvey::showAgeDialogGirls(Done done, Node* parent, int z) {
    showUnlessAnswered(kKPSurveyAgeGirls, std::move(done), parent, z);
}

void KPPlayerSurvey::showAgeDialogKids(Done done, Node* parent, int z) {
    showUnlessAnswered(kKPSurveyAgeKids, std::move(done), parent, z);
}

// With an unknown type, or with neither a parent nor a running scene, nothing is shown and `done`
// is not called.
void KPPlayerSurvey::showDialog(int type, Done done, Node* parent, int z) {
    KPPlayerSurvey* survey = create(type, std::move(done));
    if (!survey) return;
    if (!parent) parent = Director::instance().getRunningScene();
    if (!parent) return;
    parent->addChild(survey, z);
    survey->show();
}

KPPlayerSurvey* KPPlayerSurvey::create(int type, Done done) { return makeInit<KPPlayerSurvey>(type, std::move(done)); }

bool KPPlayerSurvey::init(int type, Done done) {
    _type = type;
    _done = std::move(done);
    if (!GXLayer::init()) return false;
    const Survey* survey = surveyOf(type);
    if (!survey) return false;
    _layout = GXLayerJson::create(survey->layout);
    if (!_layout) return false;
    if (type == kKPSurveyGender) {
        setUpGender();
    } else {
        setUpAge();
    }
    // With the anchor respected and set to the middle, the position below is where the layout's
    // centre goes.
    _layout->setIgnoreAnchorPointForPosition(false);
    _layout->setAnchorPoint(kAnchorMiddle);
    _layout->setPosition(Director::instance().getWinSize().center());
    _dialog = KPModalDialog::create(_layout, true);
    if (!_dialog) return false;
    _dialog->setMaskOpacity(kSurveyMaskOpacity);
    addChild(_dialog);
    return true;
}

void KPPlayerSurvey::show() { _dialog->show(kShowType); }

void KPPlayerSurvey::closeMe() {
    GXUtils::playEffect(kCloseSound, false, 1.0f);
    _dialog->close(kCloseAsShown);
    if (_done) _done();
}

void KPPlayerSurvey::setUpGender() {
    for (const char* button : {kGirlButton, kBoyButton}) {
        // Both buttons share one handler, which tells them apart by the clicked node's key in the
        // layout.
        _layout->setSubNodeOnClick(
            button, [this](Node* node, GXTouchEvent*) { onGenderClick(node); }, kKeepPressEffect, kTouchPriority, true);
    }
}

void KPPlayerSurvey::setUpAge() {
    // Nothing is typed yet, so there is nothing to delete. The first digit makes the button
    // visible again.
    if (Node* remove = _layout->getSubNode(kDeleteButton)) remove->setVisible(false);
    if (Label* age = _layout->getSubLabel(kAgeLabel)) {
        age->setSystemFontSize(kAgeFontSize);
        age->setString("");
    }
    std::vector<std::string> buttons = {kDeleteButton, kOkButton};
    // Builds "number_0" to "number_9", which have to match the names in the layout file.
    for (int digit = 0; digit < kDigits; ++digit) buttons.push_back(kDigitPrefix + std::to_string(digit));
    for (const std::string& button : buttons) {
        _layout->setSubNodeOnClick(
            button, [this](Node* node, GXTouchEvent*) { onAgeClick(node); }, kKeepPressEffect, kTouchPriority, true);
    }
}

void KPPlayerSurvey::onGenderClick(Node* node) {
    // The key can be null. `GXUtils::equals` answers false for that, and the event then goes out
    // without an answer part.
    const char* name = _layout->getSubKeyByNode(node);
    std::string event = isChinese() ? "genderCN" : "genderEN";
    // As the analytics have always counted them: the boy's button reports "girl", the girl's "boy".
    if (GXUtils::equals(name, kBoyButton)) event += ",girl";
    if (GXUtils::equals(name, kGirlButton)) event += ",boy";
    GXUtils::callaction_void(kAnalyticsAction, event);
    remember(kGender.flag);
    closeMe();
}

void KPPlayerSurvey::onAgeClick(Node* node) {
    // The fallback is needed because making a `std::string` from a null pointer is undefined.
    const std::string name = _layout->getSubKeyByNode(node) ? _layout->getSubKeyByNode(node) : "";
    Label* age = _layout->getSubLabel(kAgeLabel);
    const std::string typed = age ? age->getString() : "";
    if (GXUtils::startWith(name, kDigitPrefix)) {
        // With "12" typed a third digit is ignored, and a zero is refused as the first digit, so
        // "10" can be entered but "05" cannot.
        if (!age || typed.size() >= kMaxAgeLength || (typed.empty() && name == kZeroButton)) return;
        // Cuts off the prefix, so that "number_7" adds "7".
        age->setString(typed + name.substr(std::string(kDigitPrefix).size()));
        if (Node* remove = _layout->getSubNode(kDeleteButton)) remove->setVisible(true);
    } else if (name == kDeleteButton) {
        // Deletes the whole entry, not just the last digit. The clicked node is the delete button,
        // which then hides itself.
        if (age) age->setString("");
        node->setVisible(false);
    } else if (name == kOkButton) {
        // An empty entry leads to the hint instead, and the dialog stays open for another try.
        if (!typed.empty() && std::atoi(typed.c_str()) > 0) {
            GXUtils::callaction_void(kAnalyticsAction, (isChinese() ? "ageCN," : "ageEN,") + typed);
            // Serves the kids' layout as well, since both age surveys name the same flag.
            remember(kAgeGirls.flag);
            closeMe();
        } else {
            GXUtils::showMessage(GXUtils::getLocalizedString(kAgeHintKey));
        }
    }
}

}  // namespace marevo
