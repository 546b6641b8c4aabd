// A car's lights, held for the scene: brake lights, reversing lights, headlights. StopAc switches the
// brake lights on; nothing here switches them off, and no operation touches the other two.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class Arabaisiksistmei : public Component {
  public:
    SceneObject Stoplar;      ///< brake lights
    SceneObject GeriIsiklar;  ///< reversing lights
    SceneObject OnFarlar;     ///< headlights

    static void Describe(ClassBuilder<Arabaisiksistmei>& c) {
        c.Field("Stoplar", &Arabaisiksistmei::Stoplar);
        c.Field("GeriIsiklar", &Arabaisiksistmei::GeriIsiklar);
        c.Field("OnFarlar", &Arabaisiksistmei::OnFarlar);
        c.Operation("StopAc", &Arabaisiksistmei::StopAc);
    }
    void StopAc() { Stoplar.SetActive(true); }
};

}  // namespace cd
