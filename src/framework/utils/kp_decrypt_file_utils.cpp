/*
 * Puts a step into the engine's file reading: while it is enabled, `getDataFromFile` receives the
 * bytes of a file and hands them on unchanged.
 */
#include "framework/utils/kp_decrypt_file_utils.h"

#include "engine/io/files.h"

namespace marevo {

KPDecryptFileUtils& KPDecryptFileUtils::getInstance() {
    static KPDecryptFileUtils instance;
    return instance;
}

void KPDecryptFileUtils::setDecryptEnabled(bool enabled, const std::string& key) {
    _enabled = enabled;
    if (!enabled) {
        Files::instance().setReader(nullptr);
        return;
    }
    _key = key;
    // The reader captures `this`, which stays valid because the instance is static.
    Files::instance().setReader(
        [this](const std::string& fullPath, std::string bytes) { return getDataFromFile(fullPath, std::move(bytes)); });
}

std::optional<std::string> KPDecryptFileUtils::getDataFromFile(const std::string&, std::string bytes) const {
    return bytes;
}

}  // namespace marevo
