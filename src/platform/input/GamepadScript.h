// A gamepad script: what a tester's hands do on a game controller, written down line by line so that a
// play-through with nothing but a pad runs the same every time. `citydrive --gamepad-script FILE`
// plays it on a virtual controller (platform/window/VirtualGamepad) on the frame clock; the lines and
// the controls' names are in docs/automation.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cd {

/// The controller's buttons in SDL's game-controller order, then its axes in SDL's order.
enum class PadControl : uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right,
    LeftX,
    LeftY,
    RightX,
    RightY,
    TriggerLeft,
    TriggerRight,
    Count
};

inline constexpr int kPadButtonCount = static_cast<int>(PadControl::LeftX);
inline constexpr int kPadAxisCount = static_cast<int>(PadControl::Count) - kPadButtonCount;

inline bool IsPadButton(PadControl c) {
    return static_cast<int>(c) < kPadButtonCount;
}

/// From frame `frame` on, `control` reads `value`: a button 0 or 1, a stick -1..1 (y down), a trigger
/// 0..1.
struct PadChange {
    long frame = 0;
    PadControl control = PadControl::A;
    float value = 0.0f;
    bool operator==(const PadChange&) const = default;
};

struct GamepadScript {
    std::vector<PadChange> changes;  ///< in frame order
    long frames = 0;                 ///< the frames the script lasts
};

/// Reads a script whose seconds are `framesPerSecond` frames. On the first bad line it returns false,
/// with `error` naming the line and what is wrong with it.
bool ParseGamepadScript(std::string_view text, int framesPerSecond, GamepadScript* script,
                        std::string* error);

/// The same from a file; a file that cannot be read is an error too.
bool ReadGamepadScript(const std::filesystem::path& file, int framesPerSecond, GamepadScript* script,
                       std::string* error);

}  // namespace cd
