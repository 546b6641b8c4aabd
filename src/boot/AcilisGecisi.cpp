#include "boot/AcilisGecisi.h"

namespace cd {

void AcilisGecisi::Update() {
    // Decided once, in the first frame, when every scene-start step (the picker's too) has run. A
    // picker still shown then waits for the player, and its buttons load the next scene themselves.
    if (decided_) return;
    decided_ = true;
    if (DilSistemi.activeSelf()) return;
    LoadingEkrani.SetActive(true);
    Gecis.Invoke();
}

CD_REGISTER_COMPONENT(AcilisGecisi);

}  // namespace cd
