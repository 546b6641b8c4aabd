// The picture of a number plate: dark letters of the text on a white plate with a blue band at its
// left end, the text fitted into the plate (smaller when long), in DejaVu Sans Bold, so that every
// letter of the six languages shows. Made on the CPU, once per text.
#pragma once

#include <string_view>
#include <vector>

#include "platform/render/PngFile.h"

namespace cd {

class PlateFont {
  public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    /// False when the font file cannot be read; plates are then drawn blank.
    bool Load(const char* file = kFontFile);
    bool loaded() const { return !bytes_.empty(); }
    /// Draws the plate into `image` (kPlateWidth x kPlateHeight).
    void Draw(std::string_view text, RgbaImage* image) const;

    static constexpr int kPlateWidth = 512, kPlateHeight = 112;

  private:
    std::vector<unsigned char> bytes_;
    std::vector<unsigned char> info_;  ///< the parsed font, kept opaque to keep stb out of this header
};

}  // namespace cd
