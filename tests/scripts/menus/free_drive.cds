# The free-drive buttons: the menu's start resets the play mode, and each button clears it again and
# loads its scene. "parkgorev" is never touched by the menu.
set int ilkacilis 1
set int ilkekran 1
set int GorevSistemi 1
set int ParkSistemi 1
set int gorev 12
set int parkgorev 8
set int GOLF1Sec 0
start
frames 1
expect scene AnaMenu
expect int GOLF1Sec 1
expect int ArabaSatinSecildimi 1
expect int ArabaSatinAlindimi 1
expect int GorevSistemi 0
expect int ParkSistemi 0
expect int gorev 0
expect int parkgorev 8

set int GorevSistemi 1
set int ParkSistemi 1
set int gorev 3
click @Canvas/AnaMenu1/Butonlar/Basla
expect scene Sehir
expect int GorevSistemi 0
expect int ParkSistemi 0
expect int gorev 0
expect int parkgorev 8

scene AnaMenu
set int GorevSistemi 1
set int gorev 3
click @Canvas/AnaMenu1/Butonlar/TestAlani
expect scene TestAlani
expect int GorevSistemi 0
expect int ParkSistemi 0
expect int gorev 0
expect int parkgorev 8
