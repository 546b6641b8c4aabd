#include "missions/GorevTamamlama.h"

#include "core/SavedState.h"
#include "missions/SeviyeSonucu.h"

namespace cd {

void GorevTamamlamaAlanlari::ReadBalance() {
    dahiliPara = SavedState::ReadInt(keys::DahiliPara);
}

void GorevTamamla(GorevTamamlamaAlanlari& level) {
    level.GorevTamamlandi.SetActive(true);
    level.DevredekiGorevObjesi.SetActive(false);
    level.ArabaKontrolCanvasi.SetActive(false);
    level.PauseMenuButonKaldir.SetActive(false);
    {
        // The unlock, the won mark and the payout are one change: all reach the disk together or none does.
        SavedState::Batch payout;
        SavedState::WriteInt(level.SonrakiGorevKoduPrefsi, level.SonrakiGorevAcikKapaliDegeri);
        if (!level.KazanildiAnahtari.empty()) SavedState::WriteInt(level.KazanildiAnahtari, 1);
        level.dahiliPara = SavedState::ReadInt(keys::DahiliPara) + level.ParaOdulu;
        SavedState::WriteInt(keys::DahiliPara, level.dahiliPara);
    }
    if (auto* result = level.GorevTamamlandi.GetComponent<SeviyeSonucu>()) result->Goster(level);
}

}  // namespace cd
