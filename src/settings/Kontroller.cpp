/*
 * Records which of three control schemes the player picks and marks it. Start only reads the key,
 * while a button writes it through Choose; both end in Mark. The steering mode itself is not
 * touched here.
 */
#include "settings/Kontroller.h"

#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

void Kontroller::Describe(ClassBuilder<Kontroller>& c) {
    c.Field("NormalKontrolSecili", &Kontroller::NormalKontrolSecili);
    c.Field("DireksiyonKontrolSecili", &Kontroller::DireksiyonKontrolSecili);
    c.Field("SensorKontrolSecili", &Kontroller::SensorKontrolSecili);
    c.Operation("DokunmatikKontrol1", &Kontroller::DokunmatikKontrol1);
    c.Operation("DireksiyonKontrol2", &Kontroller::DireksiyonKontrol2);
    c.Operation("SensorKontol3", &Kontroller::SensorKontol3);
}

void Kontroller::Start() {
    const int32_t scheme = SavedState::ReadInt(keys::kontrol);
    // Mark with a number outside 1 to 3 would switch all three marks off, so such a value is
    // stopped here.
    if (scheme >= 1 && scheme <= 3) Mark(scheme);
}

void Kontroller::Choose(int32_t scheme) {
    SavedState::WriteInt(keys::kontrol, scheme);
    Mark(scheme);
}

void Kontroller::Mark(int32_t scheme) {
    // In the order of the scheme numbers: scheme 2 is index 1, hence the i + 1 below.
    const SceneObject* marks[] = {&NormalKontrolSecili, &DireksiyonKontrolSecili, &SensorKontrolSecili};
    for (int i = 0; i < 3; ++i) {
        if (*marks[i]) marks[i]->SetActive(i + 1 == scheme);
    }
}

CD_REGISTER_COMPONENT(Kontroller);

}  // namespace cd
