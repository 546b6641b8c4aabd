/*
 * Plays a gamepad script through an SDL virtual joystick. Attach must succeed before Play, which
 * applies the changes that have come due through Set.
 */
#include "platform/window/VirtualGamepad.h"

#include <algorithm>
#include <cmath>

namespace cd {

// Set passes a control's number to SDL as the button index, and the axis index after subtracting
// the button count, so both counts must match SDL's.
static_assert(kPadButtonCount == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, "buttons in SDL's order");
static_assert(kPadAxisCount == SDL_CONTROLLER_AXIS_MAX, "axes in SDL's order");

VirtualGamepad::~VirtualGamepad() {
    // The joystick is closed before its device is detached; after a failed Attach, only what was
    // made is undone.
    if (joystick_) SDL_JoystickClose(joystick_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
}

bool VirtualGamepad::Attach(std::string* error) {
    // The script plays on whether or not the window has the focus (a tester may click elsewhere).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = kPadAxisCount;
    desc.nbuttons = kPadButtonCount;
    // One bit for each button: 15 buttons give 0x7FFF.
    desc.button_mask = (1u << kPadButtonCount) - 1;
    desc.axis_mask = (1u << kPadAxisCount) - 1;
    desc.name = "CityDrive gamepad script";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    if (device_ >= 0) joystick_ = SDL_JoystickOpen(device_);
    if (!joystick_) {
        *error = std::string("citydrive: no virtual gamepad: ") + SDL_GetError();
        return false;
    }
    // A virtual axis starts at 0, the middle of its range, which would read as a half-pressed
    // trigger.
    Set(PadControl::TriggerLeft, 0.0f);
    Set(PadControl::TriggerRight, 0.0f);
    return true;
}

// next_ only moves forward, so changes must be sorted by frame; those of a skipped frame are
// caught up in order.
void VirtualGamepad::Play(long frame) {
    for (; next_ < script_.changes.size() && script_.changes[next_].frame <= frame; ++next_)
        Set(script_.changes[next_].control, script_.changes[next_].value);
}

void VirtualGamepad::Set(PadControl control, float value) {
    const int index = static_cast<int>(control);
    if (IsPadButton(control)) {
        SDL_JoystickSetVirtualButton(joystick_, index, value > 0.5f ? SDL_PRESSED : SDL_RELEASED);
        return;
    }
    const int axis = index - kPadButtonCount;
    // SDL reads a trigger's whole joystick range as 0..1, so a trigger at rest sits at the bottom.
    const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // A trigger maps 0 to -32768 and 1 to 32767; a stick maps -1 to -32767 and 0 to 0.
    const float raw = trigger ? value * 65535.0f - 32768.0f : value * 32767.0f;
    SDL_JoystickSetVirtualAxis(joystick_, axis,
                               static_cast<Sint16>(std::clamp(std::lround(raw), -32768L, 32767L)));
}

}  // namespace cd
