// Shows a loading screen for the first 3 seconds of game time after its scene starts.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class ReklamYuklemeOncesiLoadingSahne : public Component {
  public:
    SceneObject LoadingEkrani;  ///< the loading screen

    static void Describe(ClassBuilder<ReklamYuklemeOncesiLoadingSahne>& c) {
        c.Field("LoadingEkrani", &ReklamYuklemeOncesiLoadingSahne::LoadingEkrani);
        c.Operation("ReklamYuklemeBekletmesi", &ReklamYuklemeOncesiLoadingSahne::ReklamYuklemeBekletmesi);
    }

    void Start() override;
    /// Hides the screen; the wait calls it, and a button may call it sooner.
    void ReklamYuklemeBekletmesi() { LoadingEkrani.SetActive(false); }
};

}  // namespace cd
