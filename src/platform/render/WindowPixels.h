// What the window shows, read back from its framebuffer as an image (rows from the top, opaque):
// screenshots and the render benchmark's pictures.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/PngFile.h"

namespace cd {

RgbaImage ReadWindowPixels(glm::ivec2 size);

}  // namespace cd
