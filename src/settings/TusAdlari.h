// The names of keys and gamepad controls as the controls settings show them, in the player's language.
// The platform names each input in English as its keyboard or pad labels it; the words among those
// names have their six texts here, and a name without words (a letter, a digit, F5) stays as it is.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace cd {

struct TusAdi {
    std::string_view english;               ///< the platform's name (core/DrivingKeys.h InputName)
    std::array<std::string_view, 6> texts;  ///< Turkish, English, German, Italian, French, Portuguese
};

/// Every name with words in it; what the translation check reads.
std::span<const TusAdi> TusAdlari();

/// `text` with every "{Gaz1}", "{FrenKol}", ... (a TusAtama button's name in braces) replaced by the name
/// of the input bound there, for `language`.
std::string TuslariYaz(std::string text, int language);

/// The name of `code` for `language` (1 to 6; any other: Turkish, as the scenes' own texts are), or
/// "—" for no input at all.
std::string TusAdiGoster(int code, int language);

}  // namespace cd
