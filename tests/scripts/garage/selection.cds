# Choosing the car to drive: the garage shows the chosen car when it starts (car 1 always made a chosen
# car first, the last chosen car in garage order shown), the select buttons move the mark at once and
# the model only at the next start, and ownership is never asked.
start
click @Canvas/DilSistemi/Diller/Turkce
expect scene AnaMenu

# A fresh store: car 1 chosen, shown and marked; its buy button hidden.
expect int GOLF1Sec 1
expect int ArabaSatinSecildimi 1
expect int ArabaSatinAlindimi 1
expect active ArabaSecimi.ArabaGolf1 true
expect active ArabaSecimi.{ArabaGolf2,ArabaGolf2offroad,ArabaGolf3,ArabaGolf4,ArabaGolf5,ArabaGolf6,ArabaGolf7} false
expect active ArabaSecimi.Golf1Secili true
expect active ArabaSecimi.Golf{2,22,3,4,5,6,7}Secili false
expect active ArabaSecimi.Golf1SatinAlButon false

# The keys of cars 2 and 5 both 1: car 5, later in garage order, is shown and marked; the buy buttons
# of 1, 2 and 5 are hidden, the others keep the scene's state.
set int GOLF1Sec 0
set int GOLF2Sec 1
set int GOLF5Sec 1
set int ArabaSatinSecildimi 0
set int ArabaSatinAlindimi 0
scene AnaMenu
expect int GOLF1Sec 1
expect int ArabaSatinSecildimi 1
expect int ArabaSatinAlindimi 1
expect active ArabaSecimi.ArabaGolf5 true
expect active ArabaSecimi.{ArabaGolf1,ArabaGolf2,ArabaGolf2offroad,ArabaGolf3,ArabaGolf4,ArabaGolf6,ArabaGolf7} false
expect active ArabaSecimi.Golf5Secili true
expect active ArabaSecimi.Golf{1,2,22,3,4,6,7}Secili false
expect active ArabaSecimi.Golf{1,2,5}SatinAlButon false
expect active ArabaSecimi.Golf{22,3,4,6,7}SatinAlButon true

# The selection's card of a car still for sale offers the shop, not the select button.
click @Canvas/AnaMenu1/Butonlar/Garaj
click @Canvas/GarajAcMenu/Butonlar/ArabaSec
frames 1
click @Canvas/ArabaSecimMenusu/Sonraki
click @Canvas/ArabaSecimMenusu/Sonraki
click @Canvas/ArabaSecimMenusu/Sonraki
click @Canvas/ArabaSecimMenusu/Sonraki
frames 1
expect visible @Canvas/ArabaSecimMenusu/Kartlar/Kart4/Satilik/MarketeGit true
expect visible @Canvas/ArabaSecimMenusu/Kartlar/Kart4/Sahip/Sec false

# Bought, car 4's card offers its select button: the keys, the sound, the mark; car 5 stays on the
# turntable until the next start.
set int GOLF4SatinAlindimi 1
frames 1
expect visible @Canvas/ArabaSecimMenusu/Kartlar/Kart4/Satilik false
mark
click @Canvas/ArabaSecimMenusu/Kartlar/Kart4/Sahip/Sec
expect played "satin_alma" 1
expect int GOLF4Sec 1
expect int GOLF{1,2,22,3,5,6,7}Sec 0
expect int ArabaSatinSecildimi 1
expect visible @Canvas/ArabaSecimMenusu/Kartlar/Kart4/Secili true
expect active ArabaSecimi.Golf{1,2,22,3,5,6,7}Secili false
expect active ArabaSecimi.ArabaGolf5 true
expect active ArabaSecimi.ArabaGolf4 false

# The same car again: the sound again, the same keys.
press ArabaSecimi.Golf4Sec
expect played "satin_alma" 2
expect int GOLF4Sec 1
expect int GOLF{1,2,22,3,5,6,7}Sec 0

# A car nobody bought is chosen all the same, and shown at the next start.
expect int GOLF7SatinAlindimi 0
press ArabaSecimi.Golf7Sec
expect int GOLF7Sec 1
expect int GOLF4Sec 0
press ArabaSecimi.Golf2offroadSec
expect int GOLF22Sec 1
expect int GOLF7Sec 0
scene AnaMenu
expect active ArabaSecimi.ArabaGolf2offroad true
expect active ArabaSecimi.{ArabaGolf1,ArabaGolf2,ArabaGolf3,ArabaGolf4,ArabaGolf5,ArabaGolf6,ArabaGolf7} false
expect active ArabaSecimi.Golf22Secili true
