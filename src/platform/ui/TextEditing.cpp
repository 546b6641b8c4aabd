/*
 * Both functions find letters by their first UTF-8 byte and skip the bytes that continue one.
 */
#include "platform/ui/TextEditing.h"

namespace cd {

namespace {

bool ContinuesLetter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

int LetterCount(std::string_view text) {
    int count = 0;
    for (char c : text) {
        if (!ContinuesLetter(c)) ++count;
    }
    return count;
}

void KeepLetters(std::string& text, int maxLetters) {
    if (maxLetters <= 0) return;
    int letters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (ContinuesLetter(text[i])) continue;
        // The cut waits for the start of the first letter too many: "Şişli" held to 2 is cut at
        // byte 3, leaving "Şi".
        if (letters == maxLetters) {
            text.resize(i);
            return;
        }
        ++letters;
    }
}

}  // namespace cd
