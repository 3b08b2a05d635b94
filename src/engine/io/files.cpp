/*
 * Resolves names against search folders and their prefixes, reads the file found and passes its
 * bytes through an optional reader. One lock guards the shared settings; lookups copy what they
 * need under it and touch the disk after letting it go. Writing does not use the search paths: it
 * takes a path as given and goes through the durable functions.
 */
#include "engine/io/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "engine/base/log.h"
#include "engine/io/durable_file.h"

namespace marevo {
namespace {

namespace fs = std::filesystem;

std::string withSlash(std::string folder) {
    // An empty folder stays empty and so means the working directory; a slash would turn it into
    // the root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool readWhole(const std::string& path, std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char buffer[1 << 16];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    // fread returns 0 both at the end and on an error; only ferror tells a complete file from a
    // broken read.
    const bool failed = std::ferror(file);
    std::fclose(file);
    return !failed;
}

// Where a desktop keeps an application's data when nobody says otherwise.
std::string defaultWritableFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return withSlash(data) + "marevo/";
    if (const char* home = std::getenv("HOME"); home && *home) return withSlash(home) + ".local/share/marevo/";
    std::error_code ignored;
    return withSlash(fs::temp_directory_path(ignored).string()) + "marevo/";
}

}  // namespace

// The lock guards every other field. Plain lookups share it; setters hold it alone, and so does
// writablePath, which fills in the last two fields although it is const.
struct Files::State {
    mutable std::shared_mutex lock;
    std::vector<std::string> folders;
    std::vector<std::string> prefixes;  // the one put in front last comes first
    std::shared_ptr<const Reader> reader;
    mutable std::string writable;  // "" until asked for or set
    mutable bool writableMade = false;
};

Files& Files::instance() {
    static auto* files = new Files;  // static destructors may still read files
    return *files;
}

Files::Files() : _state(new State) {}

void Files::setSearchPaths(std::vector<std::string> folders) {
    for (auto& folder : folders) folder = withSlash(std::move(folder));
    const std::unique_lock lock(_state->lock);
    _state->folders = std::move(folders);
}

std::vector<std::string> Files::searchPaths() const {
    const std::shared_lock lock(_state->lock);
    return _state->folders;
}

void Files::addSearchPrefix(const std::string& prefix) {
    const std::string folder = withSlash(prefix);
    const std::unique_lock lock(_state->lock);
    auto& prefixes = _state->prefixes;
    // A prefix added a second time moves to the front instead of being listed twice.
    std::erase(prefixes, folder);
    prefixes.insert(prefixes.begin(), folder);
}

std::vector<std::string> Files::searchOrder() const {
    const std::shared_lock lock(_state->lock);
    std::vector<std::string> order;
    // Prefixes are the outer loop, so a prefixed file in a later folder wins over a plain one in
    // an earlier folder. Folders "a/" and "b/" with prefix "x/" give "a/x/", "b/x/", "a/", "b/".
    for (const auto& prefix : _state->prefixes) {
        for (const auto& folder : _state->folders) order.push_back(folder + prefix);
    }
    order.insert(order.end(), _state->folders.begin(), _state->folders.end());
    return order;
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isFile(name) ? name : std::string();
    for (const auto& folder : searchOrder()) {
        std::string path = folder + name;
        if (isFile(path)) return path;
    }
    return {};
}

bool Files::exists(const std::string& name) const { return !fullPath(name).empty(); }

std::optional<std::string> Files::read(const std::string& name) const {
    const std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    std::string bytes;
    if (!readWhole(path, bytes)) {
        logError("cannot read {}", path);
        return std::nullopt;
    }
    std::shared_ptr<const Reader> reader;
    {
        const std::shared_lock lock(_state->lock);
        // The copy keeps the reader alive if another thread replaces it meanwhile, and lets it run
        // without the lock, so it may call back into Files.
        reader = _state->reader;
    }
    // Setting an empty function brings back the plain bytes.
    if (!reader || !*reader) return bytes;
    return (*reader)(path, std::move(bytes));
}

std::optional<std::string> Files::readRequired(const std::string& name) const {
    auto bytes = read(name);
    // A file that was found but could not be read has been logged by `read`, so only one that is
    // not found is reported here.
    if (!bytes && fullPath(name).empty()) logError("missing file {}", name);
    return bytes;
}

void Files::setReader(Reader reader) {
    auto shared = std::make_shared<const Reader>(std::move(reader));
    const std::unique_lock lock(_state->lock);
    _state->reader = std::move(shared);
}

std::string Files::writablePath() const {
    const std::unique_lock lock(_state->lock);
    if (_state->writable.empty()) _state->writable = defaultWritableFolder();
    if (!_state->writableMade) {
        std::error_code error;
        fs::create_directories(_state->writable, error);
        if (error) logError("cannot make the folder {}: {}", _state->writable, error.message());
        // After a failure the flag stays false, so the next call tries again; the path is returned
        // either way.
        _state->writableMade = !error;
    }
    return _state->writable;
}

void Files::setWritablePath(const std::string& folder) {
    const std::unique_lock lock(_state->lock);
    // An empty folder makes the next writablePath call choose the default again.
    _state->writable = withSlash(folder);
    _state->writableMade = false;
}

bool Files::writeAtomically(const std::string& path, const std::string& bytes) {
    const std::string written = durable::writeSyncedBeside(path, bytes);
    if (written.empty()) return false;
    if (durable::replace(written, path)) return true;
    ::unlink(written.c_str());
    return false;
}

}  // namespace marevo
