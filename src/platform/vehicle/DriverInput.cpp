/*
 * Reads keys and gamepad controls through the same driving bindings and turns each device into a
 * DriverInput. KeyboardInput and PadInput share Actions, which takes the strongest bound slot for
 * each action. Stronger then merges two such inputs, and TouchInput holds the one shared input of
 * the on-screen controls.
 */
#include "platform/vehicle/DriverInput.h"

#include <algorithm>
#include <cmath>

#include "platform/input/DrivingBindings.h"
#include "platform/input/InputState.h"

namespace cd {

namespace {

// Compares sizes but keeps the sign: -0.8 beats 0.5. On a tie the first one wins.
float Harder(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

/// The strongest of the action's bound inputs of one kind (keys, or the gamepad's control), 0 to 1.
float Action(const InputState& in, DrivingAction action, bool pad) {
    // Starting from 0 makes a negative slot value count as not pressed.
    float value = 0.0f;
    for (int slot = 0; slot < kBindingSlots; ++slot) {
        const BindingSlot s = static_cast<BindingSlot>(slot);
        if ((s == BindingSlot::Pad) != pad) continue;
        const int code = DrivingBinding(action, s);
        const float v = SlotValue(in, code);
        // Axes 4 and 5 are the triggers; the sticks drift more at rest.
        const bool trigger = code >= kPadAxis + 2 * 4;
        value =
            std::max(value, code >= kPadAxis ? DeadZone(v, trigger ? kTriggerDeadZone : kStickDeadZone) : v);
    }
    return value;
}

DriverInput Actions(const InputState& in, bool pad) {
    DriverInput out;
    // Gas and brake held together cancel out. The brake action arrives as negative throttle, so
    // the separate brake field stays 0 here.
    out.throttle = Action(in, DrivingAction::Gas, pad) - Action(in, DrivingAction::Brake, pad);
    out.steer = Action(in, DrivingAction::Right, pad) - Action(in, DrivingAction::Left, pad);
    out.handbrake = Action(in, DrivingAction::Handbrake, pad);
    out.boost = Action(in, DrivingAction::Boost, pad) > 0.5f;
    return out;
}

}  // namespace

float DeadZone(float v, float zone) {
    v = std::clamp(v, -1.0f, 1.0f);
    if (std::fabs(v) <= zone) return 0.0f;
    // Subtracting the zone first avoids a jump at its edge: with a zone of 0.15, 0.575 becomes
    // 0.425 / 0.85 = 0.5, and 1 stays 1.
    return (v - std::copysign(zone, v)) / (1.0f - zone);
}

DriverInput KeyboardInput(const InputState& in) {
    return in.coveredByAd ? DriverInput() : Actions(in, false);
}

DriverInput PadInput(const InputState& in) {
    return !in.gamepad || in.coveredByAd ? DriverInput() : Actions(in, true);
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
