/*
 * Turns one press of a language button into saved settings and a scene change. When the picker was
 * already answered, Start only hides the panel and loads nothing itself, so moving on is left to
 * other code.
 */
#include "boot/ilkEkranDil.h"

#include "core/LanguageButtons.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/Scenes.h"

namespace cd {

void ilkEkranDil::Describe(ClassBuilder<ilkEkranDil>& c) {
    c.Field("YuklenecekScene", &ilkEkranDil::YuklenecekScene);
    c.Field("DilSistemi", &ilkEkranDil::DilSistemi);
    DescribeLanguageButtons(c);
}

void ilkEkranDil::Start() {
    if (SavedState::ReadInt(keys::ilkekran) == 1) DilSistemi.SetActive(false);
}

void ilkEkranDil::Choose(int language) {
    DilSistemi.SetActive(false);
    {
        // The inner braces end the batch before LoadScene is called.
        SavedState::Batch settings;
        for (std::string_view key : keys::kDensityKeys)
            SavedState::WriteInt(key, 1);
        SavedState::WriteInt(keys::FPSsayaci, 0);
        SavedState::WriteInt(keys::kalite, 2);
        // From the next start on, this flag makes Start hide the picker.
        SavedState::WriteInt(keys::ilkekran, 1);
        SavedState::WriteInt(keys::DilAyari, language);
    }
    LoadScene(YuklenecekScene);
}

CD_REGISTER_COMPONENT(ilkEkranDil);

}  // namespace cd
