# The garage with car 1 chosen, turning on its turntable behind the garage's menu.
set int ilkacilis 1
set int ilkekran 1
set int GOLF1Sec 1
set text plaka "34 CD 34"
start
scene AnaMenu
frames 4 1.0
press AnaMenu.GarajiAC
frames 60
