// The garage's five views (main, paint, plate, spoiler, car selection): each is a camera object placed
// for it, and each operation makes its view the only live one. The field names Plaka, Spoiler and
// ArabaSecimi name view objects, not the components of the same names.
#pragma once

#include <array>

#include "core/ComponentClass.h"

namespace cd {

class ModifiyeKamerasi : public Component {
  public:
    /// AnaKamera, Renk, Plaka, Spoiler, ArabaSecimi, in this order.
    std::array<SceneObject, 5> Gorunum;

    static void Describe(ClassBuilder<ModifiyeKamerasi>& c);
    /// Sets the five in declared order: view `live` active, the other four inactive.
    void Show(size_t live) const;
};

}  // namespace cd
