// The package's car: the component on a car object (with a rigid body and a collider) that makes it
// a raycast vehicle with the handling its fields give. The car prefabs set the fields, with units.
#pragma once

#include <memory>
#include <string>

#include "core/ComponentClass.h"
#include "platform/vehicle/KeyboardRamp.h"
#include "platform/vehicle/VehicleBody.h"

namespace cd {

class VehicleController : public Component {
  public:
    // Engine and gearbox.
    float engineTorque = 250.0f;  ///< N·m
    float enginePower = 100.0f;   ///< kW
    float idleRpm = 900.0f;
    float maxRpm = 6500.0f;
    int32_t gearCount = 5;
    float firstGear = 3.5f;
    float topGear = 0.8f;
    float reverseGear = 3.2f;
    float finalDrive = 3.9f;
    float shiftTime = 0.2f;             ///< s
    std::string driveWheels = "front";  ///< "front", "rear" or "all"
    float topSpeed = 220.0f;            ///< km/h
    float boostPower = 0.0f;            ///< kW while boosting; 0: no boost
    // Body and air.
    float dragCoefficient = 0.35f;  ///< N per (m/s)²
    float downforce = 0.1f;         ///< N per (m/s)²
    float rollingResistance = 0.015f;
    // Wheels and suspension.
    float wheelRadius = 0.32f;          ///< m
    float suspensionRest = 0.3f;        ///< m
    float suspensionTravel = 0.15f;     ///< m
    float suspensionStiffness = 30.0f;  ///< 1/s² (per kg of car)
    float compressionDamping = 2.5f;    ///< 1/s (per kg of car)
    float reboundDamping = 3.5f;        ///< 1/s (per kg of car)
    float antiRoll = 15.0f;             ///< 1/s² (per kg of car)
    float frictionSlip = 1.2f;
    float rollInfluence = 0.1f;
    // Brakes and steering.
    float brakeForce = 9000.0f;      ///< N
    float handbrakeForce = 6000.0f;  ///< N
    float handbrakeGrip = 0.5f;
    float steeringAngle = 34.0f;        ///< degrees, slow
    float steeringAngleAtSpeed = 4.5f;  ///< degrees, at top speed
    float steeringRate = 3.0f;          ///< full locks per second the wheels can turn by
    float steeringHalfSpeed = 54.0f;    ///< km/h at which the lock is half way down to its lock at speed
    // The keyboard's ramps (full travels per second): out from the centre, back to it.
    float keySteerRate = 1.5f;
    float keySteerReturnRate = 3.0f;
    float keyThrottleRate = 2.5f;
    float keyThrottleReleaseRate = 6.0f;
    SceneObject wheelFrontLeft, wheelFrontRight, wheelRearLeft, wheelRearRight;

    static void Describe(ClassBuilder<VehicleController>& c);
    void Create() override;
    ~VehicleController() override;

    /// Sets the car moving straight ahead at `kmh` km/h: the test area's launcher.
    void Launch(int32_t kmh);

    /// Null when the car could not be built (the log says why) or has no physics world.
    VehicleBody* vehicle() const { return vehicle_.get(); }
    float speedKmh() const { return vehicle_ ? vehicle_->speedKmh() : 0.0f; }
    int gear() const { return vehicle_ ? vehicle_->gear() : 1; }
    KeyRates keyRates() const {
        return {keySteerRate, keySteerReturnRate, keyThrottleRate, keyThrottleReleaseRate};
    }

  private:
    bool Profile(VehicleProfile* profile) const;
    std::unique_ptr<VehicleBody> vehicle_;
};

}  // namespace cd
