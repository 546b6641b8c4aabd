# Free drive in the city, the car stopped in a street of built blocks: people walking the pavements,
# a bin and a box by the kerb, traffic crossing at the junction ahead.
start
scene Sehir
frames 8 1.0
frames 60
place @Araba -266 0.6 -196 0 270 0
frames 40
