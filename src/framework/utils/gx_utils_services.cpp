// The host's services by action number, and the texts that each of them is sent.
#include "framework/utils/gx_utils.h"

#include "engine/scene/director.h"

#include <fmt/format.h>

#include <cstdarg>
#include <cstdlib>
#include <initializer_list>

namespace marevo {
namespace {

// Turns typed calls into requests to the host: a wrapper packs its arguments into one text and
// sends it with an action number. Plain requests go through callaction_void, questions through
// callaction_retstr, and requests with a later reply through callaction_void_callback. The
// numbers, the order of the fields and the separator, a bar for some actions and a comma for
// others, form the contract with the host and must change on both sides together. The device
// checks at the end rest on one kept answer.
enum Action {
    kOpenUrl = 1,
    kEMail = 2,
    kMessageYesNo = 3,
    kMessage = 7,
    kSharePhoto = 8,
    kShowMoreGameButton = 19,
    kHideMoreGameButton = 20,
    kMoreGameData = 21,
    kRatingOnStartup = 22,
    kPromptRating = 23,
    kMoreGameFolder = 24,
    kMoreGameDialog = 25,
    kMessage3Button = 27,
    kAwardDialog = 29,
    kCamera = 30,
    kBackPressed = 32,
    kDeviceType = 33,
    kAnalytics = 43,
    kStartRecord = 45,
    kStopRecord = 46,
    kStartPlayLast = 47,
    kStopPlaying = 48,
    kClearNotifications = 49,
    kAddNotification = 50,
    kForParentDialog = 63,
    kNetwork = 64,
    kStoreName = 78,
    kMoreGameEnabled = 79,
    kUptime = 80,
    kMoreGameDialogClicks = 83,
    kRateClicks = 86,
    kMoreGameEvents = 89,
    kWifi = 104,
    kOsFullname = 106,
    kBiDeviceType = 107,
    kVerificationDialog = 108,
    kLocalizedString = 114,
    kVibrate = 117,
    kChannel = 126,
    kImpactFeedback = 133,
};

constexpr const char* kMissingAppIds[] = {"", "debug_appid"};
constexpr const char* kRateEvent = "initiativeRate";

const char* flagText(bool on) { return on ? "1" : "0"; }

// Building a std::string from a null pointer is undefined, so optional texts pass through here
// first.
std::string orEmpty(const char* text) { return text ? text : ""; }

// The fields in order, joined by one character.
std::string joined(char by, std::initializer_list<std::string> fields) {
    std::string text;
    // A flag rather than a test for empty text, so that an empty first field still gets its
    // separator: "" and "a" joined by a bar give "|a". Fields go in as they are, without escaping.
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) text += by;
        text += field;
        first = false;
    }
    return text;
}

// A query whose answer does not change: asked until an answer that is not empty has been kept.
std::string askedUntilKept(std::string& kept, int action) {
    // An empty answer is not kept, so the next call asks the host again. The string belongs to the
    // caller, one for each query.
    if (kept.empty()) kept = GXUtils::callaction_retstr(action, "");
    return kept;
}

bool isMissingAppId(const char* id) {
    if (!id) return true;
    for (const char* missing : kMissingAppIds) {
        // The string_view makes this a comparison of characters; two plain pointers would compare
        // addresses.
        if (std::string_view(id) == missing) return true;
    }
    return false;
}

}  // namespace

void GXUtils::openURL(const std::string& link) { callaction_void(kOpenUrl, link); }

// Null arguments become empty fields, so the four places stay fixed: without a subject and an
// attachment the text is "to||body|".
void GXUtils::sendEMail(const char* to, const char* subject, const char* body, const char* attachment) {
    callaction_void(kEMail, joined('|', {orEmpty(to), orEmpty(subject), orEmpty(body), orEmpty(attachment)}));
}

