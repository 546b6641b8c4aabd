// Choosing a parking mission, and in the city activating the chosen parking mission's root.
#pragma once

#include "missions/SeviyeSecimi.h"

namespace cd {

struct ParkingMissionsKind {
    static constexpr std::string_view kNumberKey = keys::parkgorev;
    static constexpr size_t kDetectionObjects = 0;
    /// "gorev" is left alone: the city clears it when it is created in parking mode.
    static void WriteChoice(int mission) {
        SavedState::WriteInt(keys::ParkSistemi, 1);
        SavedState::WriteInt(keys::parkgorev, mission);
        SavedState::WriteInt(keys::GorevSistemi, 0);
    }
    static void Activated(int, const std::array<SceneObject, 0>&) {}
};
using GorevSecPark = SeviyeSecimi<ParkingMissionsKind>;

}  // namespace cd
