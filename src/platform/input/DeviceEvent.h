// What a script asks of the devices as a player's hands would do it: a key goes down or up, the
// window loses or regains the focus. In the window the event goes through SDL like a real one; the
// headless player, which has no window, applies it to the input state and the game host itself.
#pragma once

namespace cd {

struct DeviceEvent {
    enum class Kind { KeyDown, KeyUp, FocusLost, FocusGained };
    Kind kind = Kind::KeyDown;
    int code = 0;  ///< of KeyDown and KeyUp: the key's scancode (core/DrivingKeys.h)
};

}  // namespace cd
