// Loses a parking mission: an obstacle (tag "parkengel") entering the trigger volume of the object
// that goes with the player's car shows the failure panel. Nothing is written or paid.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class ParkEngeller : public Component {
  public:
    SceneObject KaybettinUI;           ///< the failure panel
    SceneObject DevredekiGorevObjesi;  ///< the parking mission in play
    SceneObject ArabaKontrolCanvasi;   ///< the car's on-screen controls
    SceneObject PauseMenuButonKaldir;  ///< the pause button

    static void Describe(ClassBuilder<ParkEngeller>& c) {
        c.Field("KaybettinUI", &ParkEngeller::KaybettinUI);
        c.Field("DevredekiGorevObjesi", &ParkEngeller::DevredekiGorevObjesi);
        c.Field("ArabaKontrolCanvasi", &ParkEngeller::ArabaKontrolCanvasi);
        c.Field("PauseMenuButonKaldir", &ParkEngeller::PauseMenuButonKaldir);
    }

    void TriggerEnter(SceneObject other) override;
};

}  // namespace cd
