// City mission 6, won by speed: the vehicle dashboard, extended with a test of its reading. Armed only
// when the scene starts with "gorev" 6; each frame it tests the reading of the previous refresh
// against 200 km/h (strictly above), then refreshes.
#pragma once

#include <string>

#include "core/SavedKeys.h"
#include "core/Vehicle.h"

namespace cd {

class SpeedTargetDashboard : public VehicleDashboard {
public:
    bool GecerliGorev = false;         ///< the speed mission is in play; set at start, never cleared
    SceneObject GörevTamamlandi;       ///< the completion panel
    SceneObject DevredekiGorevObjesi;  ///< the mission in play, hidden on completion
    SceneObject ArabaKontrolCanvasi;   ///< the car's touch controls
    SceneObject PauseMenuButonKaldir;  ///< the pause button
    std::string SonrakiGorevKoduPrefsi = std::string(keys::gorevkilit);  ///< the key completion writes
    int32_t SonrakiGorevAcikKapaliDegeri = 0;                           ///< the value written to it
    int32_t dahiliPara = 0;  ///< the coin balance read when the component started
    int32_t ParaOdulu = 0;   ///< the mission's coin reward

    static constexpr int32_t kSpeedMission = 6;
    static constexpr float kTargetKmh = 200.0f;

    static void Describe(ClassBuilder<SpeedTargetDashboard>& c);
    void Start() override;
    void Update() override;
};

}  // namespace cd
