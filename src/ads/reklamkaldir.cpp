/*
 * Reads the saved flag once, at creation; the 0 written on first run leaves the ad object and
 * buttons as the scene set them.
 */
#include "ads/reklamkaldir.h"

#include "core/Log.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

void reklamkaldir::Create() {
    if (SavedState::ReadInt(keys::reklamkaldir) != 1) return;
    reklamObjesi.SetActive(false);
    reklamButonu.SetActive(false);
    reklamButonu2.SetActive(false);
    Log("Reklam kaldirildi");
}

CD_REGISTER_COMPONENT(reklamkaldir);

}  // namespace cd
