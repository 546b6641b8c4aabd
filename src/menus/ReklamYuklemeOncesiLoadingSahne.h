// Shows a loading screen for the first 3 seconds of game time after its scene starts.
#pragma once

#include "menus/TimedLoadingScreen.h"

namespace cd {

struct ThreeSecondScreenKind {
    static constexpr double kSeconds = 3.0;
    static constexpr bool kShowsScreen = true;
};
using ReklamYuklemeOncesiLoadingSahne = TimedLoadingScreen<ThreeSecondScreenKind>;

}  // namespace cd
