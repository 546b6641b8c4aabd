# The parking list: when it first opens in a menu visit, it hides the entry of every parking mission
# whose lock key "parkgorevkilit<n>" reads 0 (or was never written) and leaves the others shown;
# choosing an entry writes the parking mode and the parking mission's number and loads the city. The
# lock pass runs in the start phase after the list opens: hence "frames 1" after opening.

# Right after the first run every parking lock key is 1: all thirty entries are listed.
start
click @Canvas/DilSistemi/Diller/Turkce
expect scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/ParkGorevleri
frames 1
expect visible @Canvas/ParkModuMenu/Liste/Gorev{1..30} true

# Key 12 at 0 and key 20 at 2: exactly entry 12 is hidden. The city list's keys do not count here.
set int parkgorevkilit12 0
set int parkgorevkilit20 2
set int gorevkilit4 0
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/ParkGorevleri
frames 1
expect visible @Canvas/ParkModuMenu/Liste/Gorev{1..11} true
expect visible @Canvas/ParkModuMenu/Liste/Gorev12 false
expect visible @Canvas/ParkModuMenu/Liste/Gorev{13..30} true

expect label @Canvas/ParkModuMenu/Liste/Gorev17/Numara "Park 17"
expect label @Canvas/ParkModuMenu/Liste/Gorev1/Baslik "Market Otoparkı"

# Choosing parking mission 17 writes the parking mode and the number, and loads the city.
set int GorevSistemi 1
click @Canvas/ParkModuMenu/Liste/Gorev17
expect scene Sehir
expect int ParkSistemi 1
expect int parkgorev 17
expect int GorevSistemi 0

scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/ParkGorevleri
frames 1
click @Canvas/ParkModuMenu/Liste/Gorev30
expect int parkgorev 30
expect scene Sehir
