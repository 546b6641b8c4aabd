// The start pose of one parking mission: when its mission root is activated, the player's car is put
// there. Nothing else: no countdown, no camera, no speed reset.
#pragma once

#include "core/ComponentClass.h"
#include "missions/BaslangicPozu.h"

namespace cd {

class ParkGorevveBaslangic : public Component {
  public:
    SceneObject Araba;  ///< the player's car
    BaslangicPozu Poz;  ///< where the car starts

    static void Describe(ClassBuilder<ParkGorevveBaslangic>& c) {
        c.Field("Araba", &ParkGorevveBaslangic::Araba);
        BaslangicPozu::Describe(c, &ParkGorevveBaslangic::Poz);
    }

    void Start() override { Poz.Uygula(Araba); }
};

}  // namespace cd
