# The loading screens: the menu has nothing loading behind it and shows itself at once (its loading
# screen comes up only when it loads another scene); a driving scene starts covered and uncovers
# after 6 seconds of game time, which a pause holds.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
expect scene AnaMenu
expect visible @Canvas/Loading false
expect visible @Canvas/AnaMenu1 true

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
