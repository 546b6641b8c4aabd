# The rewarded video played from the pause panel of city mission 11, four seconds in: the countdown
# to the reward, its progress and the close button over the whole screen.
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
click @Canvas/GorevlerMenu/Liste/Gorev11
expect scene Sehir
frames 8 1.0
click @SurusArayuzu/PauseMenuButonKaldir
click @SurusArayuzu/PauseMenuPaneli/OdulluVideo
seconds 4
expect ad video true
