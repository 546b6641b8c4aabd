/*
 * Handles a tap through the audio_ fetched in Start, keeping no flag between taps.
 */
#include "world/TiklaPatlat.h"

#include "core/Log.h"

namespace cd {

void TiklaPatlat::Tap() {
    Log("Tıkladı");
    audio_.PlayOneShot(impact, 0.7f);
    rb.SetKinematic(false);
}

CD_REGISTER_COMPONENT(TiklaPatlat);

}  // namespace cd
