// The lamps that follow the driving: every frame the brake lights show while the car brakes and the
// reversing lights while it is in reverse, read from the vehicle package for the car on this
// component's object. An unset lamp object is left alone; a car that cannot drive shows neither.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class LambaKontrolu : public Component {
  public:
    SceneObject Stoplar;      ///< brake lights
    SceneObject GeriIsiklar;  ///< reversing lights

    static void Describe(ClassBuilder<LambaKontrolu>& c) {
        c.Field("Stoplar", &LambaKontrolu::Stoplar);
        c.Field("GeriIsiklar", &LambaKontrolu::GeriIsiklar);
    }
    void Update() override;
};

}  // namespace cd
