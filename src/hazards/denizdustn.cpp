/*
 * Swaps the driving controls for a panel on one filtered trigger event, keeping no state.
 */
#include "hazards/denizdustn.h"

namespace cd {

void denizdustn::TriggerEnter(SceneObject other) {
    if (!other.HasTag("deniz")) return;
    DenizDustunUI.SetActive(true);
    ArabaKontrolCanvasi.SetActive(false);
    PauseMenuButonKaldir.SetActive(false);
}

CD_REGISTER_COMPONENT(denizdustn);

}  // namespace cd
