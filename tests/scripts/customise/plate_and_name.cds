# The plate and the driver name: typed, confirmed (saved exactly as typed, the main menu reloaded),
# then shown on their labels at every later start, after a restart too.
set int ilkacilis 1
set int ilkekran 1
start
scene AnaMenu
expect label Plaka.PlakaGoster ""
expect label Plaka.PlakaGoster2 ""
expect label Isim.IsimGoster ""

click @Canvas/AnaMenu1/Butonlar/Garaj
click @Canvas/GarajAcMenu/Butonlar/Modifiye
click @Canvas/ModifiyePaneli/Sekmeler/Plaka
type Plaka.PlakaVarible "06 ÇĞ \"Ş\""
mark
click @Canvas/ModifiyePaneli/PlakaModifiyesi/PlakaKaydet
expect scene AnaMenu
expect text plaka "06 ÇĞ \"Ş\""
expect label Plaka.PlakaGoster "06 ÇĞ \"Ş\""
expect label Plaka.PlakaGoster2 "06 ÇĞ \"Ş\""
# Nothing trims it: spaces at the ends stay.
type Plaka.PlakaVarible " 34 İı "
press Plaka.PlakaOnayla
expect text plaka " 34 İı "
expect label Plaka.PlakaGoster " 34 İı "

click @Canvas/AnaMenu1/Butonlar/Garaj
click @Canvas/GarajAcMenu/Butonlar/Modifiye
click @Canvas/ModifiyePaneli/Sekmeler/Plaka
type Isim.IsimVarible "Şule Öğüt"
click @Canvas/ModifiyePaneli/PlakaModifiyesi/IsimKaydet
expect scene AnaMenu
expect text oyuncuadi "Şule Öğüt"
expect label Isim.IsimGoster "Şule Öğüt"

restart
scene AnaMenu
expect label Plaka.PlakaGoster " 34 İı "
expect label Plaka.PlakaGoster2 " 34 İı "
expect label Isim.IsimGoster "Şule Öğüt"

# An empty name is saved as it is: the label is empty after the reload.
type Isim.IsimVarible ""
press Isim.IsimOnayla
expect text oyuncuadi ""
expect label Isim.IsimGoster ""
