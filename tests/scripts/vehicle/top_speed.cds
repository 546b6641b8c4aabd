# The test area's default car passes 200 km/h within 25 s of full throttle on the straight.
start
scene TestAlani
expect visible @Arabalar/ArabaGolf1 true
input 1 0 0
seconds 10
expect speed > 100
expect speed < 200
seconds 15
expect speed > 200
