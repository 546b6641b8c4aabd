// Keys are all or nothing; a car driven by them should not be. The keyboard's steering and throttle
// move toward what the keys ask at the rates of the player's car (its handling profile): out from
// the centre slowly enough to hold a line with short taps, back to the centre faster, so that a
// released key lets the car straighten up. The gamepad's sticks and triggers and the touch controls
// are analogue already and skip this.
#pragma once

#include "platform/vehicle/DriverInput.h"

namespace cd {

/// Per second, in full travels (a full lock, a full pedal).
struct KeyRates {
    float steerOut = 1.5f;
    float steerBack = 3.0f;
    float throttleIn = 2.5f;
    float throttleOut = 6.0f;
};

/// `value` moved toward `target` over `dt` seconds: at `backRate` while it is heading for the centre
/// (a smaller value of the same sign, or any value of the other sign until 0 is passed), at `outRate`
/// while it is heading away from it.
float Ramp(float value, float target, float outRate, float backRate, float dt);

class KeyboardRamp {
  public:
    /// The keys' input with its steering and throttle ramped; the other controls as the keys give them.
    DriverInput Apply(const DriverInput& keys, const KeyRates& rates, float dt);
    /// Back to rest: a new car, or a new scene, starts straight and off the throttle.
    void Reset() { steer_ = throttle_ = 0.0f; }

  private:
    float steer_ = 0.0f;
    float throttle_ = 0.0f;
};

}  // namespace cd
