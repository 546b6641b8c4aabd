# The timed loading screens: the menu covers itself for 3 seconds of game time after it starts, a
# driving scene starts covered and uncovers after 6. Both count scaled time, so a pause holds them.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
expect scene AnaMenu
expect visible @Canvas/Loading true
seconds 2.9
expect visible @Canvas/Loading true
seconds 0.2
expect visible @Canvas/Loading false

# A button may hide the screen before its time; the end of the wait then changes nothing.
scene AnaMenu
press ReklamYuklemeOncesiLoadingSahne.ReklamYuklemeBekletmesi
expect visible @Canvas/Loading false
seconds 4
expect visible @Canvas/Loading false

scene TestAlani
expect visible @SurusArayuzu/Loading true
seconds 5.9
expect visible @SurusArayuzu/Loading true
seconds 0.2
expect visible @SurusArayuzu/Loading false

# Paused for ten seconds of real time, the 6-second wait has hardly moved.
scene TestAlani
click @SurusArayuzu/PauseMenuButonKaldir
seconds 10
expect visible @SurusArayuzu/Loading true
click @SurusArayuzu/PauseMenuPaneli/DevamEt
seconds 5.9
expect visible @SurusArayuzu/Loading true
seconds 0.2
expect visible @SurusArayuzu/Loading false
