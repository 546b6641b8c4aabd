/*
 * Shows the hint panel on the first drive and puts the bound key names into its two lines. Start
 * decides from the key whether this is the first drive and starts HideLater, which takes the panel
 * away again. Update does the text once, and does so whether or not the panel is showing.
 */
#include "settings/SurusIpuclari.h"

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "settings/TusAdlari.h"

namespace cd {

void SurusIpuclari::Describe(ClassBuilder<SurusIpuclari>& c) {
    c.Field("Ipuclari", &SurusIpuclari::Ipuclari);
    c.Field("GosterimSuresi", &SurusIpuclari::GosterimSuresi);
    c.Field("KlavyeYazisi", &SurusIpuclari::KlavyeYazisi);
    c.Field("KolYazisi", &SurusIpuclari::KolYazisi);
}

void SurusIpuclari::Start() {
    const bool firstDrive = SavedState::ReadInt(keys::SurusIpucu) != 1;
    Ipuclari.SetActive(firstDrive);
    if (!firstDrive) return;
    // Saved at the start and not when the hints go, so a drive left early still counts as the
    // first.
    SavedState::WriteInt(keys::SurusIpucu, 1);
    StartRoutine(HideLater(), "HideLater");
}

void SurusIpuclari::Update() {
    // One pass is enough: it replaces the places in the text with names.
    if (written_) return;
    written_ = true;
    const int32_t language = SavedState::ReadInt(keys::DilAyari);
    for (const TextLabel* label : {&KlavyeYazisi, &KolYazisi}) {
        if (label->IsSet()) label->SetText(TuslariYaz(std::string(label->text()), language));
    }
}

Routine SurusIpuclari::HideLater() {
    co_await WaitSeconds(GosterimSuresi);
    Ipuclari.SetActive(false);
}

CD_REGISTER_COMPONENT(SurusIpuclari);

}  // namespace cd
