/*
 * Copies the car's lamp state onto two lamp objects each frame.
 */
#include "customise/LambaKontrolu.h"

#include "core/Vehicle.h"

namespace cd {

namespace {

// Compares the lamp's own flag, not activeInHierarchy, so a lamp under an inactive parent is not
// set again every frame.
void Show(const SceneObject& lamp, bool lit) {
    if (lamp && lamp.activeSelf() != lit) lamp.SetActive(lit);
}

}  // namespace

void LambaKontrolu::Update() {
    const VehicleLightState state = VehicleLights(gameObject());
    Show(Stoplar, state.braking);
    Show(GeriIsiklar, state.reversing);
}

CD_REGISTER_COMPONENT(LambaKontrolu);

}  // namespace cd
