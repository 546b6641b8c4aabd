# Translated labels pick their text when their scene starts (an inactive panel's when it first shows);
# the settings' language buttons save the choice and reload the menu so that its labels pick again.
start
expect label @Canvas/DilSistemi/Diller/Fransizca "Français"

# No language chosen: every label keeps the text its scene gave it.
scene AnaMenu
expect label @Canvas/AnaMenu1/Butonlar/Basla "Şehirde Serbest Sürüş"
expect label @Canvas/AnaMenu1/Butonlar/Ayarlar "Ayarlar"

# French everywhere: the menu, its panels, the city's goal line, pause and level-end panels.
set int DilAyari 5
scene AnaMenu
expect label @Canvas/AnaMenu1/Butonlar/Basla "Conduite libre en ville"
expect label @Canvas/AnaMenu1/Butonlar/Cikis "Quitter"
expect label @Canvas/AnaMenu1/Butonlar/Gorevler "Missions"
click @Canvas/AnaMenu1/Butonlar/Ayarlar
frames 1
expect label @Canvas/AyarlarMenu/Baslik "Paramètres"
expect label @Canvas/AyarlarMenu/Geri "‹ Retour"
click @Canvas/AyarlarMenu/Sekmeler/Dil
frames 1
expect label @Canvas/AyarlarMenu/DilAyari/Diller/Turkce "Türkçe"
expect label @Canvas/AyarlarMenu/DilAyari/Diller/Almanca "Deutsch"
click @Canvas/AyarlarMenu/Geri
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 1
expect label @Canvas/GorevlerMenu/Liste/Gorev11/Numara "Mission 11"
expect label @Canvas/GorevlerMenu/Liste/Gorev11/Baslik "20 cônes"
click @Canvas/GorevlerMenu/Liste/Gorev11
expect scene Sehir
expect label @Gorevler/Gorev11/Hedef "Mission 11: Slalom de cônes — percute 20 cônes"
frames 1
click @SurusArayuzu/PauseMenuButonKaldir
frames 1
expect label @SurusArayuzu/PauseMenuPaneli/Baslik "En pause"
expect label @SurusArayuzu/PauseMenuPaneli/DevamEt "Reprendre"
expect label @SurusArayuzu/PauseMenuPaneli/AnaMenu "Menu principal"

# A language button of the settings: saved, and the menu loaded again in that language.
scene AnaMenu
press DilSecimi.AlmancaButon
expect int DilAyari 3
expect scene AnaMenu
expect label @Canvas/AnaMenu1/Butonlar/Ayarlar "Einstellungen"
press DilSecimi.{TurkceButon,IngilizceButon,ItalyancaButon,PortekizButon}
expect int DilAyari 6
expect label @Canvas/AnaMenu1/Butonlar/Ayarlar "Definições"
