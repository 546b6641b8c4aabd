// The start pose of one parking mission: when its mission root is activated, the player's car is put
// there. Nothing else: no countdown, no camera, no speed reset.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class ParkGorevveBaslangic : public Component {
  public:
    SceneObject Araba;                                                    ///< the player's car
    float PozisyonXdegeri = 0, PozisyonYdegeri = 0, PozisyonZdegeri = 0;  ///< world position, metres
    float RotasyonXdegeri = 0, RotasyonYdegeri = 0, RotasyonZdegeri = 0;  ///< world Euler angles, degrees

    static void Describe(ClassBuilder<ParkGorevveBaslangic>& c) {
        c.Field("Araba", &ParkGorevveBaslangic::Araba);
        c.Field("PozisyonXdegeri", &ParkGorevveBaslangic::PozisyonXdegeri);
        c.Field("PozisyonYdegeri", &ParkGorevveBaslangic::PozisyonYdegeri);
        c.Field("PozisyonZdegeri", &ParkGorevveBaslangic::PozisyonZdegeri);
        c.Field("RotasyonXdegeri", &ParkGorevveBaslangic::RotasyonXdegeri);
        c.Field("RotasyonYdegeri", &ParkGorevveBaslangic::RotasyonYdegeri);
        c.Field("RotasyonZdegeri", &ParkGorevveBaslangic::RotasyonZdegeri);
    }

    void Start() override {
        Araba.SetPosition(Vec3(PozisyonXdegeri, PozisyonYdegeri, PozisyonZdegeri));
        Araba.SetEulerAngles(Vec3(RotasyonXdegeri, RotasyonYdegeri, RotasyonZdegeri));
    }
};

}  // namespace cd
