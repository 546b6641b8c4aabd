// What the simulated ad networks put on the window, over the game's interface: the banner strip at
// the top and the full-screen ad (interstitial, rewarded-video countdown, the secondary network's
// ad) with its close button. The networks' own texts follow the saved interface language, as a real
// network's follow the phone's.
//
// Per frame, in the main loop's order: Interact() before the game's frame (true while an ad covers
// the screen: the game's interface then gets no input), Draw() after the game's interface.
#pragma once

#include <glm/glm.hpp>

#include "platform/ads/SimulatedAds.h"
#include "platform/ui/UiFonts.h"

namespace cd {

class AdOverlay {
  public:
    /// A click or tap on the close button, or the back key (`back`), closes the ad that shows one.
    bool Interact(SimulatedAds& ads, glm::vec2 screen, bool back);
    void Draw(const SimulatedAds& ads, glm::vec2 screen, const UiFonts& fonts) const;

    /// The height of the banner strip in pixels, as a network picks it for the screen.
    static float BannerHeight(glm::vec2 screen);
};

}  // namespace cd
