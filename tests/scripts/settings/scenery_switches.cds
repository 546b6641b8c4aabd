# The seven switches: their buttons save the choice and flip the icons at once; the city's content
# follows only when a scene holding the switches starts. The start also caps the frame rate at 150.
# A store whose first run is done but never wrote the switches: every key reads 0.
set int ilkacilis 1
start
scene AnaMenu
expect framerate 150

# No key saved: every group and its on-icon hidden, every off-icon shown.
scene Sehir
expect active @{TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLambalari,Canvas/FPSsayaci} false
scene AnaMenu
expect active @Canvas/AyarlarMenu/PerformansAyari/Satirlar/{TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLambalari,FPSsayaci}/Acik false
expect active @Canvas/AyarlarMenu/PerformansAyari/Satirlar/{TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLambalari,FPSsayaci}/Kapali true

# Every on operation through its button, in free drive (where the player's choice holds).
click @Canvas/AnaMenu1/Butonlar/Ayarlar
click @Canvas/AyarlarMenu/Sekmeler/Performans
click @Canvas/AyarlarMenu/PerformansAyari/Satirlar/{TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLambalari,FPSsayaci}/Kapali
expect int {TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLamba,FPSsayaci} 1
expect active @Canvas/AyarlarMenu/PerformansAyari/Satirlar/{TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLambalari,FPSsayaci}/Acik true
expect active @Canvas/AyarlarMenu/PerformansAyari/Satirlar/{TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLambalari,FPSsayaci}/Kapali false
scene Sehir
expect active @{TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLambalari,Canvas/FPSsayaci} true
frames 40
expect label @Canvas/FPSsayaci "60 FPS"

# An off operation in a running scene: the icons at once, the trees only at the next start.
press Performans.AgaclarKapat
expect int Agaclar 0
expect active @Agaclar true
press Performans.SokaklambalariKapat
expect int SokakLamba 0
scene Sehir
expect active @Agaclar false
expect active @SokakLambalari false
expect active @{TrafikSistemi,Masalar,TrafikTabelalari,Koniler} true

# Every off operation, then every on operation twice: the keys and icons as after one press.
scene AnaMenu
press Performans.{TrafikSistemiKapat,AgaclarKapat,MasalariKapat,TrafikTabelaKapat,KonileriKapat,SokaklambalariKapat,FPSsayaciKapat}
expect int {TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLamba,FPSsayaci} 0
expect active @Canvas/AyarlarMenu/PerformansAyari/Satirlar/{TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLambalari,FPSsayaci}/Kapali true
press Performans.{TrafikSistemiAc,AgaclarAc,MasalariAc,TrafikTabelaAc,MKonileriAc,SokaklambalariAc,FPSsayaciAc}
press Performans.{TrafikSistemiAc,AgaclarAc,MasalariAc,TrafikTabelaAc,MKonileriAc,SokaklambalariAc,FPSsayaciAc}
expect int {TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLamba,FPSsayaci} 1
expect active @Canvas/AyarlarMenu/PerformansAyari/Satirlar/{TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLambalari,FPSsayaci}/Acik true
expect active @Canvas/AyarlarMenu/PerformansAyari/Satirlar/{TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLambalari,FPSsayaci}/Kapali false

# A key holding 2 leaves that row's objects as the scene has them (the cones' group is active there).
set int Koniler 2
set int Agaclar 0
scene Sehir
expect active @Koniler true
expect active @Agaclar false

# A city mission shows all six groups whatever was chosen; the counter keeps its choice.
set int FPSsayaci 0
set int GorevSistemi 1
set int gorev 11
scene Sehir
expect active @{TrafikSistemi,Agaclar,Masalar,TrafikTabelalari,Koniler,SokakLambalari} true
expect active @Canvas/FPSsayaci false
expect int Agaclar 1
