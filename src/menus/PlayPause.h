// Pausing play. The pause menu and the big map share the global time scale and listener volume and
// keep no flag of their own, so whichever resumes ends the other's pause as well.
#pragma once

#include "core/Audio.h"
#include "core/Time.h"

namespace cd {

/// Near zero rather than zero: everything on scaled time stands still in practice, yet time still
/// moves forward.
inline constexpr float kPausedTimeScale = 0.000001f;

/// Sound first, then time.
inline void PausePlay() {
    SetListenerVolume(0.0f);
    SetTimeScale(kPausedTimeScale);
}

/// Time first, then sound. Also run by every scene change from the pause menu, so that the next
/// scene starts unpaused: both values outlive scenes.
inline void ResumePlay() {
    SetTimeScale(1.0f);
    SetListenerVolume(1.0f);
}

}  // namespace cd
