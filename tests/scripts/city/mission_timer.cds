# The mission clock: the opening countdown, the label showing the value before each subtraction, the
# edge at exactly 0, and the time-out step.
start
set int GorevSistemi 1
set int gorev 1
scene Sehir
expect visible @Canvas/GorevGeriSayaci/Yazi true
expect visible @Gorevler/Gorev1/Engel true
expect enabled @AracKamerasi//VehicleCamera false
expect timescale 1

# The opening countdown lasts 3 s of game time, counted from the scene's start.
frames 179
expect visible @Canvas/GorevGeriSayaci/Yazi true
expect visible @Gorevler/Gorev1/Engel true
frames 1
expect visible @Canvas/GorevGeriSayaci/Yazi false
expect visible @Gorevler/Gorev1/Engel false
expect enabled @AracKamerasi//VehicleCamera true
# Every 3 s later the same three settings are made again.
set active @Gorevler/Gorev1/Engel true
seconds 3
expect visible @Gorevler/Gorev1/Engel false

# The label shows minutes and seconds, counted up to the next whole second.
set field @Gorevler/Gorev1//GorevScripti.timer 110.9998
frames 1
expect label @Canvas/GorevArayuzu/Sure "1:51"
set field @Gorevler/Gorev1//GorevScripti.timer 60
frames 1
expect label @Canvas/GorevArayuzu/Sure "1:00"
set field @Gorevler/Gorev1//GorevScripti.timer 59.01
frames 1
expect label @Canvas/GorevArayuzu/Sure "1:00"
set field @Gorevler/Gorev1//GorevScripti.timer 9
frames 1
expect label @Canvas/GorevArayuzu/Sure "0:09"

# The label shows the value before the frame's subtraction; exactly 0 is not out of time.
set field @Gorevler/Gorev1//GorevScripti.timer 0.5
frames 1 0.25
expect label @Canvas/GorevArayuzu/Sure "0:01"
expect field @Gorevler/Gorev1//GorevScripti.timer 0.25
frames 1 0.25
expect label @Canvas/GorevArayuzu/Sure "0:01"
expect field @Gorevler/Gorev1//GorevScripti.timer 0
expect visible @SurusArayuzu/SureBittiCanvas false
expect visible @Gorevler/Gorev1 true
frames 1 0.25
expect label @Canvas/GorevArayuzu/Sure "0:00"
expect visible @SurusArayuzu/SureBittiCanvas true
expect visible @Gorevler/Gorev1 false
expect visible @Canvas/ArabaKontrolCanvasi false
expect visible @SurusArayuzu/PauseMenuButonKaldir false

# A clock that is not inside its mission system repeats the time-out step every frame.
set int gorev 2
scene Sehir
set field @Gorevler/Gorev2//GorevScripti.GorevSistemiKomple "Canvas/GorevGeriSayaci"
set field @Gorevler/Gorev2//GorevScripti.timer 0.01
frames 1
expect visible @SurusArayuzu/SureBittiCanvas true
set active @SurusArayuzu/SureBittiCanvas false
set active @Canvas/ArabaKontrolCanvasi true
frames 1
expect visible @SurusArayuzu/SureBittiCanvas true
expect visible @Canvas/ArabaKontrolCanvasi false

# While paused the clock and the countdown make no visible progress.
set int gorev 4
scene Sehir
press PauseMenu.DuraklatButon
expect timescale 0.000001
seconds 10
expect visible @Canvas/GorevGeriSayaci/Yazi true
press PauseMenu.DevamEtButon
seconds 3
expect visible @Canvas/GorevGeriSayaci/Yazi false
