# The switches that act inside one panel: the settings and customisation sub-panels switch only among
# themselves, and the about and no-car boxes open and close alone. Each switch runs from every one of
# AnaMenu's 28 panels shown (clicking the real button) and from every one hidden (pressing the
# operation): exactly the listed panels change, all others keep their state.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
expect scene AnaMenu

# Grafik: GrafikAyari on, PerformansAyari off, KontrolAyari off, DilAyari off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/AyarlarMenu/Sekmeler/Grafik
expect active AnaMenu.{PerformansAyari,KontrolAyari,DilAyari} false
expect active AnaMenu.{GrafikAyari,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.Grafik
expect active AnaMenu.GrafikAyari true
expect active AnaMenu.{PerformansAyari,KontrolAyari,DilAyari,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# Performans: GrafikAyari off, PerformansAyari on, KontrolAyari off, DilAyari off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/AyarlarMenu/Sekmeler/Performans
expect active AnaMenu.{GrafikAyari,KontrolAyari,DilAyari} false
expect active AnaMenu.{PerformansAyari,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.Performans
expect active AnaMenu.PerformansAyari true
expect active AnaMenu.{GrafikAyari,KontrolAyari,DilAyari,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# Kontrol: GrafikAyari off, PerformansAyari off, KontrolAyari on, DilAyari off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/AyarlarMenu/Sekmeler/Kontrol
expect active AnaMenu.{GrafikAyari,PerformansAyari,DilAyari} false
expect active AnaMenu.{KontrolAyari,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.Kontrol
expect active AnaMenu.KontrolAyari true
expect active AnaMenu.{GrafikAyari,PerformansAyari,DilAyari,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# Dil: GrafikAyari off, PerformansAyari off, KontrolAyari off, DilAyari on.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/AyarlarMenu/Sekmeler/Dil
expect active AnaMenu.{GrafikAyari,PerformansAyari,KontrolAyari} false
expect active AnaMenu.{DilAyari,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.Dil
expect active AnaMenu.DilAyari true
expect active AnaMenu.{GrafikAyari,PerformansAyari,KontrolAyari,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# ModifiyeRenk: RenkModifiyesi on, PlakaModifiyesi off, SpoilerModifiyesi off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/ModifiyePaneli/Sekmeler/Renk
expect active AnaMenu.{PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.{RenkModifiyesi,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.ModifiyeRenk
expect active AnaMenu.RenkModifiyesi true
expect active AnaMenu.{PlakaModifiyesi,SpoilerModifiyesi,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# ModifiyePlaka: RenkModifiyesi off, PlakaModifiyesi on, SpoilerModifiyesi off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/ModifiyePaneli/Sekmeler/Plaka
expect active AnaMenu.{RenkModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.{PlakaModifiyesi,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.ModifiyePlaka
expect active AnaMenu.PlakaModifiyesi true
expect active AnaMenu.{RenkModifiyesi,SpoilerModifiyesi,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# ModifiyeSpoiler: RenkModifiyesi off, PlakaModifiyesi off, SpoilerModifiyesi on.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/ModifiyePaneli/Sekmeler/Spoiler
expect active AnaMenu.{RenkModifiyesi,PlakaModifiyesi} false
expect active AnaMenu.{SpoilerModifiyesi,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.ModifiyeSpoiler
expect active AnaMenu.SpoilerModifiyesi true
expect active AnaMenu.{RenkModifiyesi,PlakaModifiyesi,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# HakkindaAc: Hakkinda on.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/AnaMenu1/Butonlar/Hakkinda
expect active AnaMenu.{Hakkinda,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.HakkindaAc
expect active AnaMenu.Hakkinda true
expect active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# HakkindaKapat: Hakkinda off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/Hakkinda/Tamam
expect active AnaMenu.Hakkinda false
expect active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.HakkindaKapat
expect active AnaMenu.{Hakkinda,YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

# ArabaSecmedinPanelButon: ArabaSecmedin off.
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
click @Canvas/ArabaSecmedin/Tamam
expect active AnaMenu.ArabaSecmedin false
expect active AnaMenu.{YetersizParaPanel,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} true
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} true
set active AnaMenu.{YetersizParaPanel,ArabaSecmedin,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
set active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false
press AnaMenu.ArabaSecmedinPanelButon
expect active AnaMenu.{ArabaSecmedin,YetersizParaPanel,AnaMenu1,GarajAC,GorevlerMenu,AyarlarMenu,Hakkinda,Market,Loading,ParkModuMenu,GrafikAyari,PerformansAyari,KontrolAyari,DilAyari,GarajAcMenu,ModifiyePaneli,ArabaSecimMenusu,RenkModifiyesi,PlakaModifiyesi,SpoilerModifiyesi} false
expect active AnaMenu.ArabaUIAc{1,2,22,3,4,5,6,7} false

