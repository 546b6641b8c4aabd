# City mission 6 as a player drives it with the keyboard or the pad: full throttle from the end of the
# countdown, the wheel left straight. On the flat coast road the car runs true (no rocking, no pull
# to a side) and passes 200 km/h long before the road or the 60 s clock ends.
start
set int GorevSistemi 1
set int gorev 6
scene Sehir
seconds 3
mark
input 1 0 0
seconds 15
expect rotation @Araba/ArabaGolf1 0 0 0 0.5
seconds 8
expect rotation @Araba/ArabaGolf1 0 0 0 0.5
seconds 4
expect log "Belirli hıza ulaştı"
expect visible @SurusArayuzu/GorevTamamlandi true
expect int DahiliPara 18000 + SpeedTargetDashboard.ParaOdulu
