// Finding and reading the game's files: the asset pack through search paths, and the writable folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marevo {

/// Every member may be called from any thread.
class Files {
public:
    static Files& instance();

    /// Folders searched in order for a relative name; each ends in "/". The pack's own folder is the last one.
    void setSearchPaths(std::vector<std::string> folders);
    std::vector<std::string> searchPaths() const;
    /// Puts a folder, relative to each search path (such as "zh-cn/"), in front of the plain ones.
    void addSearchPrefix(const std::string& prefix);
    /// Every folder in the order searched: each prefix inside every search path, the last prefix put in front
    /// first, then the plain search paths.
    std::vector<std::string> searchOrder() const;

    /// The full path of the first file of that name on the search paths, or "" when there is none. An absolute name
    /// is taken as it is.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const;
    /// The file's bytes through the reader, or nothing when it is missing or unreadable.
    std::optional<std::string> read(const std::string& name) const;
    /// The same for a file that the game relies on: a missing one logs an error line that names it.
    std::optional<std::string> readRequired(const std::string& name) const;

    /// Turns a file's bytes as they were read into what the game sees (a filter of the stored data). The default
    /// reader passes them through. Set it before other threads start reading.
    using Reader = std::function<std::optional<std::string>(const std::string& fullPath, std::string bytes)>;
    void setReader(Reader reader);

    /// The folder in which the game keeps what it writes, ending in "/"; made on first use.
    std::string writablePath() const;
    void setWritablePath(const std::string& folder);

    /// Writes a whole file, or nothing: a new file is written, synced and renamed over the old one.
    static bool writeAtomically(const std::string& path, const std::string& bytes);

private:
    Files();
    struct State;
    State* _state;
};

}  // namespace marevo
