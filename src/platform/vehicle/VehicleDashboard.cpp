#include <cmath>

#include "core/Log.h"
#include "core/Vehicle.h"
#include "engine/ObjectNode.h"
#include "platform/vehicle/CarRegistry.h"
#include "platform/vehicle/VehicleController.h"

namespace cd {

void VehicleDashboard::Update() {
    if (InterfaceOff()) {
        gameObject().SetActive(false);
        SetEnabled(false);
        return;
    }
    RefreshReadings();
}

void VehicleDashboard::RefreshReadings() {
    const VehicleController* car = cars::PlayerCar(*gameObject().node()->scene);
    if (!car || !car->vehicle()) return;
    speedKmh_ = std::fabs(car->speedKmh());
    gear_ = car->gear();
    speedGauge.SetValue(speedKmh_);
    char buffer[32];
    speedLabel.SetText(FormatInt(std::lround(speedKmh_), buffer));
    gearLabel.SetText(gear_ < 0 ? std::string_view("R") : FormatInt(gear_, buffer));
}

CD_REGISTER_COMPONENT(VehicleDashboard);

}  // namespace cd
