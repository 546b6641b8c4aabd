// Hides a loading screen 6 seconds of game time after its scene starts. The scene starts with the
// screen shown; this component never shows it.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class ReklamYuklemeBekletme : public Component {
  public:
    SceneObject LoadingEkrani;  ///< the loading screen

    static void Describe(ClassBuilder<ReklamYuklemeBekletme>& c) {
        c.Field("LoadingEkrani", &ReklamYuklemeBekletme::LoadingEkrani);
        c.Operation("ReklamYuklemeBekletmesi", &ReklamYuklemeBekletme::ReklamYuklemeBekletmesi);
    }

    void Start() override;
    /// Hides the screen; the wait calls it, and a button may call it sooner.
    void ReklamYuklemeBekletmesi() { LoadingEkrani.SetActive(false); }
};

}  // namespace cd
