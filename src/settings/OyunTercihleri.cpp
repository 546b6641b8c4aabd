/*
 * Reads, changes and shows the player's preferences. Every button follows one path: write the key,
 * apply the value where it acts at once (volumes and unit), then call Show, which redraws all
 * labels and marks. Create applies the saved volumes and unit and shows the same way. The small
 * helpers turn raw saved numbers into usable ones, so a value out of range never reaches a label
 * or a setter.
 */
#include "settings/OyunTercihleri.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/Vehicle.h"

namespace cd {

namespace {

// The only saved value that means miles; 1, and the 0 of a key never written, both give
// kilometres.
constexpr int32_t kMiles = 2;

/// A volume in percent; its key holds how far below full it is, so that a store that never saw the
/// setting plays at full volume.
int VolumePercent(std::string_view key) {
    // A saved 20 gives 80 percent. The clamp keeps stray values in range: -5 gives 100 and 250
    // gives 0.
    return 100 - std::clamp(SavedState::ReadInt(key), 0, 100);
}

// Any key but the music key sets the effects volume, so callers must pass one of the two volume
// keys.
void ApplyVolume(std::string_view key) {
    const float volume = static_cast<float>(VolumePercent(key)) / 100.0f;
    if (key == keys::MuzikSesiAzalt)
        SetMusicVolume(volume);
    else
        SetEffectsVolume(volume);
}

int SizePercent() {
    const int32_t saved = SavedState::ReadInt(keys::DokunmatikBoyut);
    // Zero has to be tested before the clamp, which would turn a size never chosen into 70 instead
    // of 100.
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
    c.Field("MuzikYazisi", &OyunTercihleri::MuzikYazisi);
    c.Field("KmSecili", &OyunTercihleri::KmSecili);
    c.Field("MilSecili", &OyunTercihleri::MilSecili);
    c.Field("OtomatikSecili", &OyunTercihleri::OtomatikSecili);
    c.Field("HepSecili", &OyunTercihleri::HepSecili);
    c.Field("BoyutYazisi", &OyunTercihleri::BoyutYazisi);
    c.Field("DuraklatAcikSecili", &OyunTercihleri::DuraklatAcikSecili);
    c.Field("DuraklatKapaliSecili", &OyunTercihleri::DuraklatKapaliSecili);
    c.Operation("SesiAzalt", &OyunTercihleri::SesiAzalt);
    c.Operation("SesiArtir", &OyunTercihleri::SesiArtir);
    c.Operation("MuzigiAzalt", &OyunTercihleri::MuzigiAzalt);
    c.Operation("MuzigiArtir", &OyunTercihleri::MuzigiArtir);
    c.Operation("Kilometre", &OyunTercihleri::Kilometre);
    c.Operation("Mil", &OyunTercihleri::Mil);
    c.Operation("DokunmatikOtomatik", &OyunTercihleri::DokunmatikOtomatik);
    c.Operation("DokunmatikHep", &OyunTercihleri::DokunmatikHep);
    c.Operation("OtomatikDuraklatAc", &OyunTercihleri::OtomatikDuraklatAc);
    c.Operation("OtomatikDuraklatKapat", &OyunTercihleri::OtomatikDuraklatKapat);
    c.Operation("DokunmatikKucult", &OyunTercihleri::DokunmatikKucult);
    c.Operation("DokunmatikBuyut", &OyunTercihleri::DokunmatikBuyut);
}

// Static, so that the driving panel can ask for the size without an instance of this component. A
// saved 80 gives 0.8.
float OyunTercihleri::TouchScale() {
    return static_cast<float>(SizePercent()) / 100.0f;
}

void OyunTercihleri::Create() {
    ApplyVolume(keys::EfektSesiAzalt);
    ApplyVolume(keys::MuzikSesiAzalt);
    // The unit is set before Show, which asks the dashboard, not the key, which mark to light.
    SetDashboardInMiles(SavedState::ReadInt(keys::HizBirimi) == kMiles);
    Show();
}

void OyunTercihleri::StepVolume(std::string_view key, int change) {
    // Works in percent of loudness and converts back to the distance below full. From a saved 20,
    // a step of +10 goes from 80 to 90 percent and saves 10; at 100 percent the same step stays at
    // 100 and saves 0.
    SavedState::WriteInt(key, 100 - std::clamp(VolumePercent(key) + change, 0, 100));
    ApplyVolume(key);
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
    // Zero is also what a key never written reads as, so this returns to the default.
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
    // Steps from the size in effect, not from the raw key: when none was chosen, the first press
    // gives 110 or 90. At 70 or 150 a further step outwards changes nothing.
    SavedState::WriteInt(keys::DokunmatikBoyut, std::clamp(SizePercent() + change, kMinSize, kMaxSize));
    Show();
}

void OyunTercihleri::Show() {
    SetPercentText(SesYazisi, VolumePercent(keys::EfektSesiAzalt));
    SetPercentText(MuzikYazisi, VolumePercent(keys::MuzikSesiAzalt));
    SetPercentText(BoyutYazisi, SizePercent());
    if (DashboardInMiles())
        Mark(MilSecili, KmSecili);
    else
        Mark(KmSecili, MilSecili);
    if (SavedState::ReadInt(keys::DokunmatikGoster) == 1)
        Mark(HepSecili, OtomatikSecili);
    else
        Mark(OtomatikSecili, HepSecili);
    // Only kAutoPauseOff counts as off; any other saved value marks the pause as on.
    if (SavedState::ReadInt(keys::OtomatikDuraklatma) == keys::kAutoPauseOff)
        Mark(DuraklatKapaliSecili, DuraklatAcikSecili);
    else
        Mark(DuraklatAcikSecili, DuraklatKapaliSecili);
}

CD_REGISTER_COMPONENT(OyunTercihleri);

}  // namespace cd
