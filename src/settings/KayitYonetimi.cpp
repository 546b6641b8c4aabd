/*
 * Runs the saved-state panel: export, import and reset all go through SavedState, and this
 * component turns each outcome into a message or a scene load. Export and import take their path
 * from the same field. Show keeps at most one of the four messages visible. A reset takes two
 * presses, SifirlaSor to bring up the question and SifirlaOnayla to act on it.
 */
#include "settings/KayitYonetimi.h"

#include <array>

#include "core/Log.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/Scenes.h"

namespace cd {

namespace {

/// A reset keeps the language the player chose, so the game they come back to speaks it.
constexpr std::array<std::string_view, 2> kKeptByReset = {keys::ilkekran, keys::DilAyari};

}  // namespace

void KayitYonetimi::Describe(ClassBuilder<KayitYonetimi>& c) {
    c.Field("DosyaYolu", &KayitYonetimi::DosyaYolu);
    c.Field("KayitPaneli", &KayitYonetimi::KayitPaneli);
    c.Field("SifirlamaOnayi", &KayitYonetimi::SifirlamaOnayi);
    c.Field("DisaAktarildi", &KayitYonetimi::DisaAktarildi);
    c.Field("DosyaYazilamadi", &KayitYonetimi::DosyaYazilamadi);
    c.Field("DosyaOkunamadi", &KayitYonetimi::DosyaOkunamadi);
    c.Field("KayitDosyasiDegil", &KayitYonetimi::KayitDosyasiDegil);
    c.Field("YuklenecekScene", &KayitYonetimi::YuklenecekScene);
    c.Operation("KayitAc", &KayitYonetimi::KayitAc);
    c.Operation("KayitKapat", &KayitYonetimi::KayitKapat);
    c.Operation("DisaAktar", &KayitYonetimi::DisaAktar);
    c.Operation("IceAktar", &KayitYonetimi::IceAktar);
    c.Operation("SifirlaSor", &KayitYonetimi::SifirlaSor);
    c.Operation("SifirlaVazgec", &KayitYonetimi::SifirlaVazgec);
    c.Operation("SifirlaOnayla", &KayitYonetimi::SifirlaOnayla);
}

void KayitYonetimi::Create() {
    // Fills only an empty field, so a path that the scene or the player put there stays.
    if (DosyaYolu.IsSet() && DosyaYolu.text().empty()) DosyaYolu.SetText(SavedState::SuggestedFilePath());
    Show(SceneObject());
}

// Switches the given message on and the others off; an empty object matches none of them and so
// hides all four. Slots the scene left unset are skipped.
void KayitYonetimi::Show(const SceneObject& message) {
    for (const SceneObject& each : {DisaAktarildi, DosyaYazilamadi, DosyaOkunamadi, KayitDosyasiDegil}) {
        if (each) each.SetActive(each == message);
    }
}

void KayitYonetimi::KayitAc() {
    // Clears the message of an earlier try before the panel appears.
    Show(SceneObject());
    if (KayitPaneli) KayitPaneli.SetActive(true);
}

void KayitYonetimi::KayitKapat() {
    if (KayitPaneli) KayitPaneli.SetActive(false);
}

void KayitYonetimi::DisaAktar() {
    const SaveTransfer result = SavedState::ExportTo(DosyaYolu.IsSet() ? DosyaYolu.text() : std::string());
    Show(result == SaveTransfer::Done ? DisaAktarildi : DosyaYazilamadi);
}

void KayitYonetimi::IceAktar() {
    switch (SavedState::ImportFrom(DosyaYolu.IsSet() ? DosyaYolu.text() : std::string())) {
        case SaveTransfer::Done:
            Log("kayıt dosyadan yüklendi");
            // Success needs no message here, because the game starts again and its components read
            // the imported keys.
            LoadScene(YuklenecekScene);
            break;
        case SaveTransfer::NotASaveFile:
            Show(KayitDosyasiDegil);
            break;
        case SaveTransfer::CannotRead:
        case SaveTransfer::CannotWrite:
            Show(DosyaOkunamadi);
            break;
    }
}

void KayitYonetimi::SifirlaSor() {
    if (SifirlamaOnayi) SifirlamaOnayi.SetActive(true);
}

void KayitYonetimi::SifirlaVazgec() {
    if (SifirlamaOnayi) SifirlamaOnayi.SetActive(false);
}

void KayitYonetimi::SifirlaOnayla() {
    // The reset comes before the load, so that the components of the loaded scene find the cleared
    // keys in their Create and Start.
    SavedState::Reset(kKeptByReset);
    Log("ilerleme sıfırlandı");
    LoadScene(YuklenecekScene);
}

CD_REGISTER_COMPONENT(KayitYonetimi);

}  // namespace cd
