# The player's own preferences: sound, speed unit, touch controls on a desktop and their size. Each is
# saved at once and shown on its row; the unit reaches the dashboard, the touch settings the next
# driving scene's panel.
start
scene AnaMenu
expect label @Canvas/AyarlarMenu/GrafikAyari/Ses/Deger "100%"
expect label @Canvas/AyarlarMenu/KontrolAyari/Boyut/Deger "100%"
expect active @Canvas/AyarlarMenu/KontrolAyari/Birim/Km/Secili true
expect active @Canvas/AyarlarMenu/KontrolAyari/Birim/Mil/Secili false
expect active @Canvas/AyarlarMenu/KontrolAyari/Gosterim/Otomatik/Secili true

# Sound: steps of ten, never below 0 or above 100, kept for the next start.
press OyunTercihleri.SesiAzalt
press OyunTercihleri.SesiAzalt
expect label @Canvas/AyarlarMenu/GrafikAyari/Ses/Deger "80%"
press OyunTercihleri.{SesiArtir,SesiArtir,SesiArtir}
expect label @Canvas/AyarlarMenu/GrafikAyari/Ses/Deger "100%"
expect int EfektSesiAzalt 0
press OyunTercihleri.{SesiAzalt,SesiAzalt,SesiAzalt,SesiAzalt,SesiAzalt,SesiAzalt,SesiAzalt,SesiAzalt,SesiAzalt,SesiAzalt,SesiAzalt}
expect label @Canvas/AyarlarMenu/GrafikAyari/Ses/Deger "0%"
expect int EfektSesiAzalt 100
restart
scene AnaMenu
expect label @Canvas/AyarlarMenu/GrafikAyari/Ses/Deger "0%"
expect volume 1

# Touch controls: size between 70% and 150%, shown always or on the first touch.
press OyunTercihleri.{DokunmatikKucult,DokunmatikKucult,DokunmatikKucult,DokunmatikKucult}
expect label @Canvas/AyarlarMenu/KontrolAyari/Boyut/Deger "70%"
press OyunTercihleri.{DokunmatikBuyut,DokunmatikBuyut,DokunmatikBuyut,DokunmatikBuyut,DokunmatikBuyut,DokunmatikBuyut,DokunmatikBuyut,DokunmatikBuyut,DokunmatikBuyut,DokunmatikBuyut}
expect label @Canvas/AyarlarMenu/KontrolAyari/Boyut/Deger "150%"
expect int DokunmatikBoyut 150
press OyunTercihleri.DokunmatikHep
expect int DokunmatikGoster 1
expect active @Canvas/AyarlarMenu/KontrolAyari/Gosterim/Hep/Secili true
expect active @Canvas/AyarlarMenu/KontrolAyari/Gosterim/Otomatik/Secili false
scene TestAlani
expect field KontrolPaneli.controlScale 1.5
expect field KontrolPaneli.alwaysShown true
set int DokunmatikBoyut 999
scene TestAlani
expect field KontrolPaneli.controlScale 1.5
scene AnaMenu
press OyunTercihleri.DokunmatikOtomatik
expect int DokunmatikGoster 0
scene TestAlani
expect field KontrolPaneli.alwaysShown false

# Speed unit: the dashboard's numbers and its dial follow; the reading the missions use stays km/h.
scene AnaMenu
press OyunTercihleri.Mil
expect int HizBirimi 2
expect active @Canvas/AyarlarMenu/KontrolAyari/Birim/Mil/Secili true
expect active @Canvas/AyarlarMenu/KontrolAyari/Birim/Km/Secili false
scene TestAlani
frames 7 1.0
input 1 0 0
frames 120
expect speed > 30
expect label @Canvas/Gosterge/Ibre "mph"
scene AnaMenu
press OyunTercihleri.Kilometre
expect int HizBirimi 1
scene TestAlani
frames 1
expect label @Canvas/Gosterge/Ibre "km/h"
