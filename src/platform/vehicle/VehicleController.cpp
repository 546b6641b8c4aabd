/*
 * Makes a scene object into a drivable car. Describe names the settings that a car can be given,
 * Profile checks them and converts them to SI units, and Create builds a VehicleBody from the
 * result and attaches it to the physics world. From then on the physics steps drive the car; the
 * destructor detaches it. If a check fails, vehicle_ stays empty and the car remains in the scene
 * and the registry without driving.
 */
#include "platform/vehicle/VehicleController.h"

#include "core/Log.h"
#include "engine/Scene.h"
#include "platform/physics/BulletPhysics.h"
#include "platform/vehicle/CarRegistry.h"

namespace cd {

namespace {
// Radians in one degree, for the steering angles.
constexpr float kDegrees = 3.14159265f / 180.0f;
}

// Each string is the name by which the setting is found from outside this class, so renaming a
// member must leave its string alone unless the data that uses it changes too.
void VehicleController::Describe(ClassBuilder<VehicleController>& c) {
    c.Field("engineTorque", &VehicleController::engineTorque);
    c.Field("enginePower", &VehicleController::enginePower);
    c.Field("idleRpm", &VehicleController::idleRpm);
    c.Field("maxRpm", &VehicleController::maxRpm);
    c.Field("gearCount", &VehicleController::gearCount);
    c.Field("firstGear", &VehicleController::firstGear);
    c.Field("topGear", &VehicleController::topGear);
    c.Field("reverseGear", &VehicleController::reverseGear);
    c.Field("finalDrive", &VehicleController::finalDrive);
    c.Field("shiftTime", &VehicleController::shiftTime);
    c.Field("driveWheels", &VehicleController::driveWheels);
    c.Field("topSpeed", &VehicleController::topSpeed);
    c.Field("boostPower", &VehicleController::boostPower);
    c.Field("dragCoefficient", &VehicleController::dragCoefficient);
    c.Field("downforce", &VehicleController::downforce);
    c.Field("rollingResistance", &VehicleController::rollingResistance);
    c.Field("wheelRadius", &VehicleController::wheelRadius);
    c.Field("suspensionRest", &VehicleController::suspensionRest);
    c.Field("suspensionTravel", &VehicleController::suspensionTravel);
    c.Field("suspensionStiffness", &VehicleController::suspensionStiffness);
    c.Field("compressionDamping", &VehicleController::compressionDamping);
    c.Field("reboundDamping", &VehicleController::reboundDamping);
    c.Field("antiRoll", &VehicleController::antiRoll);
    c.Field("frictionSlip", &VehicleController::frictionSlip);
    c.Field("rollInfluence", &VehicleController::rollInfluence);
    c.Field("brakeForce", &VehicleController::brakeForce);
    c.Field("handbrakeForce", &VehicleController::handbrakeForce);
    c.Field("handbrakeGrip", &VehicleController::handbrakeGrip);
    c.Field("steeringAngle", &VehicleController::steeringAngle);
    c.Field("steeringAngleAtSpeed", &VehicleController::steeringAngleAtSpeed);
    c.Field("steeringRate", &VehicleController::steeringRate);
    c.Field("steeringHalfSpeed", &VehicleController::steeringHalfSpeed);
    c.Field("keySteerRate", &VehicleController::keySteerRate);
    c.Field("keySteerReturnRate", &VehicleController::keySteerReturnRate);
    c.Field("keyThrottleRate", &VehicleController::keyThrottleRate);
    c.Field("keyThrottleReleaseRate", &VehicleController::keyThrottleReleaseRate);
    c.Field("wheelFrontLeft", &VehicleController::wheelFrontLeft);
    c.Field("wheelFrontRight", &VehicleController::wheelFrontRight);
    c.Field("wheelRearLeft", &VehicleController::wheelRearLeft);
    c.Field("wheelRearRight", &VehicleController::wheelRearRight);
    c.Operation("Launch", &VehicleController::Launch);
}

// Fills in the profile, or logs why the settings cannot work and returns false. On failure the
// profile may be partly filled, so the caller has to drop it.
bool VehicleController::Profile(VehicleProfile* p) const {
    const std::string where = "vehicle: car \"" + gameObject().path() + "\": ";
    if (driveWheels == "front")
        p->drive = DriveWheels::Front;
    else if (driveWheels == "rear")
        p->drive = DriveWheels::Rear;
    else if (driveWheels == "all")
        p->drive = DriveWheels::All;
    else {
        Log(where + "driveWheels is \"" + driveWheels +
            "\", expected \"front\", \"rear\" or \"all\"; it cannot drive");
        return false;
    }
    // These values would break the sums later on: the speed limiter divides by the top speed and
    // the steering lock by steeringHalfSpeed. Here they cost one log line and leave the car
    // standing.
    if (gearCount < 1 || wheelRadius <= 0 || maxRpm <= idleRpm || topSpeed <= 0 || steeringHalfSpeed <= 0) {
        Log(where +
            "needs gearCount >= 1, wheelRadius > 0, maxRpm > idleRpm, topSpeed > 0 and steeringHalfSpeed > "
            "0; "
            "it cannot drive");
        return false;
    }
    // The values are matched by position, so their order must follow the members of
    // DrivetrainSpec; two swapped floats would still compile.
    p->drivetrain = {engineTorque, enginePower, idleRpm,     maxRpm,     gearCount,
                     firstGear,    topGear,     reverseGear, finalDrive, wheelRadius};
    // The setting is in km/h and the profile in m/s: 216 becomes 60.
    p->topSpeed = topSpeed / 3.6f;
    p->shiftTime = shiftTime;
    p->boostPower = boostPower;
    p->dragCoefficient = dragCoefficient;
    p->downforce = downforce;
    p->rollingResistance = rollingResistance;
    p->suspensionRest = suspensionRest;
    p->suspensionTravel = suspensionTravel;
    p->stiffness = suspensionStiffness;
    p->compressionDamping = compressionDamping;
    p->reboundDamping = reboundDamping;
    p->antiRoll = antiRoll;
    p->frictionSlip = frictionSlip;
    p->rollInfluence = rollInfluence;
    p->brakeForce = brakeForce;
    p->handbrakeForce = handbrakeForce;
    p->handbrakeGrip = handbrakeGrip;
    // The settings hold degrees, the profile radians: 30 becomes about 0.52.
    p->steeringAngle = steeringAngle * kDegrees;
    p->steeringAngleAtSpeed = steeringAngleAtSpeed * kDegrees;
    p->steeringRate = steeringRate;
    // Also km/h to m/s: 54 becomes 15. The four key rates are not copied, since the vehicle body
    // does not use them.
    p->steeringHalfSpeed = steeringHalfSpeed / 3.6f;
    return true;
}

// Each early return leaves vehicle_ empty, which the other methods take to mean a car that cannot
// drive.
void VehicleController::Create() {
    // Registered before any check, so that a car which cannot drive is in the registry too and the
    // destructor's Remove has its match.
    cars::Add(this);
    PhysicsWorld* world = CurrentPhysicsWorld();
    if (!world) return;
    const std::string where = "vehicle: car \"" + gameObject().path() + "\": ";
    // The rigid body must exist by now, because Create does not try again later.
    btRigidBody* chassis = world->BodyOf(*gameObject().node());
    if (!chassis) {
        Log(where + "has no rigid body; it cannot drive");
        return;
    }
    // VehicleBody tells front from rear and left from right by index, so this order is fixed.
    const std::array<SceneObject, 4> wheels = {wheelFrontLeft, wheelFrontRight, wheelRearLeft,
                                               wheelRearRight};
    std::array<ObjectNode*, 4> nodes{};
    for (size_t i = 0; i < wheels.size(); ++i) {
        // The wheel positions are read as local ones and used in the chassis's frame, which holds
        // only for direct children of the car.
        if (!wheels[i] || wheels[i].parent() != gameObject()) {
            Log(where + "each of its four wheel fields must name a child of the car; it cannot drive");
            return;
        }
        nodes[i] = wheels[i].node();
    }
    VehicleProfile profile;
    if (!Profile(&profile)) return;
    // The profile is copied here, so changing a setting afterwards does not alter the running car.
    vehicle_ = std::make_unique<VehicleBody>(profile, world->dynamics(), *chassis, nodes);
    // The world gets a plain pointer while the ownership stays here, so it has to be detached
    // before vehicle_ goes.
    world->Attach(*gameObject().node(), vehicle_.get());
}

VehicleController::~VehicleController() {
    cars::Remove(this);
    if (!vehicle_) return;
    // The members are destroyed after this body has run, so the vehicle still exists while it is
    // detached. Without a current world there is nothing to detach from.
    if (PhysicsWorld* world = CurrentPhysicsWorld()) world->Detach(vehicle_.get());
}

// Takes whole km/h and does nothing for a car that could not be set up.
void VehicleController::Launch(int32_t kmh) {
    if (vehicle_) vehicle_->Launch(static_cast<float>(kmh));
}

CD_REGISTER_COMPONENT(VehicleController);

}  // namespace cd
