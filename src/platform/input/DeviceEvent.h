// What a script asks of the devices as a player's hands would do it: a key goes down or up, the
// window loses or regains the focus. In the window the event goes through SDL like a real one; the
// headless player, which has no window, applies it to the input state and the game host itself.
#pragma once

#include "platform/input/InputState.h"

namespace cd {

struct DeviceEvent {
    enum class Kind { KeyDown, KeyUp, FocusLost, FocusGained };
    Kind kind = Kind::KeyDown;
    Key key = Key::Count;  ///< of KeyDown and KeyUp
};

}  // namespace cd
