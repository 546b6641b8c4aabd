/*
 * Runs the car's physics for one sub-step at a time. updateAction measures the speed along the
 * car's nose, Drive turns the held input into steering, engine force, brake and grip for each
 * wheel, Bullet's vehicle then casts its rays and applies springs and tyres, and the anti-roll and
 * air impulses follow. The wheel objects are placed last, from the results. Steering position,
 * gear and remaining shift time carry over between sub-steps until BodyTeleported clears them.
 */
#include "platform/vehicle/VehicleBody.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"

namespace cd {

namespace {

const btVector3 kUp(0, 1, 0);
const btVector3 kDown(0, -1, 0);
const btVector3 kAxle(-1, 0, 0);
constexpr float kGravity = 9.81f;
/// Below this a car without drive is held by its brakes, so a parked car does not creep.
constexpr float kHoldSpeed = 0.5f;
/// A reversing car is held to about 35 km/h.
constexpr float kReverseTopSpeed = 10.0f;

bool IsRear(int wheel) {
    return wheel >= 2;
}

// For front or rear drive the two comparisons agree exactly on the driven axle: with Front, the
// left side is false, which matches wheels 0 and 1.
bool Driven(DriveWheels drive, int wheel) {
    return drive == DriveWheels::All || (drive == DriveWheels::Rear) == IsRear(wheel);
}

}  // namespace

// Falls with the square of the speed. With the default profile the lock is 0.6 rad at rest, 0.08 +
// 0.52 / 2 = 0.34 at 15 m/s and 0.08 + 0.52 / 5 = 0.184 at 30 m/s.
float SteeringLock(const VehicleProfile& p, float forwardSpeed) {
    const float falloff = forwardSpeed / p.steeringHalfSpeed;
    return p.steeringAngleAtSpeed + (p.steeringAngle - p.steeringAngleAtSpeed) / (1.0f + falloff * falloff);
}

// The profile is copied, but the chassis and the wheel objects are only referred to and must
// outlive this body.
VehicleBody::VehicleBody(const VehicleProfile& profile, btDiscreteDynamicsWorld& world, btRigidBody& chassis,
                         const std::array<ObjectNode*, 4>& wheels)
    : profile_(profile),
      chassis_(chassis),
      wheelObjects_(wheels),
      raycaster_(world, chassis),
      vehicle_(tuning_, &chassis, &raycaster_) {
    // Right, up and forward are the axes x, y and z, which is why the forward vector elsewhere is
    // basis column 2 and up is column 1.
    vehicle_.setCoordinateSystem(0, 1, 2);
    // The tuning has to be filled in before the wheels are added, because addWheel copies its
    // values into each wheel.
    tuning_.m_suspensionStiffness = profile.stiffness;
    tuning_.m_suspensionCompression = profile.compressionDamping;
    tuning_.m_suspensionDamping = profile.reboundDamping;
    tuning_.m_maxSuspensionTravelCm = profile.suspensionTravel * 100.0f;
    tuning_.m_frictionSlip = profile.frictionSlip;
    // The default cap (6000 N) would let a heavy car sit on its bump stops over a kerb.
    tuning_.m_maxSuspensionForce = chassis.getMass() * kGravity * 4.0f;
    for (int i = 0; i < 4; ++i) {
        const btVector3 centre = ToBt(wheels[i]->local.position);
        // The spring hangs from a point one rest length above the wheel's centre, so at rest
        // length the wheel sits where the scene put it.
        btWheelInfo& w =
            vehicle_.addWheel(centre + kUp * profile.suspensionRest, kDown, kAxle, profile.suspensionRest,
                              profile.drivetrain.wheelRadius, tuning_, i < 2);
        // Roll influence is not part of Bullet's tuning, so it is set on the wheel itself.
        w.m_rollInfluence = profile.rollInfluence;
    }
    vehicle_.resetSuspension();
}

void VehicleBody::Launch(float kmh) {
    const btVector3 forward = chassis_.getWorldTransform().getBasis().getColumn(2);
    chassis_.setLinearVelocity(forward * (kmh / 3.6f));
    chassis_.setAngularVelocity(btVector3(0, 0, 0));
    // The gear is chosen for the new speed at once, so the launch does not begin with a shift
    // pause.
    gear_ = ChooseGear(profile_.drivetrain, 1, kmh / 3.6f);
}

// Steering, gear and springs from the old place must not act at the new one; the velocity is left
// alone here.
void VehicleBody::BodyTeleported() {
    steer_ = 0.0f;
    gear_ = 1;
    shiftLeft_ = 0.0f;
    vehicle_.resetSuspension();
}

void VehicleBody::updateAction(btCollisionWorld* world, btScalar step) {
    const btVector3 forward = chassis_.getWorldTransform().getBasis().getColumn(2);
    const btScalar forwardSpeed = chassis_.getLinearVelocity().dot(forward);
    // Drive goes before the vehicle's own update, which uses the forces, brakes and grip set here.
    // Anti-roll goes after it, since it needs the fresh ray contacts and spring lengths.
    Drive(step, forwardSpeed);
    vehicle_.updateAction(world, step);
    ApplyAntiRoll(step);
    ApplyAir(step);
    MoveWheelObjects();
}

void VehicleBody::Drive(btScalar step, btScalar forwardSpeed) {
    const VehicleProfile& p = profile_;
    const float speed = std::fabs(forwardSpeed);

    // At a rate of 3 and a step of 1/60 s the steering moves by at most 0.05 of full lock.
    const float steerStep = p.steeringRate * step;
    steer_ += std::clamp(std::clamp(input_.steer, -1.0f, 1.0f) - steer_, -steerStep, steerStep);
    const float lock = SteeringLock(p, forwardSpeed);
    vehicle_.setSteeringValue(steer_ * lock, 0);
    vehicle_.setSteeringValue(steer_ * lock, 1);

    // The throttle drives the way it points; against the roll it brakes first.
    float drive = 0.0f;
    float brake = std::clamp(input_.brake, 0.0f, 1.0f);
    const float throttle = std::clamp(input_.throttle, -1.0f, 1.0f);
    if (throttle > 0.0f) {
        if (forwardSpeed < -1.0f)
            brake = std::max(brake, throttle);
        else
            drive = throttle;
    } else if (throttle < 0.0f) {
        if (forwardSpeed > 1.0f)
            brake = std::max(brake, -throttle);
        else
            drive = throttle;
    }
    braking_ = brake > 0.05f;
    // Coasting backwards matches neither branch, so reverse gear stays in until the car is driven
    // forward.
    if (drive < 0.0f) {
        gear_ = -1;
    } else if (drive > 0.0f || gear_ >= 1) {
        const int next = ChooseGear(p.drivetrain, std::max(gear_, 1), speed);
        // Only a change between forward gears costs shift time; leaving reverse does not.
        if (next != gear_ && gear_ >= 1) shiftLeft_ = p.shiftTime;
        gear_ = next;
    }
    shiftLeft_ = std::max(0.0f, shiftLeft_ - static_cast<float>(step));

    float force = 0.0f;
    if (drive != 0.0f && shiftLeft_ <= 0.0f) {
        force = WheelForce(p.drivetrain, gear_, speed) * std::fabs(drive);
        if (drive > 0.0f && input_.boost && p.boostPower > 0.0f)
            force += p.boostPower * 1000.0f / std::max(speed, 5.0f);
        // With a top speed of 60 m/s the fade spans 1.2 m/s: at 59.4 half the force is left, at 60
        // and above none.
        const float limit = drive > 0.0f ? p.topSpeed : kReverseTopSpeed;
        // The limiter fades the drive over the last 2% below the top speed.
        force *= std::clamp((limit - speed) / (0.02f * limit), 0.0f, 1.0f);
        if (drive < 0.0f) force = -force;
    }
    int driven = 0;
    for (int i = 0; i < 4; ++i)
        driven += Driven(p.drive, i);
    const float handbrake = std::clamp(input_.handbrake, 0.0f, 1.0f);
    for (int i = 0; i < 4; ++i) {
        float engine = Driven(p.drive, i) ? force / static_cast<float>(driven) : 0.0f;
        // Bullet takes the brake as an impulse, so the wheel's quarter of the force is multiplied
        // by the step: 9000 N at 1/60 s gives 37.5 N s.
        float impulse = brake * p.brakeForce * 0.25f * step;
        if (drive == 0.0f && speed < kHoldSpeed)
            impulse = std::max(impulse, 0.5f * p.brakeForce * 0.25f * step);
        float grip = p.frictionSlip;
        if (IsRear(i) && handbrake > 0.0f) {
            // The handbrake acts on two wheels, hence the half. The larger impulse wins instead of
            // adding to the pedal's.
            impulse = std::max(impulse, handbrake * p.handbrakeForce * 0.5f * step);
            // Blends from full grip to the handbrake's share: with handbrakeGrip 0.5, a
            // half-pulled handbrake leaves 0.75.
            grip *= 1.0f + (p.handbrakeGrip - 1.0f) * handbrake;
        }
        // Bullet brakes a wheel only while it has no drive.
        if (impulse > 0.0f) engine = 0.0f;
        vehicle_.applyEngineForce(engine, i);
        vehicle_.setBrake(impulse, i);
        // Written on every sub-step, so the rear grip returns as soon as the handbrake is
        // released.
        vehicle_.getWheelInfo(i).m_frictionSlip = grip;
    }
}

void VehicleBody::ApplyAntiRoll(btScalar step) {
    if (profile_.antiRoll <= 0.0f) return;
    const btTransform& frame = chassis_.getWorldTransform();
    const btVector3 up = frame.getBasis().getColumn(1);
    for (int axle = 0; axle < 2; ++axle) {
        const btWheelInfo& left = vehicle_.getWheelInfo(axle * 2);
        const btWheelInfo& right = vehicle_.getWheelInfo(axle * 2 + 1);
        if (!left.m_raycastInfo.m_isInContact || !right.m_raycastInfo.m_isInContact) continue;
        // The side that is squeezed more is held up, the other held down: the body leans less.
        const btScalar difference =
            right.m_raycastInfo.m_suspensionLength - left.m_raycastInfo.m_suspensionLength;
        // The two impulses are equal and opposite, so they turn the body without lifting it. With
        // antiRoll 15, 1000 kg and a difference of 0.02 m, each side gets 300 N times the step.
        const btVector3 impulse = up * (profile_.antiRoll * chassis_.getMass() * difference * step);
        const btVector3 centre = chassis_.getCenterOfMassPosition();
        chassis_.applyImpulse(impulse, frame * left.m_chassisConnectionPointCS - centre);
        chassis_.applyImpulse(-impulse, frame * right.m_chassisConnectionPointCS - centre);
    }
}

void VehicleBody::ApplyAir(btScalar step) {
    const btVector3 velocity = chassis_.getLinearVelocity();
    const btScalar speed = velocity.length();
    // Rolling resistance divides by the speed further down, so a car practically at rest leaves
    // here.
    if (speed < 0.01f) return;
    const btVector3 up = chassis_.getWorldTransform().getBasis().getColumn(1);
    // Velocity times speed gives the square of the speed while keeping the direction.
    btVector3 impulse = -velocity * (profile_.dragCoefficient * speed * step);
    impulse -= up * (profile_.downforce * speed * speed * step);
    bool grounded = false;
    for (int i = 0; i < 4; ++i)
        grounded |= vehicle_.getWheelInfo(i).m_raycastInfo.m_isInContact;
    if (grounded) {
        // Rolling resistance, never more than what would stop the car in this sub-step.
        const btScalar rolling = std::min(profile_.rollingResistance * chassis_.getMass() * kGravity * step,
                                          speed * chassis_.getMass());
        impulse -= velocity / speed * rolling;
    }
    chassis_.applyCentralImpulse(impulse);
}

void VehicleBody::MoveWheelObjects() {
    for (int i = 0; i < 4; ++i) {
        const btWheelInfo& w = vehicle_.getWheelInfo(i);
        ObjectNode& wheel = *wheelObjects_[i];
        wheel.local.position =
            ToGlm(w.m_chassisConnectionPointCS + w.m_wheelDirectionCS * w.m_raycastInfo.m_suspensionLength);
        // The right-hand rotation applies first: the wheel spins about its own axle, then the
        // spinning wheel is steered.
        wheel.local.rotation = glm::angleAxis(static_cast<float>(w.m_steering), Vec3(0, 1, 0)) *
                               glm::angleAxis(static_cast<float>(w.m_rotation), Vec3(1, 0, 0));
    }
}

}  // namespace cd
