# Leaving the game pauses the drive as the pause button would, and it stays paused until the player
# resumes; in the menu there is nothing to pause; the player may turn it off in the settings.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
focus lost
frames 1
expect timescale 1
expect volume 1
focus gained
click @Canvas/AnaMenu1/Butonlar/TestAlani
expect scene TestAlani
frames 2

focus lost
frames 1
expect visible @SurusArayuzu/PauseMenuPaneli true
expect timescale 0.000001
expect volume 0
focus gained
frames 10
expect visible @SurusArayuzu/PauseMenuPaneli true
expect timescale 0.000001
click @SurusArayuzu/PauseMenuPaneli/DevamEt
expect timescale 1
expect volume 1

# Keys held when the focus went are let go: the car does not drive on by itself.
key "Up" down
focus lost
frames 1
click @SurusArayuzu/PauseMenuPaneli/DevamEt
focus gained
seconds 3
expect speed < 3

# Off in the settings ("Otomatik Duraklatma": Kapalı), then on again.
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Ayarlar
click @Canvas/AyarlarMenu/GrafikAyari/Duraklatma/Kapali
expect int OtomatikDuraklatma 2
expect visible @Canvas/AyarlarMenu/GrafikAyari/Duraklatma/Kapali/Secili true
expect visible @Canvas/AyarlarMenu/GrafikAyari/Duraklatma/Acik/Secili false
scene TestAlani
frames 2
focus lost
frames 5
expect visible @SurusArayuzu/PauseMenuPaneli false
expect timescale 1
focus gained
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Ayarlar
click @Canvas/AyarlarMenu/GrafikAyari/Duraklatma/Acik
expect int OtomatikDuraklatma 1
expect visible @Canvas/AyarlarMenu/GrafikAyari/Duraklatma/Acik/Secili true

# A level-end panel hides the pause button: nothing to pause then.
set int GorevSistemi 1
set int gorev 1
scene Sehir
seconds 1
enter @Gorevler/Gorev1/Bitis tag:"Araba"
expect visible @SurusArayuzu/GorevTamamlandi true
focus lost
frames 2
expect visible @SurusArayuzu/PauseMenuPaneli false
