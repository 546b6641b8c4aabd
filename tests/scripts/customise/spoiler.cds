# The spoiler: a fresh store fits none; a spoiler button saves its number and fits that spoiler alone,
# on the turntable at once and on the driven car from the first frame; a number outside 1 to 6 changes
# nothing.
start
click @Canvas/DilSistemi/Diller/Turkce
expect scene AnaMenu
frames 2
expect active @Garaj/DonerTabla/Arabalar/ArabaGolf1/RuzgarlikYeri/Ruzgarlik{1,2,3,4,5,6} false

click @Canvas/AnaMenu1/Butonlar/Garaj
click @Canvas/GarajAcMenu/Butonlar/Modifiye
click @Canvas/ModifiyePaneli/Sekmeler/Spoiler
expect visible @Canvas/ModifiyePaneli/SpoilerModifiyesi/Ruzgarliklar/Ruzgarlik4 true
click @Canvas/ModifiyePaneli/SpoilerModifiyesi/Ruzgarliklar/Ruzgarlik2
click @Canvas/ModifiyePaneli/SpoilerModifiyesi/Ruzgarliklar/Ruzgarlik4
expect int spoiler 4
# Every car on the turntable got it, the hidden ones too.
expect active @Garaj/DonerTabla/Arabalar/{ArabaGolf1,ArabaGolf2offroad,ArabaGolf7}/RuzgarlikYeri/Ruzgarlik4 true
expect active @Garaj/DonerTabla/Arabalar/{ArabaGolf1,ArabaGolf2offroad,ArabaGolf7}/RuzgarlikYeri/Ruzgarlik{1,2,3,5,6} false
frames 3
expect active @Garaj/DonerTabla/Arabalar/ArabaGolf1/RuzgarlikYeri/Ruzgarlik4 true
expect active @Garaj/DonerTabla/Arabalar/ArabaGolf1/RuzgarlikYeri/Ruzgarlik{1,2,3,5,6} false

# 7, written by other means, neither fits nor takes off anything.
set int spoiler 7
frames 2
expect active @Garaj/DonerTabla/Arabalar/ArabaGolf1/RuzgarlikYeri/Ruzgarlik4 true
expect active @Garaj/DonerTabla/Arabalar/ArabaGolf1/RuzgarlikYeri/Ruzgarlik{1,2,3,5,6} false

# Driven: the chosen car wears the saved spoiler from its first frame.
set int spoiler 4
set int GOLF3Sec 1
scene Sehir
frames 1
expect visible @Araba/ArabaGolf3 true
expect active @Araba/ArabaGolf3/RuzgarlikYeri/Ruzgarlik4 true
expect active @Araba/ArabaGolf3/RuzgarlikYeri/Ruzgarlik{1,2,3,5,6} false
scene TestAlani
frames 1
expect active @Arabalar/ArabaGolf3/RuzgarlikYeri/Ruzgarlik4 true
expect active @Arabalar/ArabaGolf3/RuzgarlikYeri/Ruzgarlik{1,2,3,5,6} false
