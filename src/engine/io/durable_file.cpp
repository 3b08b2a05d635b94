/*
 * Saves a file in two steps that the caller runs in order: the bytes go to a synced temporary
 * file, which is then renamed over the target. Until the rename, the target is not touched.
 */
#include "engine/io/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"

namespace marevo::durable {
namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // "save.dat" gives ".", "/save.dat" gives "/" and "a/b.dat" gives "a".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int descriptor, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        // A signal came before any byte was written, so the same piece is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::string writeSyncedBeside(const std::string& path, const std::string& bytes) {
    // A name of its own for every writer, so that two threads saving the same file never share a half-written one.
    static std::atomic<unsigned> counter = 0;
    // Beside the target, because a rename cannot cross file systems. The process id keeps
    // processes apart, the counter the threads within one.
    const std::string temporary = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        logError("cannot write {}: {}", path, std::strerror(errno));
        return {};
    }
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // Kept now, because close may overwrite errno before the failure is logged.
    const int failure = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        logError("cannot write {}: {}", path, std::strerror(written ? errno : failure));
        ::unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

bool replace(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        logError("cannot rename {} to {}: {}", from, to, std::strerror(errno));
        return false;
    }
    // The rename has already taken place, so a folder that cannot be opened does not turn the
    // result into a failure.
    const int folder = ::open(folderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace marevo::durable
