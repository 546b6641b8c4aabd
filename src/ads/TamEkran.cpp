/*
 * Holds one interstitial by its network number, so the button shows the same ad that scene start
 * requested.
 */
#include "ads/TamEkran.h"

#include "ads/AdConfig.h"
#include "core/Log.h"

namespace cd {

void TamEkran::Start() {
    reklamObjesi = AdInterstitial(adconfig::InterstitialUnit());
    reklamObjesi.LoadAd(AdRequest{});
}

void TamEkran::ReklamGoster() {
    reklamObjesi.Show();
    Log("Tam Ekran Reklam Gösterildi");
}

CD_REGISTER_COMPONENT(TamEkran);

}  // namespace cd
