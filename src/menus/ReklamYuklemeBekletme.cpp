/*
 * Starts a six-second wait on the loading screen, after which the routine hides it.
 */
#include "menus/ReklamYuklemeBekletme.h"

#include "menus/LoadingScreenWait.h"

namespace cd {

void ReklamYuklemeBekletme::Start() {
    StartRoutine(HideLoadingScreenAfter(*this, 6.0), "ReklamYuklemeBekletmesi");
}

CD_REGISTER_COMPONENT(ReklamYuklemeBekletme);

}  // namespace cd
