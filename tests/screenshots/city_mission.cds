# City mission 11 (cones) chosen from the main menu, its loading screen and the 3 s hold behind the
# obstacle waited out (in long frames: both are game time), then two and a half seconds of driving:
# the city, the dashboard, the minimap, the mission's clock and the touch controls.
start
click @Canvas/DilSistemi/Diller/Turkce
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
click @Canvas/GorevlerMenu/Liste/Gorev11
expect scene Sehir
frames 8 1.0
input 1 0 0
frames 150
