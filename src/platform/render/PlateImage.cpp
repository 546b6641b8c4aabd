/*
 * Paints a plate's background, band and letters into an RGBA image on the CPU, with stb_truetype
 * rasterising one glyph at a time. Text goes from UTF-8 bytes to code points, is measured at a
 * trial scale, shrunk if too wide, then blended over the background. Measuring and drawing add up
 * the same advances and kerning, so centring by the measured width holds. Load has to succeed
 * before Draw puts letters down; without a font the background alone is painted.
 */
#include "platform/render/PlateImage.h"

#include <stb/stb_truetype.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace cd {

namespace {

constexpr int kBand = 52;    ///< pixels of the blue band
constexpr int kMargin = 14;  ///< pixels kept clear at the plate's edges

/// The code points of UTF-8 text; a broken sequence reads as '?'.
std::vector<int> CodePoints(std::string_view text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length: 110 means two bytes, 1110 three,
        // 11110 four. A stray continuation byte such as 0x80 matches none of them. It costs one
        // byte and one '?', as does a lead byte whose sequence would run past the end, so the loop
        // moves on either way.
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The shifted mask leaves the lead byte's payload. For the bytes C3 87, 0x7F >> 2 is 0x1F,
        // which leaves 3, and (3 << 6) | 7 is 199, the letter Ç.
        int code = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(code);
        i += static_cast<size_t>(length);
    }
    return out;
}

// The rectangle is half-open: x1 and y1 are the first column and row left untouched. It is clipped
// to the image, so corners outside it are fine.
void Fill(RgbaImage* image, int x0, int y0, int x1, int y1, const unsigned char rgb[3]) {
    for (int y = std::max(0, y0); y < std::min(image->height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(image->width, x1); ++x) {
            unsigned char* p = &image->pixels[static_cast<size_t>(y * image->width + x) * 4];
            p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
        }
    }
}

/// Draws the code points in `rgb` with their baseline at `baseline`, starting at `x`, at `scale`.
void Letters(const stbtt_fontinfo& font, const std::vector<int>& codes, float scale, float x, int baseline,
             const unsigned char rgb[3], RgbaImage* image) {
    std::vector<unsigned char> glyph;
    for (size_t i = 0; i < codes.size(); ++i) {
        int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointHMetrics(&font, codes[i], &advance, &bearing);
        // The box is relative to the pen on the baseline with y pointing down, so a glyph standing
        // on the baseline has a negative y0. A space has an empty box and only moves the pen.
        stbtt_GetCodepointBitmapBox(&font, codes[i], scale, scale, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        if (w > 0 && h > 0) {
            glyph.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
            stbtt_MakeCodepointBitmap(&font, glyph.data(), w, h, w, scale, scale, codes[i]);
            // Only the bitmap's position is rounded; x itself keeps its fraction, so rounding
            // errors do not add up along the text.
            const int left = static_cast<int>(std::lround(x)) + x0, top = baseline + y0;
            for (int gy = 0; gy < h; ++gy) {
                for (int gx = 0; gx < w; ++gx) {
                    const int px = left + gx, py = top + gy;
                    if (px < 0 || py < 0 || px >= image->width || py >= image->height) continue;
                    // Coverage becomes a blend weight: 128 of 255 over a white of 250 toward an
                    // ink of 18 gives 250 - 232 * 0.502, about 134. Alpha keeps what the
                    // background set.
                    const float a =
                        glyph[static_cast<size_t>(gy) * static_cast<size_t>(w) + static_cast<size_t>(gx)] /
                        255.0f;
                    unsigned char* p = &image->pixels[static_cast<size_t>(py * image->width + px) * 4];
                    for (int c = 0; c < 3; ++c)
                        p[c] = static_cast<unsigned char>(std::lround(p[c] + (rgb[c] - p[c]) * a));
                }
            }
        }
        x += advance * scale;
        if (i + 1 < codes.size()) x += stbtt_GetCodepointKernAdvance(&font, codes[i], codes[i + 1]) * scale;
    }
}

// The pen's travel in pixels, not the inked extent: the space before the first glyph and after the
// last one counts too.
float Width(const stbtt_fontinfo& font, const std::vector<int>& codes, float scale) {
    float width = 0.0f;
    for (size_t i = 0; i < codes.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, codes[i], &advance, &bearing);
        width += advance * scale;
        if (i + 1 < codes.size())
            width += stbtt_GetCodepointKernAdvance(&font, codes[i], codes[i + 1]) * scale;
    }
    return width;
}

}  // namespace

bool PlateFont::Load(const char* file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration. A file that did
    // not open yields no bytes, which the check below catches.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    info_.assign(sizeof(stbtt_fontinfo), 0);
    auto* font = reinterpret_cast<stbtt_fontinfo*>(info_.data());
    // A trial parse on the local bytes. On failure both buffers are emptied, so loaded() turns
    // false even if an earlier font was in use.
    if (bytes.empty() || !stbtt_InitFont(font, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        bytes_.clear();
        info_.clear();
        return false;
    }
    bytes_ = std::move(bytes);  // the font info points into the bytes: parse where they now live
    stbtt_InitFont(font, bytes_.data(), stbtt_GetFontOffsetForIndex(bytes_.data(), 0));
    return true;
}

void PlateFont::Draw(std::string_view text, RgbaImage* image) const {
    static const unsigned char kWhite[3] = {250, 250, 246}, kBlue[3] = {24, 58, 160}, kInk[3] = {18, 18, 22};
    image->width = kPlateWidth;
    image->height = kPlateHeight;
    image->pixels.assign(static_cast<size_t>(kPlateWidth) * kPlateHeight * 4, 255);
    Fill(image, 0, 0, kPlateWidth, kPlateHeight, kWhite);
    Fill(image, 0, 0, kBand, kPlateHeight, kBlue);
    if (!loaded()) return;
    const auto& font = *reinterpret_cast<const stbtt_fontinfo*>(info_.data());
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);

    const std::vector<int> country = CodePoints("TR");
    const float small = stbtt_ScaleForPixelHeight(&font, 30.0f);
    Letters(font, country, small, (kBand - Width(font, country, small)) / 2.0f, kPlateHeight - 18, kWhite,
            image);

    const std::vector<int> codes = CodePoints(text);
    if (codes.empty()) return;
    // Capitals fill about 70% of the plate's height; a long text shrinks to fit its width.
    const float room = static_cast<float>(kPlateWidth - kBand - 2 * kMargin);
    float scale = stbtt_ScaleForPixelHeight(&font, kPlateHeight * 0.86f);
    // Width grows in proportion to scale, so one correction is enough. The room is 512 - 52 - 28 =
    // 432 pixels, so a text measured at 540 is drawn at 0.8 of the trial scale, while a shorter
    // one keeps it. The lower bound of 1 avoids dividing by a zero width.
    scale = std::min(scale, scale * room / std::max(1.0f, Width(font, codes, scale)));
    const float width = Width(font, codes, scale);
    const int capital = static_cast<int>(std::lround(ascent * scale * 0.73f));
    // Centres the capitals vertically: with capitals 60 pixels tall the baseline is (112 + 60) / 2
    // = 86, which leaves 26 pixels above and below.
    const int baseline = (kPlateHeight + capital) / 2;
    Letters(font, codes, scale, kBand + kMargin + (room - width) / 2.0f, baseline, kInk, image);
}

}  // namespace cd
