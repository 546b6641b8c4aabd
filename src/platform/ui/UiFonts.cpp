#include "platform/ui/UiFonts.h"

#include <cmath>
#include <filesystem>

namespace cd {

namespace {

/// Basic Latin, Latin-1 (ç ö ü é è à ã õ ß ...), Latin Extended-A (ı İ ş Ş ğ Ğ ...), the dashes, quotes,
/// bullet, ellipsis and angle quotes (the back buttons' ‹) of general punctuation, the euro sign, the
/// arrows ← ↑ → ↓ and the check mark of a won level in the level lists.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x007E, 0x00A0, 0x017F, 0x2013, 0x203A, 0x20AC,
                                    0x20AC, 0x2190, 0x2193, 0x2713, 0x2713, 0};

}  // namespace

const ImWchar* UiFonts::GlyphRanges() {
    return kGlyphRanges;
}

bool UiFonts::Build(float uiScale, std::string* error) {
    if (scale_ > 0.0f && std::fabs(uiScale - scale_) < 0.01f * scale_) return false;
    if (!std::filesystem::exists(kFontFile)) {
        // Said once; the interface then draws in ImGui's own font, without the accented letters.
        if (scale_ == 0.0f)
            *error = std::string(kFontFile) + " is missing (Debian package fonts-dejavu-core)";
        scale_ = uiScale;
        return false;
    }
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    for (size_t i = 0; i < kSizes.size(); ++i) {
        ImFontConfig config;
        const float pixels = std::max(8.0f, std::round(kSizes[i] * uiScale));
        // Oversampling sharpens small text; large glyphs have the pixels already.
        config.OversampleH = pixels < 30.0f ? 2 : 1;
        config.OversampleV = 1;
        config.PixelSnapH = pixels < 30.0f;
        fonts_[i] = atlas.AddFontFromFileTTF(kFontFile, pixels, &config, kGlyphRanges);
        if (!fonts_[i]) {
            *error = std::string(kFontFile) + " could not be read";
            return false;
        }
    }
    atlas.Build();
    scale_ = uiScale;
    return true;
}

ImFont* UiFonts::For(float pixels) const {
    if (!fonts_.back()) return ImGui::GetFont();
    for (ImFont* font : fonts_) {
        if (font->FontSize >= pixels * 0.98f) return font;
    }
    return fonts_.back();
}

}  // namespace cd