// A null title leaves out its bar as well, so the host gets the bare text. An empty title is still
// a field and gives "|text".
void GXUtils::showMessageYesNo(const char* title, const std::string& text, int value, GXJavaCallback callback) {
    callaction_void_callback(kMessageYesNo, value, title ? joined('|', {title, text}) : text, std::move(callback));
}

void GXUtils::showMessageYesNo(const std::string& text, int value, GXJavaCallback callback) {
    showMessageYesNo(nullptr, text, value, std::move(callback));
}

void GXUtils::showMessage(const std::string& text) { showMessage(nullptr, text); }

void GXUtils::showMessage(const char* title, const std::string& text) {
    // An empty callback: a message box also drops whatever callback was waiting.
    callaction_void_callback(kMessage, -1, title ? joined('|', {title, text}) : text, nullptr);
}

// Unlike the other message boxes, the title field is sent even when null. The optional buttons are
// left out when null, so the number of fields varies: text "Quit?" with one button "OK" gives
// "|Quit?|OK".
void GXUtils::showMessage3Button(const char* title, const std::string& text, const std::string& button1,
                                 const char* button2, const char* button3, int value, GXJavaCallback callback) {
    std::string sent = orEmpty(title) + '|' + text + '|' + button1;
    for (const char* button : {button2, button3}) {
        if (button) sent += std::string("|") + button;
    }
    callaction_void_callback(kMessage3Button, value, sent, std::move(callback));
}

void GXUtils::showMessage3Button(const std::string& text, const std::string& button1, int value,
                                 GXJavaCallback callback) {
    showMessage3Button(nullptr, text, button1, nullptr, nullptr, value, std::move(callback));
}

// The application id comes first and is sent even when null, so a call from richSharePhoto gives
// "|path|text".
void GXUtils::sharePhoto(const std::string& path, const std::string& text, const char* applicationId) {
    callaction_void(kSharePhoto, joined('|', {orEmpty(applicationId), path, text}));
}

void GXUtils::richSharePhoto(const std::string& path, const std::string& text) { sharePhoto(path, text, nullptr); }

void GXUtils::showMoreGameButton(float x, float y, float width, float height, const std::string& a,
                                 const std::string& b, int alignment, char flag) {
    // A negative place is the host's own choice and goes unchanged.
    const std::string px = x >= 0 ? std::to_string(design2RuntimeX(x, alignment)) : fmt::format("{}", x);
    // Only places from 0 up are converted from design to runtime units, and alignment matters for
    // those alone; the size is converted in either case.
    const std::string py = y >= 0 ? std::to_string(design2RuntimeY(y, alignment)) : fmt::format("{}", y);
    // The flag is sent before a and b, unlike in the parameter list. It becomes a string of one
    // character, because std::to_string would write its character code.
    callaction_void(kShowMoreGameButton,
                    joined(',', {px, py, std::to_string(design2RuntimeW(width)),
                                 std::to_string(design2RuntimeH(height)), std::string(1, flag), a, b}));
}

void GXUtils::hideMoreGameButton() { callaction_void(kHideMoreGameButton, ""); }

void GXUtils::updateMoreGameData(const std::string& data, bool flag, const char* applicationId) {
    // A missing id only brings up the message; the code below still runs.
    if (isMissingAppId(applicationId)) showMessage("ERROR", "please set APPID");
    // Before start nothing is sent: the call logs the reason, asks the view to quit and returns.
    if (!isStarted()) {
        log("updateMoreGameData", "please call ::start");
        if (View* view = Director::instance().getView()) view->requestQuit();
        return;
    }
    callaction_void(kMoreGameData, joined(',', {data, flagText(flag), orEmpty(applicationId)}));
}

void GXUtils::checkRatingOnStartup(const char* title, const std::string& message, const std::string& link, bool flag) {
    callaction_void(kRatingOnStartup, joined(',', {orEmpty(title), message, link, flagText(flag)}));
}

void GXUtils::firstTimeRating(const char* title, const std::string& message, const std::string& link) {
    checkRatingOnStartup(title, message, link, false);
}

