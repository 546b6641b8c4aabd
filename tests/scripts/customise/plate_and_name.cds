# The plate and the driver name: typed, confirmed (saved exactly as typed, the main menu reloaded),
# then shown on their labels and on the cars' plates at every later start, after a restart too.
set int ilkacilis 1
set int ilkekran 1
start
scene AnaMenu
expect label @Surucu//Plaka.PlakaGoster ""
expect label @Surucu//Plaka.PlakaGoster2 ""
expect label @Surucu//Isim.IsimGoster ""

click @Canvas/AnaMenu1/Butonlar/Garaj
click @Canvas/GarajAcMenu/Butonlar/Modifiye
click @Canvas/ModifiyePaneli/Sekmeler/Plaka
type @Surucu//Plaka.PlakaVarible "06 ÇĞ \"Ş\""
mark
click @Canvas/ModifiyePaneli/PlakaModifiyesi/PlakaKaydet
expect scene AnaMenu
expect text plaka "06 ÇĞ \"Ş\""
expect label @Surucu//Plaka.PlakaGoster "06 ÇĞ \"Ş\""
expect label @Surucu//Plaka.PlakaGoster2 "06 ÇĞ \"Ş\""
expect label @Garaj/DonerTabla/Arabalar/ArabaGolf1/{PlakaOn,PlakaArka} "06 ÇĞ \"Ş\""
# Nothing trims it: spaces at the ends stay.
type @Surucu//Plaka.PlakaVarible " 34 İı "
press @Surucu//Plaka.PlakaOnayla
expect text plaka " 34 İı "
expect label @Surucu//Plaka.PlakaGoster " 34 İı "

click @Canvas/AnaMenu1/Butonlar/Garaj
click @Canvas/GarajAcMenu/Butonlar/Modifiye
click @Canvas/ModifiyePaneli/Sekmeler/Plaka
type @Surucu//Isim.IsimVarible "Şule Öğüt"
click @Canvas/ModifiyePaneli/PlakaModifiyesi/IsimKaydet
expect scene AnaMenu
expect text oyuncuadi "Şule Öğüt"
expect label @Surucu//Isim.IsimGoster "Şule Öğüt"

restart
scene AnaMenu
expect label @Surucu//Plaka.PlakaGoster " 34 İı "
expect label @Surucu//Plaka.PlakaGoster2 " 34 İı "
expect label @Garaj/DonerTabla/Arabalar/ArabaGolf1/{PlakaOn,PlakaArka} " 34 İı "
expect label @Surucu//Isim.IsimGoster "Şule Öğüt"

# An empty name is saved as it is: the label is empty after the reload.
type @Surucu//Isim.IsimVarible ""
press @Surucu//Isim.IsimOnayla
expect text oyuncuadi ""
expect label @Surucu//Isim.IsimGoster ""

# The driven car carries the saved plate front and rear, whichever car is chosen.
set int GOLF22Sec 1
scene Sehir
expect label @Araba/ArabaGolf2offroad/{PlakaOn,PlakaArka} " 34 İı "
scene TestAlani
expect label @Arabalar/ArabaGolf22/{PlakaOn,PlakaArka} " 34 İı "
