/*
 * Each update either switches the whole object off, when the interface is off, or copies the speed
 * and gear of the player's car into the readings and shows them on the gauge and the two labels.
 * Without a built car the readings and widgets keep their last values.
 */
#include <cmath>

#include "core/Log.h"
#include "core/Vehicle.h"
#include "engine/ObjectNode.h"
#include "platform/vehicle/CarRegistry.h"
#include "platform/vehicle/VehicleController.h"

namespace cd {

namespace {
constexpr float kMilesPerKm = 0.621371f;
}  // namespace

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
    // The reading stays in km/h and loses its sign, so reversing shows a positive speed; only the
    // figure shown is converted.
    speedReading = std::fabs(car->speedKmh());
    gear_ = car->gear();
    const bool miles = DashboardInMiles();
    const float shown = miles ? speedReading * kMilesPerKm : speedReading;
    if (speedGauge.IsSet() && speedGauge.node()->widget) {
        // The dial's numbers follow the unit: its scale is the scene's km/h scale, in miles.
        UiWidget& w = *speedGauge.node()->widget;
        // The scene's scale is read once, before the first overwrite, so repeated updates cannot
        // shrink it: 220 km/h becomes 136.7 mph every time.
        if (gaugeMaxKmh_ < 0.0f) gaugeMaxKmh_ = w.maxValue;
        w.maxValue = miles ? gaugeMaxKmh_ * kMilesPerKm : gaugeMaxKmh_;
        const std::string_view unit = miles ? "mph" : "km/h";
        if (w.text != unit) w.text = unit;
    }
    speedGauge.SetValue(shown);
    char buffer[32];
    speedLabel.SetText(FormatInt(std::lround(shown), buffer));
    gearLabel.SetText(gear_ < 0 ? std::string_view("R") : FormatInt(gear_, buffer));
}

CD_REGISTER_COMPONENT(VehicleDashboard);

}  // namespace cd
