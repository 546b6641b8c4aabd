# The way to the goal: an arrow over the car turned toward the nearest goal in play, the distance in
# metres, and the minimap's pointer at the goal or, beyond the minimap's reach, at its edge toward it.
# Goals are staged where the test wants them; collected targets drop out, and when the level ends, or
# in free drive, nothing shows.
set int ilkacilis 1
set int ilkekran 1
start
set int GorevSistemi 1
set int ParkSistemi 0
set int gorev 1
scene Sehir
place @Araba/ArabaGolf1 -396 0.6 -300 0 0 0
place @Gorevler/Gorev1/Bitis -396 0.1 -200
frames 1
expect visible @Yonlendirme/Ok true
expect visible @Canvas/GorevArayuzu/Mesafe true
expect label @Canvas/GorevArayuzu/Mesafe/Deger "100 m"
expect rotation @Yonlendirme/Ok 0 0 0 1
expect position @Yonlendirme/HaritaIsareti -396 HedefGostergesi.IsaretYuksekligi HedefGostergesi.HaritaMenzili - 300 0.3
place @Gorevler/Gorev1/Bitis -96 0.1 -300
frames 1
expect label @Canvas/GorevArayuzu/Mesafe/Deger "300 m"
expect rotation @Yonlendirme/Ok 0 90 0 1
expect position @Yonlendirme/HaritaIsareti HedefGostergesi.HaritaMenzili - 396 HedefGostergesi.IsaretYuksekligi -300 0.3
place @Gorevler/Gorev1/Bitis -376 0.1 -300
frames 1
expect label @Canvas/GorevArayuzu/Mesafe/Deger "20 m"
expect position @Yonlendirme/HaritaIsareti -376 HedefGostergesi.IsaretYuksekligi -300 0.3
# Won: the level's goals are hidden with it, and so is the guide.
enter @Gorevler/Gorev1/Bitis tag:"Araba"
frames 1
expect visible @Yonlendirme/Ok false
expect visible @Yonlendirme/HaritaIsareti false
expect visible @Canvas/GorevArayuzu/Mesafe false

# A collect mission: the nearest target not yet collected.
set int gorev 18
scene Sehir
place @Araba/ArabaGolf1 -396 0.6 -300 0 0 0
place @Gorevler/Gorev18/Hedefler/Kutu{2..10} -396 0.6 -50
place @Gorevler/Gorev18/Hedefler/Kutu1 -396 0.6 -270
frames 1
expect label @Canvas/GorevArayuzu/Mesafe/Deger "30 m"
enter @Araba/ArabaGolf1/Tespit @Gorevler/Gorev18/Hedefler/Kutu1
frames 1
expect label @Canvas/GorevArayuzu/Mesafe/Deger "250 m"

# A parking level points at its bay; the speed mission at its road.
set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 3
scene Sehir
frames 1
expect visible @Yonlendirme/Ok true
set int GorevSistemi 1
set int ParkSistemi 0
set int gorev 6
scene Sehir
place @Araba/ArabaGolf1 404 0.6 0 0 0 0
frames 1
expect label @Canvas/GorevArayuzu/Mesafe/Deger "20 m"

# Free drive: no goal, no guide.
set int GorevSistemi 0
set int ParkSistemi 0
scene Sehir
frames 1
expect visible @Yonlendirme/Ok false
expect visible @Yonlendirme/HaritaIsareti false
