// The mission list's locks: the entry of a city mission whose lock key ("gorevkilit<n>") reads 0 is
// hidden when the list starts.
#pragma once

#include "missions/KilitListesi.h"

namespace cd {

struct CityLocksKind {
    static std::string_view LockKey(int n) { return keys::GorevKilit(n); }
};
using GorevKilitSistemi = KilitListesi<CityLocksKind>;

}  // namespace cd
