# The pause menu and the big map share the global time scale and listener volume: pausing sets
# 0.000001 and 0, resuming 1 and 1, whatever else is open. Every scene change from these buttons
# leaves 1 and 1, which carry over into the loaded scene.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
click @Canvas/AnaMenu1/Butonlar/TestAlani
expect scene TestAlani
expect timescale 1
expect volume 1

click @SurusArayuzu/PauseMenuButonKaldir
expect visible @SurusArayuzu/PauseMenuPaneli true
expect timescale 0.000001
expect volume 0
click @SurusArayuzu/PauseMenuPaneli/DevamEt
expect visible @SurusArayuzu/PauseMenuPaneli false
expect timescale 1
expect volume 1

click @SurusArayuzu/HaritaButonu
expect visible @SurusArayuzu/BuyukHarita true
expect timescale 0.000001
expect volume 0
click @SurusArayuzu/BuyukHarita/Kapat
expect visible @SurusArayuzu/BuyukHarita false
expect timescale 1
expect volume 1

# Closing the big map while the pause panel is open resumes play although the panel still shows,
# and resuming from the pause panel while the map is open does the same.
click @SurusArayuzu/PauseMenuButonKaldir
click @SurusArayuzu/HaritaButonu
click @SurusArayuzu/BuyukHarita/Kapat
expect visible @SurusArayuzu/PauseMenuPaneli true
expect timescale 1
expect volume 1
click @SurusArayuzu/HaritaButonu
click @SurusArayuzu/PauseMenuPaneli/DevamEt
expect visible @SurusArayuzu/BuyukHarita true
expect timescale 1
expect volume 1
click @SurusArayuzu/BuyukHarita/Kapat

# Restarting the test area from the pause menu writes no key and starts the new scene unpaused.
set int gorev 12
set int parkgorev 4
click @SurusArayuzu/PauseMenuButonKaldir
click @SurusArayuzu/PauseMenuPaneli/YenidenBasla
expect scene TestAlani
expect visible @SurusArayuzu/PauseMenuPaneli false
expect timescale 1
expect volume 1
expect int gorev 12
expect int parkgorev 4

# The city's restart writes no key either, so the city starts the same level again: city mission 12,
# then parking mission 7. (The test area's panel is bound to its own restart; the city's panels call
# this one.)
set int GorevSistemi 1
set int ParkSistemi 0
press PauseMenu.DuraklatButon
press PauseMenu.YenidenBasla
expect scene Sehir
expect timescale 1
expect volume 1
expect int GorevSistemi 1
expect int gorev 12

scene TestAlani
set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 7
press PauseMenu.YenidenBasla
expect scene Sehir
expect int ParkSistemi 1
expect int parkgorev 7

# Back to the menu clears the two mode keys and keeps "parkgorev"; the menu's own start then clears
# "gorev" as on every visit.
scene TestAlani
set int GorevSistemi 1
click @SurusArayuzu/PauseMenuButonKaldir
click @SurusArayuzu/PauseMenuPaneli/AnaMenu
expect scene AnaMenu
expect timescale 1
expect volume 1
expect int GorevSistemi 0
expect int ParkSistemi 0
expect int parkgorev 7