void GXUtils::promptForRating(const char* title, const std::string& message, const std::string& link, bool flag) {
    callaction_void(kPromptRating, joined(',', {orEmpty(title), message, link, flagText(flag)}));
    // Recorded when the prompt is requested, whatever the player then answers.
    umengEvent0(kRateEvent);
}

void GXUtils::setMoreGameFolder(const std::string& path) { callaction_void(kMoreGameFolder, path); }

void GXUtils::showMoreGameDialog(const std::string& a, const std::string& b) {
    callaction_void(kMoreGameDialog, joined(',', {a, b}));
}

void GXUtils::showAwardDialog(const std::string& a, const std::string& b) {
    callaction_void(kAwardDialog, joined('|', {a, b}));
}

// The field order is text, f1 to f5, extra, although f5 comes after the callback in the
// parameters.
void GXUtils::showARCamera(int value, const std::string& text, bool f1, bool f2, bool f3, bool f4,
                           GXJavaCallback callback, bool f5, const char* extra) {
    callaction_void_callback(
        kCamera, value,
        joined('|', {text, flagText(f1), flagText(f2), flagText(f3), flagText(f4), flagText(f5), orEmpty(extra)}),
        std::move(callback));
}

// Uses the camera action, with the last field telling the host to open the album: a true flag
// sends "|0|0|0|0|0|OPEN_ALBUM,1".
void GXUtils::selectPhotoFromDeviceAlbum(int value, GXJavaCallback callback, bool flag) {
    const std::string extra = std::string("OPEN_ALBUM,") + flagText(flag);
    showARCamera(value, "", false, false, false, false, std::move(callback), false, extra.c_str());
}

void GXUtils::selectPhotoFromDeviceCamera(int value, GXJavaCallback callback, bool flag) {
    const std::string extra = std::string("OPEN_CAMERA,") + flagText(flag);
    showARCamera(value, "", false, false, false, false, std::move(callback), false, extra.c_str());
}

// Any answer that begins with "1" counts as yes; an empty one counts as no.
bool GXUtils::backPressed() { return startWith(callaction_retstr(kBackPressed, ""), "1"); }

void GXUtils::umengEvent0(const std::string& name) { callaction_void(kAnalytics, name); }

void GXUtils::umengEvent1(const std::string& name, const std::string& value) {
    callaction_void(kAnalytics, joined(',', {name, value}));
}

// The fields must be C strings and end with a null pointer, which stops the loop. The arguments
// "buy", "id", "7" and null send "buy,id,7".
void GXUtils::umengEvent(const char* name, ...) {
    std::string text = orEmpty(name);
    va_list further;
    va_start(further, name);
    while (const char* field = va_arg(further, const char*)) text += std::string(",") + field;
    va_end(further);
    callaction_void(kAnalytics, text);
}

void GXUtils::talkingStartRecord(float a, float b, float c, bool flag, float d, int value, GXJavaCallback callback) {
    // The f format writes six decimals, so 1.5 becomes 1.500000. It ignores the locale by default,
    // so a decimal comma cannot split a field of this comma list.
    callaction_void_callback(kStartRecord, value, fmt::format("{:f},{:f},{:f},{},{:f}", a, b, c, flagText(flag), d),
                             std::move(callback));
}

void GXUtils::talkingStopRecord() { callaction_void(kStopRecord, ""); }

void GXUtils::talkingStartPlayLast(float speed, int value, GXJavaCallback callback) {
    callaction_void_callback(kStartPlayLast, value, fmt::format("{:f}", speed), std::move(callback));
}

void GXUtils::talkingStopPlaying(bool flag) { callaction_void(kStopPlaying, flagText(flag)); }

void GXUtils::clearAllLocalNotifications() { callaction_void(kClearNotifications, ""); }

// The message "Hi" after 60 seconds, without repeat or sound, is sent as "Hi|60.000000|0|"; the
// empty last field stands for the null sound.
void GXUtils::addLocalNotification(const std::string& message, float seconds, bool repeat, const char* sound) {
    callaction_void(kAddNotification,
                    joined('|', {message, fmt::format("{:f}", seconds), flagText(repeat), orEmpty(sound)}));
}

