# The garage's car selection on car 1: its card and the car on the showroom's turntable (every car
# owned, so that each card offers its select button).
set int ilkacilis 1
set int ilkekran 1
set int GOLF{1,2,22,3,4,5,6,7}SatinAlindimi 1
start
scene AnaMenu
frames 4 1.0
# Straight to the panel, past the garage's interstitial.
press AnaMenu.ArabaSecimPaneli
press ModifiyeKamerasi.ArabaSecimi111
frames 1
frames 60
