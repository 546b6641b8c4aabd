// The command line of `citydrive` (docs/automation.md and the README):
//   citydrive                         the game in a window, on the player's saved state
//   citydrive --headless [--frames N] the game without window or sound, printing what it does
//   citydrive --headless --script F   an automation script on a fresh saved state (or --save-dir)
#pragma once

namespace cd {

int RunCityDrive(int argc, char** argv);

}  // namespace cd
