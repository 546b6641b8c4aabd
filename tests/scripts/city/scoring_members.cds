# Each of the nine scoring members completes its mission on exactly its target hit, not before.
start
set int GorevSistemi 1
set int ParkSistemi 0

# 3, StuntPuan: 10 points a hit, completes at 100, writes the score after each hit.
set int gorev 3
scene Sehir
frames 1
expect label @Canvas/GorevArayuzu/Skor/Puan "0"
mark
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev3/Hedefler/Puan1
expect log "Puan objesine çarptı"
expect log "10"
frames 1
expect label @Canvas/GorevArayuzu/Skor/Puan "10"
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev3/Hedefler/Puan{2..9}
expect visible @SurusArayuzu/GorevTamamlandi false
set int gorevkilit4 0
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev3/Hedefler/Puan10
expect log "100"
expect log "100 puana ulaştı"
expect log "Finish sistemi devreye girdi"
expect visible @SurusArayuzu/GorevTamamlandi true
expect int gorevkilit4 1

# 7, TrafikCarpmaScripti: 3 traffic cars ("Trafik Arabalar", with its space).
set int gorev 7
scene Sehir
enter @Araba/ArabaGolf2/Tespit tag:"Trafik arabalar"
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev7/Hedefler/HedefAraba{1..2}
expect visible @SurusArayuzu/GorevTamamlandi false
set int gorevkilit8 0
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev7/Hedefler/HedefAraba3
expect visible @SurusArayuzu/GorevTamamlandi true
expect int gorevkilit8 1

# 9, SandalyeCarpScript: 50 chairs.
set int gorev 9
scene Sehir
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev9/Hedefler/Sandalye{1..49}
expect visible @SurusArayuzu/GorevTamamlandi false
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev9/Hedefler/Sandalye50
expect visible @SurusArayuzu/GorevTamamlandi true

# 10, KumCarp: 5 sand piles, not the 4th nor the 6th.
set int gorev 10
scene Sehir
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev10/Hedefler/KumYigini{1..4}
expect visible @SurusArayuzu/GorevTamamlandi false
set int gorevkilit11 0
mark
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev10/Hedefler/KumYigini5
expect visible @SurusArayuzu/GorevTamamlandi true
expect logcount "Hedefe Ulaştı" 1
expect int gorevkilit11 1

# 11, KonilereCarp: 20 cones; "koni" in another case is not a cone.
set int gorev 11
scene Sehir
mark
enter @Araba/ArabaGolf1/Tespit tag:"koni"
expect nolog "Görev Objesine Çarptı"
expect played "toplama" 0
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev11/Hedefler/Koni{1..19}
expect visible @SurusArayuzu/GorevTamamlandi false
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev11/Hedefler/Koni20
expect visible @SurusArayuzu/GorevTamamlandi true

# 12, UcakAltindanGec: 3 planes passed under; no target line.
set int gorev 12
scene Sehir
mark
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev12/Hedefler/Ucak{1..2}/Alt
expect visible @SurusArayuzu/GorevTamamlandi false
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev12/Hedefler/Ucak3/Alt
expect logcount "Puan objesine çarptı" 3
expect log "Finish sistemi devreye girdi"
expect nolog "Hedefe Ulaştı"
expect visible @SurusArayuzu/GorevTamamlandi true

# 18, KutuCarp: 7 boxes.
set int gorev 18
scene Sehir
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev18/Hedefler/Kutu{1..6}
expect visible @SurusArayuzu/GorevTamamlandi false
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev18/Hedefler/Kutu7
expect visible @SurusArayuzu/GorevTamamlandi true

# 20, TrafikTableCarp: 5 traffic signs.
set int gorev 20
scene Sehir
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev20/Hedefler/Tabela{1..4}
expect visible @SurusArayuzu/GorevTamamlandi false
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev20/Hedefler/Tabela5
expect visible @SurusArayuzu/GorevTamamlandi true

# 25, ParkLambaCarp: 10 park lamps.
set int gorev 25
scene Sehir
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev25/Hedefler/ParkLambasi{1..9}
expect visible @SurusArayuzu/GorevTamamlandi false
set int gorevkilit26 0
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev25/Hedefler/ParkLambasi10
expect visible @SurusArayuzu/GorevTamamlandi true
expect int gorevkilit26 1
