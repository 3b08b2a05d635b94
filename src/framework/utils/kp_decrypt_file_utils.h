// The file-data filter: the engine's file reading, with a decoding step for data files put in front of it.
#pragma once

#include <optional>
#include <string>

namespace marevo {

/// Once enabled, every file that the engine reads passes through `getDataFromFile` before the engine sees it. The
/// game's data is stored as it is read, so the decoding hands the bytes on unchanged.
class KPDecryptFileUtils {
public:
    static KPDecryptFileUtils& getInstance();

    /// On: keeps the key and becomes the engine's reader. Off: the engine reads files as they are stored.
    void setDecryptEnabled(bool enabled, const std::string& key);
    bool isDecryptEnabled() const { return _enabled; }

    /// A file's bytes as the engine is handed them, after the decoding step.
    std::optional<std::string> getDataFromFile(const std::string& fullPath, std::string bytes) const;

private:
    KPDecryptFileUtils() = default;
    bool _enabled = false;
    std::string _key;
};

}  // namespace marevo
