/*
 * Gives tests the two folders fixed at build time, and temporary folders that last as long as
 * their objects.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace marevo::test {

std::string assetsFolder() { return MAREVO_ASSETS; }

std::string sourceFolder() { return MAREVO_SOURCE; }

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "marevo-XXXXXX";
    // Writes the unique name over the X's, so `pattern` names the real folder only after this
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Takes any error, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view content) const {
    const auto file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace marevo::test
