/*
 * Maps one range of integer codes to keys, gamepad buttons and halves of gamepad axes, so that a
 * binding is a single number whatever the device. The bindings and the capture state live in the
 * current Runtime, and the functions here keep no state of their own. A capture starts with
 * CaptureInput, is fed by OfferToCapture with each input that arrives, and is read through
 * CapturedInput. Codes are checked by kind before they index a table, so a new kind of code needs
 * its place in those checks first.
 */
#include "platform/input/DrivingBindings.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Log.h"
#include "engine/Runtime.h"
#include "platform/input/InputState.h"

namespace cd {

namespace {

// A captureMode of 0 means that no capture is running, so neither value may be 0.
constexpr int kWaitKey = 1, kWaitPad = 2;

/// The gamepad's buttons by SDL's numbers, as a player reads them on the pad.
constexpr std::array<std::string_view, kPadButtons> kButtonNames = {
    "A",           "B",    "X",        "Y",        "Back",     "Guide",      "Start",
    "L3",          "R3",   "LB",       "RB",       "D-pad up", "D-pad down", "D-pad left",
    "D-pad right", "Misc", "Paddle 1", "Paddle 2", "Paddle 3", "Paddle 4",   "Touchpad",
};

/// The halves of the gamepad's axes: the negative half first (sticks are y down; triggers have none).
constexpr std::array<std::string_view, kPadAxisCodes> kAxisNames = {
    "Left stick left",
    "Left stick right",
    "Left stick up",
    "Left stick down",
    "Right stick left",
    "Right stick right",
    "Right stick up",
    "Right stick down",
    "",
    "LT",
    "",
    "RT",
};

Runtime& rt() {
    return Runtime::Current();
}

}  // namespace

bool IsKeyCode(int code) {
    return code > 0 && code < kKeyCodes;
}

bool IsPadCode(int code) {
    if (code >= kPadButton && code < kPadButton + kPadButtons) return true;
    // The empty names mark the halves that do not exist: a trigger has no negative half, so that
    // code is refused here and can be neither bound nor read.
    return code >= kPadAxis && code < kPadAxis + kPadAxisCodes && !kAxisNames[code - kPadAxis].empty();
}

bool FitsSlot(int code, BindingSlot slot) {
    return slot == BindingSlot::Pad ? IsPadCode(code) : IsKeyCode(code);
}

int DrivingBinding(DrivingAction action, BindingSlot slot) {
    return rt().drivingBindings[static_cast<size_t>(action)][static_cast<size_t>(slot)];
}

void SetDrivingBinding(DrivingAction action, BindingSlot slot, int code) {
    // kNoInput passes without the slot check, which is how a binding is cleared.
    if (code != kNoInput && !FitsSlot(code, slot)) {
        Log("controls: input " + std::to_string(code) + " cannot be bound there; the binding stays");
        return;
    }
    rt().drivingBindings[static_cast<size_t>(action)][static_cast<size_t>(slot)] = code;
}

std::string InputName(int code) {
    if (IsKeyCode(code)) return SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
    if (!IsPadCode(code)) return "";
    if (code < kPadAxis) return std::string(kButtonNames[static_cast<size_t>(code - kPadButton)]);
    return std::string(kAxisNames[static_cast<size_t>(code - kPadAxis)]);
}

int InputCodeByName(const std::string& name) {
    // Pad names are tried before keys and match by exact case: "a" is the pad's button, while "A"
    // falls through to the keyboard key.
    for (int b = 0; b < kPadButtons; ++b) {
        const char* sdl = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b));
        if (sdl && name == sdl) return kPadButton + b;
    }
    for (int axis = 0; axis < kPadAxisCodes / 2; ++axis) {
        const char* sdl = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
        if (!sdl) continue;
        const std::string base = sdl;
        if (name == base + "-" && IsPadCode(kPadAxis + 2 * axis)) return kPadAxis + 2 * axis;
        // A trigger may be written without a sign because it has one half: "lefttrigger" gives its
        // positive half. A stick needs one, "leftx-" or "leftx+".
        if (name == base + "+" || (name == base && !IsPadCode(kPadAxis + 2 * axis)))
            return kPadAxis + 2 * axis + 1;
    }
    const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    return key == SDL_SCANCODE_UNKNOWN ? kNoInput : static_cast<int>(key);
}

float SlotValue(const InputState& in, int code) {
    if (IsKeyCode(code)) return in.keys[static_cast<size_t>(code)] ? 1.0f : 0.0f;
    if (!in.gamepad || !IsPadCode(code)) return 0.0f;
    if (code < kPadAxis) return in.padButtons[static_cast<size_t>(code - kPadButton)] ? 1.0f : 0.0f;
    const int half = code - kPadAxis;
    const float v = in.padAxes[static_cast<size_t>(half / 2)];
    // Even halves are the negative direction. With an axis at -0.4, its even half reads 0.4 and
    // its odd half is clamped to 0, so opposite directions do not act together.
    return std::clamp(half % 2 ? v : -v, 0.0f, 1.0f);
}

void CaptureInput(bool pad) {
    rt().captureMode = pad ? kWaitPad : kWaitKey;
    rt().captured = kCaptureWaiting;
}

void StopCapture() {
    rt().captureMode = 0;
    // Also drops a result that was not read yet, so it cannot turn up in a later capture.
    rt().captured = kCaptureWaiting;
}

int CapturedInput() {
    const int result = rt().captured;
    // A result is handed out once; the next call reports waiting again.
    rt().captured = kCaptureWaiting;
    return result;
}

bool CaptureWaiting() {
    return rt().captureMode != 0;
}

// True means the input was used up and the caller should not act on it, which includes inputs that
// are refused while the capture goes on.
bool OfferToCapture(int code) {
    if (!CaptureWaiting()) return false;
    if (code == SDL_SCANCODE_ESCAPE || code == kPadButton + SDL_CONTROLLER_BUTTON_START) {
        // Ending the capture before storing the outcome leaves the result readable while
        // CaptureWaiting is already false, so the next input acts normally again.
        rt().captureMode = 0;
        rt().captured = kCaptureCancelled;
        return true;
    }
    // The window's and the interface's own keys are never bound (the pad's B is the interface's cancel,
    // which pauses a drive). They, and an input of the other kind, are swallowed: while the settings
    // wait, nothing else should act.
    constexpr int kReserved[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER,
                                 SDL_SCANCODE_TAB,    SDL_SCANCODE_F11,
                                 SDL_SCANCODE_F12,    kPadButton + SDL_CONTROLLER_BUTTON_B};
    if (std::find(std::begin(kReserved), std::end(kReserved), code) != std::end(kReserved)) return true;
    if (!FitsSlot(code, rt().captureMode == kWaitPad ? BindingSlot::Pad : BindingSlot::Key1)) return true;
    rt().captureMode = 0;
    rt().captured = code;
    return true;
}

}  // namespace cd
