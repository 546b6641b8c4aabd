/*
 * Turns the saved play mode into the state of four scene groups. It runs at creation, so the
 * number keys it clears and the density keys it sets are in place before the Start methods read
 * saved state.
 */
#include "missions/OyunModuSecimi.h"

#include "core/Log.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

namespace {

void ShowAllScenery() {
    for (std::string_view key : keys::kDensityKeys)
        SavedState::WriteInt(key, 1);
}

}  // namespace

void OyunModuSecimi::Create() {
    // Three independent tests, each reading its key afresh: a parking level runs the second and the
    // third.
    if (SavedState::ReadInt(keys::GorevSistemi) == 1) {
        ShowAllScenery();
        AnaGorevObjesi.SetActive(true);
        GorevGeriSayaci.SetActive(true);
        ParkmoduGorevleri.SetActive(true);
        GorevTespitObjesi.SetActive(true);
        Log("Görev sistemi açık");
        SavedState::WriteInt(keys::parkgorev, 0);
    }
    // In a parking level this turns all four groups off, and the next test brings back three,
    // leaving the countdown off. In free drive they stay off.
    if (SavedState::ReadInt(keys::GorevSistemi) == 0) {
        AnaGorevObjesi.SetActive(false);
        GorevGeriSayaci.SetActive(false);
        ParkmoduGorevleri.SetActive(false);
        GorevTespitObjesi.SetActive(false);
        Log("Görev sistemi kapalı");
    }
    if (SavedState::ReadInt(keys::ParkSistemi) == 1) {
        ShowAllScenery();
        AnaGorevObjesi.SetActive(true);
        ParkmoduGorevleri.SetActive(true);
        GorevGeriSayaci.SetActive(false);
        GorevTespitObjesi.SetActive(true);
        Log("Görev sistemi açık");
        // With gorev at 0, GorevSecimi matches none of the levels 1 to 30 and SpeedTargetDashboard
        // stays unarmed.
        SavedState::WriteInt(keys::gorev, 0);
    }
}

CD_REGISTER_COMPONENT(OyunModuSecimi);

}  // namespace cd
