// The pause menu of the driving scenes, and the restart and back-to-menu buttons of every panel that
// ends a level (completed, time up, failed, fell into the water).
#pragma once

#include <string_view>

#include "core/ComponentClass.h"

namespace cd {

class PauseMenu : public Component {
  public:
    SceneObject PauseMenuPaneli;  ///< the pause panel
    SceneObject Loading;          ///< the loading overlay shown when a scene is loaded

    static void Describe(ClassBuilder<PauseMenu>& c) {
        c.Field("PauseMenuPaneli", &PauseMenu::PauseMenuPaneli);
        c.Field("Loading", &PauseMenu::Loading);
        c.Operation("DuraklatButon", &PauseMenu::DuraklatButon);
        c.Operation("DevamEtButon", &PauseMenu::DevamEtButon);
        c.Operation("YenidenBasla", &PauseMenu::YenidenBasla);
        c.Operation("YenidenBaslaTestAlani", &PauseMenu::YenidenBaslaTestAlani);
        c.Operation("AnaMenuyeDon", &PauseMenu::AnaMenuyeDon);
    }

    void DuraklatButon();
    void DevamEtButon();
    void YenidenBasla();
    void YenidenBaslaTestAlani();
    void AnaMenuyeDon();

  private:
    void Restart(std::string_view scene);
};

}  // namespace cd
