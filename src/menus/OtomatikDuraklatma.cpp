/*
 * Compares application focus with the previous frame's and, when it has just been lost, calls
 * DuraklatButon on the PauseMenu of the same object.
 */
#include "menus/OtomatikDuraklatma.h"

#include "core/App.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "menus/PauseMenu.h"

namespace cd {

void OtomatikDuraklatma::Update() {
    const bool focused = ApplicationFocused();
    const bool left = wasFocused_ && !focused;
    // Stored before the early returns, so one loss of focus is handled once, even if nothing is
    // paused.
    wasFocused_ = focused;
    if (!left || SavedState::ReadInt(keys::OtomatikDuraklatma) == keys::kAutoPauseOff) return;
    if (!PauseMenuButonKaldir || !PauseMenuButonKaldir.activeInHierarchy()) return;
    if (PauseMenu* menu = gameObject().GetComponent<PauseMenu>()) menu->DuraklatButon();
}

CD_REGISTER_COMPONENT(OtomatikDuraklatma);

}  // namespace cd
