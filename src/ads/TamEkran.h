// A full-screen ad of the primary network: loaded when the scene starts, shown by a button. The one
// loaded at scene start is the scene's only one: once shown, the button shows nothing until the
// scene starts again.
#pragma once

#include "core/Ads.h"
#include "core/ComponentClass.h"

namespace cd {

class TamEkran : public Component {
  public:
    AdInterstitial reklamObjesi;  ///< the interstitial, made at scene start

    static void Describe(ClassBuilder<TamEkran>& c) { c.Operation("ReklamGoster", &TamEkran::ReklamGoster); }

    void Start() override;
    /// Asks the network to show it, loaded or not.
    void ReklamGoster();
};

}  // namespace cd
