// Where tests find the baked pack and put their own files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace marevo::test {

/// The baked pack, without a closing slash.
std::string assetsFolder();
/// The project's own folder, for tests that check the sources of the pack, without a closing slash.
std::string sourceFolder();

/// A new, empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    /// Writes a file, and the folders above it, and returns its full path.
    std::string write(const std::string& name, std::string_view content) const;

private:
    std::filesystem::path _path;
};

}  // namespace marevo::test
