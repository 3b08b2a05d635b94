// File names, files and the folders that the game writes in.
#include "framework/utils/gx_utils.h"

#include "engine/io/files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace marevo {
namespace {

constexpr int kFolderListAction = 28;
constexpr int kTemporaryFolderAction = 40;
// A folder below this lies in the application's own storage and is listed here; any other is listed by the host.
constexpr const char* kPrivateStorage = "/data/data/";
constexpr mode_t kFolderMode = 0755;
constexpr const char* kDefaultExtension = ".png";
// Every name of a list has at least this much room, as callers may write into it.
constexpr size_t kFileListRoom = 100;

enum Order { kKeepOrder = 0, kSorted = 1, kReversed = 2 };

std::string padded(int n, int width) { return fmt::format("{:0{}d}", n, width); }

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A name from the host stays inside the folder that was asked about.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::string GXUtils::getFilePath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string GXUtils::getFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int GXUtils::getFileNameNo(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (slash == std::string::npos || dot == std::string::npos) return -1;
    return dot > slash ? std::atoi(path.substr(slash + 1, dot - slash - 1).c_str()) : 0;
}

std::string GXUtils::removeFileSuffix(const std::string& path, const std::string& suffix) {
    const size_t at = path.rfind(suffix);
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    if (at == std::string::npos || dot == std::string::npos) return path;
    if (slash != std::string::npos && slash >= at) return path;
    std::string result = path;
    result.erase(at, dot > at ? dot - at : std::string::npos);
    return result;
}

std::string GXUtils::addFileSuffix(const std::string& path, const std::string& suffix, const std::string& extra) {
    std::string result = removeFileSuffix(path, suffix);
    const size_t dot = result.rfind('.');
    if (dot != std::string::npos) result.insert(dot, suffix + extra);
    return result;
}

std::string GXUtils::addFileSuffix(const std::string& path, const std::string& suffix, int n) {
    return addFileSuffix(path, suffix, std::to_string(n));
}

std::string GXUtils::createFileName(const std::string& prefix, int n, int width, const char* extension) {
    return prefix + padded(n, width) + (extension ? extension : kDefaultExtension);
}

std::string GXUtils::createFileNameSuffix(const std::string& prefix, int a, int b, int width) {
    return prefix + padded(a, width) + "-" + padded(b, width) + kDefaultExtension;
}

char** GXUtils::createFileList(const std::string& prefix, int count, int first, int width) {
    if (count <= 0) return nullptr;
    char** list = new char*[count];
    for (int i = 0; i < count; ++i) {
        // Each text is as long as its name needs, so a long prefix cannot overrun it.
        const std::string name = createFileName(prefix, first + i, width, nullptr);
        list[i] = new char[std::max(kFileListRoom, name.size() + 1)]();
        std::memcpy(list[i], name.c_str(), name.size() + 1);
    }
    return list;
}

void GXUtils::deleteFileList(char** list, int count) {
    if (!list) return;
    for (int i = 0; i < count; ++i) delete[] list[i];
    delete[] list;
}

bool GXUtils::fileExists(const std::string& path) { return Files::instance().exists(path); }

int GXUtils::deleteFile(const std::string& path) { return std::remove(path.c_str()); }

bool GXUtils::copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return false;
    return Files::writeAtomically(to, bytes);
}

std::string GXUtils::getWritableFolderPath(const char* sub) {
    std::string path = Files::instance().writablePath();
    if (!sub || !*sub) return path;
    std::string rest = sub;
    if (rest.back() != '/') rest += '/';
    for (size_t at = 0, slash; (slash = rest.find('/', at)) != std::string::npos; at = slash + 1) {
        path += rest.substr(at, slash - at + 1);
        if (!isFolder(path)) ::mkdir(path.c_str(), kFolderMode);
    }
    return path;
}

std::string GXUtils::getCachesFolderPath(const char* sub) { return getWritableFolderPath(sub); }

std::string GXUtils::getTemporaryFolderPath() {
    std::string folder = callaction_retstr(kTemporaryFolderAction, "");
    // A host that names no folder must not have pictures land in whatever folder the program was started from.
    if (folder.empty()) {
        std::error_code ignored;
        folder = std::filesystem::temp_directory_path(ignored).string();
        if (folder.empty()) folder = "/tmp";
    }
    // Callers append file names to it.
    if (folder.back() != '/') folder += '/';
    return folder;
}

void GXUtils::getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& suffix,
                             int order) {
    if (!startWith(folder, kPrivateStorage)) {
        const std::string answer = callaction_retstr(kFolderListAction, (folder + "|" + suffix).c_str());
        // Each name is followed by a bar; what comes after the last one is no name.
        for (size_t at = 0, bar; (bar = answer.find('|', at)) != std::string::npos; at = bar + 1) {
            const std::string name = answer.substr(at, bar - at);
            if (isPlainName(name)) out.push_back(folder + "/" + name);
        }
    } else if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.empty() || name[0] == '.' || !endWith(name, suffix)) continue;
            if (isFolder(folder + "/" + name)) continue;
            out.push_back(folder + "/" + name);
        }
        ::closedir(dir);
    }
    if (order == kSorted) std::sort(out.begin(), out.end());
    if (order == kReversed) std::reverse(out.begin(), out.end());
}

}  // namespace marevo
