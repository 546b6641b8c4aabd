# The completion panel says what happened: the reward paid, the time left on the clock (none for a
# parking level, which has no clock), and a button on to the next level of the same list, shown while
# there is one that the list shows. A won level is marked in its list.
set int ilkekran 1
start
set int GorevSistemi 1
set int ParkSistemi 0
set int gorev 1
scene Sehir
set field @Gorevler/Gorev1/Bitis//FinishScript.ParaOdulu 750
set field @Gorevler/Gorev1//GorevScripti.timer 102.3
enter @Gorevler/Gorev1/Bitis tag:"Araba"
expect visible @SurusArayuzu/GorevTamamlandi true
expect label @SurusArayuzu/GorevTamamlandi/Odul/Deger "+750"
expect label @SurusArayuzu/GorevTamamlandi/Sure/Deger "1:43"
expect visible @SurusArayuzu/GorevTamamlandi/Sure true
expect int gorevkazanildi1 1
expect int gorevkazanildi2 0
expect visible @SurusArayuzu/GorevTamamlandi/SonrakiSeviye true
click @SurusArayuzu/GorevTamamlandi/SonrakiSeviye
expect scene Sehir
expect int gorev 2
expect int GorevSistemi 1
expect visible @Gorevler/Gorev2 true
expect visible @SurusArayuzu/Loading false
expect visible @SurusArayuzu/GorevTamamlandi false

# A collect mission's panel tells the same; after the last mission there is no next one, nor when the
# next one's list entry is hidden.
set int gorev 30
scene Sehir
enter @Gorevler/Gorev30/Bitis tag:"Araba"
expect visible @SurusArayuzu/GorevTamamlandi/SonrakiSeviye false
expect int gorevkazanildi30 1
set int gorev 10
scene Sehir
# Its completion hides mission 11's entry (a next-level value of 0).
set field @Araba/ArabaGolf1/Tespit//KumCarp.SonrakiGorevAcikKapaliDegeri 0
set field @Araba/ArabaGolf1/Tespit//KumCarp.ParaOdulu 321
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev10/Hedefler/KumYigini{1..5}
expect int gorevkilit11 0
expect label @SurusArayuzu/GorevTamamlandi/Odul/Deger "+321"
expect int gorevkazanildi10 1
expect visible @SurusArayuzu/GorevTamamlandi/SonrakiSeviye false

# A parking level: no clock, so no time line; the next button goes on to the next parking level.
set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 5
scene Sehir
enter @ParkGorevleri/Park5/ParkYeri tag:"Araba"
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/GorevTamamlandi/Sure false
expect int parkgorevkazanildi5 1
click @SurusArayuzu/GorevTamamlandi/SonrakiSeviye
expect int parkgorev 6
expect int ParkSistemi 1
expect visible @ParkGorevleri/Park6 true

# Both lists mark the levels won, and only those.
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
expect visible @Canvas/GorevlerMenu/Liste/Gorev{1,10,30}/Kazanildi true
expect visible @Canvas/GorevlerMenu/Liste/Gorev{2,3,29}/Kazanildi false
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/ParkGorevleri
frames 1
expect visible @Canvas/ParkModuMenu/Liste/Gorev5/Kazanildi true
expect visible @Canvas/ParkModuMenu/Liste/Gorev{1,6}/Kazanildi false
