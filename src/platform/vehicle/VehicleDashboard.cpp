#include <cmath>

#include "core/Log.h"
#include "core/Vehicle.h"
#include "engine/ObjectNode.h"
#include "platform/vehicle/CarRegistry.h"
#include "platform/vehicle/VehicleController.h"

namespace cd {

void VehicleDashboard::Update() {
    if (SwitchOffWithoutInterface()) return;
    RefreshReadings();
}

bool VehicleDashboard::SwitchOffWithoutInterface() {
    if (!InterfaceOff()) return false;
    gameObject().SetActive(false);
    SetEnabled(false);
    return true;
}

void VehicleDashboard::RefreshReadings() {
    const VehicleController* car = cars::PlayerCar(*gameObject().node()->scene);
    if (!car || !car->vehicle()) return;
    speedReading = std::fabs(car->speedKmh());
    gear_ = car->gear();
    speedGauge.SetValue(speedReading);
    char buffer[32];
    speedLabel.SetText(FormatInt(std::lround(speedReading), buffer));
    gearLabel.SetText(gear_ < 0 ? std::string_view("R") : FormatInt(gear_, buffer));
}

CD_REGISTER_COMPONENT(VehicleDashboard);

}  // namespace cd
