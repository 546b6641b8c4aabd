// The smaller levels of a texture made on the CPU: their sizes down to one pixel, and each pixel the
// average of what it covers, an odd side's last row or column included.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/render/MipChain.h"

namespace cd {
namespace {

/// An image whose every channel of a pixel holds the given grey value.
RgbaImage Grey(int width, int height, const std::vector<int>& values) {
    RgbaImage image{width, height, {}};
    for (int v : values)
        image.pixels.insert(image.pixels.end(), 4, static_cast<uint8_t>(v));
    return image;
}

TEST(MipChain, EachLevelHalvesTheOneBeforeDownToOnePixel) {
    struct Case {
        int width, height;
        std::vector<std::pair<int, int>> sizes;
    };
    const Case cases[] = {
        {1, 1, {}},
        {2, 2, {{1, 1}}},
        {512, 112, {{256, 56}, {128, 28}, {64, 14}, {32, 7}, {16, 3}, {8, 1}, {4, 1}, {2, 1}, {1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {1, 6, {{1, 3}, {1, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<RgbaImage> levels = SmallerLevels(
            Grey(c.width, c.height, std::vector<int>(static_cast<size_t>(c.width * c.height), 7)));
        ASSERT_EQ(levels.size(), c.sizes.size()) << c.width << "x" << c.height;
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(std::pair(levels[i].width, levels[i].height), c.sizes[i]) << c.width << "x" << c.height;
            EXPECT_EQ(levels[i].pixels, std::vector<uint8_t>(levels[i].pixels.size(), 7))
                << "a flat image stays flat";
            EXPECT_EQ(levels[i].pixels.size(), static_cast<size_t>(levels[i].width * levels[i].height * 4));
        }
    }
}

TEST(MipChain, APixelAveragesWhatItCoversAnOddSidesLastRowIncluded) {
    // 2x2 -> the mean of four; 3x1 -> one pixel of all three; 5x1 -> pairs, the last taking three.
    struct Case {
        int width, height;
        std::vector<int> pixels, firstLevel;
    };
    const Case cases[] = {
        {2, 2, {0, 10, 20, 30}, {15}},
        {3, 1, {0, 30, 90}, {40}},
        {5, 1, {0, 10, 100, 200, 255}, {5, 185}},
        {1, 3, {255, 0, 0}, {85}},
    };
    for (const Case& c : cases) {
        const std::vector<RgbaImage> levels = SmallerLevels(Grey(c.width, c.height, c.pixels));
        ASSERT_FALSE(levels.empty());
        std::vector<int> grey;
        for (size_t i = 0; i < levels[0].pixels.size(); i += 4)
            grey.push_back(levels[0].pixels[i]);
        EXPECT_EQ(grey, c.firstLevel) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace cd
