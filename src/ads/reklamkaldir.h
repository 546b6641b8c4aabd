// Hides the scene's ad object and its two ad buttons when the saved ads-removed flag is exactly 1.
// It acts at creation, before any scene-start step, so the components on what it hides never start.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class reklamkaldir : public Component {
  public:
    SceneObject reklamObjesi;   ///< the object that carries the scene's ads
    SceneObject reklamButonu;   ///< an ad button
    SceneObject reklamButonu2;  ///< another ad button

    static void Describe(ClassBuilder<reklamkaldir>& c) {
        c.Field("reklamObjesi", &reklamkaldir::reklamObjesi);
        c.Field("reklamButonu", &reklamkaldir::reklamButonu);
        c.Field("reklamButonu2", &reklamkaldir::reklamButonu2);
    }

    void Create() override;
};

}  // namespace cd
