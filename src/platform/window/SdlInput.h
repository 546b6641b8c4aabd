// Fills the frame's InputState (platform/input) from SDL: keys (held as their events say), the first game
// controller, every touch, the mouse, the accelerometer and the window size; and turns navigation keys and
// gamepad buttons into the interface's commands. The vehicle package's touch controls read the touches from
// there and hit-test their own widgets, since Dear ImGui sees only one pointer.
#pragma once

#include <SDL.h>

#include <array>

#include "platform/input/InputState.h"
#include "platform/ui/UiNavigation.h"

namespace cd {

class SdlInput {
  public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Starts a frame: the commands of the previous one are forgotten.
    void BeginFrame() { commands_ = {}; }
    /// One event of the frame.
    void Handle(const SDL_Event& event);
    /// After the events: the held state, read from SDL. Keys typed into a text field do not drive.
    void EndFrame(SDL_Window* window, bool typing);

    const UiCommands& commands() const { return commands_; }

  private:
    void OpenController(int index);
    void KeyCommand(const SDL_KeyboardEvent& key);  ///< the interface's navigation keys
    void PadCommand(Uint8 button);                  ///< the interface's gamepad buttons
    void OfferAxis(Uint8 axis, Sint16 value);       ///< a stick or trigger pushed over, to a waiting capture
    void ControllerAdded(Sint32 index);
    void ControllerRemoved(SDL_JoystickID instance);
    void SetTouch(SDL_FingerID id, glm::vec2 position);
    void RemoveTouch(SDL_FingerID id);

    UiCommands commands_;
    /// Held keys by scancode, as the key events left them: a script's pushed events count like the
    /// keyboard's own.
    std::array<bool, SDL_NUM_SCANCODES> keysDown_{};
    SDL_GameController* controller_ = nullptr;
    SDL_Sensor* accelerometer_ = nullptr;
};

}  // namespace cd
