# The two social buttons open the configured links outside the game (script runs record them), and
# Çıkış asks first: Vazgeç (or Escape) keeps playing, Evet ends the game with every write kept.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
expect scene AnaMenu
mark
click @Canvas/AnaMenu1/BirinciSosyal
expect log "link: https://www.facebook.com/citydrivegame"
click @Canvas/AnaMenu1/IkinciSosyal
expect log "link: https://www.instagram.com/citydrivegame"
expect scene AnaMenu

# A refused free drive writes the mode keys, then the game is closed.
set int ArabaSatinAlindimi 0
set int gorev 9
set int DahiliPara 4321
click @Canvas/AnaMenu1/Butonlar/Basla
click @Canvas/AnaMenu1/Butonlar/Cikis
expect visible @Canvas/CikisOnayi true
expect scene AnaMenu
click @Canvas/CikisOnayi/Vazgec
expect visible @Canvas/CikisOnayi false
click @Canvas/AnaMenu1/Butonlar/Cikis
click @Canvas/CikisOnayi/Evet
expect scene (none)
start
expect scene Acilis
expect int gorev 0
expect int DahiliPara 4321
expect int ArabaSatinAlindimi 0
