# The crate held in the air is kinematic until tapped; the tap hands it to physics and it falls onto
# the ground (its centre half a metre up), where it stays.
start
scene TestAlani
add @DusenKutu TapRelease
set field TapRelease.body "@DusenKutu"
seconds 1
expect property @DusenKutu kinematic true
expect position @DusenKutu 12 3 -1470
tap @DusenKutu
expect log "released DusenKutu"
expect property @DusenKutu kinematic false
seconds 3
expect position @DusenKutu 12 0.5 -1470 0.3
