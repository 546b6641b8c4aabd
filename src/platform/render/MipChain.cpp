/*
 * Shrinks an image step by step with a box filter. SmallerLevels counts the halvings down to one
 * pixel and feeds each result of Halved into the next, so a level costs about a quarter of the one
 * before.
 */
#include "platform/render/MipChain.h"

#include <algorithm>

namespace cd {

namespace {

RgbaImage Halved(const RgbaImage& source) {
    RgbaImage out;
    out.width = std::max(1, source.width / 2);
    out.height = std::max(1, source.height / 2);
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    // An odd side's last row or column joins the pixel beside it, so none of the image is dropped.
    const auto span = [](int to, int outSize, int sourceSize) {
        const int first = std::min(to * 2, sourceSize - 1);
        // A side of 5 becomes 2: pixel 0 covers 0 to 1 and pixel 1 covers 2 to 4. A side of 1
        // stays 1 and covers just itself.
        const int last = to + 1 == outSize ? sourceSize - 1 : std::min(first + 1, sourceSize - 1);
        return std::pair{first, last};
    };
    for (int y = 0; y < out.height; ++y) {
        const auto [y0, y1] = span(y, out.height, source.height);
        for (int x = 0; x < out.width; ++x) {
            const auto [x0, x1] = span(x, out.width, source.width);
            unsigned sum[4] = {};
            unsigned count = 0;
            for (int sy = y0; sy <= y1; ++sy) {
                for (int sx = x0; sx <= x1; ++sx) {
                    const uint8_t* p = &source.pixels[(static_cast<size_t>(sy) * source.width + sx) * 4];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c];
                    ++count;
                }
            }
            uint8_t* q = &out.pixels[(static_cast<size_t>(y) * out.width + x) * 4];
            // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives 2, not 1.
            // Plain division would darken the image a little more at each level.
            for (int c = 0; c < 4; ++c)
                q[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
        }
    }
    return out;
}

}  // namespace

std::vector<RgbaImage> SmallerLevels(const RgbaImage& image) {
    std::vector<RgbaImage> levels;
    int count = 0;
    // The longer side decides: 5x3 goes 5, 2, 1, so two levels, 2x1 and 1x1. A 1x1 image gives
    // none.
    for (int side = std::max(image.width, image.height); side > 1; side /= 2)
        ++count;
    levels.reserve(static_cast<size_t>(count));
    for (int level = 0; level < count; ++level)
        levels.push_back(Halved(level == 0 ? image : levels.back()));
    return levels;
}

}  // namespace cd
