// The number plate's picture: the text is drawn, stays inside the plate however long it is, and
// letters beyond ASCII are drawn rather than dropped.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/PlateImage.h"

namespace cd::test {
namespace {

/// Dark pixels in the columns [x0, x1) of the plate, the band's letters excluded.
int Ink(const RgbaImage& image, int x0, int x1) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = &image.pixels[static_cast<size_t>(y * image.width + x) * 4];
            count += p[0] < 100 && p[1] < 100 && p[2] < 100;
        }
    }
    return count;
}

TEST(PlateImageTest, DrawsTheTextInsideThePlateAtAnyLengthAndInTurkishLetters) {
    PlateFont font;
    ASSERT_TRUE(font.Load()) << PlateFont::kFontFile;
    RgbaImage image;
    constexpr int kW = PlateFont::kPlateWidth, kEdge = 60;
    font.Draw("", &image);
    ASSERT_EQ(image.width, kW);
    EXPECT_EQ(Ink(image, kEdge, kW), 0) << "an empty plate is blank";

    for (const char* text : {"34 CD 34", "06 ABC 1234 EXTRA LONG PLATE", "ÇĞİÖŞÜ çğıöşü"}) {
        font.Draw(text, &image);
        EXPECT_GT(Ink(image, kEdge, kW - 4), 400) << text << " is drawn";
        EXPECT_EQ(Ink(image, kW - 4, kW), 0) << text << " stays clear of the right edge";
    }
    RgbaImage dotted, plain;
    font.Draw("İ", &dotted);
    font.Draw("I", &plain);
    EXPECT_GT(Ink(dotted, kEdge, kW), Ink(plain, kEdge, kW)) << "İ keeps its dot";
}

}  // namespace
}  // namespace cd::test
