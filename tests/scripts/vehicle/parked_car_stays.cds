# A car parked on the flat with no input moves less than 1 cm in 10 s, once it has settled on its
# springs.
start
scene TestAlani
add @Arabalar/ArabaGolf1 StillnessProbe
set field StillnessProbe.target "@Arabalar/ArabaGolf1"
set field StillnessProbe.tolerance 0.01
seconds 2
expect speed < 0.5
press StillnessProbe.Mark
seconds 10
expect field StillnessProbe.moved false
