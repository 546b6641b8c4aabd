/*
 * Turns an obstacle's touch into a lost mission purely by switching four scene objects on or off.
 */
#include "parking/ParkEngeller.h"

namespace cd {

void ParkEngeller::TriggerEnter(SceneObject other) {
    if (!other.HasTag("parkengel")) return;
    KaybettinUI.SetActive(true);
    DevredekiGorevObjesi.SetActive(false);
    ArabaKontrolCanvasi.SetActive(false);
    PauseMenuButonKaldir.SetActive(false);
}

CD_REGISTER_COMPONENT(ParkEngeller);

}  // namespace cd
