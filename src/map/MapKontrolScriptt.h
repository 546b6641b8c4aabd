// The minimap camera: follows its target from a fixed height, looking straight down and turning with
// the target's heading.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class MapKontrolScriptt : public Component {
  public:
    SceneObject target;        ///< the object the minimap follows (the player's car)
    float defaultPosY = 0.0f;  ///< metres; the camera's own height when it started, kept for its life

    static void Describe(ClassBuilder<MapKontrolScriptt>& c) {
        c.Field("target", &MapKontrolScriptt::target);
        c.Field("defaultPosY", &MapKontrolScriptt::defaultPosY);
    }

    void Start() override;
    /// In the ordinary frame step, not the late one.
    void Update() override;
};

}  // namespace cd
