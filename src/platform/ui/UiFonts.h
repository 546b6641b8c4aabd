// DejaVu Sans at the sizes the interface draws, loaded at the window's scale (sharp at any size, no
// stretched glyphs) with every letter of the six languages: Turkish ı ş ğ İ, German ß, French é è à ç,
// Portuguese ã õ and the rest of Latin-1 and Latin Extended-A. Rebuilt when the window's scale changes.
#pragma once

#include <array>
#include <string>

#include <imgui.h>

namespace cd {

class UiFonts {
  public:
    /// The font file the game draws its text with.
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// The letters loaded from it: every one that the interface's texts use must be here.
    static const ImWchar* GlyphRanges();

    /// Builds the atlas for a UI scale, when it differs from the one built; true when it rebuilt
    /// (the renderer's font texture must then be made again). Must run outside an ImGui frame.
    bool Build(float uiScale, std::string* error);
    /// The loaded font best suited to draw text `pixels` high: the smallest at least that size.
    ImFont* For(float pixels) const;
    float scale() const { return scale_; }

  private:
    /// Reference-pixel sizes of a 1920x1080 screen; text in between is drawn from the next larger.
    static constexpr std::array<float, 6> kSizes = {18.0f, 26.0f, 36.0f, 50.0f, 72.0f, 104.0f};
    std::array<ImFont*, kSizes.size()> fonts_{};
    float scale_ = 0.0f;
};

}  // namespace cd
