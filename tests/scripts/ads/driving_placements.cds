# The driving scenes' ads: the rewarded video on the pause panel, the secondary network's interstitial
# on an end panel's restart button, the primary interstitial on its menu button. No ad is on the
# screen while the car is driven.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
set int GorevSistemi 1
set int gorev 1
set int DahiliPara 2000
mark
scene Sehir
expect log "ads: secondary network initialised for game citydrive-secondary-game in test mode"
expect log "ads: secondary network already initialised; citydrive-secondary-game ignored"

# The secondary network, asked before its placement has loaded: nothing shows, and it says so.
press VelorAd.ShowInterstitialAd
expect log "Gecis Reklam hazir degil sonra tekrar deneyin!"
expect ad none true
seconds 3
expect log "ads: secondary placement ready"
expect ad banner false
expect ad none true

# A reward earned during a mission survives its completion: the step adds the level's reward to the
# balance as it stands.
click @SurusArayuzu/PauseMenuButonKaldir
expect visible @SurusArayuzu/PauseMenuPaneli true
click @SurusArayuzu/PauseMenuPaneli/OdulluVideo
expect ad video true
# The video plays on while the game is paused.
seconds 10
expect int DahiliPara 3000
ad close
frames 1
click @SurusArayuzu/PauseMenuPaneli/DevamEt
expect timescale 1
enter @Gorevler/Gorev1/Bitis tag:"Araba"
expect visible @SurusArayuzu/GorevTamamlandi true
expect int DahiliPara 3000 + @Gorevler/Gorev1/Bitis//FinishScript.ParaOdulu

# Once it is ready, an end panel's restart button shows it; the network outlives the scene.
enter @Gorevler/Gorev1/Bitis tag:"Araba"
mark
click @SurusArayuzu/GorevTamamlandi/YenidenBasla
expect nolog "Gecis Reklam hazir degil sonra tekrar deneyin!"
expect log "ads: secondary placement shown"
expect ad secondary true
expect scene Sehir
seconds 2
ad close
expect ad none true

# The menu button of an end panel shows the interstitial loaded at scene start; it stays over the
# menu until it is closed.
seconds 2
enter @Gorevler/Gorev1/Bitis tag:"Araba"
mark
click @SurusArayuzu/GorevTamamlandi/AnaMenu
expect log "Tam Ekran Reklam Gösterildi"
expect scene AnaMenu
expect ad interstitial true
seconds 2
ad close
expect ad none true
