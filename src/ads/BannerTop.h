// A banner of the primary network at the top of the screen, created, loaded and shown when the
// scene starts; a button may hide it. It goes with the scene.
#pragma once

#include "core/Ads.h"
#include "core/ComponentClass.h"

namespace cd {

class BannerTop : public Component {
  public:
    AdBanner reklamObjesi;  ///< the banner, made at scene start

    static void Describe(ClassBuilder<BannerTop>& c) {
        c.Operation("BannerKaldirTop", &BannerTop::BannerKaldirTop);
    }

    void Start() override;
    /// Hides the banner; nothing shows it again until the next scene start.
    void BannerKaldirTop() { reklamObjesi.Hide(); }
};

}  // namespace cd
