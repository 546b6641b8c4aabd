// Hides a loading screen 6 seconds of game time after its scene starts. The scene starts with the
// screen shown; this component never shows it.
#pragma once

#include "menus/TimedLoadingScreen.h"

namespace cd {

struct SixSecondWaitKind {
    static constexpr double kSeconds = 6.0;
    static constexpr bool kShowsScreen = false;
};
using ReklamYuklemeBekletme = TimedLoadingScreen<SixSecondWaitKind>;

}  // namespace cd
