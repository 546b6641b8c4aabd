// City mission 6, won by speed: the vehicle dashboard, extended with a test of its reading. Armed only
// when the scene starts with "gorev" 6; each frame it tests the reading of the previous refresh
// against 200 km/h (strictly above), then refreshes.
#pragma once

#include "core/Vehicle.h"
#include "missions/GorevTamamlama.h"

namespace cd {

class SpeedTargetDashboard : public VehicleDashboard {
  public:
    bool GecerliGorev = false;         ///< the speed mission is in play; set at start, never cleared
    GorevTamamlamaAlanlari Tamamlama;  ///< the completion panel, the objects it hides, the reward

    static constexpr int32_t kSpeedMission = 6;
    static constexpr float kTargetKmh = 200.0f;

    static void Describe(ClassBuilder<SpeedTargetDashboard>& c);
    void Start() override;
    void Update() override;
};

}  // namespace cd
