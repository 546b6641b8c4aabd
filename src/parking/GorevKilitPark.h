// The parking list's locks: the entry of a parking mission whose lock key ("parkgorevkilit<n>") reads
// 0 is hidden when the list starts.
#pragma once

#include "missions/KilitListesi.h"

namespace cd {

struct ParkingLocksKind {
    static std::string_view LockKey(int n) { return keys::ParkGorevKilit(n); }
};
using GorevKilitPark = KilitListesi<ParkingLocksKind>;

}  // namespace cd
