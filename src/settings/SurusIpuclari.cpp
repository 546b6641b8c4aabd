#include "settings/SurusIpuclari.h"

#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

void SurusIpuclari::Describe(ClassBuilder<SurusIpuclari>& c) {
    c.Field("Ipuclari", &SurusIpuclari::Ipuclari);
    c.Field("GosterimSuresi", &SurusIpuclari::GosterimSuresi);
}

void SurusIpuclari::Start() {
    const bool firstDrive = SavedState::ReadInt(keys::SurusIpucu) != 1;
    Ipuclari.SetActive(firstDrive);
    if (!firstDrive) return;
    SavedState::WriteInt(keys::SurusIpucu, 1);
    StartRoutine(HideLater(), "HideLater");
}

Routine SurusIpuclari::HideLater() {
    co_await WaitSeconds(GosterimSuresi);
    Ipuclari.SetActive(false);
}

CD_REGISTER_COMPONENT(SurusIpuclari);

}  // namespace cd
