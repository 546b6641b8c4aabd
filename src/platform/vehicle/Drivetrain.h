// Engine and gearbox of a car, as plain arithmetic: the force at the driven wheels for a speed, a
// gear and a throttle, and the gear an automatic box picks.
#pragma once

namespace cd {

struct DrivetrainSpec {
    float torque = 250.0f;  ///< N·m, the engine's most
    float power = 100.0f;   ///< kW, the engine's most; above it the torque falls with rpm
    float idleRpm = 900.0f;
    float maxRpm = 6500.0f;  ///< the rev limiter
    int gearCount = 5;
    float firstGear = 3.5f;  ///< ratio; the gears between first and top step evenly (geometrically)
    float topGear = 0.8f;
    float reverseGear = 3.2f;
    float finalDrive = 3.9f;
    float wheelRadius = 0.32f;  ///< m
};

/// The ratio of `gear`: -1 reverse, 1..gearCount forward.
float GearRatio(const DrivetrainSpec& drivetrain, int gear);
/// Engine rpm at `speed` m/s (either direction) in `gear`, at least idle.
float EngineRpm(const DrivetrainSpec& drivetrain, int gear, float speed);
/// Force in N at the driven wheels, all together, at full throttle.
float WheelForce(const DrivetrainSpec& drivetrain, int gear, float speed);
/// The forward gear to be in at `speed`: up above 90% of the limiter, down when the gear below would
/// stay under 70% of it.
int ChooseGear(const DrivetrainSpec& drivetrain, int gear, float speed);

}  // namespace cd
