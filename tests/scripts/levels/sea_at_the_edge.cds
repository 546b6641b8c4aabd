# The city is land in a sea: driving off its beaches (east, west, the end of the coast road) takes the
# car down into the water with its own physics, and the fell-into-water panel shows. On land, nothing.
set int ilkacilis 1
set int ilkekran 1
start
set int GorevSistemi 0
set int ParkSistemi 0

# Across the east beach, east of the coast road.
scene Sehir
place @Araba/ArabaGolf1 440 0.6 0 0 90 0
input 0.6 0 0
seconds 2
expect visible @SurusArayuzu/DenizeDustun false
seconds 8
expect visible @SurusArayuzu/DenizeDustun true
expect active @SurusArayuzu/PauseMenuButonKaldir false

# West, past the city's last road.
scene Sehir
place @Araba/ArabaGolf1 -400 0.6 -4 0 270 0
input 0.6 0 0
seconds 10
expect visible @SurusArayuzu/DenizeDustun true

# North, off the end of the coast road.
scene Sehir
place @Araba/ArabaGolf1 428 0.6 960 0 0 0
input 0.6 0 0
seconds 12
expect visible @SurusArayuzu/DenizeDustun true

# A drive of the same length along the coast road stays dry.
scene Sehir
place @Araba/ArabaGolf1 428 0.6 -300 0 0 0
input 0.6 0 0
seconds 12
expect visible @SurusArayuzu/DenizeDustun false
