/*
 * Works out wheel force and gear from road speed alone, with no state kept between calls.
 * EngineRpm converts speed to revs through GearRatio, and both WheelForce and ChooseGear build on
 * it.
 */
#include "platform/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>

namespace cd {

namespace {
constexpr float kRadPerSecondToRpm = 60.0f / (2.0f * 3.14159265f);
}

float GearRatio(const DrivetrainSpec& drivetrain, int gear) {
    if (gear < 0) return drivetrain.reverseGear;
    // A single gear would make the division below one by zero.
    if (drivetrain.gearCount <= 1) return drivetrain.firstGear;
    gear = std::clamp(gear, 1, drivetrain.gearCount);
    // With the default ratios, gear 3 of 5 has t = 0.5 and a ratio of 3.5 * sqrt(0.8 / 3.5), about
    // 1.67.
    const float t = static_cast<float>(gear - 1) / static_cast<float>(drivetrain.gearCount - 1);
    return drivetrain.firstGear * std::pow(drivetrain.topGear / drivetrain.firstGear, t);
}

float EngineRpm(const DrivetrainSpec& drivetrain, int gear, float speed) {
    const float wheelRpm = std::fabs(speed) / drivetrain.wheelRadius * kRadPerSecondToRpm;
    return std::max(drivetrain.idleRpm, wheelRpm * GearRatio(drivetrain, gear) * drivetrain.finalDrive);
}

float WheelForce(const DrivetrainSpec& drivetrain, int gear, float speed) {
    const float rpm = EngineRpm(drivetrain, gear, speed);
    if (rpm >= drivetrain.maxRpm) return 0.0f;
    const float omega = rpm / kRadPerSecondToRpm;
    // With the defaults, power becomes the limit above 100000 / 250 = 400 rad/s, about 3820 rpm.
    const float torque = std::min(drivetrain.torque, drivetrain.power * 1000.0f / omega);
    return torque * GearRatio(drivetrain, gear) * drivetrain.finalDrive / drivetrain.wheelRadius;
}

int ChooseGear(const DrivetrainSpec& drivetrain, int gear, float speed) {
    gear = std::clamp(gear, 1, std::max(1, drivetrain.gearCount));
    // The gap between 90% and 70% stops the box from hunting: right after a shift up, the gear
    // below would still rev above 90%, so the second loop leaves it.
    while (gear < drivetrain.gearCount && EngineRpm(drivetrain, gear, speed) > 0.9f * drivetrain.maxRpm)
        ++gear;
    while (gear > 1 && EngineRpm(drivetrain, gear - 1, speed) < 0.7f * drivetrain.maxRpm)
        --gear;
    return gear;
}

}  // namespace cd
