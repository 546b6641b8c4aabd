#include "parking/GorevKilitPark.h"

#include <string>

#include "core/LevelLocks.h"

namespace cd {

void GorevKilitPark::Describe(ClassBuilder<GorevKilitPark>& c) {
    for (int n = 1; n <= keys::kLevelCount; ++n)
        c.Field("Gorev" + std::to_string(n), &GorevKilitPark::Gorev, n - 1);
}

void GorevKilitPark::Start() {
    HideLockedEntries(Gorev, keys::ParkGorevKilit);
}

CD_REGISTER_COMPONENT(GorevKilitPark);

}  // namespace cd
