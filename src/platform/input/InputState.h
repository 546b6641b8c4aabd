// The player's raw input of one frame, as the window read it from SDL: keys, the first gamepad,
// touches, the mouse and the accelerometer. The window writes it before each frame; the vehicle
// package and the interface read it. Scripts leave it alone and drive the car with `input`.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "core/DrivingKeys.h"

namespace cd {

enum class Key : uint8_t {
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    Space,
    Shift,
    C,
    R,
    Escape,
    Enter,
    Tab,
    F11,
    V,
    F12,
    Count
};

struct Touch {
    int64_t id = 0;
    glm::vec2 position{0.0f};  ///< pixels of the window
};

struct InputState {
    std::array<bool, static_cast<size_t>(Key::Count)> held{};
    bool Held(Key k) const { return held[static_cast<size_t>(k)]; }

    /// Every key held, by its scancode (core/DrivingKeys.h): what the driving bindings read.
    std::array<bool, kKeyCodes> keys{};

    bool gamepad = false;
    std::array<bool, kPadButtons> padButtons{};  ///< by SDL's button numbers
    std::array<float, kPadAxisCodes / 2>
        padAxes{};                     ///< by SDL's axis numbers, raw: sticks -1..1 (y down), triggers 0..1
    float padLeftX = 0, padLeftY = 0;  ///< -1..1, y down
    float padTriggerLeft = 0, padTriggerRight = 0;                              ///< 0..1
    bool padSouth = false, padEast = false, padWest = false, padNorth = false;  ///< A, B, X, Y

    /// A touch screen is in use: the window starts a desktop without one and sets this at the first
    /// touch; the headless player, which has no window to tell, counts as one.
    bool touchScreen = true;
    static constexpr int kMaxTouches = 10;
    std::array<Touch, kMaxTouches> touches{};
    int touchCount = 0;

    glm::vec2 mouse{0.0f};  ///< pixels of the window
    bool mouseDown = false;

    bool accelerometer = false;
    glm::vec3 acceleration{0.0f};  ///< m/s², device axes

    glm::vec2 screen{1280.0f, 720.0f};  ///< window size in pixels

    /// A full-screen ad covers the game: the devices drive nothing while it shows.
    bool coveredByAd = false;
};

/// The one input state of the main loop.
InputState& CurrentInput();

}  // namespace cd
