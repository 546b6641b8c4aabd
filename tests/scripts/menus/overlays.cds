# The other overlays of a driving scene: the fell-into-water panel, the minimap camera and the car
# show/hide buttons.
set int ilkacilis 1
set int ilkekran 1
start
scene TestAlani

# Only water counts. Falling in shows the panel and hides the touch controls and the pause button;
# it does not pause, and the panel stays.
enter @Araba/DenizSensoru tag:"deniz "
enter @Araba/DenizSensoru tag:"Koni"
expect visible @SurusArayuzu/DenizeDustun false
expect visible @SurusArayuzu/PauseMenuButonKaldir true
enter @Araba/DenizSensoru @Deniz
expect visible @SurusArayuzu/DenizeDustun true
expect active @ArabaKontrolCanvasi false
expect active @SurusArayuzu/PauseMenuButonKaldir false
expect timescale 1
expect volume 1
seconds 2
expect visible @SurusArayuzu/DenizeDustun true
click @SurusArayuzu/DenizeDustun/YenidenBasla
expect scene TestAlani
expect visible @SurusArayuzu/DenizeDustun false

scene Sehir
enter @Araba/DenizSensoru @Deniz
click @SurusArayuzu/DenizeDustun/YenidenBasla
expect scene Sehir
enter @Araba/DenizSensoru @Deniz
set int GorevSistemi 1
click @SurusArayuzu/DenizeDustun/AnaMenu
expect scene AnaMenu
expect int GorevSistemi 0

# The minimap keeps the height it started at and follows the car's ground position and heading,
# looking straight down.
scene TestAlani
expect position @MiniHarita 0 80 0
place @Araba 12 4 -30 0 135 0
frames 1
expect position @MiniHarita 12 80 -30
expect rotation @MiniHarita 90 135 0
place @Araba -5 0.7 8 10 300 0
frames 1
expect position @MiniHarita -5 80 8
expect rotation @MiniHarita 90 300 0

# The car show/hide buttons.
click @SurusArayuzu/ArabaGizle
expect active @Araba false
click @SurusArayuzu/ArabaGoster
expect active @Araba true
