/*
 * Adds a win condition to the vehicle dashboard. Start decides once whether the speed mission is
 * in play, and Update then tests and refreshes the reading each frame.
 */
#include "missions/SpeedTargetDashboard.h"

#include "core/Log.h"
#include "core/SavedState.h"

namespace cd {

void SpeedTargetDashboard::Describe(ClassBuilder<SpeedTargetDashboard>& c) {
    // The base class's fields are registered along with this class's own.
    VehicleDashboard::DescribeFields(c);
    c.Field("GecerliGorev", &SpeedTargetDashboard::GecerliGorev);
    GorevTamamlamaAlanlari::Describe(c, &SpeedTargetDashboard::Tamamlama);
}

void SpeedTargetDashboard::Start() {
    Tamamlama.ReadBalance();
    GecerliGorev = SavedState::ReadInt(keys::gorev) == kSpeedMission;
}

void SpeedTargetDashboard::Update() {
    // When this returns true, the frame ends with neither the speed test nor the refresh.
    if (SwitchOffWithoutInterface()) return;
    // The reading tested is the previous frame's: the refresh comes after the test.
    if (GecerliGorev && speedKmh() > kTargetKmh) {
        Log("Belirli hıza ulaştı");
        GorevTamamla(Tamamlama);
    }
    RefreshReadings();
}

CD_REGISTER_COMPONENT(SpeedTargetDashboard);

}  // namespace cd
