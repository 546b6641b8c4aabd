#include "missions/GorevSecimi.h"

#include <string>

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneNames.h"
#include "core/Scenes.h"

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
