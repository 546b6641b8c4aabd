# The other overlays of a driving scene: the fell-into-water panel, the minimap camera and the car
# show/hide buttons. The scene's own objects are reached through the components' fields, so the
# script holds for any driving scene that carries the overlays.
set int ilkacilis 1
set int ilkekran 1
start
scene TestAlani

# Only water counts. Falling in shows the panel and hides the touch controls and the pause button;
# it does not pause, and the panel stays.
enter denizdustn tag:"deniz "
enter denizdustn tag:"Koni"
expect visible @SurusArayuzu/DenizeDustun false
expect visible @SurusArayuzu/PauseMenuButonKaldir true
enter denizdustn tag:"deniz"
expect visible @SurusArayuzu/DenizeDustun true
expect active denizdustn.ArabaKontrolCanvasi false
expect active @SurusArayuzu/PauseMenuButonKaldir false
expect timescale 1
expect volume 1
seconds 2
expect visible @SurusArayuzu/DenizeDustun true

# The panel's buttons restart the scene or go back to the menu.
click @SurusArayuzu/DenizeDustun/YenidenBasla
expect scene TestAlani
expect visible @SurusArayuzu/DenizeDustun false
enter denizdustn tag:"deniz"
set int GorevSistemi 1
click @SurusArayuzu/DenizeDustun/AnaMenu
expect scene AnaMenu
expect int GorevSistemi 0

# The minimap keeps the height it started at and follows the car's ground position and heading,
# looking straight down.
scene TestAlani
place MapKontrolScriptt.target 12 4 -30 0 135 0
frames 1
expect position MapKontrolScriptt 12 MapKontrolScriptt.defaultPosY -30
expect rotation MapKontrolScriptt 90 135 0
place MapKontrolScriptt.target -5 0.7 8 10 300 0
frames 1
expect position MapKontrolScriptt -5 MapKontrolScriptt.defaultPosY 8
expect rotation MapKontrolScriptt 90 300 0

# The car show/hide buttons.
click @SurusArayuzu/ArabaGizle
expect active BugTest.araba false
click @SurusArayuzu/ArabaGoster
expect active BugTest.araba true
