#include "parking/GorevKilitPark.h"

#include <string>

#include "core/SavedState.h"

namespace cd {

void GorevKilitPark::Describe(ClassBuilder<GorevKilitPark>& c) {
    for (int n = 1; n <= keys::kLevelCount; ++n)
        c.Field("Gorev" + std::to_string(n), &GorevKilitPark::Gorev, n - 1);
}

void GorevKilitPark::Start() {
    // Any value but 0 leaves the entry as the scene set it; a key never written reads 0 and hides it.
    for (int n = 1; n <= keys::kLevelCount; ++n) {
        if (SavedState::ReadInt(keys::ParkGorevKilit(n)) == 0) Gorev[n - 1].SetActive(false);
    }
}

CD_REGISTER_COMPONENT(GorevKilitPark);

}  // namespace cd
