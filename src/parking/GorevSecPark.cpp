#include "parking/GorevSecPark.h"

#include <string>

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneNames.h"
#include "core/Scenes.h"

namespace cd {

void GorevSecPark::Describe(ClassBuilder<GorevSecPark>& c) {
    c.Field("Loading", &GorevSecPark::Loading);
    for (int n = 1; n <= keys::kLevelCount; ++n)
        c.Field("Gorev" + std::to_string(n), &GorevSecPark::Gorev, n - 1);
    for (int n = 1; n <= keys::kLevelCount; ++n) {
        c.Operation("Gorev" + std::to_string(n) + "Sec", [n](GorevSecPark& g) { g.Sec(n); });
    }
}

void GorevSecPark::Start() {
    for (int n = 1; n <= keys::kLevelCount; ++n) {
        if (SavedState::ReadInt(keys::parkgorev) == n) Gorev[n - 1].SetActive(true);
    }
}

void GorevSecPark::Sec(int mission) {
    // "gorev" is left alone: the city clears it when it is created in parking mode.
    {
        SavedState::Batch choice;
        SavedState::WriteInt(keys::ParkSistemi, 1);
        SavedState::WriteInt(keys::parkgorev, mission);
        SavedState::WriteInt(keys::GorevSistemi, 0);
    }
    Loading.SetActive(true);
    LoadScene(scenes::Sehir);
}

CD_REGISTER_COMPONENT(GorevSecPark);

}  // namespace cd
