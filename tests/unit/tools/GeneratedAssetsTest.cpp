// What our generators wrote at build time. Sounds: one per catalogue entry, in a format the mixer
// plays, as long as the recipe says, and free of clicks (one-shots start and end in silence, a loop's
// end meets its start). Textures: one per entry, of its size, grey, and tiling without a seam.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/render/PngFile.h"

namespace cd {
namespace {

struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

bool ReadWav(const std::filesystem::path& file, Wav* wav) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVEfmt ", 8) != 0) {
        return false;
    }
    auto u16 = [&](size_t at) {
        return static_cast<int>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    wav->channels = u16(22);
    wav->rate = u16(24) | u16(26) << 16;
    wav->bits = u16(34);
    wav->samples.resize((bytes.size() - 44) / 2);
    std::memcpy(wav->samples.data(), bytes.data() + 44, wav->samples.size() * 2);
    return true;
}

TEST(GeneratedAssetsTest, EveryClipOfTheCatalogueIsAPlayableWavWithoutClicks) {
    std::ifstream in(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets/sounds/catalog.json");
    const nlohmann::json catalog = nlohmann::json::parse(in);
    ASSERT_FALSE(catalog["clips"].empty());
    for (const auto& [name, recipe] : catalog["clips"].items()) {
        SCOPED_TRACE(name);
        Wav wav;
        ASSERT_TRUE(
            ReadWav(std::filesystem::path(CITYDRIVE_GENERATED_DIR) / "sounds" / (name + ".wav"), &wav));
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 44100);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_NEAR(static_cast<double>(wav.samples.size()) / wav.rate, recipe["duration"].get<double>(),
                    0.001);
        int peak = 0;
        for (int16_t s : wav.samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << "audible";
        EXPECT_LT(peak, 32767) << "not clipped";
        if (recipe.value("loop", false)) {
            EXPECT_LT(std::abs(wav.samples.front() - wav.samples.back()), 3000) << "the loop's seam";
        } else {
            EXPECT_LT(std::abs(static_cast<int>(wav.samples.front())), 200);
            EXPECT_LT(std::abs(static_cast<int>(wav.samples.back())), 200);
        }
    }
}

/// Mean brightness step between two columns of a grey image.
double ColumnStep(const RgbaImage& image, int a, int b) {
    double sum = 0;
    for (int y = 0; y < image.height; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(image.width);
        sum += std::abs(image.pixels[(row + static_cast<size_t>(a)) * 4] -
                        image.pixels[(row + static_cast<size_t>(b)) * 4]);
    }
    return sum / image.height;
}

TEST(GeneratedAssetsTest, EveryTextureOfTheCatalogueIsAGreyPngThatTilesWithoutASeam) {
    std::ifstream in(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets/textures/catalog.json");
    const nlohmann::json catalog = nlohmann::json::parse(in);
    ASSERT_FALSE(catalog["textures"].empty());
    for (const auto& [name, recipe] : catalog["textures"].items()) {
        SCOPED_TRACE(name);
        RgbaImage image;
        std::string error;
        ASSERT_TRUE(ReadPng(std::filesystem::path(CITYDRIVE_GENERATED_DIR) / "textures" / (name + ".png"),
                            &image, &error))
            << error;
        EXPECT_EQ(image.width, recipe["size"].get<int>());
        EXPECT_EQ(image.height, image.width);
        EXPECT_EQ(image.pixels[0], image.pixels[1]) << "grey, so the material's colour tints it";
        // Across the wrap the step is no larger than between neighbours inside the texture.
        const double inside =
            (ColumnStep(image, 10, 11) + ColumnStep(image, image.width / 2, image.width / 2 + 1)) / 2;
        EXPECT_LE(ColumnStep(image, image.width - 1, 0), inside * 2.0 + 1.0);
    }
}

}  // namespace
}  // namespace cd
