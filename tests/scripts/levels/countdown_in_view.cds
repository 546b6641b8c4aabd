# A driving scene starts in view: the opening countdown is seen from the first frame while the clock
# runs, no loading cover hides it, and the pause panel opened in those seconds is the top of the screen.
set int ilkacilis 1
set int ilkekran 1
start
set int GorevSistemi 1
set int ParkSistemi 0
set int gorev 1
scene Sehir
frames 1
expect visible @Canvas/GorevGeriSayaci/Yazi true
expect visible @SurusArayuzu/Loading false
seconds 1
expect visible @Canvas/GorevGeriSayaci/Yazi true
expect visible @SurusArayuzu/Loading false
click @SurusArayuzu/PauseMenuButonKaldir
seconds 6
expect visible @SurusArayuzu/PauseMenuPaneli true
expect visible @SurusArayuzu/Loading false
click @SurusArayuzu/PauseMenuPaneli/DevamEt
seconds 2.1
expect visible @Canvas/GorevGeriSayaci/Yazi false

# Free drive in the test area: nothing covers it either; the overlay shows only when the pause menu
# loads a scene.
scene TestAlani
frames 1
expect visible @SurusArayuzu/Loading false
click @SurusArayuzu/PauseMenuButonKaldir
click @SurusArayuzu/PauseMenuPaneli/AnaMenu
expect scene AnaMenu
