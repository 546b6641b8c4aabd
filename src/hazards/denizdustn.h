// Falling into the water: when water (an object tagged "deniz") enters this object's trigger volume,
// the fell-into-water panel is shown and the car's controls and the pause button are hidden. Nothing
// pauses, and nothing hides the panel again for the rest of the scene.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class denizdustn : public Component {
  public:
    SceneObject DenizDustunUI;         ///< the fell-into-water panel
    SceneObject ArabaKontrolCanvasi;   ///< the car's touch controls
    SceneObject PauseMenuButonKaldir;  ///< the pause button

    static void Describe(ClassBuilder<denizdustn>& c) {
        c.Field("DenizDustunUI", &denizdustn::DenizDustunUI);
        c.Field("ArabaKontrolCanvasi", &denizdustn::ArabaKontrolCanvasi);
        c.Field("PauseMenuButonKaldir", &denizdustn::PauseMenuButonKaldir);
    }

    void TriggerEnter(SceneObject other) override;
};

}  // namespace cd
