// Decodes PNG files both ways, the plain reader and libpng, and tells how long each took in all (the fastest of a
// few rounds; files of equal bytes count once), how long the premultiplying took, and whether every picture came out
// the same both ways. Usage: png_bench [--rounds N] [--only plain|libpng] FILE_OR_FOLDER... (a folder: every .png below
// it); --only decodes the files only that way, for a profiler. Prints one line of JSON.
#include "engine/io/image.h"
#include "engine/io/image_codecs.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

double fastest(int rounds, const std::function<void()>& work) {
    double best = 1e30;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    std::string only;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            only = argv[++i];
        } else if (fs::is_directory(argv[i])) {
            for (const auto& entry : fs::recursive_directory_iterator(argv[i]))
                if (entry.path().extension() == ".png") files.push_back(contents(entry.path()));
        } else {
            files.push_back(contents(argv[i]));
        }
    }
    // The texture cache decodes a picture whose bytes it has met already only once.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    if (!only.empty()) {
        const bool viaLibpng = only == "libpng";
        const double ms = fastest(rounds, [&] {
            std::string error;
            for (const std::string& bytes : files) {
                if (viaLibpng)
                    (void)marevo::codecs::decodePngThroughLibpng(bytes, error);
                else
                    (void)marevo::codecs::decodePlainPng(bytes);
            }
        });
        fmt::print("{{\"files\":{},\"{}_ms\":{:.1f}}}\n", files.size(), viaLibpng ? "libpng" : "plain", ms);
        return 0;
    }
    size_t pixels = 0, plain = 0, different = 0;
    for (const std::string& bytes : files) {
        std::string error;
        const auto slow = marevo::codecs::decodePngThroughLibpng(bytes, error);
        const auto fast = marevo::codecs::decodePlainPng(bytes);
        if (slow) pixels += size_t(slow->width) * slow->height;
        if (fast) ++plain;
        if (fast && (!slow || fast->pixels != slow->pixels || fast->width != slow->width)) ++different;
    }
    const double libpngMs = fastest(rounds, [&] {
        std::string error;
        for (const std::string& bytes : files) (void)marevo::codecs::decodePngThroughLibpng(bytes, error);
    });
    const double plainMs = fastest(rounds, [&] {
        for (const std::string& bytes : files) (void)marevo::codecs::decodePlainPng(bytes);
    });
    const double straightMs = fastest(rounds, [&] {
        for (const std::string& bytes : files) (void)marevo::Image::decode(bytes, false);
    });
    const double premultipliedMs = fastest(rounds, [&] {
        for (const std::string& bytes : files) (void)marevo::Image::decode(bytes, true);
    });
    fmt::print(
        "{{\"files\":{},\"plain_files\":{},\"megapixels\":{:.2f},\"libpng_ms\":{:.1f},\"plain_ms\":{:.1f},"
        "\"decode_ms\":{:.1f},\"premultiply_ms\":{:.1f},\"different\":{}}}\n",
        files.size(), plain, pixels / 1e6, libpngMs, plainMs, straightMs, premultipliedMs - straightMs, different);
    return different ? 1 : 0;
}
