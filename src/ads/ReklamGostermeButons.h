// Ads asked of the ad helper: a banner when the scene starts, and buttons for an interstitial, the
// garage's interstitial behind a loading overlay, and a rewarded video that pays nothing (the
// coins for a video come only from ReklamRewardedVideo).
#pragma once

#include "core/Ads.h"
#include "core/ComponentClass.h"

namespace cd {

class ReklamGostermeButons : public Component {
  public:
    SceneObject Loading;  ///< a loading overlay

    static void Describe(ClassBuilder<ReklamGostermeButons>& c) {
        c.Field("Loading", &ReklamGostermeButons::Loading);
        c.Operation("TamEkranReklamGoster", &ReklamGostermeButons::TamEkranReklamGoster);
        c.Operation("GarajReklam", &ReklamGostermeButons::GarajReklam);
        c.Operation("OdulluVideoGoster", &ReklamGostermeButons::OdulluVideoGoster);
    }

    void Start() override;
    void TamEkranReklamGoster();
    /// The overlay is shown and hidden within the one call, so it is never left up.
    void GarajReklam();
    void OdulluVideoGoster();
    /// The helper's reward callback: a line in the log, no coins.
    void RewardedReklamGosterildi(const AdReward& odul);

  private:
    AdHandlers handlers_{this};
};

}  // namespace cd
