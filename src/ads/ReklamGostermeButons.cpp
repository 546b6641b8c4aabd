/*
 * Passes ad requests on to the shared helper, filing the banner and the reward callback under this
 * component so that its handlers_ member can withdraw both.
 */
#include "ads/ReklamGostermeButons.h"

#include "core/Log.h"

namespace cd {

void ReklamGostermeButons::Start() {
    AdHelper::ShowBanner(this);
    Log("Banner Gösterildi");
}

void ReklamGostermeButons::TamEkranReklamGoster() {
    AdHelper::ShowInterstitial();
    Log("Tam Ekran Reklam Gösterildi");
}

void ReklamGostermeButons::GarajReklam() {
    Loading.SetActive(true);
    Log("Garajın Tam Ekran Reklam Gösterildi");
    AdHelper::ShowInterstitial();
    Loading.SetActive(false);
}

void ReklamGostermeButons::OdulluVideoGoster() {
    // The lambda holds a bare this, so the owner goes with it: AdHandlers uses that to have the
    // callback dropped.
    AdHelper::ShowRewardedVideo(this, [this](const AdReward& odul) { RewardedReklamGosterildi(odul); });
    Log("Ödüllü Video Gösterildi");
}

void ReklamGostermeButons::RewardedReklamGosterildi(const AdReward&) {
    Log("Ödül Verildi");
}

CD_REGISTER_COMPONENT(ReklamGostermeButons);

}  // namespace cd
