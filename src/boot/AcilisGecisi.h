// Moves the first scene on when there is nothing to choose there: on a start after the language was
// chosen, the picker has hidden itself by the first frame, and this loads the next scene.
#pragma once

#include <string>

#include "core/ComponentClass.h"

namespace cd {

class AcilisGecisi : public Component {
  public:
    SceneObject DilSistemi;       ///< the language picker panel
    std::string YuklenecekScene;  ///< the scene to move on to

    static void Describe(ClassBuilder<AcilisGecisi>& c) {
        c.Field("DilSistemi", &AcilisGecisi::DilSistemi);
        c.Field("YuklenecekScene", &AcilisGecisi::YuklenecekScene);
    }

    void Update() override;

  private:
    bool decided_ = false;
};

}  // namespace cd
