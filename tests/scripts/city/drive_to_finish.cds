# With real physics: the car drives along the road into mission 1's finish line, and the trigger
# entry alone wins the level, as the scripted entries of the other tests do.
start
set int GorevSistemi 1
set int gorev 1
scene Sehir
seconds 3
# Mission 1's finish crosses the road along x at (-50, -400); the car starts 40 m west of it, facing east.
place @Araba -90 0.6 -404 0 90 0
mark
set int gorevkilit2 0
input 1 0 0
seconds 6
expect logcount "Finish Çizgisine Çarptı" 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect int gorevkilit2 1
expect speed > 20
