# The mission list after missions 1 and 2 were won (after the first screen's language button that
# shots.txt names): their entries carry the won mark.
set int gorevkazanildi1 1
set int gorevkazanildi2 1
scene AnaMenu
frames 4 1.0
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 5
