/*
 * Checks that a text's length limit counts letters and not UTF-8 bytes, with one table run through
 * both `LetterCount` and `KeepLetters`.
 */
#include <gtest/gtest.h>

#include "platform/ui/TextEditing.h"

namespace cd {
namespace {

struct LetterCase {
    const char* text;
    int letters;
    int keep;
    const char* kept;
};

TEST(TextEditingTest, MaxLengthCountsLettersAndNeverCutsOneInHalf) {
    const LetterCase cases[] = {
        {"", 0, 3, ""},          {"34 ABC 12", 9, 0, "34 ABC 12"}, {"Şişli", 5, 3, "Şiş"},
        {"İğneada", 7, 2, "İğ"}, {"Straße", 6, 5, "Straß"},        {"ÇÖÜ", 3, 3, "ÇÖÜ"},
        {"ab", 2, 8, "ab"},
    };
    for (const LetterCase& c : cases) {
        EXPECT_EQ(LetterCount(c.text), c.letters) << c.text;
        std::string text = c.text;
        // Shortens in place: "Şişli" kept to 3 leaves "Şiş", which is five bytes.
        KeepLetters(text, c.keep);
        EXPECT_EQ(text, c.kept) << c.text;
    }
}

}  // namespace
}  // namespace cd
