/*
 * Moves RGBA images to and from PNG files through libpng's png_image, which is zeroed and given
 * its version before each use. A failure returns false with a message that starts with the file's
 * path.
 */
#include "platform/render/PngFile.h"

#include <png.h>

#include <cstring>

namespace cd {

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The last 0 is the row stride, which libpng takes as tightly packed rows from the top, the
    // layout RgbaImage keeps.
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        *error = file.string() + ": " + png.message;
        return false;
    }
    return true;
}

bool ReadPng(const std::filesystem::path& file, RgbaImage* image, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) {
        *error = file.string() + ": " + png.message;
        return false;
    }
    // This has to be set between the begin and finish calls: libpng converts the file's own format
    // to it, and PNG_IMAGE_SIZE depends on it.
    png.format = PNG_FORMAT_RGBA;
    image->width = static_cast<int>(png.width);
    image->height = static_cast<int>(png.height);
    image->pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
        *error = file.string() + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace cd
