// What the driver asks of the car in one frame, from whichever device gave it.
#pragma once

namespace cd {

struct DriverInput {
    float throttle = 0.0f;   ///< -1..1: forward drive; below 0 brakes a car rolling forward, then reverses
    float steer = 0.0f;      ///< -1 full left .. 1 full right
    float brake = 0.0f;      ///< 0..1
    float handbrake = 0.0f;  ///< 0..1: locks the rear wheels and lets them slide
    bool boost = false;      ///< extra power, on cars that have it
};

struct InputState;

/// The keyboard through the driving bindings (core/DrivingKeys.h; by default WASD and arrows, space
/// handbrake, shift boost): all or nothing, which the vehicle system ramps (KeyboardRamp.h). Nothing
/// while a full-screen ad covers the game.
DriverInput KeyboardInput(const InputState& input);

/// The first gamepad through the driving bindings (by default right trigger drive, left trigger
/// brake and reverse, left stick steering, A handbrake, X boost), analogue: a resting stick or
/// trigger reads 0 inside its dead zone, and the travel beyond is stretched over the whole range, so
/// that full is still full. Nothing without a pad or while a full-screen ad covers the game.
DriverInput PadInput(const InputState& input);

/// Dead zones of the pad, as shares of the full travel.
inline constexpr float kStickDeadZone = 0.15f;
inline constexpr float kTriggerDeadZone = 0.06f;
/// `v` (-1..1) with the dead zone `zone` cut out of its middle.
float DeadZone(float v, float zone);

/// Of two drivers' inputs, each control as the one pressing harder gives it.
DriverInput Stronger(const DriverInput& a, const DriverInput& b);

/// The input of the on-screen controls, written by the touch-control panel in its frame step and
/// taken (and so cleared) by the physics phase of the next frame.
DriverInput& TouchInput();

}  // namespace cd
