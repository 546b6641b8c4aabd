// The parking list's locks: when the list starts, the entry of every parking mission whose lock key
// reads 0 is hidden. It never shows an entry; a hidden one comes back only with a later load of the list.
#pragma once

#include <array>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"

namespace cd {

class GorevKilitPark : public Component {
  public:
    /// Gorev1 ... Gorev30 in the scene: the list entry of parking mission n is Gorev[n - 1].
    std::array<SceneObject, keys::kLevelCount> Gorev;

    static void Describe(ClassBuilder<GorevKilitPark>& c);

    void Start() override;
};

}  // namespace cd
