#include "missions/SpeedTargetDashboard.h"

#include "core/Log.h"
#include "missions/GorevTamamlama.h"

namespace cd {

void SpeedTargetDashboard::Describe(ClassBuilder<SpeedTargetDashboard>& c) {
    VehicleDashboard::DescribeFields(c);
    c.Field("GecerliGorev", &SpeedTargetDashboard::GecerliGorev);
    c.Field("GörevTamamlandi", &SpeedTargetDashboard::GörevTamamlandi);
    c.Field("DevredekiGorevObjesi", &SpeedTargetDashboard::DevredekiGorevObjesi);
    c.Field("ArabaKontrolCanvasi", &SpeedTargetDashboard::ArabaKontrolCanvasi);
    c.Field("PauseMenuButonKaldir", &SpeedTargetDashboard::PauseMenuButonKaldir);
    c.Field("SonrakiGorevKoduPrefsi", &SpeedTargetDashboard::SonrakiGorevKoduPrefsi);
    c.Field("SonrakiGorevAcikKapaliDegeri", &SpeedTargetDashboard::SonrakiGorevAcikKapaliDegeri);
    c.Field("dahiliPara", &SpeedTargetDashboard::dahiliPara);
    c.Field("ParaOdulu", &SpeedTargetDashboard::ParaOdulu);
}

void SpeedTargetDashboard::Start() {
    dahiliPara = SavedState::ReadInt(keys::DahiliPara);
    GecerliGorev = SavedState::ReadInt(keys::gorev) == kSpeedMission;
}

void SpeedTargetDashboard::Update() {
    if (SwitchOffWithoutInterface()) return;
    // The reading tested is the previous frame's: the refresh comes after the test.
    if (GecerliGorev && speedKmh() > kTargetKmh) {
        Log("Belirli hıza ulaştı");
        GorevTamamla(*this);
    }
    RefreshReadings();
}

CD_REGISTER_COMPONENT(SpeedTargetDashboard);

}  // namespace cd
