#include "settings/OyunTercihleri.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/Vehicle.h"

namespace cd {

namespace {

constexpr int32_t kMiles = 2;

/// The sound volume in percent; the key holds how far below full it is, so that a store that never
/// saw the setting plays at full volume.
int VolumePercent() {
    return 100 - std::clamp(SavedState::ReadInt(keys::EfektSesiAzalt), 0, 100);
}

int SizePercent() {
    const int32_t saved = SavedState::ReadInt(keys::DokunmatikBoyut);
    return saved == 0 ? 100 : std::clamp(saved, OyunTercihleri::kMinSize, OyunTercihleri::kMaxSize);
}

void SetPercentText(const TextLabel& label, int percent) {
    if (label.IsSet()) label.SetText(std::to_string(percent) + "%");
}

void Mark(const SceneObject& on, const SceneObject& off) {
    if (on) on.SetActive(true);
    if (off) off.SetActive(false);
}

}  // namespace

void OyunTercihleri::Describe(ClassBuilder<OyunTercihleri>& c) {
    c.Field("SesYazisi", &OyunTercihleri::SesYazisi);
    c.Field("KmSecili", &OyunTercihleri::KmSecili);
    c.Field("MilSecili", &OyunTercihleri::MilSecili);
    c.Field("OtomatikSecili", &OyunTercihleri::OtomatikSecili);
    c.Field("HepSecili", &OyunTercihleri::HepSecili);
    c.Field("BoyutYazisi", &OyunTercihleri::BoyutYazisi);
    c.Field("DuraklatAcikSecili", &OyunTercihleri::DuraklatAcikSecili);
    c.Field("DuraklatKapaliSecili", &OyunTercihleri::DuraklatKapaliSecili);
    c.Operation("SesiAzalt", &OyunTercihleri::SesiAzalt);
    c.Operation("SesiArtir", &OyunTercihleri::SesiArtir);
    c.Operation("Kilometre", &OyunTercihleri::Kilometre);
    c.Operation("Mil", &OyunTercihleri::Mil);
    c.Operation("DokunmatikOtomatik", &OyunTercihleri::DokunmatikOtomatik);
    c.Operation("DokunmatikHep", &OyunTercihleri::DokunmatikHep);
    c.Operation("OtomatikDuraklatAc", &OyunTercihleri::OtomatikDuraklatAc);
    c.Operation("OtomatikDuraklatKapat", &OyunTercihleri::OtomatikDuraklatKapat);
    c.Operation("DokunmatikKucult", &OyunTercihleri::DokunmatikKucult);
    c.Operation("DokunmatikBuyut", &OyunTercihleri::DokunmatikBuyut);
}

float OyunTercihleri::TouchScale() {
    return static_cast<float>(SizePercent()) / 100.0f;
}

void OyunTercihleri::Create() {
    SetEffectsVolume(static_cast<float>(VolumePercent()) / 100.0f);
    SetDashboardInMiles(SavedState::ReadInt(keys::HizBirimi) == kMiles);
    Show();
}

void OyunTercihleri::StepVolume(int change) {
    const int percent = std::clamp(VolumePercent() + change, 0, 100);
    SavedState::WriteInt(keys::EfektSesiAzalt, 100 - percent);
    SetEffectsVolume(static_cast<float>(percent) / 100.0f);
    Show();
}

void OyunTercihleri::Kilometre() {
    SavedState::WriteInt(keys::HizBirimi, 1);
    SetDashboardInMiles(false);
    Show();
}

void OyunTercihleri::Mil() {
    SavedState::WriteInt(keys::HizBirimi, kMiles);
    SetDashboardInMiles(true);
    Show();
}

void OyunTercihleri::DokunmatikOtomatik() {
    SavedState::WriteInt(keys::DokunmatikGoster, 0);
    Show();
}

void OyunTercihleri::DokunmatikHep() {
    SavedState::WriteInt(keys::DokunmatikGoster, 1);
    Show();
}

void OyunTercihleri::OtomatikDuraklatAc() {
    SavedState::WriteInt(keys::OtomatikDuraklatma, 1);
    Show();
}

void OyunTercihleri::OtomatikDuraklatKapat() {
    SavedState::WriteInt(keys::OtomatikDuraklatma, keys::kAutoPauseOff);
    Show();
}

void OyunTercihleri::StepSize(int change) {
    SavedState::WriteInt(keys::DokunmatikBoyut, std::clamp(SizePercent() + change, kMinSize, kMaxSize));
    Show();
}

void OyunTercihleri::Show() {
    SetPercentText(SesYazisi, VolumePercent());
    SetPercentText(BoyutYazisi, SizePercent());
    if (DashboardInMiles())
        Mark(MilSecili, KmSecili);
    else
        Mark(KmSecili, MilSecili);
    if (SavedState::ReadInt(keys::DokunmatikGoster) == 1)
        Mark(HepSecili, OtomatikSecili);
    else
        Mark(OtomatikSecili, HepSecili);
    if (SavedState::ReadInt(keys::OtomatikDuraklatma) == keys::kAutoPauseOff)
        Mark(DuraklatKapaliSecili, DuraklatAcikSecili);
    else
        Mark(DuraklatAcikSecili, DuraklatKapaliSecili);
}

CD_REGISTER_COMPONENT(OyunTercihleri);

}  // namespace cd
