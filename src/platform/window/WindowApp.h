// The game in a window: SDL2 window and OpenGL ES 3.0 context, the main loop in the runtime's frame
// order (input and platform events, GameHost::Frame, render), the renderer, the interface, sound
// and screenshots.
//
//   citydrive                                the player's game, until the window closes
//   citydrive --screenshot F --frames N       N frames of 1/60 s, then F (a PNG) is written
//   citydrive --script S [--screenshot F]    a script played in the window, pictured at its end
//   citydrive --gamepad-script G [--screenshot F]  the game played by a virtual pad, on the frame clock
#pragma once

#include <filesystem>
#include <ostream>

#include <glm/glm.hpp>

#include "platform/app/GameHost.h"

namespace cd {

struct WindowOptions {
    glm::ivec2 size{1280, 720};        ///< the window's first size, pixels
    std::filesystem::path screenshot;  ///< "" for none
    long frames = -1;                  ///< frames before the screenshot (or before quitting); -1 runs on
    std::filesystem::path script;      ///< "" for the game itself
    std::filesystem::path
        gamepadScript;    ///< "" for none: a gamepad script plays the game (docs/automation.md)
    bool guides = false;  ///< start in the debug view that shows the routes' guides (F3 toggles it)
};

/// Runs the game in a window and returns the process's exit code (a script's code when one runs).
/// Without a display it says so in one line and returns 1.
int RunWindowed(HostOptions host, const WindowOptions& options, std::ostream& out);

}  // namespace cd
