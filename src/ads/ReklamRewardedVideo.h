// The rewarded video that pays: when the scene starts it initialises the primary network, asks the
// shared rewarded-video object for a video and subscribes its two handlers there; a button shows the
// video. Each reward earned adds 1000 coins to the saved balance, whatever amount the network
// reports; each close asks for the next video.
//
// The handlers run on the main loop (the platform hands the network's events over), so a payment
// and any other write of the balance never interleave. They go with the component.
#pragma once

#include "core/Ads.h"
#include "core/ComponentClass.h"

namespace cd {

class ReklamRewardedVideo : public Component {
  public:
    static constexpr int32_t kOdul = 1000;  ///< coins for every reward, fixed

    int32_t dahiliPara = 0;  ///< the balance after this component's last payment; read by no one

    static void Describe(ClassBuilder<ReklamRewardedVideo>& c) {
        c.Field("dahiliPara", &ReklamRewardedVideo::dahiliPara);
        c.Operation("OdulluReklamGoster", &ReklamRewardedVideo::OdulluReklamGoster);
    }

    void Start() override;
    /// The ad-closed handler, and the first load: asks for the next video.
    void YeniReklamAl();
    /// The reward-earned handler.
    void OyuncuyuOdullendir(const AdReward& odul);
    /// Shows the video; with none loaded the network shows nothing and nothing is paid.
    void OdulluReklamGoster();

  private:
    AdHandlers handlers_{this};
};

}  // namespace cd
