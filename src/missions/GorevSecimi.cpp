/*
 * Supplies the city-mission half of the SeviyeSecimi template: the keys a choice writes, and the
 * extra set-up once the chosen root is active. A mission in neither table, such as 1, passes
 * through Activated unchanged.
 */
#include "missions/GorevSecimi.h"

#include <string>

#include "core/Log.h"
#include "missions/PuanSayaci.h"

namespace cd {

namespace {

/// The collect missions whose set-up also activates the eight detection objects themselves.
constexpr int kMissionsActivatingDetection[] = {3, 7, 9, 10};

}  // namespace

void CityMissionsKind::WriteChoice(int mission) {
    // Both mode keys are written so that a choice also ends an earlier parking mode; the callers
    // hold a batch around the three writes.
    SavedState::WriteInt(keys::GorevSistemi, 1);
    SavedState::WriteInt(keys::ParkSistemi, 0);
    SavedState::WriteInt(keys::gorev, mission);
}

void CityMissionsKind::Activated(int mission, const std::array<SceneObject, kDetectionObjects>& detection) {
    for (int m : kMissionsActivatingDetection) {
        if (m != mission) continue;
        for (const SceneObject& object : detection)
            object.SetActive(true);
    }
    // Mission 11 only has its scoring member enabled here, while mission 3 had its detection
    // objects activated above as well.
    for (const PuanSatiri& member : kPuanTablosu) {
        if (member.mission != mission) continue;
        for (const SceneObject& object : detection) {
            if (Component* scoring = object.GetComponentByClass(member.className)) {
                scoring->SetEnabled(true);
            } else {
                Log("\"" + object.path() + "\" has no " + std::string(member.className) + ": mission " +
                    std::to_string(mission) + " cannot count there");
            }
        }
    }
}

CD_REGISTER_COMPONENT(GorevSecimi);

}  // namespace cd
