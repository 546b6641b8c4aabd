# The main menu's ads: a banner at the top from its scene start, the helper's interstitial when the
# garage opens (behind a loading overlay that never stays up), and the ads-removed flag.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
expect scene AnaMenu
expect log "Banner BOTTOM Reklam Gösterildi"
expect log "Banner Gösterildi"
expect ad banner false
seconds 1
expect ad banner true
expect ad none true

# The garage button: the overlay is shown and hidden within the press, even when it was up before.
set active @Canvas/Loading true
mark
click @Canvas/AnaMenu1/Butonlar/Garaj
expect active @Canvas/Loading false
expect visible @Canvas/GarajAcMenu true
expect log "Garajın Tam Ekran Reklam Gösterildi"
expect log "ads: interstitial citydrive-interstitial loading"
# The helper loads it first and shows it once it has loaded; its close button comes after 2 s.
seconds 1
expect ad interstitial true
expect ad close false
seconds 2
expect ad close true
mark
ad close
expect ad none true
expect log "ads: interstitial closed"
expect ad banner true

# The menu banner goes with its scene; the next menu start shows a new one.
scene Acilis
expect ad banner false

# Ads removed ("reklamkaldir" 1): the ad object and both video buttons are hidden at creation, so no
# component on them starts: no banner, no video asked for.
set int reklamkaldir 1
mark
scene AnaMenu
expect active @Canvas/Reklamlar false
expect active @Canvas/Market/OdulluVideo false
expect active @Canvas/YetersizParaPanel/OdulluVideo false
expect logcount "Reklam kaldirildi" 1
expect nolog "Banner BOTTOM Reklam Gösterildi"
expect nolog "ads: rewarded video citydrive-rewarded loading"
seconds 2
expect ad banner false

# Any other value hides nothing.
set int reklamkaldir 2
mark
scene AnaMenu
expect active @Canvas/Reklamlar true
expect active @Canvas/Market/OdulluVideo true
expect active @Canvas/YetersizParaPanel/OdulluVideo true
expect nolog "Reklam kaldirildi"
set int reklamkaldir 0
mark
scene AnaMenu
expect active @Canvas/Reklamlar true
expect nolog "Reklam kaldirildi"

# The helper's rewarded video pays nothing: its callback only writes its line.
set int DahiliPara 500
mark
press ReklamGostermeButons.OdulluVideoGoster
expect log "Ödüllü Video Gösterildi"
expect nolog "Ödül Verildi"
seconds 12
expect log "Ödül Verildi"
expect int DahiliPara 500
expect nolog "1000 Jeton Video Reklamdan Kazanıldı"
ad close
expect ad none true
