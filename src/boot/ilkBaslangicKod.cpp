#include "boot/ilkBaslangicKod.h"

#include "core/Log.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

void ilkBaslangicKod::Create() {
    if (SavedState::ReadInt(keys::ilkacilis) == 1) {
        ilkAcilisKodu.SetActive(false);
        Log("ilk defa çalıştırma daha önce yapıldı ilkacilikodu devre dışı bırakıldı");
    }
}

void ilkBaslangicKod::Start() {
    // Each write is on disk as it returns and the flag comes last: a start cut off half-way leaves the
    // flag at 0, and the next start writes everything again.
    SavedState::WriteInt(keys::ArabaSatinSecildimi, 1);
    SavedState::WriteInt(keys::reklamkaldir, 0);
    SavedState::WriteInt(keys::ArabaSatinAlindimi, 1);
    SavedState::WriteInt(keys::renk, 2);
    for (int car : keys::kCarNumbers)
        SavedState::WriteInt(keys::GolfSatinAlindimi(car), car == 1 ? 1 : 0);
    SavedState::WriteInt(keys::DahiliPara, 18000);
    SavedState::WriteInt(keys::kalite, 2);
    SavedState::WriteInt(keys::kontrol, 1);
    for (std::string_view key : keys::kDensityKeys)
        SavedState::WriteInt(key, 1);
    for (int n = 1; n <= keys::kLevelCount; ++n)
        SavedState::WriteInt(keys::GorevKilit(n), 1);
    for (int n = 1; n <= keys::kLevelCount; ++n)
        SavedState::WriteInt(keys::ParkGorevKilit(n), 1);
    SavedState::WriteInt(keys::ilkacilis, 1);
    Log("İlk çalıştırma başarılı tüm Prefsler yapıldı");
}

CD_REGISTER_COMPONENT(ilkBaslangicKod);

}  // namespace cd
