// A car on Bullet's raycast vehicle: the chassis is the car object's rigid body, the four wheels are
// rays with springs. Every sub-step it turns the held driver input into steering, drive, brakes and
// aerodynamics, then lets the vehicle run its suspension and tyres, and moves the wheel objects.
#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <array>

#include "engine/ObjectNode.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/Drivetrain.h"
#include "platform/vehicle/VehicleRaycaster.h"

namespace cd {

enum class DriveWheels { Front, Rear, All };

/// A car's handling, in SI units (the car prefabs give each with its unit).
struct VehicleProfile {
    DrivetrainSpec drivetrain;
    DriveWheels drive = DriveWheels::Front;
    float topSpeed = 60.0f;            ///< m/s, where the limiter cuts the drive
    float shiftTime = 0.2f;            ///< s without drive while changing gear
    float boostPower = 0.0f;           ///< kW added while boosting; 0: the car has no boost
    float dragCoefficient = 0.35f;     ///< N per (m/s)²: ½·air density·Cd·frontal area
    float downforce = 0.1f;            ///< N per (m/s)²
    float rollingResistance = 0.015f;  ///< share of the car's weight that rolling costs
    float suspensionRest = 0.3f;       ///< m, spring length at rest
    float suspensionTravel = 0.15f;    ///< m, either way from rest
    float stiffness = 30.0f;           ///< spring force per kg of car per m of compression (1/s²)
    float compressionDamping = 2.5f;   ///< per kg of car (1/s)
    float reboundDamping = 3.5f;
    float antiRoll = 15.0f;              ///< per kg of car per m of left-right compression difference (1/s²)
    float frictionSlip = 1.2f;           ///< tyre grip, about the friction coefficient
    float rollInfluence = 0.1f;          ///< 0..1: how much of the tyres' side force tips the body
    float brakeForce = 9000.0f;          ///< N, all wheels together
    float handbrakeForce = 6000.0f;      ///< N, rear wheels together
    float handbrakeGrip = 0.5f;          ///< share of the rear grip left while the handbrake is on
    float steeringAngle = 0.6f;          ///< rad, front-wheel lock when slow
    float steeringAngleAtSpeed = 0.08f;  ///< rad, lock at top speed
    float steeringRate = 3.0f;           ///< full lock per second the steering moves by
    /// m/s at which the lock has come half way down to its lock at speed: quick steering in town, a
    /// steady hand on the straight.
    float steeringHalfSpeed = 15.0f;
};

/// The front wheels' lock at `forwardSpeed` (m/s), rad.
float SteeringLock(const VehicleProfile& profile, float forwardSpeed);

class VehicleBody : public BodyAction {
  public:
    /// `wheels`: front left, front right, rear left, rear right, children of the car object; their
    /// positions in the scene are the wheel centres with the springs at rest.
    VehicleBody(const VehicleProfile& profile, btDiscreteDynamicsWorld& world, btRigidBody& chassis,
                const std::array<ObjectNode*, 4>& wheels);

    void SetInput(const DriverInput& input) { input_ = input; }
    /// Signed: below 0 when rolling backwards.
    float speedKmh() const { return static_cast<float>(vehicle_.getCurrentSpeedKmHour()); }
    int gear() const { return gear_; }
    /// The front wheels' angle, rad, positive to the right.
    float wheelAngle() const { return static_cast<float>(vehicle_.getSteeringValue(0)); }
    /// The brakes were applied in the last sub-step: the pedal, or the throttle against the roll
    /// (not the hold at rest, nor the handbrake).
    bool braking() const { return braking_; }
    /// In reverse gear: from the first reverse drive until the throttle drives forward again.
    bool reversing() const { return gear_ < 0; }
    /// Sets the car moving straight ahead at `kmh` (the test area's launcher).
    void Launch(float kmh);

    void updateAction(btCollisionWorld* world, btScalar step) override;
    void BodyTeleported() override;

  private:
    void Drive(btScalar step, btScalar forwardSpeed);
    void ApplyAntiRoll(btScalar step);
    void ApplyAir(btScalar step);
    void MoveWheelObjects();

    VehicleProfile profile_;
    btRigidBody& chassis_;
    std::array<ObjectNode*, 4> wheelObjects_;
    btRaycastVehicle::btVehicleTuning tuning_;
    VehicleRaycaster raycaster_;
    btRaycastVehicle vehicle_;
    DriverInput input_;
    float steer_ = 0.0f;
    int gear_ = 1;
    bool braking_ = false;
    float shiftLeft_ = 0.0f;
};

}  // namespace cd
