# The road of one level, city mission 11 (cones), from the first start to the main menu after the win.
start
click @Canvas/DilSistemi/Diller/Turkce
expect scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
mark
click @Canvas/GorevlerMenu/Liste/Gorev11
expect int GorevSistemi 1
expect int ParkSistemi 0
expect int gorev 11

# The city is created in mission mode: the mode switch, then the set-up of mission 11.
expect scene Sehir
expect logcount "Görev sistemi açık" 1
expect nolog "Görev sistemi kapalı"
expect int parkgorev 0
expect int {TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLamba} 1
expect visible @{Gorevler,Canvas/GorevGeriSayaci,ParkGorevleri,Canvas/GorevArayuzu} true
expect visible @Gorevler/Gorev11 true
expect visible @Gorevler/Gorev{1..10} false
expect visible @Gorevler/Gorev{12..30} false
expect enabled @Araba/{ArabaGolf1,ArabaGolf2,ArabaGolf2offroad,ArabaGolf3,ArabaGolf4,ArabaGolf5,ArabaGolf6,ArabaGolf7}/Tespit//KonilereCarp true
expect enabled @Araba/ArabaGolf1/Tespit//{StuntPuan,TrafikCarpmaScripti,SandalyeCarpScript,KumCarp,UcakAltindanGec,KutuCarp,TrafikTableCarp,ParkLambaCarp} false
expect visible @Araba/ArabaGolf1/Tespit true
expect visible @Araba/ArabaGolf1 true

# The clock puts the car at the start and holds it behind the obstacle for 3 s.
expect position @Araba @Gorevler/Gorev11//GorevScripti.PozisyonXdegeri @Gorevler/Gorev11//GorevScripti.PozisyonYdegeri @Gorevler/Gorev11//GorevScripti.PozisyonZdegeri 0.01
expect visible @Canvas/GorevGeriSayaci/Yazi true
expect visible @Gorevler/Gorev11/Engel true
expect enabled @AracKamerasi//VehicleCamera false
frames 1
expect label @Canvas/GorevArayuzu/Sure "1:30"
expect label @Canvas/GorevArayuzu/Skor/Puan "0"
expect visible @Canvas/GorevArayuzu/Skor true
seconds 3
expect visible @Canvas/GorevGeriSayaci/Yazi false
expect visible @Gorevler/Gorev11/Engel false
expect enabled @AracKamerasi//VehicleCamera true

# Each cone that touches the car is counted, removed and sounded; the 20th completes the mission.
mark
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev11/Hedefler/Koni{1..19}
expect logcount "Görev Objesine Çarptı" 19
expect played "toplama" 19
expect nolog "Hedefe Ulaştı"
expect visible @SurusArayuzu/GorevTamamlandi false
frames 1
expect label @Canvas/GorevArayuzu/Skor/Puan "19"
set int gorevkilit12 0
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev11/Hedefler/Koni20
expect log "Görev Objesine Çarptı"
expect log "Hedefe Ulaştı"
expect log "Finish sistemi devreye girdi"
expect played "toplama" 20
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @Gorevler/Gorev11 false
expect visible @Canvas/ArabaKontrolCanvasi false
expect visible @SurusArayuzu/PauseMenuButonKaldir false
expect int gorevkilit12 1
expect int DahiliPara 18000 + @Araba/ArabaGolf1/Tespit//KonilereCarp.ParaOdulu

# Back to the menu from the completion panel: the mode keys are cleared, the list shows the entries.
click @SurusArayuzu/GorevTamamlandi/AnaMenu
expect scene AnaMenu
expect int GorevSistemi 0
expect int ParkSistemi 0
expect timescale 1
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
expect visible @Canvas/GorevlerMenu/Liste/Gorev{1..30} true
