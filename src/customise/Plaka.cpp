/*
 * Carries the plate text from the input field to the saved state, and from there to both labels at
 * scene start.
 */
#include "customise/Plaka.h"

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneNames.h"
#include "core/Scenes.h"

namespace cd {

void Plaka::Start() {
    // A never-saved plate reads as empty text, which blanks both labels.
    PlakaGoster.SetText(SavedState::ReadText(keys::plaka));
    PlakaGoster2.SetText(SavedState::ReadText(keys::plaka));
}

void Plaka::PlakaOnayla() {
    SavedState::WriteText(keys::plaka, PlakaVarible.text());
    LoadScene(scenes::AnaMenu);
}

CD_REGISTER_COMPONENT(Plaka);

}  // namespace cd
