/*
 * Builds the numbered key texts of the saved state. Each public function keeps its own static
 * array, filled on its first call by LevelKeys or CarKeys, and returns a view into it, so later
 * calls only check the number and index. A number outside the family gives an empty view.
 */
#include "core/SavedKeys.h"

#include <string>

namespace cd::keys {

namespace {

// Each family's texts are built once; the views handed out point into them for the life of the program.
std::array<std::string, kLevelCount> LevelKeys(std::string_view stem) {
    std::array<std::string, kLevelCount> texts;
    // Level n sits at index n - 1: "gorevkilit" with n = 30 puts "gorevkilit30" in texts[29].
    for (int n = 1; n <= kLevelCount; ++n)
        texts[n - 1] = std::string(stem) + std::to_string(n);
    return texts;
}

std::array<std::string, kCarNumbers.size()> CarKeys(std::string_view suffix) {
    std::array<std::string, kCarNumbers.size()> texts;
    // Slots follow the order of kCarNumbers, the same order CarIndex searches: car 22 is slot 2,
    // "GOLF22Sec" for the suffix "Sec".
    for (size_t i = 0; i < kCarNumbers.size(); ++i)
        texts[i] = "GOLF" + std::to_string(kCarNumbers[i]) + std::string(suffix);
    return texts;
}

// Car numbers have gaps, so the slot must be searched for; -1 means the car is not listed.
int CarIndex(int car) {
    for (size_t i = 0; i < kCarNumbers.size(); ++i) {
        if (kCarNumbers[i] == car) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::string_view GorevKilit(int n) {
    static const auto texts = LevelKeys("gorevkilit");
    return n >= 1 && n <= kLevelCount ? std::string_view(texts[n - 1]) : std::string_view();
}

std::string_view GorevKazanildi(int n) {
    static const auto texts = LevelKeys("gorevkazanildi");
    return n >= 1 && n <= kLevelCount ? std::string_view(texts[n - 1]) : std::string_view();
}

std::string_view ParkGorevKazanildi(int n) {
    static const auto texts = LevelKeys("parkgorevkazanildi");
    return n >= 1 && n <= kLevelCount ? std::string_view(texts[n - 1]) : std::string_view();
}

std::string_view ParkGorevKilit(int n) {
    static const auto texts = LevelKeys("parkgorevkilit");
    return n >= 1 && n <= kLevelCount ? std::string_view(texts[n - 1]) : std::string_view();
}

std::string_view GolfSatinAlindimi(int car) {
    static const auto texts = CarKeys("SatinAlindimi");
    const int i = CarIndex(car);
    return i < 0 ? std::string_view() : std::string_view(texts[i]);
}

std::string_view GolfSec(int car) {
    static const auto texts = CarKeys("Sec");
    const int i = CarIndex(car);
    return i < 0 ? std::string_view() : std::string_view(texts[i]);
}

}  // namespace cd::keys
