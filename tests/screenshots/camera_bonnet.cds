# The driving camera's bonnet view ("KameraGorunumu" 2), in free drive on a city street of built
# blocks, the car rolling west.
start
set int SurusIpucu 1
set int KameraGorunumu 2
scene Sehir
frames 8 1.0
place @Araba -266 0.6 -196 0 270 0
input 0.5 0 0
frames 90
