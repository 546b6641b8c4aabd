/*
 * Keeps the camera's view and the saved key in step. Start copies the key into the camera, and
 * from then on Update copies the other way whenever the two differ. The button only moves the
 * camera on, and the next Update saves the result.
 */
#include "settings/KameraSecimi.h"

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/Vehicle.h"

namespace cd {

VehicleCamera* KameraSecimi::Camera() const {
    return AracKamerasi ? AracKamerasi.GetComponent<VehicleCamera>() : nullptr;
}

void KameraSecimi::Start() {
    VehicleCamera* camera = Camera();
    if (!camera) return;
    const int32_t saved = SavedState::ReadInt(keys::KameraGorunumu);
    // Views run from 0 to kViewCount - 1. When a value outside that is replaced here, Update
    // writes the replacement back to the key.
    camera->view = saved >= 0 && saved < kViewCount ? saved : kViewChaseNear;
}

void KameraSecimi::Update() {
    const VehicleCamera* camera = Camera();
    if (camera && camera->view != SavedState::ReadInt(keys::KameraGorunumu))
        SavedState::WriteInt(keys::KameraGorunumu, camera->view);
}

void KameraSecimi::SonrakiGorunum() {
    if (VehicleCamera* camera = Camera()) camera->NextView();
}

CD_REGISTER_COMPONENT(KameraSecimi);

}  // namespace cd
