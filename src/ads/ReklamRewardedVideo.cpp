/*
 * Turns rewarded videos into saved coins. Start requests the first video and subscribes; from then
 * on each close event leads back to YeniReklamAl and each reward event to OyuncuyuOdullendir,
 * until the handlers_ member removes both subscriptions.
 */
#include "ads/ReklamRewardedVideo.h"

#include "ads/AdConfig.h"
#include "core/Log.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

void ReklamRewardedVideo::Start() {
    PrimaryAds::Initialize(adconfig::PrimaryAppId());
    YeniReklamAl();
    // Removing before adding keeps one subscription of each handler however often the scene starts.
    SharedRewardedVideo& video = SharedRewardedVideo::Instance();
    // Remove matches on owner and name, so this text must equal the one given to Add.
    video.OnAdClosed.Remove(this, "YeniReklamAl");
    video.OnAdClosed.Add(this, "YeniReklamAl", [this] { YeniReklamAl(); });
    video.OnAdRewarded.Remove(this, "OyuncuyuOdullendir");
    video.OnAdRewarded.Add(this, "OyuncuyuOdullendir",
                           [this](const AdReward& odul) { OyuncuyuOdullendir(odul); });
}

void ReklamRewardedVideo::YeniReklamAl() {
    SharedRewardedVideo::Instance().LoadAd(AdRequest{}, adconfig::RewardedUnit());
}

void ReklamRewardedVideo::OyuncuyuOdullendir(const AdReward&) {
    // The sum starts from the saved balance, not from dahiliPara, which is only a copy: 18000
    // saved becomes 19000.
    const int32_t sum = SavedState::ReadInt(keys::DahiliPara) + kOdul;
    dahiliPara = sum;
    SavedState::WriteInt(keys::DahiliPara, sum);
    Log("1000 Jeton Video Reklamdan Kazanıldı");
}

void ReklamRewardedVideo::OdulluReklamGoster() {
    SharedRewardedVideo::Instance().Show();
}

CD_REGISTER_COMPONENT(ReklamRewardedVideo);

}  // namespace cd
