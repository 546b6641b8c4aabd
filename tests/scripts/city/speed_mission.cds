# City mission 6 is won by a speed reading strictly above 200 km/h; each frame tests the reading of
# the previous refresh, then refreshes it from the car.
start
set int GorevSistemi 1
set int gorev 6
scene Sehir
expect field SpeedTargetDashboard.GecerliGorev true
set field SpeedTargetDashboard.speedReading 200
frames 1
expect nolog "Belirli hıza ulaştı"
expect visible @SurusArayuzu/GorevTamamlandi false
set int gorevkilit7 0
set field SpeedTargetDashboard.speedReading 200.01
mark
frames 1
expect log "Belirli hıza ulaştı"
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @Gorevler/Gorev6 false
expect int gorevkilit7 1
expect int DahiliPara 18000 + SpeedTargetDashboard.ParaOdulu
# The dashboard lies under the touch controls, which the completion hid: it completes once.
frames 10
expect logcount "Belirli hıza ulaştı" 1

# "gorev" is read once, when the dashboard starts.
scene Sehir
set int gorev 7
set field SpeedTargetDashboard.speedReading 250
mark
frames 1
expect log "Belirli hıza ulaştı"

# In any other mission, in a parking level and in free drive no speed completes anything.
set int gorev 7
scene Sehir
set field SpeedTargetDashboard.speedReading 250
mark
frames 2
expect nolog "Belirli hıza ulaştı"
set int GorevSistemi 0
set int ParkSistemi 1
set int gorev 6
set int parkgorev 3
scene Sehir
set field SpeedTargetDashboard.speedReading 250
frames 2
expect nolog "Belirli hıza ulaştı"
set int ParkSistemi 0
set int gorev 0
scene Sehir
set field SpeedTargetDashboard.speedReading 250
frames 2
expect nolog "Belirli hıza ulaştı"

# With the interface turned off the dashboard switches itself off, and speed wins nothing.
set int GorevSistemi 1
set int gorev 6
scene Sehir
set field SpeedTargetDashboard.interfaceOff true
set field SpeedTargetDashboard.speedReading 250
frames 1
expect enabled SpeedTargetDashboard false
expect active @Canvas/ArabaKontrolCanvasi/Gosterge false
frames 2
expect nolog "Belirli hıza ulaştı"
