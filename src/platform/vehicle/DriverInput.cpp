#include "platform/vehicle/DriverInput.h"

#include <algorithm>
#include <cmath>

#include "platform/input/DrivingBindings.h"
#include "platform/input/InputState.h"

namespace cd {

namespace {

constexpr float kStickDeadZone = 0.15f;

float Harder(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

float DeadZone(float v) {
    if (std::fabs(v) < kStickDeadZone) return 0.0f;
    return (v - std::copysign(kStickDeadZone, v)) / (1.0f - kStickDeadZone);
}

/// The strongest of the action's bound inputs of one kind (keys, or the gamepad's control), 0 to 1.
float Action(const InputState& in, DrivingAction action, bool pad) {
    float value = 0.0f;
    for (int slot = 0; slot < kBindingSlots; ++slot) {
        const BindingSlot s = static_cast<BindingSlot>(slot);
        if ((s == BindingSlot::Pad) != pad) continue;
        const int code = DrivingBinding(action, s);
        const float v = SlotValue(in, code);
        value = std::max(value, code >= kPadAxis ? DeadZone(v) : v);
    }
    return value;
}

DriverInput Actions(const InputState& in, bool pad) {
    DriverInput out;
    out.throttle = Action(in, DrivingAction::Gas, pad) - Action(in, DrivingAction::Brake, pad);
    out.steer = Action(in, DrivingAction::Right, pad) - Action(in, DrivingAction::Left, pad);
    out.handbrake = Action(in, DrivingAction::Handbrake, pad);
    out.boost = Action(in, DrivingAction::Boost, pad) > 0.5f;
    return out;
}

}  // namespace

DriverInput DeviceInput(const InputState& in) {
    const DriverInput keys = Actions(in, false);
    if (!in.gamepad) return keys;
    return Stronger(keys, Actions(in, true));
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
