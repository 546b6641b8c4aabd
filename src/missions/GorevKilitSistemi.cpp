#include "missions/GorevKilitSistemi.h"

#include <string>

#include "core/SavedState.h"

namespace cd {

void GorevKilitSistemi::Describe(ClassBuilder<GorevKilitSistemi>& c) {
    for (int n = 1; n <= keys::kLevelCount; ++n)
        c.Field("Gorev" + std::to_string(n), &GorevKilitSistemi::Gorev, n - 1);
}

void GorevKilitSistemi::Start() {
    // Any value but 0 leaves the entry as the scene set it; a key never written reads 0 and hides it.
    for (int n = 1; n <= keys::kLevelCount; ++n) {
        if (SavedState::ReadInt(keys::GorevKilit(n)) == 0) Gorev[n - 1].SetActive(false);
    }
}

CD_REGISTER_COMPONENT(GorevKilitSistemi);

}  // namespace cd
