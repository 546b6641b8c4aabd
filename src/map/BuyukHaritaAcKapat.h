// The big map of the driving scenes: opening it pauses play as the pause menu does, closing it
// resumes play.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class BuyukHaritaAcKapat : public Component {
  public:
    SceneObject BuyukHarita;  ///< the big map panel

    static void Describe(ClassBuilder<BuyukHaritaAcKapat>& c) {
        c.Field("BuyukHarita", &BuyukHaritaAcKapat::BuyukHarita);
        c.Operation("BuyukHaritayiAc", &BuyukHaritaAcKapat::BuyukHaritayiAc);
        c.Operation("BuyukHaritayiKapat", &BuyukHaritaAcKapat::BuyukHaritayiKapat);
    }

    void BuyukHaritayiAc();
    void BuyukHaritayiKapat();
};

}  // namespace cd
