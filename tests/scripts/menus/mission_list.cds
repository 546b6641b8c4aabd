# The mission list: when it first opens in a menu visit, it hides the entry of every city mission
# whose lock key "gorevkilit<n>" reads 0 (or was never written) and leaves the others shown; choosing
# an entry writes the city-mission mode and the mission number and loads the city. The lock pass runs
# in the start phase after the list opens, before that frame is drawn: hence "frames 1" after opening.

# Started without the first-run initialisation: no lock key has been written, so only the entries
# whose keys are set here are listed.
set int ilkacilis 1
set int ilkekran 1
set int gorevkilit3 1
set int gorevkilit30 5
start
frames 1
expect scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
expect visible @Canvas/GorevlerMenu/Liste/Gorev{1..2} false
expect visible @Canvas/GorevlerMenu/Liste/Gorev3 true
expect visible @Canvas/GorevlerMenu/Liste/Gorev{4..29} false
expect visible @Canvas/GorevlerMenu/Liste/Gorev30 true

# Every key open but 5 (0) and 9 (2): exactly entry 5 is hidden.
set int gorevkilit{1..30} 1
set int gorevkilit5 0
set int gorevkilit9 2
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
expect visible @Canvas/GorevlerMenu/Liste/Gorev{1..4} true
expect visible @Canvas/GorevlerMenu/Liste/Gorev5 false
expect visible @Canvas/GorevlerMenu/Liste/Gorev{6..30} true

# Opening a key during the visit shows nothing new: the list shows entry 5 again only after the
# menu loads anew.
set int gorevkilit5 1
click @Canvas/GorevlerMenu/Geri
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
expect visible @Canvas/GorevlerMenu/Liste/Gorev5 false
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
expect visible @Canvas/GorevlerMenu/Liste/Gorev5 true

# Each entry shows its number and a short title; collect missions name their goal.
expect label @Canvas/GorevlerMenu/Liste/Gorev1/Numara "Görev 1"
expect label @Canvas/GorevlerMenu/Liste/Gorev11/Numara "Görev 11"
expect label @Canvas/GorevlerMenu/Liste/Gorev11/Baslik "20 Koni"
expect label @Canvas/GorevlerMenu/Liste/Gorev6/Baslik "200 km/s Üstü"

# Choosing mission 17 writes the city-mission mode and the number, and loads the city.
set int ParkSistemi 1
click @Canvas/GorevlerMenu/Liste/Gorev17
expect scene Sehir
expect int GorevSistemi 1
expect int ParkSistemi 0
expect int gorev 17

# Every entry is bound to its own select operation.
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
click @Canvas/GorevlerMenu/Liste/Gorev1
expect int gorev 1
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
click @Canvas/GorevlerMenu/Liste/Gorev30
expect int gorev 30
expect scene Sehir
