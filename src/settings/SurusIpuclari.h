// The keyboard and gamepad hints of the first drive: shown for a while the first time a driving scene
// starts, never again after that ("SurusIpucu").
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class SurusIpuclari : public Component {
  public:
    SceneObject Ipuclari;          ///< the hints' panel
    float GosterimSuresi = 12.0f;  ///< seconds of game time the hints stay; set in the scene

    static void Describe(ClassBuilder<SurusIpuclari>& c);

    void Start() override;

  private:
    Routine HideLater();
};

}  // namespace cd
