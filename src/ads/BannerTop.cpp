#include "ads/BannerTop.h"

#include "ads/AdConfig.h"
#include "core/Log.h"

namespace cd {

void BannerTop::Start() {
    reklamObjesi = AdBanner(adconfig::BannerUnit(), AdSize::SmartBanner, AdPosition::Top);
    reklamObjesi.LoadAd(AdRequest{});
    reklamObjesi.Show();
    // The line says bottom; the banner has always stood at the top.
    Log("Banner BOTTOM Reklam Gösterildi");
}

CD_REGISTER_COMPONENT(BannerTop);

}  // namespace cd
