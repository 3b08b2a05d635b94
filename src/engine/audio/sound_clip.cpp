#include "engine/audio/sound_clip.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace marevo {
namespace {

/// The decoder reads the file's bytes through these, so that it sees what the file filter made of them.
struct MemoryFile {
    const std::string& bytes;
    off_t position = 0;
};

ssize_t readMemory(void* handle, void* buffer, size_t count) {
    auto& file = *static_cast<MemoryFile*>(handle);
    const size_t left = file.bytes.size() - static_cast<size_t>(file.position);
    const size_t taken = std::min(count, left);
    std::memcpy(buffer, file.bytes.data() + file.position, taken);
    file.position += static_cast<off_t>(taken);
    return static_cast<ssize_t>(taken);
}

off_t seekMemory(void* handle, off_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(handle);
    const off_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? file.position
                                            : static_cast<off_t>(file.bytes.size());
    const off_t target = base + offset;
    if (target < 0 || target > static_cast<off_t>(file.bytes.size())) return -1;
    return file.position = target;
}

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};
using Decoder = std::unique_ptr<mpg123_handle, HandleDeleter>;

constexpr size_t kReadBlock = 64 * 1024;

}  // namespace

std::optional<SoundClip> decodeMp3(const std::string& bytes, bool withSamples) {
    int error = MPG123_OK;
    const Decoder decoder(mpg123_new(nullptr, &error));
    if (!decoder) return std::nullopt;
    mpg123_handle* handle = decoder.get();
    // Gapless decoding drops the encoder's delay and padding; it is on by default, and loops depend on it.
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Every rate as it is, one or two channels, always 16-bit: the device converts what it must.
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) {
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }

    MemoryFile file{bytes};
    if (mpg123_replace_reader_handle(handle, readMemory, seekMemory, nullptr) != MPG123_OK) return std::nullopt;
    if (mpg123_open_handle(handle, &file) != MPG123_OK) return std::nullopt;
    // Scanning reads every frame header, so the length is exact also for files without a header frame.
    if (mpg123_scan(handle) != MPG123_OK) return std::nullopt;
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) return std::nullopt;
    const off_t frames = mpg123_length(handle);
    if (frames <= 0 || rate <= 0 || channels <= 0) return std::nullopt;

    SoundClip clip{.rate = static_cast<int>(rate), .channels = channels, .frames = frames};
    if (!withSamples) return clip;

    if (mpg123_seek(handle, 0, SEEK_SET) < 0) return std::nullopt;
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(channels);
    clip.samples.reserve(static_cast<size_t>(frames) * frameBytes);
    std::vector<uint8_t> block(kReadBlock);
    for (;;) {
        size_t done = 0;
        const int result = mpg123_read(handle, block.data(), block.size(), &done);
        clip.samples.insert(clip.samples.end(), block.begin(), block.begin() + static_cast<ptrdiff_t>(done));
        if (result == MPG123_DONE) break;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) return std::nullopt;
    }
    // The samples are the truth: a broken last frame shortens the sound.
    clip.frames = static_cast<int64_t>(clip.samples.size() / frameBytes);
    if (clip.frames == 0) return std::nullopt;
    return clip;
}

}  // namespace marevo
