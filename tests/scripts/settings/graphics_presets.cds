# The three graphics presets: the saved one is applied when the component is created (quality level,
# one mark, the camera's far clipping distance); the buttons change the level at once and the camera
# only at the next load.
start
set int kalite 2
scene AnaMenu
expect quality 3
expect active Grafik.OrtaKaliteSecili true
expect active Grafik.DusukKaliteSecili false
expect active Grafik.YuksekKaliteSecili false
scene Sehir
expect quality 3
expect property @AracKamerasi far 200

# Low, then a value no preset has: the level stays, the camera keeps the scene's distance.
set int kalite 1
scene Sehir
expect quality 0
expect property @AracKamerasi far 100
set int kalite 4
scene Sehir
expect quality 0
expect property @AracKamerasi far 200
scene AnaMenu
expect active Grafik.DusukKaliteSecili false
expect active Grafik.OrtaKaliteSecili false
expect active Grafik.YuksekKaliteSecili false

# The high preset pressed in the menu: level 5 and its mark at once, the key saved.
click @Canvas/AnaMenu1/Butonlar/Ayarlar
click @Canvas/AyarlarMenu/Sekmeler/Grafik
click @Canvas/AyarlarMenu/GrafikAyari/Secenekler/Yuksek
expect quality 5
expect int kalite 3
expect active Grafik.YuksekKaliteSecili true
expect active Grafik.OrtaKaliteSecili false
expect active Grafik.DusukKaliteSecili false

# Pressed while driving, the far clip waits for the next load of the city.
set int kalite 1
scene Sehir
expect property @AracKamerasi far 100
press Grafik.Yuksek
expect quality 5
expect property @AracKamerasi far 100
scene Sehir
expect property @AracKamerasi far 700
press Grafik.Orta
expect quality 3
expect int kalite 2
