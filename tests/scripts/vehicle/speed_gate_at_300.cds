# A car at 300 km/h crosses the 0.5 m speed gate: its entry is reported once per collider of the
# car (the body, tagged "Araba", and Carpisma, tagged "Player"), and so is its exit.
start
scene TestAlani
add @HizKapisi TriggerProbe
place @Arabalar/ArabaGolf1 0 0.45 -1060
frames 30
mark
press @Arabalar/ArabaGolf1.Launch 300
input 1 0 0
frames 1
expect speed > 290
seconds 2
expect logcount "trigger HizKapisi: entered by ArabaGolf1" 1
expect logcount "trigger HizKapisi: entered by Carpisma" 1
expect logcount "trigger HizKapisi: left by ArabaGolf1" 1
