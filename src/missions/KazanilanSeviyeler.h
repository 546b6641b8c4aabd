// The won marks of a level list (city missions, parking missions): when the list starts, the mark of
// every level whose won key (a key of this game's own, written by the level's completion step) is
// not 0 is shown, and every other mark hidden. The two lists are this one class, told apart by their
// kind: which won keys they read.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

template <class Kind>
class KazanilanSeviyeler : public Component {
  public:
    /// Isaret1 ... Isaret30: the won mark on the list entry of level n is Isaret[n - 1].
    std::array<SceneObject, keys::kLevelCount> Isaret;

    static void Describe(ClassBuilder<KazanilanSeviyeler>& c) {
        for (int n = 1; n <= keys::kLevelCount; ++n)
            c.Field("Isaret" + std::to_string(n), &KazanilanSeviyeler::Isaret, n - 1);
    }

    void Start() override {
        for (int n = 1; n <= keys::kLevelCount; ++n)
            Isaret[n - 1].SetActive(SavedState::ReadInt(Kind::WonKey(n)) != 0);
    }
};

struct CityWonKind {
    static std::string_view WonKey(int n) { return keys::GorevKazanildi(n); }
};
struct ParkingWonKind {
    static std::string_view WonKey(int n) { return keys::ParkGorevKazanildi(n); }
};
using GorevKazanilanlar = KazanilanSeviyeler<CityWonKind>;
using ParkKazanilanlar = KazanilanSeviyeler<ParkingWonKind>;

}  // namespace cd
