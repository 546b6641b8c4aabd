# City mission 1 chosen from the main menu (after the first screen's language button that shots.txt
# names), the opening countdown waited out, then a few seconds of driving: the arrow over the car
# toward the finish, the distance under the goal line, the minimap with the car and the pointer.
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
click @Canvas/GorevlerMenu/Liste/Gorev1
expect scene Sehir
frames 4 1.0
input 1 0 0
frames 120
