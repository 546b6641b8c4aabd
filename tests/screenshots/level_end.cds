# The completion panel of city mission 1 (after the first screen's language button that shots.txt
# names): the reward, the time left, and the button on to mission 2. The car crosses the finish by
# being put there, as the level check's autopilot would drive it.
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
click @Canvas/GorevlerMenu/Liste/Gorev1
expect scene Sehir
frames 4 1.0
enter @Gorevler/Gorev1/Bitis tag:"Araba"
frames 10
