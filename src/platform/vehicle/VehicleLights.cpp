// The car's brake and reverse state as game components see it (core/Vehicle.h).
#include "core/Vehicle.h"
#include "platform/vehicle/VehicleController.h"

namespace cd {

VehicleLightState VehicleLights(SceneObject car) {
    const auto* controller = car ? car.GetComponent<VehicleController>() : nullptr;
    const VehicleBody* body = controller ? controller->vehicle() : nullptr;
    if (!body) return {};
    return {body->braking(), body->reversing()};
}

}  // namespace cd
