# Closing the game on the picker and starting again: the initialiser says it ran before and rewrites
# nothing, and the picker is offered again.
start
set int DahiliPara 4321
set int GOLF3SatinAlindimi 1
set int renk 7
mark
restart
expect log "ilk defa çalıştırma daha önce yapıldı ilkacilikodu devre dışı bırakıldı"
expect nolog "İlk çalıştırma başarılı tüm Prefsler yapıldı"
expect int DahiliPara 4321
expect int GOLF3SatinAlindimi 1
expect int renk 7
expect int ilkacilis 1
expect active @IlkAcilisKodu false
expect visible @Canvas/DilSistemi true
frames 60
expect scene Acilis
