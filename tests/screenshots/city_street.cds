# Free drive in the city, the car stopped in the westbound lane of a built street behind a traffic
# car: the traffic on its loops round the blocks, in both lanes, and people walking the pavements.
start
scene Sehir
frames 8 1.0
frames 60
place @Araba -294 0.6 -196 0 270 0
frames 40
