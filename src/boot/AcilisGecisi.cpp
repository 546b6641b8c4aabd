#include "boot/AcilisGecisi.h"

#include "core/Scenes.h"

namespace cd {

void AcilisGecisi::Update() {
    // Decided once, in the first frame, when every scene-start step (the picker's too) has run. A
    // picker still shown then waits for the player, and its buttons load the next scene.
    if (decided_) return;
    decided_ = true;
    if (!DilSistemi.activeSelf()) LoadScene(YuklenecekScene);
}

CD_REGISTER_COMPONENT(AcilisGecisi);

}  // namespace cd
