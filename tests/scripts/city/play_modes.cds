# The city prepares itself for its play mode when it is created: the outcome table of the mode switch
# for a city mission, a parking mission and free drive, and the detection objects with it.
start

# City mission (mission 3 also activates the eight detection objects and enables StuntPuan).
set int {TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLamba} 0
set int GorevSistemi 1
set int ParkSistemi 0
set int gorev 3
set int parkgorev 9
mark
scene Sehir
expect log "Görev sistemi açık"
expect logcount "Görev sistemi açık" 1
expect nolog "Görev sistemi kapalı"
expect visible @{Gorevler,Canvas/GorevGeriSayaci,ParkGorevleri,Canvas/GorevArayuzu} true
expect int {TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLamba} 1
expect int parkgorev 0
expect int gorev 3
expect visible @Gorevler/Gorev3 true
expect visible @ParkGorevleri/Park{1..30} false
expect enabled @Araba/{ArabaGolf1,ArabaGolf2,ArabaGolf2offroad,ArabaGolf3,ArabaGolf4,ArabaGolf5,ArabaGolf6,ArabaGolf7}/Tespit//StuntPuan true
expect active @Araba/{ArabaGolf1,ArabaGolf2,ArabaGolf2offroad,ArabaGolf3,ArabaGolf4,ArabaGolf5,ArabaGolf6,ArabaGolf7}/Tespit true

# City mission 6 activates only its root: no scoring member, the speed test armed.
set int gorev 6
scene Sehir
expect visible @Gorevler/Gorev6 true
expect enabled @Araba/ArabaGolf1/Tespit//{StuntPuan,TrafikCarpmaScripti,SandalyeCarpScript,KumCarp,KonilereCarp,UcakAltindanGec,KutuCarp,TrafikTableCarp,ParkLambaCarp} false
expect field SpeedTargetDashboard.GecerliGorev true

# Parking mission: the second and the third test run.
set int {TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLamba} 0
set int GorevSistemi 0
set int ParkSistemi 1
set int gorev 12
set int parkgorev 17
mark
scene Sehir
expect log "Görev sistemi kapalı"
expect log "Görev sistemi açık"
expect visible @{Gorevler,ParkGorevleri,Canvas/GorevArayuzu} true
expect visible @Canvas/GorevGeriSayaci false
expect int {TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLamba} 1
expect int gorev 0
expect int parkgorev 17
expect visible @ParkGorevleri/Park17 true
expect visible @ParkGorevleri/Park{1..16} false
expect visible @Gorevler/Gorev{1..30} false
expect active @Araba/ArabaGolf1/Tespit true
expect field SpeedTargetDashboard.GecerliGorev false
# The parking start pose: the car stands where the level puts it.
expect position @Araba @ParkGorevleri/Park17//ParkGorevveBaslangic.PozisyonXdegeri @ParkGorevleri/Park17//ParkGorevveBaslangic.PozisyonYdegeri @ParkGorevleri/Park17//ParkGorevveBaslangic.PozisyonZdegeri 0.01

# Free drive: the groups and the detection objects off, the density keys as the player left them.
set int {TrafikSistemi,Agaclar} 0
set int GorevSistemi 0
set int ParkSistemi 0
set int gorev 0
mark
scene Sehir
expect logcount "Görev sistemi kapalı" 1
expect nolog "Görev sistemi açık"
expect visible @{Gorevler,Canvas/GorevGeriSayaci,ParkGorevleri,Canvas/GorevArayuzu} false
expect int {TrafikSistemi,Agaclar} 0
expect int Koniler 1
expect active @Araba/{ArabaGolf1,ArabaGolf2,ArabaGolf2offroad,ArabaGolf3,ArabaGolf4,ArabaGolf5,ArabaGolf6,ArabaGolf7}/Tespit false

# A mission number outside 1..30 activates nothing.
set int GorevSistemi 1
set int gorev 31
scene Sehir
expect visible @Gorevler/Gorev{1..30} false
