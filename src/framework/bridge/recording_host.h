// The host of tests and scripted players: it remembers every call and answers as it was told to.
#pragma once

#include "framework/bridge/gx_host.h"

#include <map>
#include <string>
#include <vector>

namespace marevo {

/// Keeps each call in order. A question is answered with the text scripted for its action, or as by a host without
/// that call. A scripted reply to an action reaches `GXUtils::receiveAnswer` at the start of the next step, as a
/// device's answer would.
class RecordingHost final : public GXHost {
public:
    enum class Kind { Void, VoidCallback, RetString };
    struct Call {
        Kind kind;
        int action;
        int value;  // 0 unless the call carries one
        std::string text;
    };
    struct Reply {
        int value;
        std::string text;
        int action;
    };

    void actionVoid(int action, const std::string& text) override;
    void actionVoidCallback(int action, int value, const std::string& text) override;
    std::optional<std::string> actionRetString(int action, const std::string& text) override;

    void answer(int action, const std::string& text) { _answers[action] = text; }
    /// Every later call of `action` is followed by this reply.
    void reply(int action, Reply reply) { _replies[action] = std::move(reply); }

    const std::vector<Call>& calls() const { return _calls; }
    /// The calls of one action, in order.
    std::vector<Call> callsOf(int action) const;
    void clear() { _calls.clear(); }

private:
    void record(Kind kind, int action, int value, const std::string& text);

    std::vector<Call> _calls;
    std::map<int, std::string> _answers;
    std::map<int, Reply> _replies;
};

}  // namespace marevo
