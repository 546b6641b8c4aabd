# What a scoring member pays: its reward on top of the balance as it stands, so coins another
# component wrote meanwhile are kept; once the mission is won it counts nothing more; and members the
# mission did not enable count nothing.
start
set int GorevSistemi 1
set int gorev 10
set int DahiliPara 1000
scene Sehir
mark
enter @Araba/ArabaGolf1/Tespit tag:"Koni"
enter @Araba/ArabaGolf1/Tespit tag:"PuanObjeleri"
expect nolog "Görev Objesine Çarptı"
expect nolog "Puan objesine çarptı"
expect played "toplama" 0
expect field @Araba/ArabaGolf1/Tespit//KumCarp.dahiliPara 1000

enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev10/Hedefler/KumYigini{1..4}
set int DahiliPara 5
set int gorevkilit11 0
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev10/Hedefler/KumYigini5
expect int gorevkilit11 1
# The reward is added to the balance as it stands.
expect int DahiliPara 5 + @Araba/ArabaGolf1/Tespit//KumCarp.ParaOdulu
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev10/Hedefler/KumYigini6
expect logcount "Hedefe Ulaştı" 1
expect int DahiliPara 5 + @Araba/ArabaGolf1/Tespit//KumCarp.ParaOdulu
expect field @Araba/ArabaGolf1/Tespit//KumCarp.puan 5
# Each detection object counts for itself.
expect field @Araba/ArabaGolf2/Tespit//KumCarp.puan 0
