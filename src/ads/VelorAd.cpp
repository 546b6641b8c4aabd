/*
 * Starts the secondary network from the component's two fields; a button press then shows an ad
 * or, with none ready, only logs.
 */
#include "ads/VelorAd.h"

#include "core/Ads.h"
#include "core/Log.h"

namespace cd {

void VelorAd::Start() {
    SecondaryAds::Initialize(gameId, testMode);
    SecondaryAds::Initialize(gameId);
}

void VelorAd::ShowInterstitialAd() {
    if (SecondaryAds::IsReady())
        SecondaryAds::Show();
    else
        Log("Gecis Reklam hazir degil sonra tekrar deneyin!");
}

CD_REGISTER_COMPONENT(VelorAd);

}  // namespace cd
