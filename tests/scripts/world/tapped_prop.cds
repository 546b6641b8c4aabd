# A street prop stands still until tapped; the tap logs, sounds and hands it to physics, so that the
# bin held in the air falls to the ground (its centre 0.45 m up) and stays there. A second tap logs
# and sounds again; the bin stays under physics.
start
scene TestAlani
mark
seconds 1
expect property @Yasam/CopKutusu kinematic true
expect position @Yasam/CopKutusu -30 2 -1470 0
expect nolog "Tıkladı"
tap @Yasam/CopKutusu
expect log "Tıkladı"
expect played "carpma" 1
expect property @Yasam/CopKutusu kinematic false
seconds 2
expect position @Yasam/CopKutusu -30 0.45 -1470 0.05
tap @Yasam/CopKutusu
expect logcount "Tıkladı" 2
expect played "carpma" 2
expect property @Yasam/CopKutusu kinematic false
seconds 1
expect position @Yasam/CopKutusu -30 0.45 -1470 0.05
