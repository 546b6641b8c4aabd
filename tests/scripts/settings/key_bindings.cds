# Driving keys and gamepad controls: a row's button waits for the next key and binds it, the car then
# drives by it; an input another action held moves over and that action takes the one given up; Escape
# stops the wait; the bindings are saved, come back after a restart, and go back to the defaults.
start
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Ayarlar
click @Canvas/AyarlarMenu/Sekmeler/Kontrol
click @Canvas/AyarlarMenu/KontrolAyari/Tuslar/Degistir
expect visible @Canvas/TusAtamaPenceresi true
expect label @Canvas/TusAtamaPenceresi/Gaz/Tus1 "W"
expect label @Canvas/TusAtamaPenceresi/Gaz/Tus2 "↑"
expect label @Canvas/TusAtamaPenceresi/Gaz/TusKol "RT"
expect label @Canvas/TusAtamaPenceresi/ElFreni/Tus2 "—"
expect visible @Canvas/TusAtamaPenceresi/Bekleme false

# Gas on K: the button waits, the key binds it and is saved (K is scancode 14).
click @Canvas/TusAtamaPenceresi/Gaz/Tus1
expect visible @Canvas/TusAtamaPenceresi/Bekleme true
expect label @Canvas/TusAtamaPenceresi/Gaz/Tus1 "…"
key "K" down
frames 1
key "K" up
expect label @Canvas/TusAtamaPenceresi/Gaz/Tus1 "K"
expect visible @Canvas/TusAtamaPenceresi/Bekleme false
expect int TusGaz1 14

# Escape stops a wait and binds nothing; the window stays open.
click @Canvas/TusAtamaPenceresi/Fren/Tus1
key "Escape" down
frames 1
key "Escape" up
expect label @Canvas/TusAtamaPenceresi/Fren/Tus1 "S"
expect int TusFren1 0
expect visible @Canvas/TusAtamaPenceresi true

# Keys of the interface are never bound: Enter leaves the button waiting.
click @Canvas/TusAtamaPenceresi/Nitro/Tus2
key "Return" down
frames 1
key "Return" up
expect label @Canvas/TusAtamaPenceresi/Nitro/Tus2 "…"
# Space, held by the handbrake, moves to boost; the handbrake takes right shift, which boost gave up.
key "Space" down
frames 1
key "Space" up
expect label @Canvas/TusAtamaPenceresi/Nitro/Tus2 "Boşluk"
expect label @Canvas/TusAtamaPenceresi/ElFreni/Tus1 "Sağ Shift"
expect int TusNitro2 44
expect int TusElFreni1 229

# A gamepad button waits for a gamepad control: a key is swallowed, and so is B (the pad's cancel, which
# pauses a drive); the left shoulder binds it.
click @Canvas/TusAtamaPenceresi/ElFreni/TusKol
key "J" down
frames 1
key "J" up
pad "b" 1
frames 1
pad "b" 0
expect label @Canvas/TusAtamaPenceresi/ElFreni/TusKol "…"
pad "leftshoulder" 1
frames 1
pad "leftshoulder" 0
expect label @Canvas/TusAtamaPenceresi/ElFreni/TusKol "LB"
expect int TusElFreniKol 1009
click @Canvas/TusAtamaPenceresi/Kapat
expect visible @Canvas/TusAtamaPenceresi false

# Driving: the first drive's hints name the keys as bound; K is the gas now, W drives no more.
restart
scene AnaMenu
scene TestAlani
frames 1
expect label @SurusArayuzu/SurusIpuclari/Klavye "Klavye: K/S gaz ve fren · A/D direksiyon · Sağ Shift el freni · Sol Shift nitro · Esc duraklat"
expect label @SurusArayuzu/SurusIpuclari/OyunKolu "Oyun kolu: RT gaz · LT fren ve geri · Sol Çubuk ←/Sol Çubuk → direksiyon · LB el freni · X nitro · B veya Start duraklat"
frames 7 1.0
key "W" down
seconds 2
expect speed < 1
key "W" up
key "K" down
seconds 2
expect speed > 10
key "K" up

# Back to the defaults: every key 0 again, W drives.
scene AnaMenu
press TusAtama.Ac
press TusAtama.Varsayilan
expect int TusGaz1 0
expect int TusNitro2 0
expect int TusElFreniKol 0
expect label @Canvas/TusAtamaPenceresi/Gaz/Tus1 "W"
expect label @Canvas/TusAtamaPenceresi/ElFreni/Tus1 "Boşluk"
scene TestAlani
frames 7 1.0
key "K" down
seconds 2
expect speed < 1
key "K" up
key "W" down
seconds 2
expect speed > 10
key "W" up
# The gamepad's right trigger drives as the default gas.
scene TestAlani
frames 7 1.0
pad "righttrigger" 1
seconds 2
expect speed > 10
pad "righttrigger" 0

# A saved value that is no key is refused with a line, and the default drives.
set int TusGaz1 1005
mark
scene AnaMenu
expect log "controls: TusGaz1 holds 1005, which is no input of its kind; the default is used"
