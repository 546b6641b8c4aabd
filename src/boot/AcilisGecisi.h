// Moves the first scene on when there is nothing to choose there: on a start after the language was
// chosen, the picker has hidden itself by the first frame, and this shows the loading screen and calls
// what the scene bound to `Gecis` (the loading bar's background load of the next scene).
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class AcilisGecisi : public Component {
  public:
    SceneObject DilSistemi;     ///< the language picker panel
    SceneObject LoadingEkrani;  ///< the loading screen shown while the next scene loads
    Event Gecis;                ///< starts loading the next scene

    static void Describe(ClassBuilder<AcilisGecisi>& c) {
        c.Field("DilSistemi", &AcilisGecisi::DilSistemi);
        c.Field("LoadingEkrani", &AcilisGecisi::LoadingEkrani);
        c.Field("Gecis", &AcilisGecisi::Gecis);
    }

    void Update() override;

  private:
    bool decided_ = false;
};

}  // namespace cd
