# The other overlays of a driving scene: the fell-into-water panel, the minimap camera and the car
# show/hide buttons. The scene's own objects are reached through the components' fields, so the
# script holds for any driving scene that carries the overlays.
set int ilkacilis 1
set int ilkekran 1
start

# In the city only water counts. Falling in shows the panel and hides the touch controls and the
# pause button; it does not pause, and the panel stays.
scene Sehir
enter denizdustn tag:"deniz "
enter denizdustn tag:"Koni"
expect visible denizdustn.DenizDustunUI false
expect active denizdustn.PauseMenuButonKaldir true
enter denizdustn tag:"deniz"
expect visible denizdustn.DenizDustunUI true
expect active denizdustn.ArabaKontrolCanvasi false
expect active denizdustn.PauseMenuButonKaldir false
expect timescale 1
expect volume 1
seconds 2
expect visible denizdustn.DenizDustunUI true

# The overlay's fell-into-water panel restarts the scene or goes back to the menu.
scene TestAlani
set active @SurusArayuzu/DenizeDustun true
click @SurusArayuzu/DenizeDustun/YenidenBasla
expect scene TestAlani
expect visible @SurusArayuzu/DenizeDustun false
set active @SurusArayuzu/DenizeDustun true
set int GorevSistemi 1
click @SurusArayuzu/DenizeDustun/AnaMenu
expect scene AnaMenu
expect int GorevSistemi 0

# The minimap keeps the height it started at and follows the car's ground position and heading,
# looking straight down. (The car is a physics body: one frame may settle it by a hair.)
scene TestAlani
place MapKontrolScriptt.target 12 0.45 -30 0 135 0
frames 1
expect position MapKontrolScriptt 12 MapKontrolScriptt.defaultPosY -30 0.05
expect rotation MapKontrolScriptt 90 135 0 0.5
place MapKontrolScriptt.target -5 0.45 8 0 300 0
frames 1
expect position MapKontrolScriptt -5 MapKontrolScriptt.defaultPosY 8 0.05
expect rotation MapKontrolScriptt 90 300 0 0.5

# The car show/hide buttons.
click @SurusArayuzu/ArabaGizle
expect active BugTest.araba false
click @SurusArayuzu/ArabaGoster
expect active BugTest.araba true
