# A fresh install: the first scene writes the 81 starting values and then the first-run flag, and the
# language picker waits for a choice.
start
expect scene Acilis
expect log "İlk çalıştırma başarılı tüm Prefsler yapıldı"
expect nolog "ilk defa çalıştırma daha önce yapıldı ilkacilikodu devre dışı bırakıldı"

expect int ArabaSatinSecildimi 1
expect int reklamkaldir 0
expect int ArabaSatinAlindimi 1
expect int renk 2
expect int GOLF1SatinAlindimi 1
expect int GOLF2SatinAlindimi 0
expect int GOLF22SatinAlindimi 0
expect int GOLF{3..7}SatinAlindimi 0
expect int DahiliPara 18000
expect int kalite 2
expect int kontrol 1
expect int TrafikSistemi 1
expect int Agaclar 1
expect int Masalar 1
expect int TrafikTabelalari 1
expect int Koniler 1
expect int SokakLamba 1
expect int gorevkilit{1..30} 1
expect int parkgorevkilit{1..30} 1
expect int ilkacilis 1

# Left for the picker and for later screens.
expect int ilkekran 0
expect int DilAyari 0
expect int FPSsayaci 0
expect int spoiler 0
expect text plaka ""
expect int GOLF1Sec 0
expect int GorevSistemi 0

# The picker is shown and stays until a language is chosen.
expect visible @Canvas/DilSistemi true
frames 120
expect scene Acilis
expect visible @Canvas/DilSistemi true
