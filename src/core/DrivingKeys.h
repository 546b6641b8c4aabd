// Which key and which gamepad control drives which way: the vehicle package's bindings, global and
// outliving scenes, and the capture of the next key or control the player presses, with which the
// settings rebind an action.
#pragma once

#include <array>
#include <string>

namespace cd {

/// What a key or a gamepad control can be bound to while driving.
enum class DrivingAction { Gas, Brake, Left, Right, Handbrake, Boost, Count };
inline constexpr int kDrivingActions = static_cast<int>(DrivingAction::Count);

/// Each action has two keyboard keys and one gamepad control; a slot may hold nothing (kNoInput).
enum class BindingSlot { Key1, Key2, Pad, Count };
inline constexpr int kBindingSlots = static_cast<int>(BindingSlot::Count);

/// An input code. A key is its USB scancode, as SDL numbers them (4 is A, 82 the up arrow, 44 space);
/// a gamepad control is kPadButton + the button's number (0 is the south button, A), or kPadAxis +
/// 2 × the axis's number + 1 for its positive half (0 the left stick's x, 4 and 5 the triggers).
inline constexpr int kNoInput = 0;
inline constexpr int kPadButton = 1000;
inline constexpr int kPadAxis = 1100;
inline constexpr int kKeyCodes = 512;     ///< keys are 1 to kKeyCodes - 1
inline constexpr int kPadButtons = 21;    ///< buttons are kPadButton to kPadButton + 20
inline constexpr int kPadAxisCodes = 12;  ///< axis halves are kPadAxis to kPadAxis + 11

bool IsKeyCode(int code);
bool IsPadCode(int code);
/// Whether `code` may go in `slot`: a key in a key slot, a gamepad control in the pad slot.
bool FitsSlot(int code, BindingSlot slot);

using DrivingBindings = std::array<std::array<int, kBindingSlots>, kDrivingActions>;

/// WASD and the arrows, space handbrake, left shift boost; right trigger gas, left trigger brake and
/// reverse, the left stick steering, A handbrake, X boost.
inline constexpr DrivingBindings kDefaultDrivingBindings = {{
    {26, 82, kPadAxis + 2 * 5 + 1},  // gas: W, up, right trigger
    {22, 81, kPadAxis + 2 * 4 + 1},  // brake: S, down, left trigger
    {4, 80, kPadAxis + 2 * 0},       // left: A, left, left stick to the left
    {7, 79, kPadAxis + 2 * 0 + 1},   // right: D, right, left stick to the right
    {44, 0, kPadButton + 0},         // handbrake: space, -, A
    {225, 229, kPadButton + 2},      // boost: left shift, right shift, X
}};
int DrivingBinding(DrivingAction action, BindingSlot slot);
/// A code that does not fit the slot (other than kNoInput) is refused with a log line and changes
/// nothing.
void SetDrivingBinding(DrivingAction action, BindingSlot slot, int code);

/// The input's own name, in English as the keyboard and the gamepad label it ("W", "Up", "Left
/// Shift", "RT", "Left stick left"); "" for a code that names nothing.
std::string InputName(int code);

// ---- Capture ------------------------------------------------------------------------------------------

/// From now on the next key (or, with `pad`, the next gamepad button or stick or trigger pushed well
/// over) that the player presses is kept for CapturedInput() instead of driving or moving the
/// interface. Escape (or the gamepad's Start) cancels. A new call replaces a capture still waiting.
void CaptureInput(bool pad);
/// Ends a capture still waiting, with nothing captured.
void StopCapture();
inline constexpr int kCaptureWaiting = 0;
inline constexpr int kCaptureCancelled = -1;
/// kCaptureWaiting while a capture waits (or none was asked for), kCaptureCancelled once the player
/// cancelled, or the captured code; a cancel or a code ends the capture and is reported once.
int CapturedInput();

}  // namespace cd
