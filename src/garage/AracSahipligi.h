// Shows one of two objects by whether a car is owned, polling its ownership key every frame: the car
// selection's cards show the select button of a car the player owns and a way to the shop for one
// still for sale. A car number outside the eight (or an ownership key holding anything but 1) counts
// as not owned.
#pragma once

#include <cstdint>

#include "core/ComponentClass.h"

namespace cd {

class AracSahipligi : public Component {
  public:
    int32_t AracNumarasi = 1;  ///< the car: 1, 2, 22, 3 ... 7
    SceneObject Sahip;         ///< shown while the car is owned
    SceneObject SahipDegil;    ///< shown while it is not

    static void Describe(ClassBuilder<AracSahipligi>& c) {
        c.Field("AracNumarasi", &AracSahipligi::AracNumarasi);
        c.Field("Sahip", &AracSahipligi::Sahip);
        c.Field("SahipDegil", &AracSahipligi::SahipDegil);
    }
    void Update() override;
};

}  // namespace cd
