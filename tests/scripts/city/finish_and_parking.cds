# Winning at a finish line and in a parking bay, losing on a parking obstacle.
start

# A finish line: the car's tag wins, so does a ball's; any other tag does nothing.
set int GorevSistemi 1
set int gorev 1
set int DahiliPara 2000
scene Sehir
mark
enter @Gorevler/Gorev1/Bitis tag:"Koni"
enter @Gorevler/Gorev1/Bitis tag:"araba"
expect nolog "Finish Çizgisine Çarptı"
expect visible @SurusArayuzu/GorevTamamlandi false
set int gorevkilit2 0
enter @Gorevler/Gorev1/Bitis tag:"Araba"
expect logcount "Finish Çizgisine Çarptı" 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @Gorevler/Gorev1 false
expect int gorevkilit2 1
expect int DahiliPara 2000 + @Gorevler/Gorev1/Bitis//FinishScript.ParaOdulu
# The finish went with its mission: driving through again pays nothing more.
expect visible @Gorevler/Gorev1/Bitis false

# The step itself has no guard: a finish that stays in play pays each time, on the balance as it
# stands: coins that came in during the level (a rewarded video) are kept.
set int DahiliPara 2000
scene Sehir
set field @Gorevler/Gorev1/Bitis//FinishScript.DevredekiGorevObjesi "Canvas/GorevGeriSayaci"
set int DahiliPara 7
enter @Gorevler/Gorev1/Bitis tag:"Top"
enter @Gorevler/Gorev1/Bitis tag:"Araba"
expect int DahiliPara 7 + @Gorevler/Gorev1/Bitis//FinishScript.ParaOdulu + @Gorevler/Gorev1/Bitis//FinishScript.ParaOdulu

# A parking bay is won by the car entering it, and pays like a finish line.
set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 17
set int DahiliPara 500
scene Sehir
mark
enter @ParkGorevleri/Park17/ParkYeri @Araba/ArabaGolf1/Tespit
enter @ParkGorevleri/Park17/ParkYeri tag:"parkengel"
expect nolog "Finish Çizgisine Çarptı"
set int parkgorevkilit18 0
enter @ParkGorevleri/Park17/ParkYeri @Araba/ArabaGolf1
expect log "Finish Çizgisine Çarptı"
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @ParkGorevleri/Park17 false
expect int parkgorevkilit18 1
expect int DahiliPara 500 + @ParkGorevleri/Park17/ParkYeri//ParkFinish.ParaOdulu

# Touching an obstacle loses the level: the failure panel, no key written, no coins.
set int parkgorev 5
set int DahiliPara 500
set int parkgorevkilit6 9
scene Sehir
enter @Araba/ArabaGolf1/Tespit tag:"Koni"
expect visible @SurusArayuzu/KaybettinUI false
enter @Araba/ArabaGolf1/Tespit @ParkGorevleri/Park5/Engeller/SolAraba
expect visible @SurusArayuzu/KaybettinUI true
expect visible @ParkGorevleri/Park5 false
expect visible @Canvas/ArabaKontrolCanvasi false
expect visible @SurusArayuzu/PauseMenuButonKaldir false
expect int DahiliPara 500
expect int parkgorevkilit6 9
expect timescale 1
