# A car parked on the flat with no input moves less than 1 cm in 10 s, once it has settled on its
# springs.
start
scene TestAlani
seconds 2
expect speed < 0.5
press StillnessProbe.Mark
seconds 10
expect field StillnessProbe.moved false
