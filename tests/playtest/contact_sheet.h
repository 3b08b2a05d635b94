// The contact sheet: every picture of a run, small, on one page.
#pragma once

#include "engine/io/image.h"

#include <vector>

namespace marevo::playtest {

/// A copy a quarter of the size each way, averaged over each square of pixels.
Image shrinkForSheet(const Image& picture);
/// The pictures in rows of four on a dark page, with a gap between them.
Image contactSheet(const std::vector<Image>& pictures);

}  // namespace marevo::playtest
