# Every city mission starts with the road ahead clear: once the opening countdown is over, full
# throttle takes the car away with nothing in its lane and no traffic car hit (missions 3, 8, 20 and
# 21 were reported starting nose to tail with a traffic car that could not be moved).
start
set int GorevSistemi 1
set int gorev 3
scene Sehir
mark
seconds 3
input 1 0 0
seconds 4
expect speed > 60
expect nolog "Oyuncu arabası vurdu"

set int gorev 8
input 0 0 0
scene Sehir
mark
seconds 3
input 1 0 0
seconds 4
expect speed > 60
expect nolog "Oyuncu arabası vurdu"

set int gorev 20
input 0 0 0
scene Sehir
mark
seconds 3
input 1 0 0
seconds 4
expect speed > 60
expect nolog "Oyuncu arabası vurdu"

set int gorev 21
input 0 0 0
scene Sehir
mark
seconds 3
input 1 0 0
seconds 4
expect speed > 60
expect nolog "Oyuncu arabası vurdu"
