/*
 * Keeps the steering mode and the dashboard's unit in the current Runtime, with no copy here.
 */
#include "core/Log.h"
#include "core/Vehicle.h"
#include "engine/Runtime.h"

namespace cd {

int SteeringMode() {
    return Runtime::Current().steeringMode;
}

void SetSteeringMode(int mode) {
    // The touch panel indexes its table of shown controls with this number, so one outside the
    // table is refused.
    if (mode < kSteeringButtons || mode > kSteeringJoystick) {
        Log("vehicle: steering mode " + std::to_string(mode) + " is not one of 0 to 3; the mode stays " +
            std::to_string(SteeringMode()));
        return;
    }
    Runtime::Current().steeringMode = mode;
}

bool DashboardInMiles() {
    return Runtime::Current().dashboardInMiles;
}

void SetDashboardInMiles(bool miles) {
    Runtime::Current().dashboardInMiles = miles;
}

}  // namespace cd
