// The six buttons of a language picker (the first screen's and the settings'), bound in the scenes
// by their operation names; each number is what "DilAyari" holds for that language.
#pragma once

#include <array>
#include <functional>

#include "core/ComponentClass.h"

namespace cd {

struct LanguageButton {
    const char* operation;
    int language;
};

inline constexpr std::array<LanguageButton, 6> kLanguageButtons = {{
    {"TurkceButon", 1},
    {"IngilizceButon", 2},
    {"AlmancaButon", 3},
    {"ItalyancaButon", 4},
    {"FransizcaButon", 5},
    {"PortekizButon", 6},
}};

/// Registers the six buttons on a picker class whose `Choose(int language)` acts on the choice.
template <class T>
void DescribeLanguageButtons(ClassBuilder<T>& c) {
    for (const LanguageButton& button : kLanguageButtons)
        c.Operation(button.operation, std::function<void(T&)>([n = button.language](T& t) { t.Choose(n); }));
}

}  // namespace cd
