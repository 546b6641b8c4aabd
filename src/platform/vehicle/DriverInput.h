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

/// The keyboard as it is held: arrows and WASD full on or off, space handbrake, shift boost. The
/// vehicle system ramps its steering and throttle (KeyboardRamp.h).
DriverInput KeyboardInput(const InputState& input);

/// The first gamepad, analogue: right trigger drive, left trigger brake and reverse, left stick
/// steering, A handbrake, X boost. A resting stick or trigger reads 0 inside its dead zone, and the
/// travel beyond it is stretched over the whole range, so that full deflection is still full.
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
