// PNG files through libpng's simplified interface: screenshots out, textures in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cd {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  ///< rows from the top, 4 bytes a pixel
};

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string* error);
bool ReadPng(const std::filesystem::path& file, RgbaImage* image, std::string* error);

}  // namespace cd
