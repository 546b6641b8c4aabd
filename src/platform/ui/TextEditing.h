// Lengths of typed text counted in letters, not bytes: "Şişli" is five letters and seven bytes, and an
// input field's maxLength counts letters.
#pragma once

#include <string>
#include <string_view>

namespace cd {

/// Letters (UTF-8 code points) in `text`.
int LetterCount(std::string_view text);

/// Cuts `text` after `maxLetters` letters, never inside one; 0 or less leaves it whole.
void KeepLetters(std::string& text, int maxLetters);

}  // namespace cd
