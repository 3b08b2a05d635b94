// Pictures in memory: decoding and encoding PNG and JPEG.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marevo {

/// Rows of RGBA bytes, top row first.
struct Image {
    /// Pictures of a larger side are refused as damaged: no texture of the game comes near it.
    static constexpr int kMaxSide = 8192;
    static constexpr int kJpegQuality = 90;

    int width = 0, height = 0;
    bool premultiplied = false;   // whether the colours have been multiplied by their alpha
    std::vector<uint8_t> pixels;  // width * height * 4

    /// PNG or JPEG, told apart by their first bytes. `premultiply` belongs to this one decoding and no other, so two
    /// threads may decode with different choices at the same time.
    static std::optional<Image> decode(std::string_view bytes, bool premultiply, std::string* error = nullptr);
    /// A picture of the pack through the search paths. A missing or damaged file logs one error line naming it.
    static std::optional<Image> load(const std::string& name, bool premultiply);
    /// The file's format follows its extension: ".jpg" and ".jpeg" give JPEG, everything else PNG. Written whole or
    /// not at all.
    bool save(const std::string& path) const;
    std::optional<std::string> encodePng() const;
    /// Without the alpha channel.
    std::optional<std::string> encodeJpeg(int quality = kJpegQuality) const;
    /// A copy with the colours divided by alpha again (alpha 0 stays black, nothing exceeds 255).
    Image unpremultiplied() const;
};

}  // namespace marevo
