// Camera zones: while an object tagged "KameraTespit" is inside this trigger volume, the show camera
// takes over the view (the active camera of highest priority is the view; the vehicle camera is left
// as it is).
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class KameraTespit : public Component {
  public:
    SceneObject GorevKamerasi;  ///< the show camera, inactive at start

    static void Describe(ClassBuilder<KameraTespit>& c) {
        c.Field("GorevKamerasi", &KameraTespit::GorevKamerasi);
    }

    void TriggerEnter(SceneObject other) override;
    void TriggerExit(SceneObject other) override;
};

}  // namespace cd
