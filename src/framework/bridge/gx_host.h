// The host: the device side that provides links, sharing, dialogs, the album, folders and quitting.
#pragma once

#include <optional>
#include <string>

namespace marevo {

/// The three calls that the game makes of its host, by action number. Three sides implement it: the desktop, the
/// Java layer over JNI, and a recording host for tests. A host answers asynchronously through
/// `GXUtils::receiveAnswer`, always on the main thread.
class GXHost {
public:
    virtual ~GXHost() = default;

    virtual void actionVoid(int action, const std::string& text) = 0;
    /// The answer, if any, goes to the callback registered with this call.
    virtual void actionVoidCallback(int action, int value, const std::string& text) = 0;
    /// Nothing when the host has no such call.
    virtual std::optional<std::string> actionRetString(int action, const std::string& text) = 0;
};

}  // namespace marevo
