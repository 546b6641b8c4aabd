// The driving scenes' touch-control panel with the game's start-up: it turns the saved control scheme
// ("kontrol") into the vehicle package's steering mode, then starts as the package's panel does. The
// mode is global, so a scheme chosen in the settings takes effect at the next driving scene's start.
#pragma once

#include "core/Vehicle.h"

namespace cd {

class KontrolPaneli : public TouchControlPanel {
  public:
    static void Describe(ClassBuilder<KontrolPaneli>& c) { TouchControlPanel::DescribeFields(c); }

    /// 1 touch buttons, 2 steering wheel, 3 tilt; any other value keeps the steering mode. The
    /// player's touch-control preferences (shown on a desktop too, their size) come with it.
    void Start() override;
};

}  // namespace cd
