// The locks of a level list (city missions, parking missions): when the list starts, the entry of every
// level whose lock key reads 0, or was never written, is hidden; any other value leaves the entry as
// the scene set it. It never shows an entry; a hidden one comes back only with a later load of the
// list. The two lists are this one class, told apart by their kind: which lock keys they read.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

template <class Kind>
class KilitListesi : public Component {
  public:
    /// Gorev1 ... Gorev30 in the scene: the list entry of level n is Gorev[n - 1].
    std::array<SceneObject, keys::kLevelCount> Gorev;

    static void Describe(ClassBuilder<KilitListesi>& c) {
        for (int n = 1; n <= keys::kLevelCount; ++n)
            c.Field("Gorev" + std::to_string(n), &KilitListesi::Gorev, n - 1);
    }

    /// Levels are visited from 1 to 30, each key read once.
    void Start() override {
        for (int n = 1; n <= keys::kLevelCount; ++n) {
            if (SavedState::ReadInt(Kind::LockKey(n)) == 0) Gorev[n - 1].SetActive(false);
        }
    }
};

}  // namespace cd
