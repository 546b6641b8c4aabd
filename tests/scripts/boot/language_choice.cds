# A language button writes the language and the default settings, then loads the main menu; from then
# on the picker stays hidden and the first scene moves on by itself.
start
set int Koniler 0
set int kalite 3
set int FPSsayaci 1
mark
click @Canvas/DilSistemi/Diller/Portekizce
expect scene AnaMenu
expect int DilAyari 6
expect int ilkekran 1
expect int FPSsayaci 0
expect int kalite 2
expect int Koniler 1
expect int TrafikSistemi 1
expect int kontrol 1
expect int DahiliPara 18000

restart
expect log "ilk defa çalıştırma daha önce yapıldı ilkacilikodu devre dışı bırakıldı"
expect nolog "İlk çalıştırma başarılı tüm Prefsler yapıldı"
expect scene Acilis
expect visible @Canvas/DilSistemi false
frames 1
expect scene AnaMenu
expect int DilAyari 6

# Every button writes its own language number.
scene Acilis
press ilkEkranDil.TurkceButon
expect int DilAyari 1
scene Acilis
press ilkEkranDil.IngilizceButon
expect int DilAyari 2
scene Acilis
press ilkEkranDil.AlmancaButon
expect int DilAyari 3
scene Acilis
press ilkEkranDil.ItalyancaButon
expect int DilAyari 4
scene Acilis
press ilkEkranDil.FransizcaButon
expect int DilAyari 5
expect scene AnaMenu
