# The big map over city mission 1 (after the first screen's language button that shots.txt names):
# the whole city from above with the finish marked and the car with its heading.
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
click @Canvas/GorevlerMenu/Liste/Gorev1
expect scene Sehir
frames 4 1.0
click @SurusArayuzu/HaritaButonu
frames 10
