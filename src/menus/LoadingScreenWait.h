// The wait of the two timed loading screens, which cover a scene while its ads load: log the game
// time, wait on scaled game time (so the wait stands still while the game is paused), then hide.
#pragma once

#include "core/Log.h"
#include "core/Routine.h"
#include "core/Time.h"

namespace cd {

template <class Screen>
Routine HideLoadingScreenAfter(Screen& screen, double seconds) {
    char buffer[32];
    Log(FormatFloat(static_cast<float>(GameTime()), buffer));
    co_await WaitSeconds(seconds);
    screen.ReklamYuklemeBekletmesi();
}

}  // namespace cd
