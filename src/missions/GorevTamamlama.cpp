#include "missions/GorevTamamlama.h"

#include "core/SavedState.h"

namespace cd {

void GorevTamamlamaAlanlari::ReadBalance() {
    dahiliPara = SavedState::ReadInt(keys::DahiliPara);
}

void GorevTamamla(GorevTamamlamaAlanlari& level) {
    level.GorevTamamlandi.SetActive(true);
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
