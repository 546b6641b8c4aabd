# Paint: the garage's colour buttons paint the shown body at once and save the colour; the garage
# repaints from the saved colour every frame; a driving scene paints the driven body once, before its
# first frame. A colour number outside 1 to 11 paints nothing and is left as it is.
start
click @Canvas/DilSistemi/Diller/Turkce
expect scene AnaMenu

# First run saved grey: the garage and a driven body are grey.
expect int renk 2
frames 1
expect property RenkAnaMenu.ArabaKaportasi1 material "GriMat"

# Purple with its button, in the paint panel: at once, saved, and kept on the following frames.
click @Canvas/AnaMenu1/Butonlar/Garaj
click @Canvas/GarajAcMenu/Butonlar/Modifiye
click @Canvas/ModifiyePaneli/RenkModifiyesi/Renkler/Mor
expect property RenkAnaMenu.ArabaKaportasi1 material "MorMat"
expect int renk 10
frames 3
expect property RenkAnaMenu.ArabaKaportasi1 material "MorMat"

# A colour saved by anything else shows on the next frame.
set int renk 5
frames 1
expect property RenkAnaMenu.ArabaKaportasi1 material "MaviMat"

# 0 and 12 paint nothing: the body keeps the last paint, and the key is not corrected.
set int renk 0
frames 2
expect property RenkAnaMenu.ArabaKaportasi1 material "MaviMat"
expect int renk 0
set int renk 12
frames 2
expect property RenkAnaMenu.ArabaKaportasi1 material "MaviMat"
expect int renk 12

# Every colour button paints its own colour, in the order of the colour numbers.
press RenkAnaMenu.BeyazRenkVer
expect property RenkAnaMenu.ArabaKaportasi1 material "BeyazMat"
expect int renk 1
press RenkAnaMenu.SariRenkVer
expect int renk 3
press RenkAnaMenu.TuruncuRenkVer
expect int renk 4
press RenkAnaMenu.YesilRenkVer
expect property RenkAnaMenu.ArabaKaportasi1 material "YesilMat"
expect int renk 6
press RenkAnaMenu.KirmiziRenkVer
expect int renk 7
press RenkAnaMenu.BordoRenkVer
expect int renk 8
press RenkAnaMenu.PembeRenkVer
expect int renk 9
press RenkAnaMenu.SiyahRenkVer
expect property RenkAnaMenu.ArabaKaportasi1 material "SiyahMat"
expect int renk 11

# Purple in the garage, then the test area and the city: purple from their first frame, on the car
# chosen in the garage.
click @Canvas/ModifiyePaneli/RenkModifiyesi/Renkler/Mor
set int GOLF3Sec 1
scene TestAlani
expect property @Arabalar/ArabaGolf3/Govde material "MorMat"
expect active @Arabalar/ArabaGolf3 true
scene Sehir
expect property @Araba/ArabaGolf3/Govde material "MorMat"
# The driving scene paints once: a later change waits for the next start.
set int renk 5
frames 1
expect property @Araba/ArabaGolf3/Govde material "MorMat"

# 0 and 12 in a driving scene: the body keeps the scene's material.
set int renk 0
scene TestAlani
expect property @Arabalar/ArabaGolf3/Govde material "GriMat"
set int renk 12
scene Sehir
expect property @Araba/ArabaGolf3/Govde material "GriMat"
