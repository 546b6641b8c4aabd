# A full-screen ad takes the player's hands: the keyboard held under it does not drive the car (the
# secondary network's ad that an end panel's restart shows), and drives it again once it is closed.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
set int GorevSistemi 1
set int gorev 1
scene Sehir
seconds 3
enter @Gorevler/Gorev1/Bitis tag:"Araba"
click @SurusArayuzu/GorevTamamlandi/YenidenBasla
expect ad secondary true
key "Up" down
seconds 6
expect speed < 1
ad close
expect ad none true
seconds 3
expect speed > 5
key "Up" up
