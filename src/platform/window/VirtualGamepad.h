// The game controller of a gamepad script: SDL's virtual joystick, typed as a game controller, which
// SDL's game-controller API (and so SdlInput) opens like a pad plugged in. Each frame, before its
// events are pumped, the script's changes for that frame move its buttons and axes; SDL turns them
// into the usual controller events, so the game cannot tell it from a real pad.
#pragma once

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/input/GamepadScript.h"

namespace cd {

class VirtualGamepad {
  public:
    explicit VirtualGamepad(GamepadScript script) : script_(std::move(script)) {}
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    /// Plugs the controller in; needs SDL's game-controller subsystem (the window's SdlInput).
    bool Attach(std::string* error);
    /// The script's changes at `frame`, to be called before that frame's events.
    void Play(long frame);
    /// The frames the script lasts; the run ends after the last.
    long frames() const { return script_.frames; }

  private:
    void Set(PadControl control, float value);

    GamepadScript script_;
    size_t next_ = 0;
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace cd
