// The keyboard and gamepad hints of the first drive: shown for a while the first time a driving scene
// starts, never again after that ("SurusIpucu"). They name the keys and buttons as the player bound them.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class SurusIpuclari : public Component {
  public:
    SceneObject Ipuclari;          ///< the hints' panel
    TextLabel KlavyeYazisi;        ///< the keyboard's line, with "{Gaz1}"-style places for the bound keys
    TextLabel KolYazisi;           ///< the gamepad's line, likewise
    float GosterimSuresi = 12.0f;  ///< seconds of game time the hints stay; set in the scene

    static void Describe(ClassBuilder<SurusIpuclari>& c);

    void Start() override;
    /// In the first frame, once the labels have their language: the bound keys and buttons go in.
    void Update() override;

  private:
    Routine HideLater();
    bool written_ = false;
};

}  // namespace cd
