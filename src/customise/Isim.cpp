/*
 * Carries the driver name from the input field to the saved state, and from there to the label at
 * scene start.
 */
#include "customise/Isim.h"

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneNames.h"
#include "core/Scenes.h"

namespace cd {

void Isim::Start() {
    IsimGoster.SetText(SavedState::ReadText(keys::oyuncuadi));
}

void Isim::IsimOnayla() {
    // Saved before the load is requested, so the next Start reads the new name.
    SavedState::WriteText(keys::oyuncuadi, IsimVarible.text());
    LoadScene(scenes::AnaMenu);
}

CD_REGISTER_COMPONENT(Isim);

}  // namespace cd
