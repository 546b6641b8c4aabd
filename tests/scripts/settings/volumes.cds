# The sounds' and the music's volumes: each its own saved key and row, in steps of ten, reaching the
# mixer at once and under the pause menu's listener volume, and kept for the next start.
start
scene AnaMenu
expect label @Canvas/AyarlarMenu/GrafikAyari/Muzik/Deger "100%"
expect mixer 1 1
press OyunTercihleri.{MuzigiAzalt,MuzigiAzalt,MuzigiAzalt}
expect label @Canvas/AyarlarMenu/GrafikAyari/Muzik/Deger "70%"
expect label @Canvas/AyarlarMenu/GrafikAyari/Ses/Deger "100%"
expect int MuzikSesiAzalt 30
expect mixer 1 0.7
press OyunTercihleri.SesiAzalt
expect mixer 0.9 0.7
press OyunTercihleri.{MuzigiArtir,MuzigiArtir,MuzigiArtir,MuzigiArtir}
expect int MuzikSesiAzalt 0
expect mixer 0.9 1
press OyunTercihleri.{MuzigiAzalt,MuzigiAzalt,MuzigiAzalt,MuzigiAzalt,MuzigiAzalt}
expect mixer 0.9 0.5

# Paused, both are silent; resumed, both come back as set.
scene TestAlani
press PauseMenu.DuraklatButon
expect mixer 0 0
press PauseMenu.DevamEtButon
expect mixer 0.9 0.5

# A restart plays at the saved volumes; a value out of range is held to 0..100.
restart
scene AnaMenu
expect label @Canvas/AyarlarMenu/GrafikAyari/Muzik/Deger "50%"
expect mixer 0.9 0.5
set int MuzikSesiAzalt 250
scene AnaMenu
expect label @Canvas/AyarlarMenu/GrafikAyari/Muzik/Deger "0%"
expect mixer 0.9 0
