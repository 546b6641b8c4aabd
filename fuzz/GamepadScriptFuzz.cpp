// The gamepad script parser on any text: a script, or false with the line named.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/GamepadScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    cd::GamepadScript script;
    std::string error;
    if (cd::ParseGamepadScript(text, 60, &script, &error)) {
        // What the player then plays is in frame order and within the script's length.
        long last = 0;
        for (const cd::PadChange& c : script.changes) {
            if (c.frame < last || c.frame > script.frames) std::abort();
            last = c.frame;
        }
    } else if (error.find("line ") == std::string::npos) {
        std::abort();
    }
    return 0;
}
