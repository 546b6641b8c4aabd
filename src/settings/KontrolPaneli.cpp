#include "settings/KontrolPaneli.h"

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "settings/OyunTercihleri.h"

namespace cd {

void KontrolPaneli::Start() {
    // The saved numbering and the package's differ: 2 is the wheel (mode 2), 3 is tilt (mode 1).
    if (SavedState::ReadInt(keys::kontrol) == 1) SetSteeringMode(kSteeringButtons);
    if (SavedState::ReadInt(keys::kontrol) == 2) SetSteeringMode(kSteeringWheel);
    if (SavedState::ReadInt(keys::kontrol) == 3) SetSteeringMode(kSteeringTilt);
    alwaysShown = SavedState::ReadInt(keys::DokunmatikGoster) == 1;
    controlScale = OyunTercihleri::TouchScale();
    PackageStart();
}

CD_REGISTER_COMPONENT(KontrolPaneli);

}  // namespace cd
