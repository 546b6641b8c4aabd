#include "missions/GorevKilitSistemi.h"

#include <string>

#include "core/LevelLocks.h"

namespace cd {

void GorevKilitSistemi::Describe(ClassBuilder<GorevKilitSistemi>& c) {
    for (int n = 1; n <= keys::kLevelCount; ++n)
        c.Field("Gorev" + std::to_string(n), &GorevKilitSistemi::Gorev, n - 1);
}

void GorevKilitSistemi::Start() {
    HideLockedEntries(Gorev, keys::GorevKilit);
}

CD_REGISTER_COMPONENT(GorevKilitSistemi);

}  // namespace cd
