/*
 * Shows the loading screen at once, then starts the three-second wait that hides it again.
 */
#include "menus/ReklamYuklemeOncesiLoadingSahne.h"

#include "menus/LoadingScreenWait.h"

namespace cd {

void ReklamYuklemeOncesiLoadingSahne::Start() {
    LoadingEkrani.SetActive(true);
    StartRoutine(HideLoadingScreenAfter(*this, 3.0), "ReklamYuklemeBekletmesi");
}

CD_REGISTER_COMPONENT(ReklamYuklemeOncesiLoadingSahne);

}  // namespace cd
