// The smaller levels of a texture, made on the CPU: each level halves the one before (rounding down,
// never below one pixel) and averages the 2x2 pixels it covers, three where an odd side leaves a
// last row or column over. A software rasteriser makes them far slower itself (with a draw per level
// through shaders of its own, 50 to 200 ms a texture), and a phone gains nothing from doing it there.
#pragma once

#include <vector>

#include "platform/render/PngFile.h"

namespace cd {

/// Levels 1 and down to 1x1 of `image` (level 0 is the image itself).
std::vector<RgbaImage> SmallerLevels(const RgbaImage& image);

}  // namespace cd
