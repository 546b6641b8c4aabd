# A first start cut off before the flag leaves "ilkacilis" at 0: the next start runs the whole
# initialisation again and overwrites what the cut-off one wrote.
set int DahiliPara 5
set int GOLF2SatinAlindimi 1
set int gorevkilit9 0
start
expect log "İlk çalıştırma başarılı tüm Prefsler yapıldı"
expect int DahiliPara 18000
expect int GOLF2SatinAlindimi 0
expect int gorevkilit9 1
expect int ilkacilis 1

# The same again after a run that had written the flag and then lost it.
set int ilkacilis 0
set int DahiliPara 99
mark
restart
expect log "İlk çalıştırma başarılı tüm Prefsler yapıldı"
expect nolog "ilk defa çalıştırma daha önce yapıldı ilkacilikodu devre dışı bırakıldı"
expect int DahiliPara 18000
expect int ilkacilis 1
