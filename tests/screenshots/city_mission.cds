# City mission 11 (cones) chosen from the main menu (after the first screen's language button that
# shots.txt names), its loading screen and the 3 s hold behind the obstacle waited out (in long frames:
# both are game time), then two and a half seconds of driving: the city, the dashboard, the minimap,
# the mission's goal and clock, with the touch controls left out as on a desktop.
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
click @Canvas/GorevlerMenu/Liste/Gorev11
expect scene Sehir
frames 8 1.0
input 1 0 0
frames 150
