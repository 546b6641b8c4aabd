// Checks the game's screenshots: each shows something (not one flat colour, not a black window) and
// each differs from every other, so a renderer that draws nothing, or the same picture for every
// screen, fails. The versions of one screen, in each language (NAME_tr, NAME_en, ...) or with each
// car (NAME_1, NAME_22, ...), differ only by their texts or a car, so they need only differ a little:
// a translation or a car that did not reach the screen fails.
//   citydrive_screenshot_check A.png B.png ...
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/render/PngFile.h"

namespace {

struct Picture {
    std::string file;
    cd::RgbaImage image;
};

/// Distinct colours among the pixels (to 5 bits a channel), and the spread of their brightness.
void Measure(const cd::RgbaImage& image, size_t* colours, double* spread) {
    std::set<unsigned> seen;
    double sum = 0, squares = 0;
    const size_t n = image.pixels.size() / 4;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char* p = &image.pixels[i * 4];
        seen.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        const double y = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
        sum += y;
        squares += y * y;
    }
    *colours = seen.size();
    const double mean = sum / static_cast<double>(n);
    *spread = std::sqrt(std::max(0.0, squares / static_cast<double>(n) - mean * mean));
}

/// Mean difference per channel, 0 to 255, of two pictures of one size.
double Difference(const cd::RgbaImage& a, const cd::RgbaImage& b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(a.pixels[i] - b.pixels[i]);
    return sum / static_cast<double>(a.pixels.size());
}

/// "main_menu_tr_1280x720.png" -> "main_menu", "garage_car_22_1280x720.png" -> "garage_car": the
/// screen of a language's or a car's version, or "" for a picture that names neither.
std::string ScreenOfVersion(const std::string& file) {
    static const std::set<std::string> kLanguages = {"tr", "en", "de", "it", "fr", "pt"};
    const std::string name = file.substr(file.find_last_of('/') + 1);
    const size_t size = name.rfind('_');
    const size_t language =
        size == std::string::npos || size == 0 ? std::string::npos : name.rfind('_', size - 1);
    if (language == std::string::npos) return "";
    const std::string version = name.substr(language + 1, size - language - 1);
    const bool carNumber = !version.empty() && version.find_first_not_of("0123456789") == std::string::npos;
    return kLanguages.count(version) || carNumber ? name.substr(0, language) : "";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Picture> pictures;
    int failed = 0, passed = 0;
    for (int i = 1; i < argc; ++i) {
        Picture p{argv[i], {}};
        std::string error;
        if (!cd::ReadPng(p.file, &p.image, &error)) {
            std::printf("FAIL %s\n", error.c_str());
            ++failed;
            continue;
        }
        size_t colours = 0;
        double spread = 0;
        Measure(p.image, &colours, &spread);
        const bool shows = colours >= 8 && spread >= 3.0;
        std::printf("%s %s: %dx%d, %zu colours, brightness spread %.1f\n", shows ? "ok  " : "FAIL",
                    p.file.c_str(), p.image.width, p.image.height, colours, spread);
        shows ? ++passed : ++failed;
        pictures.push_back(std::move(p));
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        for (size_t j = i + 1; j < pictures.size(); ++j) {
            const Picture &a = pictures[i], &b = pictures[j];
            if (a.image.width != b.image.width || a.image.height != b.image.height) continue;
            const double d = Difference(a.image, b.image);
            const std::string screen = ScreenOfVersion(a.file);
            const bool sameScreen = !screen.empty() && screen == ScreenOfVersion(b.file);
            const bool differ = d >= (sameScreen ? 0.3 : 2.0);
            std::printf("%s %s vs %s: mean difference %.1f\n", differ ? "ok  " : "FAIL", a.file.c_str(),
                        b.file.c_str(), d);
            differ ? ++passed : ++failed;
        }
    }
    if (argc < 3) {
        std::printf("FAIL: at least two screenshots are needed to compare\n");
        ++failed;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
