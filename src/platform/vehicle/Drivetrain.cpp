#include "platform/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>

namespace cd {

namespace {
constexpr float kRadPerSecondToRpm = 60.0f / (2.0f * 3.14159265f);
}

float GearRatio(const DrivetrainSpec& spec, int gear) {
    if (gear < 0) return spec.reverseGear;
    if (spec.gearCount <= 1) return spec.firstGear;
    gear = std::clamp(gear, 1, spec.gearCount);
    const float t = static_cast<float>(gear - 1) / static_cast<float>(spec.gearCount - 1);
    return spec.firstGear * std::pow(spec.topGear / spec.firstGear, t);
}

float EngineRpm(const DrivetrainSpec& spec, int gear, float speed) {
    const float wheelRpm = std::fabs(speed) / spec.wheelRadius * kRadPerSecondToRpm;
    return std::max(spec.idleRpm, wheelRpm * GearRatio(spec, gear) * spec.finalDrive);
}

float WheelForce(const DrivetrainSpec& spec, int gear, float speed) {
    const float rpm = EngineRpm(spec, gear, speed);
    if (rpm >= spec.maxRpm) return 0.0f;
    const float omega = rpm / kRadPerSecondToRpm;
    const float torque = std::min(spec.torque, spec.power * 1000.0f / omega);
    return torque * GearRatio(spec, gear) * spec.finalDrive / spec.wheelRadius;
}

int ChooseGear(const DrivetrainSpec& spec, int gear, float speed) {
    gear = std::clamp(gear, 1, std::max(1, spec.gearCount));
    while (gear < spec.gearCount && EngineRpm(spec, gear, speed) > 0.9f * spec.maxRpm)
        ++gear;
    while (gear > 1 && EngineRpm(spec, gear - 1, speed) < 0.7f * spec.maxRpm)
        --gear;
    return gear;
}

}  // namespace cd
