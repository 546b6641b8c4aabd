// The platform's side of the driving bindings (core/DrivingKeys.h): what a bound action reads from
// the frame's input, and the hand-over of a pressed key or control to a capture that waits for one.
#pragma once

#include "core/DrivingKeys.h"

namespace cd {

struct InputState;

/// How far the bound key or control of `slot` is pressed, 0 to 1 (a key 0 or 1, a stick or trigger
/// its raw travel; the driving input cuts out the dead zones).
float SlotValue(const InputState& in, int code);

/// A key or gamepad control the player just pressed: taken (true) by a capture that waits for that
/// kind, and then it does nothing else; Escape and the gamepad's Start cancel a capture.
bool OfferToCapture(int code);
/// Whether a capture waits: keys and buttons then go to it, not to the interface.
bool CaptureWaiting();

/// The code of a key or gamepad control by the name scripts use: SDL's key names ("W", "Up", "Left
/// Shift"), the gamepad's buttons ("a", "x", "leftshoulder", "start") and halves of axes ("leftx-",
/// "leftx+", "righttrigger"...). kNoInput for an unknown name.
int InputCodeByName(const std::string& name);

}  // namespace cd
