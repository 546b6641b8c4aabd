#include "menus/PauseMenu.h"

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneNames.h"
#include "core/Scenes.h"
#include "menus/PlayPause.h"

namespace cd {

void PauseMenu::DuraklatButon() {
    PauseMenuPaneli.SetActive(true);
    PausePlay();
}

void PauseMenu::DevamEtButon() {
    PauseMenuPaneli.SetActive(false);
    ResumePlay();
}

// A load by name takes effect after the operation returns, so the steps after the request still run
// in this scene.
void PauseMenu::Restart(std::string_view scene) {
    LoadScene(scene);
    ResumePlay();
    Loading.SetActive(true);
}

// A restart writes no key: the city is set up again for the same mode and the same level.
void PauseMenu::YenidenBasla() {
    Restart(scenes::Sehir);
}
void PauseMenu::YenidenBaslaTestAlani() {
    Restart(scenes::TestAlani);
}

// Only the mode keys are cleared; "gorev" and "parkgorev" stay for the menu to handle.
void PauseMenu::AnaMenuyeDon() {
    LoadScene(scenes::AnaMenu);
    {
        SavedState::Batch mode;
        SavedState::WriteInt(keys::GorevSistemi, 0);
        SavedState::WriteInt(keys::ParkSistemi, 0);
    }
    ResumePlay();
    Loading.SetActive(true);
}

CD_REGISTER_COMPONENT(PauseMenu);

}  // namespace cd
