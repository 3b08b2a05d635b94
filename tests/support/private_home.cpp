// Every test program keeps what it writes in a folder of its own, never in the user's: the settings store, the
// pictures, the album and the temporary files go there, so tests that run side by side never share a file.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace marevo::test {
namespace {

class PrivateHome {
public:
    PrivateHome() {
        std::string pattern = std::filesystem::temp_directory_path() / "marevo-home-XXXXXX";
        if (!mkdtemp(pattern.data())) return;
        _folder = pattern;
        setenv("XDG_DATA_HOME", (_folder / "data").c_str(), 1);
        setenv("XDG_PICTURES_DIR", (_folder / "pictures").c_str(), 1);
        const std::filesystem::path scratch = _folder / "tmp";
        std::error_code ignored;
        std::filesystem::create_directories(scratch, ignored);
        setenv("TMPDIR", scratch.c_str(), 1);
    }
    ~PrivateHome() {
        std::error_code ignored;
        if (!_folder.empty()) std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::filesystem::path _folder;
};

const PrivateHome home;

}  // namespace
}  // namespace marevo::test
