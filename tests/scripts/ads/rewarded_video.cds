# The rewarded video of the shop: 1000 coins for every video watched to its end, whatever amount the
# network reports; nothing for a video closed early or shown before one has loaded; each close asks
# for the next video. The first-run keys are set so that the balance starts unsaved.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
expect scene AnaMenu
expect int DahiliPara 0

# Shown before any video has loaded: nothing shows and nothing is paid.
mark
click @Canvas/AnaMenu1/Butonlar/Market
click @Canvas/Market/OdulluVideo
expect log "ads: no rewarded video loaded; nothing shown"
expect ad video false
seconds 12
expect int DahiliPara 0
expect nolog "1000 Jeton Video Reklamdan Kazanıldı"

# Watched to the end with no saved balance: 1000. Closing it then asks for exactly one new video.
mark
click @Canvas/Market/OdulluVideo
expect ad video true
expect ad close true
seconds 10
expect log "ads: rewarded video watched to the end; reward earned"
expect log "1000 Jeton Video Reklamdan Kazanıldı"
expect int DahiliPara 1000
expect field @Canvas/Reklamlar//ReklamRewardedVideo.dahiliPara 1000
expect nolog "ads: rewarded video citydrive-rewarded loading"
ad close
frames 1
expect ad none true
expect logcount "1000 Jeton Video Reklamdan Kazanıldı" 1
expect logcount "ads: rewarded video citydrive-rewarded loading" 1

# A network that reports 5, or 0, with its reward: still 1000 each.
ad amount 5
seconds 2
click @Canvas/Market/OdulluVideo
seconds 10
ad close
frames 1
expect int DahiliPara 2000
ad amount 0
seconds 2
click @Canvas/Market/OdulluVideo
seconds 10
ad close
frames 1
expect int DahiliPara 3000

# Closed early: only the closed event, so a new video is asked for and nothing is paid.
seconds 2
mark
click @Canvas/Market/OdulluVideo
seconds 5
ad close
frames 1
expect log "ads: rewarded video closed early; no reward"
expect logcount "ads: rewarded video citydrive-rewarded loading" 1
seconds 10
expect int DahiliPara 3000
expect nolog "1000 Jeton Video Reklamdan Kazanıldı"

# A load that fails is not retried until the next close or scene start: the button shows nothing.
ad fail video
scene AnaMenu
seconds 2
mark
click @Canvas/AnaMenu1/Butonlar/Market
click @Canvas/Market/OdulluVideo
expect log "ads: no rewarded video loaded; nothing shown"
seconds 12
expect int DahiliPara 3000

# Each start of the scene replaces its handlers: one reward still pays once, not once per visit.
scene AnaMenu
scene AnaMenu
mark
ad reward
frames 1
expect logcount "1000 Jeton Video Reklamdan Kazanıldı" 1
expect int DahiliPara 4000

# A reward raised while no scene holds the component reaches no one.
scene Acilis
mark
ad reward
frames 1
expect nolog "1000 Jeton Video Reklamdan Kazanıldı"
expect int DahiliPara 4000