void GXUtils::showForParentDialog(const std::string& a, const std::string& b) {
    callaction_void(kForParentDialog, joined('|', {a, b}));
}

// Only the exact answer "Y" counts, so a host that answers nothing reads as offline.
bool GXUtils::isNetworkAvailable() { return callaction_retstr(kNetwork, "") == "Y"; }

bool GXUtils::isWifiNetworkAvailable() { return callaction_retstr(kWifi, "") == "Y"; }

std::string GXUtils::getPlatformStoreName() {
    static std::string kept;
    return askedUntilKept(kept, kStoreName);
}

std::string GXUtils::getBrumoChannel() {
    static std::string kept;
    return askedUntilKept(kept, kChannel);
}

// The default is the other way round from the network checks: anything but "0", even an empty
// answer, means enabled.
bool GXUtils::isMoreGameEnabled() { return callaction_retstr(kMoreGameEnabled, "") != "0"; }

// An empty answer or one that does not start with a number gives 0.
int GXUtils::getSystemUptime() { return std::atoi(callaction_retstr(kUptime, "").c_str()); }

void GXUtils::setMoreGameDialogClickCallbackEnabled(bool on) { callaction_void(kMoreGameDialogClicks, flagText(on)); }

void GXUtils::setRateClickCallbackEnabled(bool on) { callaction_void(kRateClicks, flagText(on)); }

void GXUtils::setMoreGameEventCallbackEnabled() { callaction_void(kMoreGameEvents, ""); }

std::string GXUtils::getDeviceOSFullname() { return callaction_retstr(kOsFullname, ""); }

std::string GXUtils::getCompassBIStyleDeviceType() { return callaction_retstr(kBiDeviceType, ""); }

void GXUtils::showVerificationDialog(int n) { callaction_void(kVerificationDialog, std::to_string(n)); }

std::string GXUtils::getLocalizedString(const std::string& key) {
    return callaction_retstr(kLocalizedString, key.c_str());
}

void GXUtils::playVibrateEffect() { callaction_void(kVibrate, ""); }

void GXUtils::playUIImpactFeedback(int n) { callaction_void(kImpactFeedback, std::to_string(n)); }

// ---- The device ----

std::string GXUtils::getDeviceType() {
    // The first answer that is not empty serves all the device checks below without asking the
    // host again.
    static std::string kept;
    return askedUntilKept(kept, kDeviceType);
}

// Tests the prefix, so "iPhone5" counts as well as "iPhone".
bool GXUtils::isSmallScreen() { return startWith(getDeviceType(), "iPhone"); }

bool GXUtils::isIPhone5() {
    // The first call fixes the result for the rest of the run, so the host must be able to name
    // the device by then. The same holds for the two static answers below.
    static const bool answer = getDeviceType() == "iPhone5";
    return answer;
}

// The match with "iPhone" is exact, which leaves "iPhone5" out, while for Android the prefix is
// enough, so every type that starts with it counts.
bool GXUtils::isLowPerformanceDevice() {
    static const bool answer = getDeviceType() == "iPhone" || startWith(getDeviceType(), "Android");
    return answer;
}

bool GXUtils::isIosLowPerformanceDevice() {
    static const bool answer = getDeviceType() == "iPad1" || getDeviceType() == "iPhone";
    return answer;
}

// The iOS checks widen step by step: the first covers "iPad1" and "iPhone", this one adds "iPad2",
// and the next adds "iPadMini1". A device added to the first therefore counts in all three.
bool GXUtils::isIosLowPerformanceDeviceIPad2() { return isIosLowPerformanceDevice() || getDeviceType() == "iPad2"; }

bool GXUtils::isIosLowPerformanceDeviceIPad2Mini1() {
    return isIosLowPerformanceDeviceIPad2() || getDeviceType() == "iPadMini1";
}

}  // namespace marevo
