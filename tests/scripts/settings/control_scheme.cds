# The control scheme: the settings' buttons save it and move the mark at once; a driving scene's
# touch-control panel turns it into the steering mode when the scene starts.
start
expect steering 0

# Tilt: left and right hidden (the package moves the brake to the left button's place).
set int kontrol 3
scene TestAlani
expect steering 1
expect active @Canvas/ArabaKontrolCanvasi/{Sol,Sag,Direksiyon,Joystick} false
expect active @Canvas/ArabaKontrolCanvasi/Fren true

# A value no scheme has keeps the mode of the last driving scene.
set int kontrol 4
scene Sehir
expect steering 1
scene AnaMenu
expect active Kontroller.{NormalKontrolSecili,DireksiyonKontrolSecili,SensorKontrolSecili} false

# The wheel: chosen in the settings, the mark moves at once, the wheel shows from the next drive.
click @Canvas/AnaMenu1/Butonlar/Ayarlar
click @Canvas/AyarlarMenu/Sekmeler/Kontrol
click @Canvas/AyarlarMenu/KontrolAyari/Secenekler/Direksiyon
expect int kontrol 2
expect active Kontroller.DireksiyonKontrolSecili true
expect active Kontroller.{NormalKontrolSecili,SensorKontrolSecili} false
expect steering 1
scene Sehir
expect steering 2
expect active @Canvas/ArabaKontrolCanvasi/Direksiyon true
expect active @Canvas/ArabaKontrolCanvasi/{Sol,Sag} false

# Buttons again, and the mark follows the saved scheme when the menu starts.
scene AnaMenu
press Kontroller.DokunmatikKontrol1
expect active Kontroller.NormalKontrolSecili true
press Kontroller.SensorKontol3
expect int kontrol 3
scene AnaMenu
expect active Kontroller.SensorKontrolSecili true
expect active Kontroller.{NormalKontrolSecili,DireksiyonKontrolSecili} false
set int kontrol 1
scene TestAlani
expect steering 0
expect active @Canvas/ArabaKontrolCanvasi/{Sol,Sag} true
