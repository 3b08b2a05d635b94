// Reads skeleton files (docs/skeleton-format.md) into skeleton data, with attachments from an atlas.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/attachments.h"
#include "engine/skeleton/skeleton_data.h"

namespace marevo {

class SkeletonJson {
public:
    /// `scale` multiplies every length and position of the file.
    explicit SkeletonJson(const AtlasAttachmentLoader& loader, float scale = 1) : _loader(loader), _scale(scale) {}

    /// Null, with one error line naming the file and what is wrong, when the file is missing or malformed; the
    /// same text is then kept in `error`.
    std::shared_ptr<SkeletonData> readFile(const std::string& path);
    std::shared_ptr<SkeletonData> readText(std::string_view text, const std::string& fileName);
    const std::string& error() const { return _error; }

private:
    const AtlasAttachmentLoader& _loader;
    float _scale;
    std::string _error;
};

}  // namespace marevo
