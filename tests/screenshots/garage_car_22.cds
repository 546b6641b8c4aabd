# The garage with car 22 chosen, turned three-quarters to the camera on its turntable.
set int ilkacilis 1
set int ilkekran 1
set int GOLF22Sec 1
set text plaka "34 CD 34"
start
scene AnaMenu
frames 7 1.0
press AnaMenu.GarajiAC
frames 2
