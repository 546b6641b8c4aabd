# The car guard of the four guarded main-menu buttons: three independent tests on "ArabaSatinAlindimi"
# (owned) and "ArabaSatinSecildimi" (selected). The menu writes both 1 when it starts, so each case
# writes them after the menu has started.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
expect scene AnaMenu
expect int ArabaSatinAlindimi 1
expect int ArabaSatinSecildimi 1

# Owned and selected: the mission list opens and nothing is refused.
mark
click @Canvas/AnaMenu1/Butonlar/Gorevler
expect visible @Canvas/GorevlerMenu true
expect visible @Canvas/ArabaSecmedin false
expect nolog "Araba Satın Alınmadı"
expect nolog "Araba secilmedi"

# Owned, not selected: only the first refusal.
scene AnaMenu
set int ArabaSatinSecildimi 0
mark
click @Canvas/AnaMenu1/Butonlar/Gorevler
expect visible @Canvas/ArabaSecmedin true
expect visible @Canvas/GorevlerMenu false
expect logcount "Araba Satın Alınmadı" 1
expect nolog "Araba secilmedi"

# Selected, not owned: only the second refusal.
scene AnaMenu
set int ArabaSatinAlindimi 0
mark
click @Canvas/AnaMenu1/Butonlar/ParkGorevleri
expect visible @Canvas/ArabaSecmedin true
expect visible @Canvas/ParkModuMenu false
expect nolog "Araba Satın Alınmadı"
expect logcount "Araba secilmedi" 1

# Neither: both refusals in one press, in this order, and the panel closes with its own button.
scene AnaMenu
set int ArabaSatinAlindimi 0
set int ArabaSatinSecildimi 0
mark
click @Canvas/AnaMenu1/Butonlar/Gorevler
expect log "Araba Satın Alınmadı"
expect log "Araba secilmedi"
expect visible @Canvas/ArabaSecmedin true
expect visible @Canvas/GorevlerMenu false
click @Canvas/ArabaSecmedin/Tamam
expect visible @Canvas/ArabaSecmedin false

# A value other than 0 or 1 passes no test: nothing opens and nothing is refused.
scene AnaMenu
set int ArabaSatinAlindimi 2
mark
click @Canvas/AnaMenu1/Butonlar/Gorevler
expect visible @Canvas/GorevlerMenu false
expect visible @Canvas/ArabaSecmedin false
expect nolog "Araba Satın Alınmadı"
expect nolog "Araba secilmedi"

# The free-drive buttons write the mode keys before the guard, so the writes stay when it refuses,
# and nothing is loaded.
scene AnaMenu
set int ArabaSatinSecildimi 0
set int GorevSistemi 1
set int ParkSistemi 1
set int gorev 9
set int parkgorev 4
mark
click @Canvas/AnaMenu1/Butonlar/Basla
expect scene AnaMenu
expect visible @Canvas/ArabaSecmedin true
expect logcount "Araba Satın Alınmadı" 1
expect int GorevSistemi 0
expect int ParkSistemi 0
expect int gorev 0
expect int parkgorev 4

scene AnaMenu
set int ArabaSatinAlindimi 0
set int GorevSistemi 1
set int gorev 9
mark
click @Canvas/AnaMenu1/Butonlar/TestAlani
expect scene AnaMenu
expect logcount "Araba secilmedi" 1
expect int GorevSistemi 0
expect int gorev 0
