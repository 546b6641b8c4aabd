#include "platform/vehicle/VehicleSystem.h"

#include "core/Vehicle.h"
#include "engine/Scene.h"
#include "platform/input/InputState.h"
#include "platform/vehicle/CarRegistry.h"
#include "platform/vehicle/VehicleController.h"

namespace cd {

struct VehicleCameraAccess {
    /// A disabled follow camera stands aside for any other camera of higher priority.
    static void SetPriority(VehicleCamera& c) {
        ObjectNode* node = c.gameObject().node();
        if (node->camera) node->camera->priority = c.enabled() ? c.priority_ : c.disabledPriority;
    }
};

void VehicleSystem::SetDriverInput(float throttle, float steer, float brake, float handbrake) {
    scripted_ = DriverInput{throttle, steer, brake, handbrake, false};
}

bool VehicleSystem::SpeedReading(const Scene& scene, float* kmh) const {
    const VehicleDashboard* found = nullptr;
    for (Component* c : scene.ComponentsInOrder()) {
        const auto* dashboard = dynamic_cast<const VehicleDashboard*>(c);
        if (!dashboard) continue;
        if (!found || (dashboard->isActiveAndEnabled() && !found->isActiveAndEnabled())) found = dashboard;
    }
    if (!found) return false;
    *kmh = found->speedKmh();
    return true;
}

void VehicleSystem::BeforeStep(Scene& scene, float scaledDeltaTime) {
    for (VehicleCamera* camera : cars::Cameras()) {
        if (camera->gameObject().node()->scene == &scene) VehicleCameraAccess::SetPriority(*camera);
    }
    const VehicleController* player = cars::PlayerCar(scene);
    if (player != rampedCar_) {
        keyboard_.Reset();
        rampedCar_ = player;
    }
    DriverInput input;
    if (scripted_) {
        input = *scripted_;
    } else {
        const InputState& in = CurrentInput();
        const DriverInput keys =
            keyboard_.Apply(KeyboardInput(in), player ? player->keyRates() : KeyRates{}, scaledDeltaTime);
        input = Stronger(Stronger(keys, PadInput(in)), TouchInput());
    }
    TouchInput() = DriverInput();
    for (VehicleController* car : cars::All()) {
        if (car->vehicle()) car->vehicle()->SetInput(car == player ? input : DriverInput());
    }
}

}  // namespace cd
