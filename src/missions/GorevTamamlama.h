// The mission completion step, the one way every kind of level is won: the finish line, the nine
// scoring missions, the speed target and the parking bay all run it with their own copies of the same
// eight fields (GörevTamamlandi, DevredekiGorevObjesi, ArabaKontrolCanvasi, PauseMenuButonKaldir,
// dahiliPara, ParaOdulu, SonrakiGorevKoduPrefsi, SonrakiGorevAcikKapaliDegeri).
#pragma once

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneObject.h"

namespace cd {

/// Shows the completion panel, hides the running mission, the car's controls and the pause button,
/// writes the next level's key and adds the reward to the balance as it stands, so coins earned
/// during the level (a rewarded video from the pause panel) are kept. There is no guard: a level
/// that completes again pays again.
template <class Level>
void GorevTamamla(Level& level) {
    level.GörevTamamlandi.SetActive(true);
    level.DevredekiGorevObjesi.SetActive(false);
    level.ArabaKontrolCanvasi.SetActive(false);
    level.PauseMenuButonKaldir.SetActive(false);
    // The unlock and the payout are one change: both reach the disk together or neither does.
    SavedState::Batch payout;
    SavedState::WriteInt(level.SonrakiGorevKoduPrefsi, level.SonrakiGorevAcikKapaliDegeri);
    level.dahiliPara = SavedState::ReadInt(keys::DahiliPara) + level.ParaOdulu;
    SavedState::WriteInt(keys::DahiliPara, level.dahiliPara);
}

}  // namespace cd
