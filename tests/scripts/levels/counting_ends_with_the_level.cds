# A collect mission counts only while it runs: once it is won or its time is up, a bump of any
# traffic car (the city's own carry the same tag as the mission's) pays nothing and shows nothing.
start
set int GorevSistemi 1
set int ParkSistemi 0
set int gorev 7
set int DahiliPara 1000

# Won on the third car; the next bumps count nothing.
scene Sehir
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev7/Hedefler/HedefAraba{1..3}
expect visible @SurusArayuzu/GorevTamamlandi true
expect int DahiliPara 1000 + @Araba/ArabaGolf1/Tespit//TrafikCarpmaScripti.ParaOdulu
mark
enter @Araba/ArabaGolf1/Tespit tag:"Trafik Arabalar"
enter @Araba/ArabaGolf1/Tespit tag:"Trafik Arabalar"
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev7/Hedefler/HedefAraba4
expect nolog "Görev Objesine Çarptı"
expect played "toplama" 0
expect field @Araba/ArabaGolf1/Tespit//TrafikCarpmaScripti.puan 3
expect int DahiliPara 1000 + @Araba/ArabaGolf1/Tespit//TrafikCarpmaScripti.ParaOdulu

# Timed out: three bumps afterwards neither complete nor pay.
set int DahiliPara 1000
scene Sehir
set field @Gorevler/Gorev7//GorevScripti.timer 0.05
seconds 0.2
expect visible @SurusArayuzu/SureBittiCanvas true
mark
enter @Araba/ArabaGolf1/Tespit tag:"Trafik Arabalar"
enter @Araba/ArabaGolf1/Tespit tag:"Trafik Arabalar"
enter @Araba/ArabaGolf1/Tespit tag:"Trafik Arabalar"
expect visible @SurusArayuzu/GorevTamamlandi false
expect nolog "Hedefe Ulaştı"
expect int DahiliPara 1000
