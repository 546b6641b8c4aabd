// The secondary network's interstitial: the network is initialised when the scene starts, and a
// button shows its default placement when it is ready.
#pragma once

#include <string>

#include "ads/AdConfig.h"
#include "core/ComponentClass.h"

namespace cd {

class VelorAd : public Component {
  public:
    std::string gameId = adconfig::SecondaryGameId();  ///< the scene may override it
    bool testMode = adconfig::SecondaryTestMode();     ///< the scene may override it

    static void Describe(ClassBuilder<VelorAd>& c) {
        c.Field("gameId", &VelorAd::gameId);
        c.Field("testMode", &VelorAd::testMode);
        c.Operation("ShowInterstitialAd", &VelorAd::ShowInterstitialAd);
    }

    void Start() override;
    void ShowInterstitialAd();
};

}  // namespace cd
