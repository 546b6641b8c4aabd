# What stops a moving thing of the city: a hit by the player's car ("Player") or by a traffic car
# ("Trafik Arabalar") logs, plays the crash sound and switches its follower off; any other tag does
# nothing. A second hit logs and sounds again.
start
scene TestAlani
mark
collide @Yasam/Arac tag:"Araba"
collide @Yasam/Arac tag:"player"
collide @Yasam/Arac tag:"Yaya"
expect nolog "Oyuncu arabası vurdu"
expect nolog "Trafikte araba çarpıştı"
expect played "kaza" 0
expect enabled @Yasam/Arac//PedestrianController true
collide @Yasam/Arac @Arabalar/ArabaGolf1/Carpisma
expect log "Oyuncu arabası vurdu"
expect played "kaza" 1
expect enabled @Yasam/Arac//PedestrianController false
collide @Yasam/Arac tag:"Player"
expect logcount "Oyuncu arabası vurdu" 2
expect played "kaza" 2
expect nolog "Trafikte araba çarpıştı"
# A stopped car stays where it was hit.
frames 30
expect position @Yasam/Arac -60 0 -1470 0

mark
collide @Yasam/Yuruyen tag:"Trafik Arabalar"
expect log "Trafikte araba çarpıştı"
expect nolog "Oyuncu arabası vurdu"
expect played "carpma" 1
expect enabled @Yasam/Yuruyen//PedestrianController false

# The real thing: a car of the queue given a speed drives into the one standing ahead of it; both are
# told, and the one behind stops where it touched, a car's length behind the other.
scene TestAlani
mark
set field @Yasam/ArkadakiArac//PedestrianController.speed 8
seconds 3
expect logcount "Trafikte araba çarpıştı" 2
expect enabled @Yasam/ArkadakiArac//PedestrianController false
expect position @Yasam/ArkadakiArac -90 0 -1434.3 0.3
seconds 1
expect position @Yasam/ArkadakiArac -90 0 -1434.3 0.3

# And the player's car driving into a walker who stands on the track ahead of it.
mark
set field @Yasam/Yuruyen//PedestrianController.speed 0
place @Yasam/Yuruyen 0 0 -1470
input 1 0 0
seconds 3
expect log "Oyuncu arabası vurdu"
expect enabled @Yasam/Yuruyen//PedestrianController false
