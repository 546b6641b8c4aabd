# The garage's car selection on car 2: its card and the car on the showroom's turntable.
set int ilkacilis 1
set int ilkekran 1
set int GOLF{1,2,22,3,4,5,6,7}SatinAlindimi 1
start
scene AnaMenu
frames 4 1.0
press AnaMenu.ArabaSecimPaneli
press ModifiyeKamerasi.ArabaSecimi111
click @Canvas/ArabaSecimMenusu/Sonraki
frames 2
