#include <cmath>

#include "core/Time.h"
#include "core/Vehicle.h"
#include "engine/ObjectNode.h"
#include "platform/input/InputState.h"
#include "platform/vehicle/CarRegistry.h"
#include "platform/vehicle/VehicleController.h"

namespace cd {

namespace {

/// V and the gamepad's Back move to the next view (core/DrivingKeys.h numbers the keys as USB
/// scancodes, the buttons as SDL's).
constexpr size_t kViewKey = 25;
constexpr size_t kViewButton = 4;

}  // namespace

void VehicleCamera::Describe(ClassBuilder<VehicleCamera>& c) {
    c.Field("target", &VehicleCamera::target);
    c.Field("view", &VehicleCamera::view);
    c.Field("distance", &VehicleCamera::distance);
    c.Field("height", &VehicleCamera::height);
    c.Field("lookHeight", &VehicleCamera::lookHeight);
    c.Field("farDistance", &VehicleCamera::farDistance);
    c.Field("farHeight", &VehicleCamera::farHeight);
    c.Field("bonnetHeight", &VehicleCamera::bonnetHeight);
    c.Field("bonnetForward", &VehicleCamera::bonnetForward);
    c.Field("topHeight", &VehicleCamera::topHeight);
    c.Field("followRate", &VehicleCamera::followRate);
    c.Field("disabledPriority", &VehicleCamera::disabledPriority);
    c.Operation("NextView", &VehicleCamera::NextView);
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

void VehicleCamera::NextView() {
    view = view >= kViewChaseNear && view < kViewCount - 1 ? view + 1 : kViewChaseNear;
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
    const bool switching = input.keys[kViewKey] || (input.gamepad && input.padButtons[kViewButton]);
    if (switching && !switchHeld_) NextView();
    switchHeld_ = switching;

    // The chase views follow the car's heading on the ground, not its pitch or roll. The heading
    // swings, the distance stays: a camera that chased a point would fall far behind at speed.
    const Quat carRotation = car.rotation();
    Vec3 forward = carRotation * Vec3(0, 0, 1);
    forward.y = 0;
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : heading_;
    if (!placed_ || glm::dot(forward, heading_) < -0.5f) {
        heading_ = forward;  // the first frame, or the car turned round in a moment (placed anew)
    } else {
        const Vec3 swung = heading_ + (forward - heading_) * (1.0f - std::exp(-followRate * DeltaTime()));
        if (glm::length(swung) > 1e-4f) heading_ = glm::normalize(swung);
    }
    placed_ = true;

    const Vec3 carPosition = car.position();
    const Vec3 up(0, 1, 0);
    if (view == kViewBonnet) {
        const Vec3 ahead = carRotation * Vec3(0, 0, lookingBack_ ? -1.0f : 1.0f);
        gameObject().SetPositionAndRotation(carPosition + carRotation * Vec3(0, bonnetHeight, bonnetForward),
                                            LookRotation(ahead, carRotation * up));
        return;
    }
    if (view == kViewTopDown) {
        gameObject().SetPositionAndRotation(
            carPosition + up * topHeight, LookRotation(Vec3(0, -1, 0), lookingBack_ ? -heading_ : heading_));
        return;
    }
    const bool far = view == kViewChaseFar;
    const Vec3 behind = lookingBack_ ? heading_ : -heading_;
    const Vec3 position =
        carPosition + behind * (far ? farDistance : distance) + up * (far ? farHeight : height);
    gameObject().SetPositionAndRotation(position, LookRotation(carPosition + up * lookHeight - position));
}

CD_REGISTER_COMPONENT(VehicleCamera);

}  // namespace cd
