#include "platform/input/InputState.h"

#include <array>

namespace cd {

namespace {

constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Up",    "Down", "Left", "Right",  "W",     "A",   "S",   "D", "Space",
    "Shift", "C",    "R",    "Escape", "Enter", "Tab", "F11", "V", "F12",
};

}  // namespace

std::string_view KeyName(Key key) {
    return key < Key::Count ? kKeyNames[static_cast<size_t>(key)] : std::string_view();
}

bool KeyNamed(std::string_view name, Key* key) {
    for (size_t i = 0; i < kKeyNames.size(); ++i) {
        if (kKeyNames[i] == name) {
            *key = static_cast<Key>(i);
            return true;
        }
    }
    return false;
}

InputState& CurrentInput() {
    static InputState state;
    return state;
}

}  // namespace cd
