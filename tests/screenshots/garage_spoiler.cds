# The spoiler panel in English: the car painted red with the racing wing, seen from the spoiler view.
set text plaka "34 CD 34"
start
click @Canvas/DilSistemi/Diller/Ingilizce
frames 4 1.0
press AnaMenu.GarajiAC
click @Canvas/GarajAcMenu/Butonlar/Modifiye
click @Canvas/ModifiyePaneli/RenkModifiyesi/Renkler/Kirmizi
click @Canvas/ModifiyePaneli/Sekmeler/Spoiler
click @Canvas/ModifiyePaneli/SpoilerModifiyesi/Ruzgarliklar/Ruzgarlik3
frames 2
