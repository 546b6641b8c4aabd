#include <cmath>

#include "core/Time.h"
#include "core/Vehicle.h"
#include "engine/ObjectNode.h"
#include "platform/input/InputState.h"
#include "platform/vehicle/CarRegistry.h"
#include "platform/vehicle/VehicleController.h"

namespace cd {

void VehicleCamera::Describe(ClassBuilder<VehicleCamera>& c) {
    c.Field("target", &VehicleCamera::target);
    c.Field("distance", &VehicleCamera::distance);
    c.Field("height", &VehicleCamera::height);
    c.Field("lookHeight", &VehicleCamera::lookHeight);
    c.Field("followRate", &VehicleCamera::followRate);
    c.Field("disabledPriority", &VehicleCamera::disabledPriority);
}

void VehicleCamera::Create() {
    if (const CameraPart* camera = gameObject().node()->camera.get()) priority_ = camera->priority;
    cars::Add(this);
}

VehicleCamera::~VehicleCamera() {
    cars::Remove(this);
}

void VehicleCamera::Start() {
    placed_ = false;
}

void VehicleCamera::LateUpdate() {
    SceneObject car = target;
    if (!car) {
        const VehicleController* player = cars::PlayerCar(*gameObject().node()->scene);
        if (!player) return;
        car = player->gameObject();
    }
    const InputState& input = CurrentInput();
    lookingBack_ = input.Held(Key::C) || (input.gamepad && input.padNorth);
    // The camera follows the car's heading on the ground, not its pitch or roll.
    Vec3 forward = car.rotation() * Vec3(0, 0, 1);
    forward.y = 0;
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : Vec3(0, 0, 1);
    if (lookingBack_) forward = -forward;
    const Vec3 carPosition = car.position();
    const Vec3 wanted = carPosition - forward * distance + Vec3(0, height, 0);
    // The first frame puts the camera in place; later ones close the gap at followRate.
    const float blend = placed_ ? 1.0f - std::exp(-followRate * DeltaTime()) : 1.0f;
    placed_ = true;
    const Vec3 position = gameObject().position() + (wanted - gameObject().position()) * blend;
    gameObject().SetPosition(position);
    gameObject().SetRotation(LookRotation(carPosition + Vec3(0, lookHeight, 0) - position));
}

CD_REGISTER_COMPONENT(VehicleCamera);

}  // namespace cd
