/*
 * Appends the calls from all three entry points to one list and lets a scripted reply follow
 * through the main thread's scheduler. Only a question also returns something directly, its
 * scripted text.
 */
#include "framework/bridge/recording_host.h"

#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "framework/utils/gx_utils.h"

namespace marevo {

void RecordingHost::actionVoid(int action, const std::string& text) { record(Kind::Void, action, 0, text); }

void RecordingHost::actionVoidCallback(int action, int value, const std::string& text) {
    record(Kind::VoidCallback, action, value, text);
}

std::optional<std::string> RecordingHost::actionRetString(int action, const std::string& text) {
    record(Kind::RetString, action, 0, text);
    const auto scripted = _answers.find(action);
    // No scripted text gives nullopt, which a caller can tell from a text scripted as empty.
    if (scripted == _answers.end()) return std::nullopt;
    return scripted->second;
}

std::vector<RecordingHost::Call> RecordingHost::callsOf(int action) const {
    std::vector<Call> found;
    for (const Call& call : _calls) {
        if (call.action == action) found.push_back(call);
    }
    return found;
}

void RecordingHost::record(Kind kind, int action, int value, const std::string& text) {
    _calls.push_back({kind, action, value, text});
    const auto scripted = _replies.find(action);
    if (scripted == _replies.end()) return;
    // The reply is copied into the task, so changing the script or destroying this host does not
    // alter a reply already posted.
    Director::instance().getScheduler().performInMainThread(
        [reply = scripted->second] { GXUtils::receiveAnswer(reply.value, reply.text, reply.action); });
}

}  // namespace marevo
