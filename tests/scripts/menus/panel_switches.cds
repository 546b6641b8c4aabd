# The main menu's top-level panel switches, each from two states: every one of AnaMenu's 28 panels
# shown, then every one hidden. From the first, exactly the panels the switch turns off go off; from
# the second, exactly the panels it turns on come on; all other panels keep their state either way.
# The first state clicks the real button, the second presses the operation (its button is hidden).
set int ilkacilis 1
set int ilkekran 1
start
frames 1
expect scene AnaMenu

# GoreveMenusuAc: GarajAC off, AnaMenu1 off, AyarlarMenu off, GorevlerMenu on, Market off, ParkModuMenu off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/AnaMenu1/Butonlar/Gorevler
expect active AnaMenu.{GarajAC,AnaMenu1,AyarlarMenu,Market,ParkModuMenu} false
expect active AnaMenu.{GorevlerMenu,YetersizParaPanel,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.GoreveMenusuAc
expect active AnaMenu.GorevlerMenu true
expect active AnaMenu.{GarajAC,AnaMenu1,AyarlarMenu,Market,ParkModuMenu,YetersizParaPanel,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# ParkModuMenusunuAc: GarajAC off, AnaMenu1 off, AyarlarMenu off, GorevlerMenu off, ParkModuMenu on, Market off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/AnaMenu1/Butonlar/ParkGorevleri
expect active AnaMenu.{GarajAC,AnaMenu1,AyarlarMenu,GorevlerMenu,Market} false
expect active AnaMenu.{ParkModuMenu,YetersizParaPanel,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.ParkModuMenusunuAc
expect active AnaMenu.ParkModuMenu true
expect active AnaMenu.{GarajAC,AnaMenu1,AyarlarMenu,GorevlerMenu,Market,YetersizParaPanel,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# MarketiAc: Market on, GarajAC off, AyarlarMenu off, AnaMenu1 off, GorevlerMenu off, ArabaSecimMenusu off, ModifiyePaneli off, GarajAcMenu off, YetersizParaPanel off, ParkModuMenu off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/AnaMenu1/Butonlar/Market
expect active AnaMenu.{GarajAC,AyarlarMenu,AnaMenu1,GorevlerMenu,ArabaSecimMenusu,ModifiyePaneli,GarajAcMenu,YetersizParaPanel,ParkModuMenu} false
expect active AnaMenu.{Market,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.MarketiAc
expect active AnaMenu.Market true
expect active AnaMenu.{GarajAC,AyarlarMenu,AnaMenu1,GorevlerMenu,ArabaSecimMenusu,ModifiyePaneli,GarajAcMenu,YetersizParaPanel,ParkModuMenu,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# ArabaSecimPaneli: GarajAC off, AnaMenu1 off, AyarlarMenu off, GorevlerMenu off, ArabaSecimMenusu on, ModifiyePaneli off, GarajAcMenu off, Market off, ParkModuMenu off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/GarajAcMenu/Butonlar/ArabaSec
expect active AnaMenu.{GarajAC,AnaMenu1,AyarlarMenu,GorevlerMenu,ModifiyePaneli,GarajAcMenu,Market,ParkModuMenu} false
expect active AnaMenu.{ArabaSecimMenusu,YetersizParaPanel,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.ArabaSecimPaneli
expect active AnaMenu.ArabaSecimMenusu true
expect active AnaMenu.{GarajAC,AnaMenu1,AyarlarMenu,GorevlerMenu,ModifiyePaneli,GarajAcMenu,Market,ParkModuMenu,YetersizParaPanel,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# ModifiyeAC: GarajAC off, AnaMenu1 off, AyarlarMenu off, GorevlerMenu off, ArabaSecimMenusu off, ModifiyePaneli on, GarajAcMenu off, Market off, ParkModuMenu off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/GarajAcMenu/Butonlar/Modifiye
expect active AnaMenu.{GarajAC,AnaMenu1,AyarlarMenu,GorevlerMenu,ArabaSecimMenusu,GarajAcMenu,Market,ParkModuMenu} false
expect active AnaMenu.{ModifiyePaneli,YetersizParaPanel,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.ModifiyeAC
expect active AnaMenu.ModifiyePaneli true
expect active AnaMenu.{GarajAC,AnaMenu1,AyarlarMenu,GorevlerMenu,ArabaSecimMenusu,GarajAcMenu,Market,ParkModuMenu,YetersizParaPanel,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# GarajiAC: GarajAC off, AnaMenu1 off, AyarlarMenu off, GorevlerMenu off, ArabaSecimMenusu off, ModifiyePaneli off, GarajAcMenu on, Market off, ParkModuMenu off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/AnaMenu1/Butonlar/Garaj
# The button also shows the garage's interstitial, which leaves the loading overlay hidden.
expect active AnaMenu.{GarajAC,AnaMenu1,AyarlarMenu,GorevlerMenu,ArabaSecimMenusu,ModifiyePaneli,Market,ParkModuMenu,Loading} false
expect active AnaMenu.{GarajAcMenu,YetersizParaPanel,ArabaSecmedin,Hakkinda,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.GarajiAC
expect active AnaMenu.GarajAcMenu true
expect active AnaMenu.{GarajAC,AnaMenu1,AyarlarMenu,GorevlerMenu,ArabaSecimMenusu,ModifiyePaneli,Market,ParkModuMenu,YetersizParaPanel,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# AyarlarAc: GarajAC off, AyarlarMenu on, AnaMenu1 off, GorevlerMenu off, ArabaSecimMenusu off, ModifiyePaneli off, GarajAcMenu off, Market off, ParkModuMenu off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/AnaMenu1/Butonlar/Ayarlar
expect active AnaMenu.{GarajAC,AnaMenu1,GorevlerMenu,ArabaSecimMenusu,ModifiyePaneli,GarajAcMenu,Market,ParkModuMenu} false
expect active AnaMenu.{AyarlarMenu,YetersizParaPanel,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.AyarlarAc
expect active AnaMenu.AyarlarMenu true
expect active AnaMenu.{GarajAC,AnaMenu1,GorevlerMenu,ArabaSecimMenusu,ModifiyePaneli,GarajAcMenu,Market,ParkModuMenu,YetersizParaPanel,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# Geri: AnaMenu1 on, AyarlarMenu off, GarajAC off, GorevlerMenu off, ArabaSecimMenusu off, ModifiyePaneli off, GarajAcMenu off, Market off, YetersizParaPanel off, ParkModuMenu off, ArabaUIAc1 off, ArabaUIAc2 off, ArabaUIAc22 off, ArabaUIAc3 off, ArabaUIAc4 off, ArabaUIAc5 off, ArabaUIAc6 off, ArabaUIAc7 off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/Market/Geri
expect active AnaMenu.{AyarlarMenu,GarajAC,GorevlerMenu,ArabaSecimMenusu,ModifiyePaneli,GarajAcMenu,Market,YetersizParaPanel,ParkModuMenu} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
expect active AnaMenu.{AnaMenu1,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.Geri
expect active AnaMenu.AnaMenu1 true
expect active AnaMenu.{AyarlarMenu,GarajAC,GorevlerMenu,ArabaSecimMenusu,ModifiyePaneli,GarajAcMenu,Market,YetersizParaPanel,ParkModuMenu,ArabaSecmedin,Hakkinda,Loading,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

