// The three graphics presets (low, medium, high) saved in "kalite". A preset sets the renderer's
// quality level and one camera's far clipping distance; three marks show the chosen one. The buttons
// change the quality level at once; the camera follows the saved preset when the component is next
// created (the next load of a scene that holds it).
#pragma once

#include <cstdint>

#include "core/ComponentClass.h"

namespace cd {

class Grafik : public Component {
  public:
    SceneObject DusukKaliteSecili, OrtaKaliteSecili, YuksekKaliteSecili;  ///< marks of the three buttons
    SceneObject Kamera;  ///< carries the camera whose far clipping distance the preset sets

    static void Describe(ClassBuilder<Grafik>& c);

    /// Applies the saved preset, camera included; a value other than 1, 2 or 3 changes nothing.
    void Create() override;

    void Dusuk() { Choose(1); }
    void Orta() { Choose(2); }
    void Yuksek() { Choose(3); }

  private:
    void Choose(int32_t preset);
    void ShowPreset(int32_t preset);
};

}  // namespace cd
