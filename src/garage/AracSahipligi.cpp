/*
 * Turns a saved ownership key into two opposite active flags.
 */
#include "garage/AracSahipligi.h"

#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

void AracSahipligi::Update() {
    const std::string_view key = keys::GolfSatinAlindimi(AracNumarasi);
    // An empty key counts as not owned and is never looked up.
    const bool owned = !key.empty() && SavedState::ReadInt(key) == 1;
    Sahip.SetActive(owned);
    SahipDegil.SetActive(!owned);
}

CD_REGISTER_COMPONENT(AracSahipligi);

}  // namespace cd
