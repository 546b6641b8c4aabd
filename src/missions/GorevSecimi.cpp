#include "missions/GorevSecimi.h"

#include <string>

#include "core/Log.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneNames.h"
#include "core/Scenes.h"
#include "missions/PuanSayaci.h"

namespace cd {

void GorevSecimi::Describe(ClassBuilder<GorevSecimi>& c) {
    c.Field("Loading", &GorevSecimi::Loading);
    for (int n = 1; n <= keys::kLevelCount; ++n)
        c.Field("Gorev" + std::to_string(n), &GorevSecimi::Gorev, n - 1);
    for (size_t i = 0; i < keys::kCarNumbers.size(); ++i) {
        c.Field("TespitObjesi" + std::to_string(i + 1), &GorevSecimi::TespitObjesi, i);
    }
    for (int n = 1; n <= keys::kLevelCount; ++n) {
        c.Operation("Gorev" + std::to_string(n) + "Sec", [n](GorevSecimi& g) { g.Sec(n); });
    }
}

namespace {

/// The collect missions whose set-up also activates the eight detection objects themselves.
constexpr int kMissionsActivatingDetection[] = {3, 7, 9, 10};

}  // namespace

void GorevSecimi::Start() {
    for (int n = 1; n <= keys::kLevelCount; ++n) {
        if (SavedState::ReadInt(keys::gorev) != n) continue;
        Gorev[n - 1].SetActive(true);
        for (int m : kMissionsActivatingDetection) {
            if (m != n) continue;
            for (const SceneObject& detection : TespitObjesi)
                detection.SetActive(true);
        }
        for (const PuanSatiri& member : kPuanTablosu) {
            if (member.mission != n) continue;
            for (const SceneObject& detection : TespitObjesi) {
                if (Component* scoring = detection.GetComponentByClass(member.className)) {
                    scoring->SetEnabled(true);
                } else {
                    Log("\"" + detection.path() + "\" has no " + std::string(member.className) +
                        ": mission " + std::to_string(n) + " cannot count there");
                }
            }
        }
    }
}

void GorevSecimi::Sec(int mission) {
    // "parkgorev" is left alone: the city clears it when it is created in mission mode.
    {
        SavedState::Batch choice;
        SavedState::WriteInt(keys::GorevSistemi, 1);
        SavedState::WriteInt(keys::ParkSistemi, 0);
        SavedState::WriteInt(keys::gorev, mission);
    }
    Loading.SetActive(true);
    LoadScene(scenes::Sehir);
}

CD_REGISTER_COMPONENT(GorevSecimi);

}  // namespace cd
