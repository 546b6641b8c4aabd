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

/// The keyboard and the first gamepad through the driving bindings (core/DrivingKeys.h; by default
/// WASD and arrows, space handbrake, shift boost; right trigger drive, left trigger brake and reverse,
/// left stick steering, A handbrake, X boost).
DriverInput DeviceInput(const InputState& input);

/// Of two drivers' inputs, each control as the one pressing harder gives it.
DriverInput Stronger(const DriverInput& a, const DriverInput& b);

/// The input of the on-screen controls, written by the touch-control panel in its frame step and
/// taken (and so cleared) by the physics phase of the next frame.
DriverInput& TouchInput();

}  // namespace cd
