/*
 * Eases the keyboard's steering and throttle toward what the keys ask, keeping the last values
 * between calls so that each step continues from the one before.
 */
#include "platform/vehicle/KeyboardRamp.h"

#include <algorithm>
#include <cmath>

namespace cd {

float Ramp(float value, float target, float outRate, float backRate, float dt) {
    if (dt <= 0.0f) return value;
    const bool crossing = value * target < 0.0f;
    if (crossing || std::fabs(target) < std::fabs(value)) {
        const float stop = crossing ? 0.0f : target;
        const float back = backRate * dt;
        if (std::fabs(stop - value) >= back) return value + std::copysign(back, stop - value);
        // The centre is reached within this step; the rest of the step heads out again.
        if (backRate > 0.0f) dt -= std::fabs(stop - value) / backRate;
        // With value 0.3, target -1, rates 1.5 out and 3 back and dt 0.2, reaching the centre
        // takes 0.1 s and the other 0.1 s steers out to -0.15.
        value = stop;
    }
    const float out = outRate * dt;
    return value + std::clamp(target - value, -out, out);
}

DriverInput KeyboardRamp::Apply(const DriverInput& keys, const KeyRates& rates, float dt) {
    steer_ = Ramp(steer_, keys.steer, rates.steerOut, rates.steerBack, dt);
    throttle_ = Ramp(throttle_, keys.throttle, rates.throttleIn, rates.throttleOut, dt);
    DriverInput ramped = keys;
    ramped.steer = steer_;
    ramped.throttle = throttle_;
    return ramped;
}

}  // namespace cd
