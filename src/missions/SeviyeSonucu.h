// What the completion panel says about the level just won: the reward it paid, the time that was left
// on the mission clock (a level without a clock shows no time), and a button to the next level of the
// same list, shown while there is one and its list shows it. The completion step fills it in.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

struct GorevTamamlamaAlanlari;

class SeviyeSonucu : public Component {
  public:
    TextLabel OdulYazisi;             ///< the reward, "+500"
    TextLabel SureYazisi;             ///< the time left, as the mission clock reads it ("1:43")
    SceneObject SureSatiri;           ///< the time-left line, hidden for a level without a clock
    SceneObject SonrakiSeviyeButonu;  ///< the next-level button
    SceneObject Loading;              ///< the loading overlay, shown when the next level loads

    static void Describe(ClassBuilder<SeviyeSonucu>& c) {
        c.Field("OdulYazisi", &SeviyeSonucu::OdulYazisi);
        c.Field("SureYazisi", &SeviyeSonucu::SureYazisi);
        c.Field("SureSatiri", &SeviyeSonucu::SureSatiri);
        c.Field("SonrakiSeviyeButonu", &SeviyeSonucu::SonrakiSeviyeButonu);
        c.Field("Loading", &SeviyeSonucu::Loading);
        c.Operation("SonrakiSeviye", &SeviyeSonucu::SonrakiSeviye);
    }

    /// Called by the completion step of the level that was won.
    void Goster(const GorevTamamlamaAlanlari& level);
    /// The next level of the list in play: its number written as its list's select operation writes
    /// it, then the city loads again. Nothing happens after the last level.
    void SonrakiSeviye();
};

}  // namespace cd
