#include "platform/vehicle/DriverInput.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputState.h"

namespace cd {

namespace {

float Harder(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

}  // namespace

float DeadZone(float v, float zone) {
    v = std::clamp(v, -1.0f, 1.0f);
    if (std::fabs(v) <= zone) return 0.0f;
    return (v - std::copysign(zone, v)) / (1.0f - zone);
}

DriverInput KeyboardInput(const InputState& in) {
    DriverInput keys;
    if (in.coveredByAd) return keys;
    keys.throttle = (in.Held(Key::Up) || in.Held(Key::W) ? 1.0f : 0.0f) -
                    (in.Held(Key::Down) || in.Held(Key::S) ? 1.0f : 0.0f);
    keys.steer = (in.Held(Key::Right) || in.Held(Key::D) ? 1.0f : 0.0f) -
                 (in.Held(Key::Left) || in.Held(Key::A) ? 1.0f : 0.0f);
    keys.handbrake = in.Held(Key::Space) ? 1.0f : 0.0f;
    keys.boost = in.Held(Key::Shift);
    return keys;
}

DriverInput PadInput(const InputState& in) {
    DriverInput pad;
    if (!in.gamepad || in.coveredByAd) return pad;
    pad.throttle =
        DeadZone(in.padTriggerRight, kTriggerDeadZone) - DeadZone(in.padTriggerLeft, kTriggerDeadZone);
    pad.steer = DeadZone(in.padLeftX, kStickDeadZone);
    pad.handbrake = in.padSouth ? 1.0f : 0.0f;
    pad.boost = in.padWest;
    return pad;
}

DriverInput Stronger(const DriverInput& a, const DriverInput& b) {
    DriverInput out;
    out.throttle = Harder(a.throttle, b.throttle);
    out.steer = Harder(a.steer, b.steer);
    out.brake = Harder(a.brake, b.brake);
    out.handbrake = Harder(a.handbrake, b.handbrake);
    out.boost = a.boost || b.boost;
    return out;
}

DriverInput& TouchInput() {
    static DriverInput input;
    return input;
}

}  // namespace cd
