# The shop's two carousels, the cards (ArabaGaleriUI) and the cars on the turntable (ArabaGaleri):
# the first entry alone at the start, the arrows stepping both with wrap-around, each carousel on its
# own position, and the shortage panel's close operation. Both start when the shop first opens; the car
# selection has a pair of its own.
set int ilkacilis 1
set int ilkekran 1
start
scene AnaMenu
expect active @Canvas/Market/Kartlar/Kart1 true
expect active @Canvas/Market/Kartlar/Kart{2,22,3,4,5,6,7} false
expect active @Canvas/Market/Vitrin/ArabaGolf1 true
expect active @Canvas/Market/Vitrin/{ArabaGolf2,ArabaGolf2offroad,ArabaGolf3,ArabaGolf4,ArabaGolf5,ArabaGolf6,ArabaGolf7} false

# Back from the first entry: the last.
click @Canvas/AnaMenu1/Butonlar/Market
frames 1
click @Canvas/Market/Onceki
expect active @Canvas/Market/Kartlar/Kart7 true
expect active @Canvas/Market/Kartlar/Kart{1,2,22,3,4,5,6} false
expect active @Canvas/Market/Vitrin/ArabaGolf7 true
expect active @Canvas/Market/Vitrin/{ArabaGolf1,ArabaGolf2,ArabaGolf2offroad,ArabaGolf3,ArabaGolf4,ArabaGolf5,ArabaGolf6} false

# Forward from the last: the first, then on through the list.
click @Canvas/Market/Sonraki
expect active @Canvas/Market/Kartlar/Kart1 true
expect active @Canvas/Market/Kartlar/Kart7 false
click @Canvas/Market/Sonraki
click @Canvas/Market/Sonraki
expect active @Canvas/Market/Kartlar/Kart22 true
expect active @Canvas/Market/Vitrin/ArabaGolf2offroad true
expect active @Canvas/Market/Kartlar/Kart{1,2,3,4,5,6,7} false
expect active @Canvas/Market/Vitrin/{ArabaGolf1,ArabaGolf2,ArabaGolf3,ArabaGolf4,ArabaGolf5,ArabaGolf6,ArabaGolf7} false

# One carousel stepped alone leaves the other where it was.
press @Canvas/Market/Vitrin//ArabaGaleri.SonrakiAraba
expect active @Canvas/Market/Vitrin/ArabaGolf3 true
expect active @Canvas/Market/Vitrin/ArabaGolf2offroad false
expect active @Canvas/Market/Kartlar/Kart22 true
expect active @Canvas/Market/Kartlar/Kart3 false
press @Canvas/Market/Kartlar//ArabaGaleriUI.OncekiAraba
expect active @Canvas/Market/Kartlar/Kart2 true
expect active @Canvas/Market/Vitrin/ArabaGolf3 true

# The close operation on a hidden panel leaves it hidden; on a shown one it hides it.
press @Canvas/Market/Vitrin//ArabaGaleri.YetersizParaPaneliKapat
expect active @Canvas/YetersizParaPanel false
set active @Canvas/YetersizParaPanel true
press @Canvas/Market/Vitrin//ArabaGaleri.YetersizParaPaneliKapat
expect active @Canvas/YetersizParaPanel false

# A new start of the scene begins at the first entry again.
scene AnaMenu
expect active @Canvas/Market/Kartlar/Kart1 true
expect active @Canvas/Market/Kartlar/Kart2 false
expect active @Canvas/Market/Vitrin/ArabaGolf1 true
expect active @Canvas/Market/Vitrin/ArabaGolf3 false

# The car selection's pair keeps its own position.
click @Canvas/AnaMenu1/Butonlar/Garaj
click @Canvas/GarajAcMenu/Butonlar/ArabaSec
frames 1
click @Canvas/ArabaSecimMenusu/Onceki
expect active @Canvas/ArabaSecimMenusu/Kartlar/Kart7 true
expect active @Canvas/ArabaSecimMenusu/Vitrin/ArabaGolf7 true
expect active @Canvas/Market/Kartlar/Kart1 true
expect active @Canvas/Market/Vitrin/ArabaGolf1 true
