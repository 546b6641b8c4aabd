/*
 * Copies the default framebuffer into an RGBA image, then reorders the rows and overwrites alpha
 * in place. Call it before the buffers are swapped, since a swap can leave the back buffer
 * undefined.
 */
#include "platform/render/WindowPixels.h"

#include <cstring>
#include <vector>

#include "platform/render/Gl.h"

namespace cd {

RgbaImage ReadWindowPixels(glm::ivec2 size) {
    RgbaImage image;
    image.width = size.x;
    image.height = size.y;
    image.pixels.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL counts rows from the bottom, PNG from the top; and the window is opaque whatever alpha says.
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> swap(row);
    // Rows are swapped in pairs from the outside in: with 5 rows, 0 and 4 change places, then 1
    // and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        uint8_t* a = image.pixels.data() + static_cast<size_t>(y) * row;
        uint8_t* b = image.pixels.data() + static_cast<size_t>(size.y - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return image;
}

}  // namespace cd
