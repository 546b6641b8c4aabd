# Car 3 painted blue in the test area, braking hard from speed: its brake lights lit, seen from the
# follow camera behind it.
set int ilkacilis 1
set int GOLF3Sec 1
set int renk 5
set text plaka "06 FRN 34"
start
scene TestAlani
frames 7 1.0
input 1 0 0
frames 150
input 0 0 1
frames 25
