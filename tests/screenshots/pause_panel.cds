# The pause panel over city mission 11, opened with the driving screen's pause button (after the first
# screen's language button that shots.txt names).
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
click @Canvas/GorevlerMenu/Liste/Gorev11
expect scene Sehir
frames 8 1.0
input 1 0 0
frames 60
click @SurusArayuzu/PauseMenuButonKaldir
frames 10
expect timescale 0.000001
